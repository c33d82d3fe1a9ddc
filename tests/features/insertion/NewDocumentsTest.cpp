/*
 * Checks the table that maps menu component names to new-document items, and the file names those
 * items open under. Template items for HTML, plain text, style sheets and PHP are named from the
 * number of open tabs. Each PHP sample is reachable from three menus, and all three give the same
 * data file and fixed name. The last test ties the table to the shipped data directory and to
 * exact-name lookup.
 */
#include "insertion/NewDocuments.h"

#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using insertion::newDocumentItem;
using insertion::newDocumentName;

// A template is named Untitled-N, where N is one more than the open tab count: 2 open tabs give
// Untitled-3.html and 9 give Untitled-10.php. The style sheet rows read Templates/temp.txt yet are
// named .css, so the extension comes from the item, not from its data file.
TEST(NewDocuments, FourKindsFromEachOfTheirMenusAreNumberedByOpenTabs) {
    struct Case {
        const char* component;
        const char* dataFile;
        int openTabs;
        const char* name;
    };
    const Case cases[] = {
        {"ssInserMainPage", "Templates/temp.html", 0, "Untitled-1.html"},
        {"PopHTML", "Templates/temp.html", 2, "Untitled-3.html"},
        {"popCHTMLPage", "Templates/temp.html", 1, "Untitled-2.html"},
        {"IntroHtmlPage", "Templates/temp.html", 0, "Untitled-1.html"},
        {"ssInsertTextPage", "Templates/temp.txt", 4, "Untitled-5.txt"},
        {"PopPlainText", "Templates/temp.txt", 0, "Untitled-1.txt"},
        {"popCPlainText", "Templates/temp.txt", 0, "Untitled-1.txt"},
        {"ssInsertStyleSheet", "Templates/temp.txt", 3, "Untitled-4.css"},
        {"PopStyleSheet", "Templates/temp.txt", 0, "Untitled-1.css"},
        {"popCStyleSheet", "Templates/temp.txt", 0, "Untitled-1.css"},
        {"ssInsertPHPPage", "Templates/temp.php", 9, "Untitled-10.php"},
        {"PopPHPScript", "Templates/temp.php", 0, "Untitled-1.php"},
        {"popCPHPScript", "Templates/temp.php", 0, "Untitled-1.php"},
    };
    for (const Case& c : cases) {
        // Labels any failure with the component, since all thirteen rows run inside one test.
        SCOPED_TRACE(c.component);
        const auto item = newDocumentItem(QString::fromLatin1(c.component));
        // ASSERT ends the test before *item is used when a name finds nothing.
        ASSERT_TRUE(item);
        EXPECT_EQ(item->dataFile, QLatin1String(c.dataFile));
        EXPECT_EQ(newDocumentName(*item, c.openTabs), QLatin1String(c.name));
    }
}

// Each sample row lists its three menu names. All three must resolve to the same data file under
// Php/ and to the same fixed name.
TEST(NewDocuments, EachSampleOpensTheSameFileAndNameFromItsThreeMenus) {
    struct Sample {
        const char* components[3];
        const char* dataFile;
        const char* name;
    };
    // clang-format off
    const Sample samples[] = {
        {{"sssInsertPHPInfo", "PopPHPInfo", "sPopCodePHPInfo"}, "Php/phpinfo.php", "info.php"},
        {{"sssInsertPHPArray", "PopPHPArray", "sPopCodeArray"}, "Php/array.php", "array.php"},
        {{"sssInsertPHPCounter", "PopPHPCounter", "sPopCodeCounter"}, "Php/count.php", "count.php"},
        {{"sssInsertPHPDate", "PopPHPDate", "sPopCodeDate"}, "Php/date.php", "date.php"},
        {{"sssInsertPHPEmail", "PopPHPEmail", "sPopCodeEmail"}, "Php/mail.php", "mail.php"},
        {{"sssInsertPHPForLoop", "PopPHPForLoop", "sPopCodeForLoop"}, "Php/forloop.php", "forloop.php"},
        {{"sssInsertPHPForm", "PopPHPForm", "sPopCodeForm"}, "Php/form.php", "form.php"},
        {{"sssInsertPHPLength", "PopPHPLength", "sPopLength"}, "Php/length.php", "length.php"},
        {{"sssInsertPHPMath", "PopPHPMath", "sPopMath"}, "Php/math.php", "math.php"},
        {{"sssInsertPHPMetatags", "PopPHPMetatags", "sPopMetatags"}, "Php/metatags.php", "metatags.php"},
        {{"sssInsertPHPOpenRead", "PopPHPOpenRead", "sPopOpenRead"}, "Php/fread.php", "fread.php"},
        {{"sssInsertPHPPatternMatching", "PopPHPPatternMatching", "sPopPatternMatching"},
         "Php/pregmatch.php", "pregmatch.php"},
        {{"sssInsertPHPReplace", "PopPHPReplace", "sPopReplace"}, "Php/replace.php", "replace.php"},
        {{"sssInsertPHPTime", "PopPHPTime", "sPopCodeTime"}, "Php/time.php", "time.php"},
        {{"sssInsertPHPVariable", "PopPHPVariable", "sPopCodeVariable"}, "Php/variable.php", "variable.php"},
    };
    // clang-format on
    for (const Sample& s : samples) {
        // Every one of the three names is looked up separately, so a sample missing from one menu
        // fails with that name in the trace.
        for (const char* component : s.components) {
            SCOPED_TRACE(component);
            const auto item = newDocumentItem(QString::fromLatin1(component));
            ASSERT_TRUE(item);
            EXPECT_EQ(item->dataFile, QLatin1String(s.dataFile));
            // A sample keeps its name whatever is open.
            EXPECT_EQ(newDocumentName(*item, 0), QLatin1String(s.name));
            EXPECT_EQ(newDocumentName(*item, 7), QLatin1String(s.name));
        }
    }
}

// 58 is the 13 template rows plus 15 samples times three menus (45). Building a set from the names
// catches any name listed twice. Every item's data file must exist as a regular file under
// KV_DATA_DIR.
TEST(NewDocuments, FiftyEightDistinctItemsEachWithAShippedFile) {
    const QStringList names = insertion::newDocumentComponentNames();
    EXPECT_EQ(names.size(), 58);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    for (const QString& name : names) {
        const auto item = newDocumentItem(name);
        ASSERT_TRUE(item) << name.toStdString();
        EXPECT_TRUE(QFileInfo(QStringLiteral(KV_DATA_DIR "/") + item->dataFile).isFile())
            << item->dataFile.toStdString();
    }
    // A name outside the table gives an empty result rather than some default item, and the lookup
    // is case-sensitive.
    EXPECT_FALSE(newDocumentItem(u"ssInsertBold1"));
    EXPECT_FALSE(newDocumentItem(u"pophtml")); // names match exactly
}

} // namespace
