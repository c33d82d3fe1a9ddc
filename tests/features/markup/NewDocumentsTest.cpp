/*
 * Tests the table that turns a menu component name into a new-document item and names the document
 * it opens. newDocumentItem looks an item up by its exact component name and gives its data file
 * and whether it is numbered. newDocumentName then gives either "Untitled-N" with the item's
 * extension or the sample's own file name. newDocumentComponentNames lists every known component,
 * and the tests walk that list to check each item and its shipped data file.
 */
#include "markup/NewDocuments.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using markup::newDocumentItem;
using markup::newDocumentName;

// PopHTML with 2 open tabs gives Untitled-3.html, so N is the tab count plus one, while a sample
// such as sssInsertPHPInfo keeps info.php at any count.
TEST(NewDocuments, WorkedExamples) {
    struct Case {
        const char* component;
        const char* dataFile;
        int openTabs;
        const char* name;
    };
    const Case cases[] = {
        {"ssInserMainPage", "Templates/temp.html", 0, "Untitled-1.html"},
        {"PopHTML", "Templates/temp.html", 2, "Untitled-3.html"},
        {"ssInsertStyleSheet", "Templates/temp.txt", 3, "Untitled-4.css"},
        {"popCPlainText", "Templates/temp.txt", 0, "Untitled-1.txt"},
        {"ssInsertPHPPage", "Templates/temp.php", 9, "Untitled-10.php"},
        {"sssInsertPHPInfo", "Php/phpinfo.php", 0, "info.php"},
        {"sPopPatternMatching", "Php/pregmatch.php", 4, "pregmatch.php"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        const auto item = newDocumentItem(QString::fromLatin1(c.component));
        // ASSERT ends this case before the dereference below when the name finds no item.
        ASSERT_TRUE(item);
        EXPECT_EQ(item->dataFile, QLatin1String(c.dataFile));
        EXPECT_EQ(newDocumentName(*item, c.openTabs), QLatin1String(c.name));
    }
}

// Every item names its documents by one of two rules: "Untitled-N" counts the open tabs, a sample
// keeps its own name; items of one data file from the three menus behave alike.
TEST(NewDocuments, EveryItemIsNumberedOrKeepsItsSampleName) {
    // Group 1 is the number and group 2 the extension, so first and later names can be compared
    // part by part.
    const QRegularExpression untitled(QStringLiteral("^Untitled-(\\d+)\\.(html|txt|css|php)$"));
    QHash<QString, QString> nameOfSample;
    for (const QString& component : markup::newDocumentComponentNames()) {
        SCOPED_TRACE(component.toStdString());
        const auto item = newDocumentItem(component);
        ASSERT_TRUE(item);
        const QString first = newDocumentName(*item, 0);
        // With 0 and 6 open tabs a numbered item must give 1 and 7 and keep one extension.
        const QString later = newDocumentName(*item, 6);
        if (item->numbered) {
            EXPECT_EQ(untitled.match(first).captured(1), "1");
            EXPECT_EQ(untitled.match(later).captured(1), "7");
            EXPECT_EQ(untitled.match(first).captured(2), untitled.match(later).captured(2));
        } else {
            EXPECT_EQ(first, later);
            EXPECT_TRUE(first.endsWith(QLatin1String(".php")));
            EXPECT_FALSE(untitled.match(first).hasMatch());
            // The first item seen for a data file records its name as the default here, and any
            // later item with the same file must give that same name.
            const QString known = nameOfSample.value(item->dataFile, first);
            EXPECT_EQ(known, first) << "one sample file, one name";
            nameOfSample.insert(item->dataFile, first);
        }
    }
    // The items that are not numbered use 15 distinct sample files in all.
    EXPECT_EQ(nameOfSample.size(), 15);
}

TEST(NewDocuments, FiftyEightDistinctItemsEachWithAShippedFile) {
    const QStringList names = markup::newDocumentComponentNames();
    EXPECT_EQ(names.size(), 58);
    // The set drops duplicates, so equal sizes prove no component name is listed twice.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    for (const QString& name : names) {
        const auto item = newDocumentItem(name);
        ASSERT_TRUE(item) << name.toStdString();
        // Each data file must exist under the KV_DATA_DIR folder, so a renamed or missing sample
        // fails here.
        EXPECT_TRUE(QFileInfo(QStringLiteral(KV_DATA_DIR "/") + item->dataFile).isFile())
            << item->dataFile.toStdString();
    }
    // Neither a name that is not in the table nor a name differing only in letter case finds an
    // item.
    EXPECT_FALSE(newDocumentItem(u"ssInsertBold1"));
    EXPECT_FALSE(newDocumentItem(u"pophtml")); // names match exactly
}

} // namespace
