/*
 * Checks the library files that feed the insertion pages, and the shipped copies of them. A
 * library file is a text file of bracketed sections, each with ST (start) and ET (end) keys.
 * readEntryNames lists the sections, and readEntry returns a section's two texts. comboEntries and
 * libraryFile map each page kind and combo index to a file. htmlEntryEdit, phpEntryEdit and
 * cssEntryEdit turn an entry into the markup::TagEdit the editor applies. The last tests read the
 * real files from KV_DATA_DIR and check their counts, ordering, letter ranges and formats.
 */
#include "libraries/LibraryCommands.h"
#include "libraries/LibraryFiles.h"
#include "libraries/LibraryInsertion.h"

#include "TestSupport.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace libraries;

namespace {

// Writes `bytes` under `name` in the temporary folder and returns the full path, ready to hand to
// the readers.
QString write(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    testsupport::writeBytes(path, bytes);
    return path;
}

TEST(LibraryFile, ListsItsSectionsInFileOrderAndReadsTheirTexts) {
    QTemporaryDir dir;
    // Holds a comment line, mixed-case section names, a section with no ST, and a value that
    // contains " = ".
    const QString path = write(dir, "lib.kvn",
                               "; a comment\r\n[Zeta]\r\nST=<z>\r\nET=</z>\r\n"
                               "[alpha]\r\nET=</a>\r\n[Only start]\r\nST=a = b\r\n");
    // Names come back in file order and with their case unchanged, even though lookups ignore
    // case.
    EXPECT_EQ(readEntryNames(path), (QStringList{"Zeta", "alpha", "Only start"}));
    const LibraryEntry zeta = readEntry(path, "ZETA"); // names match in any case
    EXPECT_EQ(zeta.start, "<z>");
    EXPECT_EQ(zeta.end, "</z>");
    EXPECT_EQ(readEntry(path, "alpha").start, "") << "a missing key is an empty text";
    // Only the first '=' separates key from value, so "ST=a = b" gives "a = b".
    EXPECT_EQ(readEntry(path, "Only start").start, "a = b") << "the value is the rest of its line";
    // An unknown section gives an entry whose texts are both empty, not a failure.
    EXPECT_EQ(readEntry(path, "nothing").end, "");
}

TEST(LibraryFile, WithoutSectionsOrMissingHasNoEntries) {
    QTemporaryDir dir;
    // Keys before any section header do not make an entry. An empty file and a missing file both
    // give no names.
    EXPECT_TRUE(readEntryNames(write(dir, "keys.kvn", "ST=<b>\r\nET=</b>\r\n")).isEmpty());
    EXPECT_TRUE(readEntryNames(write(dir, "empty.kvn", "")).isEmpty());
    EXPECT_TRUE(readEntryNames(dir.filePath("missing.kvn")).isEmpty());
}

TEST(LibraryFile, ComboIndexesChooseTheirFilesAndOthersNone) {
    // HTML offers two combo entries and PHP eight. CSS has no combo, and its file comes back
    // whatever index is passed, including -1.
    EXPECT_EQ(comboEntries(LibraryKind::Html), (QStringList{"HTML 3.2", "HTML 4.1"}));
    EXPECT_EQ(comboEntries(LibraryKind::Php).size(), 8);
    EXPECT_EQ(comboEntries(LibraryKind::Php).at(4), "PHP 5 Functions A-G");
    EXPECT_TRUE(comboEntries(LibraryKind::Css).isEmpty());
    EXPECT_EQ(libraryFile(LibraryKind::Html, 1), "Libraries/html41.kvn");
    EXPECT_EQ(libraryFile(LibraryKind::Php, 7), "Libraries/php5.phpfuncQZ.kvn");
    EXPECT_EQ(libraryFile(LibraryKind::Css, -1), "Libraries/css.kvn");
    // Indexes outside each combo's range, -1 and one past the end, give no file.
    for (const auto& [kind, index] : {std::pair{LibraryKind::Html, -1},
                                      {LibraryKind::Html, 2},
                                      {LibraryKind::Php, -1},
                                      {LibraryKind::Php, 8}})
        EXPECT_TRUE(libraryFile(kind, index).isEmpty()) << index;
}

// The three insertion rules.
struct EditCase {
    // Used as the test name by the instantiation below.
    const char* name;
    LibraryKind kind;
    // The text selected in the editor when the entry is inserted.
    const char* selected;
    // The tag case setting. Only the HTML rule reads it.
    bool upperCase;
    const char* text;
    int caret; // -1: the caret is not moved
    // Whether the edit asks for the editor to take the focus.
    bool focus;
};

class EntryEdit : public ::testing::TestWithParam<EditCase> {};

// Each kind gets a fixed entry. The CSS entry's end text is "ignored" to show that the CSS rule
// drops it.
TEST_P(EntryEdit, FollowsItsPagesRule) {
    const EditCase& c = GetParam();
    const LibraryEntry bold{"<b>", "</b>"};
    const LibraryEntry strlen{"strlen(", ");"};
    markup::TagEdit edit;
    switch (c.kind) {
    case LibraryKind::Html:
        edit = htmlEntryEdit(bold, c.selected, c.upperCase);
        break;
    case LibraryKind::Php:
        edit = phpEntryEdit(strlen);
        break;
    case LibraryKind::Css:
        edit = cssEntryEdit({"color: ;", "ignored"});
        break;
    }
    EXPECT_EQ(edit.text, c.text);
    // An edit that leaves the caret alone has no caret value, so it compares as -1.
    EXPECT_EQ(edit.caret.value_or(-1), c.caret);
    EXPECT_EQ(edit.focus, c.focus);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, EntryEdit,
    ::testing::Values(
        EditCase{"HtmlPairUpper", LibraryKind::Html, "", true, "<B></B>", 3, true},
        EditCase{"HtmlPairLower", LibraryKind::Html, "", false, "<b></b>", 3, true},
        EditCase{"HtmlWrapUpperKeepsTheFocus", LibraryKind::Html, "word", true, "<B>WORD</B>", -1,
                 false},
        EditCase{"HtmlWrapLowerFocuses", LibraryKind::Html, "word", false, "<b>word</b>", -1, true},
        EditCase{"HtmlUpperCaseIsAsciiOnly", LibraryKind::Html, "\u00e9t\u00e9", true,
                 "<B>\u00e9T\u00e9</B>", -1, false},
        EditCase{"PhpTwoLinesWhateverTheSelection", LibraryKind::Php, "gone", true, "strlen(\r\n);",
                 -1, true},
        EditCase{"CssStartTextAlone", LibraryKind::Css, "gone", true, "color: ;", -1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LibraryMessages, EachPageSaysWhatItNeeds) {
    // The messages are compared word for word. Each one lists the file extensions its page
    // accepts.
    EXPECT_EQ(noDocumentMessage(LibraryKind::Html),
              "Inserting HTML tags requires an open HTML or PHP file! (.htm or .html .php .php3 "
              ".php4 .phtml).");
    EXPECT_EQ(noDocumentMessage(LibraryKind::Php),
              "Inserting PHP functions requires an open PHP or HTML file! (.php .php3 .php4 "
              ".phtml .html .htm).");
    EXPECT_EQ(noDocumentMessage(LibraryKind::Css),
              "Inserting CSS properties requires an open HTML or CSS file! (.html .htm .css).");
}

// The library files that ship with the program.
QString shipped(const QString& relative) {
    // Shipped files are resolved against the data folder the build passes in as KV_DATA_DIR.
    return QDir(QStringLiteral(KV_DATA_DIR)).filePath(relative);
}

TEST(ShippedLibraries, EveryFileHasUniqueEntriesWithAStartText) {
    // One CSS file, two HTML files and eight PHP files make the 11 checked below.
    QStringList files{libraryFile(LibraryKind::Css, 0)};
    for (const LibraryKind kind : {LibraryKind::Html, LibraryKind::Php})
        for (int i = 0; i < comboEntries(kind).size(); ++i)
            files << libraryFile(kind, i);
    ASSERT_EQ(files.size(), 11);
    for (const QString& file : files) {
        const QStringList names = readEntryNames(shipped(file));
        EXPECT_GT(names.size(), 50) << file.toStdString();
        QSet<QString> seen;
        for (const QString& name : names) {
            // Lookups ignore case, so two names that differ only in case would hide one another.
            // Each name is lowered before the duplicate check.
            EXPECT_FALSE(seen.contains(name.toLower())) << name.toStdString();
            seen.insert(name.toLower());
            EXPECT_FALSE(readEntry(shipped(file), name).start.isEmpty()) << name.toStdString();
        }
    }
}

TEST(ShippedLibraries, HtmlEntriesAreElementsAndHtml401HoldsEveryHtml32Element) {
    // For each entry, checks that its start text is a single tag and collects the first word of
    // its name as the element.
    const auto elements = [](const QString& file) {
        QSet<QString> tags;
        for (const QString& name : readEntryNames(shipped(file))) {
            const QString start = readEntry(shipped(file), name).start;
            EXPECT_TRUE(start.startsWith('<') && start.endsWith('>')) << start.toStdString();
            tags.insert(name.section(' ', 0, 0));
        }
        return tags;
    };
    const QSet<QString> html32 = elements(libraryFile(LibraryKind::Html, 0));
    const QSet<QString> html401 = elements(libraryFile(LibraryKind::Html, 1));
    EXPECT_TRUE(html401.contains(html32));
    // h1 to h6 count as six elements in the 91.
    EXPECT_EQ(html401.size(), 91) << "the elements of HTML 4.01, h1 to h6 counted apart";
    for (const char* newIn4 : {"span", "iframe", "button", "tbody", "label"}) {
        EXPECT_TRUE(html401.contains(newIn4)) << newIn4;
        EXPECT_FALSE(html32.contains(newIn4)) << newIn4;
    }
}

TEST(ShippedLibraries, PhpFunctionsStandInTheirLettersAndPhp4IsPartOfPhp5) {
    // PHP file i covers the letter range ranges[i % 4]. Files 0 to 3 are PHP 4 and files 4 to 7
    // are PHP 5, so file 7 is the Q to Z range of PHP 5.
    const QStringList ranges{"AG", "HL", "MP", "QZ"};
    QSet<QString> php4, php5;
    for (int i = 0; i < 8; ++i) {
        const QString file = libraryFile(LibraryKind::Php, i);
        const QString letters = ranges.at(i % 4).toLower();
        for (const QString& name : readEntryNames(shipped(file))) {
            // A name starting with '_' is checked as if it began with 'a', so it belongs in the A
            // to G file. The first letter is compared against lowered range letters, so names must
            // start in lower case.
            const QChar first = name.at(0) == '_' ? QChar('a') : name.at(0);
            EXPECT_TRUE(first >= letters.at(0) && first <= letters.at(1))
                << file.toStdString() << " " << name.toStdString();
            (i < 4 ? php4 : php5).insert(name);
        }
    }
    EXPECT_TRUE(php5.contains(php4));
    const LibraryEntry replace =
        readEntry(shipped(libraryFile(LibraryKind::Php, 3)), "str_replace");
    EXPECT_EQ(replace.start, "str_replace($search, $replace, $subject");
    EXPECT_EQ(replace.end, ");");
    for (const char* old : {"strlen", "str_replace", "preg_match", "mktime", "array_merge", "rand"})
        EXPECT_TRUE(php4.contains(old)) << old;
    for (const char* newer : {"file_put_contents", "str_split", "array_combine", "json_encode"}) {
        EXPECT_FALSE(php4.contains(newer)) << newer;
        EXPECT_TRUE(php5.contains(newer)) << newer;
    }
    // Functions added after PHP 5 must not appear in either set.
    for (const char* php8 : {"str_contains", "array_is_list", "random_int"})
        EXPECT_FALSE(php5.contains(php8)) << php8;
}

TEST(ShippedLibraries, CssEntriesHaveThreeTabSeparatedColumnsAndADeclaration) {
    const QString file = shipped(libraryFile(LibraryKind::Css, 0));
    const QStringList names = readEntryNames(file);
    EXPECT_GT(names.size(), 100);
    for (const QString& name : names) {
        // Every CSS entry name has exactly three tab-separated columns. The start text is the
        // first column followed by ": ;".
        const QStringList columns = name.split('\t');
        ASSERT_EQ(columns.size(), 3) << name.toStdString();
        EXPECT_EQ(readEntry(file, name).start, columns.at(0) + ": ;");
    }
}

} // namespace
