/*
 * Tests the directory feature's free functions: splitting the file-filter list into captions and
 * masks, matching file names against masks, building a folder's chain of parents, and picking the
 * root that holds a folder. It also checks the rules for naming a folder assignment, how a folder
 * is read back from its stored line, and how readAssignments lists an ini section. Every test
 * calls the functions directly. Only the last one writes a real ini file, in a temporary folder.
 */
#include "directory/Assignments.h"
#include "directory/FileFilters.h"
#include "directory/Folders.h"
#include "platform/core/IniFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace directory;

TEST(FileFilters, TheDirectoryListHasItsCaptionsAndSeparatesEveryMask) {
    const QList<FileFilter> filters = parseFileFilters(kDirectoryFilter);
    // The list parses into nine filters; the indexes checked below rely on that count and order.
    ASSERT_EQ(filters.size(), 9);
    EXPECT_EQ(filters[0].caption, "All files (*.*)");
    EXPECT_EQ(filters[0].masks, QStringList{"*.*"});
    // One caption can give several masks, and they keep their order.
    EXPECT_EQ(filters[1].masks, (QStringList{"*.htm", "*.shtml", "*.stm"}));
    // The caption keeps its commas; the masks are four, not two.
    EXPECT_EQ(filters[5].caption, "PHP (*.php;*.php3,*.php4,*.phtml)");
    EXPECT_EQ(filters[5].masks, (QStringList{"*.php", "*.php3", "*.php4", "*.phtml"}));
    EXPECT_EQ(filters[6].caption, "CSS (*.css)");
    EXPECT_EQ(filters[8].caption, "inc (*.inc)");
}

TEST(FileFilters, MasksMatchAsInTheDesktopsFileLists) {
    const struct {
        const char* name;
        const char* mask;
        bool matches;
    } cases[] = {
        {"README", "*.*", true},        {"a.css", "*.css", true},
        {"A.CSS", "*.css", true},       {"a.css.bak", "*.css", false},
        {"page.html", "*.htm", true},   {"page.htm", "*.htm", true},
        {"page.xhtml", "*.htm", false}, {"a.js", "*.js", true},
        {"a.json", "*.js", false},      {"script.php4", "*.php4", true},
        {"script.phps", "*.php", true}, {"a.txt", "*.css", false},
        {"a1.txt", "a?.txt", true},     {"ab.txt", "a?.txt", true},
        {"abc.txt", "a?.txt", false},   {"notes", "*.txt", false},
    };
    // The cases pin the desktop-style rules. "*.*" matches a name with no dot, and case is
    // ignored. A three-letter extension mask also takes longer extensions that begin with it
    // ("*.htm" takes "page.html", "*.php" takes "script.phps"), but not other extensions ("*.js"
    // refuses "a.json"). "?" stands for at most one character.
    for (const auto& c : cases)
        EXPECT_EQ(MaskMatcher({QString::fromLatin1(c.mask)}).matches(QString::fromLatin1(c.name)),
                  c.matches)
            << c.name << " " << c.mask;
    // An empty mask list matches nothing, not everything.
    EXPECT_FALSE(MaskMatcher({}).matches("a.html"));
}

TEST(Folders, TheChainRunsFromTheRootDown) {
    EXPECT_EQ(folderChain("/srv/www/site"),
              (QStringList{"/", "/srv", "/srv/www", "/srv/www/site"}));
    // ".." is resolved and the trailing slash is dropped before the chain is built, so
    // "/srv/www/../data/" yields "/srv/data" as its last entry.
    EXPECT_EQ(folderChain("/srv/www/../data/"), (QStringList{"/", "/srv", "/srv/data"}));
    EXPECT_EQ(folderChain("/"), QStringList{"/"});
}

TEST(Folders, TheDriveOfAFolderIsTheLongestRootHoldingIt) {
    const QStringList roots{"/", "/home", "/home/ann", "/media/usb"};
    EXPECT_EQ(rootIndexFor("/home/ann/site", roots), 2);
    // "/home/annex" only shares a prefix with "/home/ann", so the longest root holding it is
    // "/home", at index 1.
    EXPECT_EQ(rootIndexFor("/home/annex", roots), 1);
    EXPECT_EQ(rootIndexFor("/media/usb", roots), 3);
    EXPECT_EQ(rootIndexFor("/etc", roots), 0);
    // -1 means that no root holds the folder.
    EXPECT_EQ(rootIndexFor("/etc", QStringList{"/home"}), -1);
    const QStringList drives = driveRoots();
    ASSERT_FALSE(drives.isEmpty());
    // Whatever the drives are, the home folder comes last.
    EXPECT_EQ(drives.last(), QDir::homePath());
}

TEST(Assignments, NamesThatWouldNotReadBackAreRefused) {
    const struct {
        const char* name;
        const char* folder;
        bool accepted;
    } cases[] = {
        {"site", "/srv/www/site", true}, {"my site", "/srv/a=b", true},
        {"a[1]", "/srv", true},          {"", "/srv", false},
        {"   ", "/srv", false},          {"site", "", false},
        {"site", "  ", false},           {"a=b", "/srv", false},
        {"two\nlines", "/srv", false},   {"c\rr", "/srv", false},
        {"[section]", "/srv", false},    {";comment", "/srv", false},
        {" ;comment", "/srv", false},    {"site", "/srv\n/etc", false},
    };
    // A name is refused if it is empty or blank, holds "=" or a line break, is bracketed like a
    // section, or starts with ";" even after spaces. The folder may hold "=", but it must not be
    // blank or hold a line break.
    for (const auto& c : cases)
        EXPECT_EQ(
            assignmentProblem(QString::fromLatin1(c.name), QString::fromLatin1(c.folder)).isEmpty(),
            c.accepted)
            << c.name << " " << c.folder;
    // The result is the message to show, and an empty string means the pair is accepted.
    EXPECT_EQ(assignmentProblem("", "/srv"), "Please enter a name for the assignment.");
}

TEST(Assignments, TheFolderIsTheLineAfterItsName) {
    EXPECT_EQ(assignmentFolder("site", "site=/srv/www/site"), "/srv/www/site");
    // A folder that holds the name and "=" keeps it.
    EXPECT_EQ(assignmentFolder("a", "a=/srv/a=b"), "/srv/a=b");
    // The name is looked up without regard to case.
    EXPECT_EQ(assignmentFolder("Site", "site=/srv"), "/srv");
    EXPECT_EQ(assignmentFolder("site", "site="), "");
}

TEST(Assignments, TheListsStayInStepForAKeyWithoutAFolder) {
    QTemporaryDir dir;
    TIniFile ini(dir.filePath("kestrovan.INI"));
    EXPECT_TRUE(ini.WriteString(kAssignmentSection, "site", "/srv/site"));
    EXPECT_TRUE(ini.WriteString(kAssignmentSection, "empty", ""));
    EXPECT_TRUE(ini.WriteString(kAssignmentSection, "docs", "/srv/docs"));
    // A key with an empty value still gets a name and an "empty=" line, so index i names the same
    // assignment in both lists.
    const AssignmentLists lists = readAssignments(ini);
    EXPECT_EQ(lists.names, (QStringList{"site", "empty", "docs"}));
    EXPECT_EQ(lists.lines, (QStringList{"site=/srv/site", "empty=", "docs=/srv/docs"}));
}
