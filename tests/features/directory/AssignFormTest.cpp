/*
 * Tests the assignment dialog, which stores name and folder pairs in the assignment section of the
 * settings file held by MemoHost. The dialog lists the names and emits AssignmentsChanged after
 * each stored change. Each test starts from FormShow, which loads the list. Message boxes, folder
 * picks and help requests all go through the host's scripted recorder.
 */
#include "../documents/MemoHost.h"

#include "directory/AssignForm.h"
#include "directory/Assignments.h"
#include "platform/core/IniFile.h"
#include "platform/core/IoResult.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using documents_test::MemoHost;

namespace {

class AssignFormTest : public ::testing::Test {
protected:
    void SetUp() override { dialog.FormShow(); }

    QStringList names() const {
        QStringList list;
        for (int row = 0; row < dialog.ListBoxNames->count(); ++row)
            list << dialog.ListBoxNames->item(row)->text();
        return list;
    }
    QString stored(const QString& name) const {
        return TIniFile(host.SettingsPath())
            .ReadString(directory::kAssignmentSection, name, QStringLiteral("<none>"));
    }
    void add(const QString& name, const QString& folder) {
        dialog.EditName->setText(name);
        dialog.EditPath->setText(folder);
        dialog.BtnAdd->click();
    }

    MemoHost host;
    TAssignForm dialog{host, host.Window()};
    // Counts AssignmentsChanged emissions from the dialog's construction on.
    QSignalSpy changes{&dialog, &TAssignForm::AssignmentsChanged};
};

} // namespace

TEST_F(AssignFormTest, AddStoresThePairAndListsTheName) {
    add("site", "/srv/www/site");
    add("docs", "/srv/docs");
    EXPECT_EQ(stored("site"), "/srv/www/site");
    EXPECT_EQ(names(), (QStringList{"site", "docs"}));
    EXPECT_EQ(changes.count(), 2);

    // The same name again changes its folder; the list shows it twice until shown again.
    add("site", "/srv/other");
    // The folder is overwritten in the file, but the list only appends. FormShow rebuilds the list
    // from the file without the duplicate.
    EXPECT_EQ(stored("site"), "/srv/other");
    EXPECT_EQ(names(), (QStringList{"site", "docs", "site"}));
    dialog.FormShow();
    EXPECT_EQ(names(), (QStringList{"site", "docs"}));
    EXPECT_TRUE(host.scripted.callsOf("MessageBox").isEmpty());
}

// Each case is refused with a warning: an empty name, an empty folder, or a name with =, brackets
// or a leading ; that the file format would read as a separator, section or comment. The file is
// never created and no change is signalled.
TEST_F(AssignFormTest, AddRefusesAPairThatWouldCorruptTheSection) {
    const struct {
        const char* name;
        const char* folder;
    } cases[] = {{"", "/srv"}, {"site", ""}, {"a=b", "/srv"}, {"[x]", "/srv"}, {";x", "/srv"}};
    for (const auto& c : cases) {
        add(QString::fromLatin1(c.name), QString::fromLatin1(c.folder));
        ASSERT_FALSE(host.scripted.calls.isEmpty()) << c.name;
        EXPECT_EQ(host.scripted.calls.last().kind, "MessageBox") << c.name;
        EXPECT_EQ(host.scripted.calls.last().icon, MsgIcon::Warning);
    }
    EXPECT_FALSE(QFile::exists(host.SettingsPath()));
    EXPECT_TRUE(names().isEmpty());
    EXPECT_EQ(changes.count(), 0);
}

// Return in the path box acts as Add and leaves the dialog open.
TEST_F(AssignFormTest, EnterInTheBoxesPressesAdd) {
    dialog.show();
    dialog.EditName->setText("site");
    dialog.EditPath->setText("/srv/site");
    QTest::keyClick(dialog.EditPath, Qt::Key_Return);
    EXPECT_EQ(stored("site"), "/srv/site");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(names(), QStringList{"site"});
}

TEST_F(AssignFormTest, ARefusedWriteKeepsTheListAsItWas) {
    add("kept", "/srv/kept");
    // A folder where the settings file should be: every write is refused.
    QFile::remove(host.SettingsPath());
    ASSERT_TRUE(QDir().mkdir(host.SettingsPath()));
    // The refused add leaves the list unchanged and deleting kept fails too, so only the first add
    // counts as a change.
    add("site", "/srv/site");
    EXPECT_EQ(names(), QStringList{"kept"});
    dialog.ListBoxNames->setCurrentRow(0);
    dialog.BtnDelete->click();
    EXPECT_EQ(names(), QStringList{"kept"});
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(AssignFormTest, DeleteRemovesTheSelectedNameOnly) {
    add("site", "/srv/site");
    add("docs", "/srv/docs");
    dialog.ListBoxNames->clearSelection();
    dialog.ListBoxNames->setCurrentItem(nullptr);
    dialog.BtnDelete->click(); // nothing selected: nothing changes
    EXPECT_EQ(names(), (QStringList{"site", "docs"}));

    dialog.ListBoxNames->setCurrentRow(0);
    dialog.BtnDelete->click();
    EXPECT_EQ(names(), QStringList{"docs"});
    EXPECT_EQ(stored("site"), "<none>");
    EXPECT_EQ(stored("docs"), "/srv/docs");
    // Label3 is left holding the name just deleted, and the count of three is two adds plus the
    // delete.
    EXPECT_EQ(dialog.Label3->text(), "site");
    EXPECT_EQ(changes.count(), 3);
}

// The first folder answer is empty, which stands for a cancelled pick, and leaves the path as it
// was; the second answer fills it in. OK then clears both boxes and accepts the dialog.
TEST_F(AssignFormTest, BrowseHelpAndOK) {
    dialog.EditPath->setText("/before");
    host.scripted.folders = {QString(), "/srv/chosen"};
    dialog.BtnOpenAssign->click(); // cancelled
    EXPECT_EQ(dialog.EditPath->text(), "/before");
    dialog.BtnOpenAssign->click();
    EXPECT_EQ(dialog.EditPath->text(), "/srv/chosen");
    EXPECT_EQ(host.scripted.callsOf("PickFolder").at(0).title, "Select a folder: ");

    dialog.BtnHelp->click();
    EXPECT_EQ(host.scripted.helpTopics,
              QStringList{host.dir.filePath("kestrovan.chm") + "::/assignments.htm"});

    dialog.show();
    dialog.EditName->setText("x");
    dialog.BtnOKassign->click();
    EXPECT_TRUE(dialog.EditName->text().isEmpty());
    EXPECT_TRUE(dialog.EditPath->text().isEmpty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
