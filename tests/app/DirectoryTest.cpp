/*
 * Tests the library pane's directory page. It covers the file list and its filters, opening files
 * by double click, Enter and the context menu, the folder and drive lists, and following changes
 * on disk. It also covers the commands and the setting that show the pane, and named folder
 * assignments. The fixture builds a small tree under the test folder and points the page at site.
 * Setting a directory also changes the process's current folder, which TearDown restores. The last
 * test builds its own window to check a page that is created only when first shown.
 */
#include "MainFormFixture.h"

#include "app/TabSheet.h"
#include "directory/AssignForm.h"
#include "directory/Assignments.h"
#include "directory/DirectoryPage.h"
#include "platform/editor/PlusMemo.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// A window whose directory page shows a small folder tree; the current folder is restored.
class DirectoryTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        // empty/.hidden gives a folder whose only file is hidden.
        for (const char* name : {"site/b.html", "site/a.css", "site/c.txt", "site/style2.CSS",
                                 "site/sub/inner.html", "empty/.hidden"})
            makeFile(QString::fromLatin1(name));
        page = libTabManager();
        ASSERT_TRUE(page->SetDirectory(dir.filePath("site")));
    }
    void TearDown() override {
        MainFormTest::TearDown();
        // SetDirectory changes the process-wide current folder, so it is put back for the tests
        // that follow.
        QDir::setCurrent(previous);
    }

    QStringList files() const {
        QStringList names;
        for (int row = 0; row < page->FileListBox1->count(); ++row)
            names << page->FileListBox1->item(row)->text();
        return names;
    }
    void chooseFilter(const QString& caption) {
        page->FilterComboBox1->setCurrentIndex(page->FilterComboBox1->findText(caption));
    }
    void doubleClick(const QString& name) {
        QListWidgetItem* item = page->FileListBox1->findItems(name, Qt::MatchExactly).value(0);
        ASSERT_TRUE(item) << name.toStdString();
        QListWidget* list = page->FileListBox1;
        const QPoint at = list->visualItemRect(item).center();
        // A single click first makes the item current, and the double click at the same point then
        // opens it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    void select(const QStringList& names) {
        page->FileListBox1->clearSelection();
        for (const QString& name : names)
            page->FileListBox1->findItems(name, Qt::MatchExactly).value(0)->setSelected(true);
    }
    QStringList notices() const {
        QStringList texts;
        for (const auto& call : ui.callsOf("ShowMessage"))
            if (!call.text.startsWith("Help file not found"))
                texts << call.text;
        return texts;
    }
    QStringList assignmentNames() const {
        QStringList names;
        for (int i = 0; i < page->CBAssign->count(); ++i)
            names << page->CBAssign->itemText(i);
        return names;
    }
    // Runs the Assignments command; `fill` works the dialog.
    void assignments(std::function<void(TAssignForm&)> fill) {
        // Queues a handler that the scripted UI runs when the dialog opens. It calls FormShow to
        // fill the form, lets fill work it, then reports Accepted as if OK were pressed.
        ui.dialogs.push_back([fill](QDialog& dialog) {
            auto& assign = static_cast<TAssignForm&>(dialog);
            assign.FormShow();
            fill(assign);
            return int(QDialog::Accepted);
        });
        entryNamed("ToolsAssignments")->trigger();
    }
    void chooseAssignment(const QString& name) {
        const int index = page->CBAssign->findText(name);
        ASSERT_GE(index, 0);
        page->CBAssign->setCurrentIndex(index);
        // QComboBox emits activated only on user interaction, so the test emits it after
        // setCurrentIndex to run the page's handler.
        emit page->CBAssign->activated(index);
    }

    // Captured when the fixture is constructed, before SetUp changes the current folder.
    QString previous = QDir::currentPath();
    TDirectoryPage* page = nullptr;
};

} // namespace

TEST_F(DirectoryTest, TheFileListShowsTheFolderThroughTheChosenFilter) {
    // The folder sub and the fixture's hidden file are not listed, only the four files in site.
    EXPECT_EQ(files(), (QStringList{"a.css", "b.html", "c.txt", "style2.CSS"}));
    EXPECT_EQ(QDir::currentPath(), dir.filePath("site"));
    EXPECT_EQ(LabelDirectory()->text(), QDir::toNativeSeparators(dir.filePath("site")));
    EXPECT_EQ(probe().focusedFileName(), "a.css"); // a folder change selects its first file

    const struct {
        const char* filter;
        QStringList shown;
    } cases[] = {
        {"CSS (*.css)", {"a.css", "style2.CSS"}},
        {"HTML (*.htm;*.shtml;*.stm)", {"b.html"}},
        {"Text (*.txt)", {"c.txt"}},
        {"PHP (*.php;*.php3,*.php4,*.phtml)", {}},
        {"All files (*.*)", {"a.css", "b.html", "c.txt", "style2.CSS"}},
    };
    for (const auto& c : cases) {
        // Moves the current row to the last entry, so that a reset to the first entry is visible.
        page->FileListBox1->setCurrentRow(files().size() - 1); // away from the first entry
        chooseFilter(QString::fromLatin1(c.filter));
        EXPECT_EQ(files(), c.shown) << c.filter;
        // After a filter change the first entry alone is selected.
        EXPECT_EQ(probe().focusedFileName(), c.shown.value(0)) << c.filter;
        // At most the first shown name is selected, and nothing is selected when the filter shows
        // no file.
        EXPECT_EQ(page->SelectedNames(), c.shown.mid(0, 1)) << c.filter;
    }
}

// The PHP filter's caption mixes ";" and "," as separators, and every extension it names must
// still match.
TEST_F(DirectoryTest, ThePhpFilterListsEveryExtensionItNames) {
    for (const char* name : {"site/a.php", "site/b.php3", "site/c.php4", "site/d.phtml"})
        makeFile(QString::fromLatin1(name));
    ASSERT_TRUE(page->SetDirectory(dir.filePath("site")));
    chooseFilter("PHP (*.php;*.php3,*.php4,*.phtml)");
    EXPECT_EQ(files(), (QStringList{"a.php", "b.php3", "c.php4", "d.phtml"}));
}

TEST_F(DirectoryTest, ADoubleClickOpensTheFileOnceAndGivesTheEditorTheFocus) {
    form->show();
    QApplication::setActiveWindow(form.get());
    doubleClick("b.html");
    ASSERT_EQ(form->PageCount(), 1);
    EXPECT_EQ(form->ActivePath(), dir.filePath("site/b.html"));
    EXPECT_TRUE(notices().isEmpty());
    // The editor takes focus after the open returns, so the check polls until it does.
    QTRY_VERIFY(form->ActiveMemo()->hasFocus());

    // A second double click opens no second page and reports the file as already open.
    doubleClick("b.html");
    EXPECT_EQ(form->PageCount(), 1);
    EXPECT_EQ(notices(), QStringList{dir.filePath("site/b.html") + " is already open!"});
}

TEST_F(DirectoryTest, EnterOnTheFileListOpensTheFocusedFile) {
    // Row 2 is c.txt in the listing a.css, b.html, c.txt, style2.CSS.
    page->FileListBox1->setCurrentRow(2);
    QTest::keyClick(page->FileListBox1, Qt::Key_Return);
    ASSERT_EQ(form->PageCount(), 1);
    EXPECT_EQ(form->ActiveCaption(), "c.txt");
}

TEST_F(DirectoryTest, OpenSelectedOpensEachInListOrderAndTellsWhichWasOpen) {
    // b.html is opened first, so Open Selected must skip it and report it.
    form->IniMemo(dir.filePath("site/b.html"));
    select({"c.txt", "a.css", "b.html"});
    // The popup picks its first action, which the checks below confirm is Open Selected.
    ui.popupChoice = [](QMenu& menu) { return menu.actions().value(0); };
    emit page->FileListBox1->customContextMenuRequested(QPoint(2, 2));
    QAction* open = form->findChild<QAction*>("DirOpenSelected");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->text(), "Open Selected");
    EXPECT_EQ(page->PopupMenuDirectory->actions(),
              (QList<QAction*>{open, form->findChild<QAction*>("FindInFolder")}));
    open->trigger();

    // New pages follow the list's order, not the selection order c, a, b. b.html stays as page 0,
    // and a.css and c.txt become pages 1 and 2.
    ASSERT_EQ(form->PageCount(), 3);
    EXPECT_EQ(form->Page(1)->Caption(), "a.css");
    EXPECT_EQ(form->Page(2)->Caption(), "c.txt");
    EXPECT_EQ(notices(), QStringList{dir.filePath("site/b.html") + " is already open!"});
}

TEST_F(DirectoryTest, ChoosingAFolderListsItAndSelectsItsFirstFile) {
    QListWidget* folders = page->DirectoryListBox1;
    // Matched by ending, since entries may carry leading indentation, which trimmed() below allows
    // for.
    QListWidgetItem* sub = folders->findItems("sub", Qt::MatchEndsWith).value(0);
    ASSERT_TRUE(sub);
    folders->setCurrentItem(sub);
    QTest::keyClick(folders, Qt::Key_Return);
    EXPECT_EQ(page->Directory(), dir.filePath("site/sub"));
    EXPECT_EQ(files(), QStringList{"inner.html"});
    EXPECT_EQ(probe().focusedFileName(), "inner.html");
    EXPECT_EQ(QDir::currentPath(), dir.filePath("site/sub"));
    // The folder list shows the way up from the root; the current folder is the chosen entry.
    EXPECT_EQ(folders->currentItem()->text().trimmed(), "sub");
    EXPECT_EQ(folders->item(0)->text(), "/");

    ASSERT_TRUE(page->SetDirectory(dir.filePath("empty")));
    EXPECT_TRUE(files().isEmpty()); // hidden files stay hidden
    EXPECT_TRUE(probe().focusedFileName().isEmpty());
}

TEST_F(DirectoryTest, NewAndDeletedFilesAppearWithoutAsking) {
    makeFile("site/d.html");
    // The list changes without any refresh call, so each check polls until the change shows.
    QTRY_VERIFY(files().contains("d.html"));
    QFile::remove(dir.filePath("site/c.txt"));
    QTRY_VERIFY(!files().contains("c.txt"));

    // The shown folder removed: the page moves up to the folder that is left.
    ASSERT_TRUE(page->SetDirectory(dir.filePath("site/sub")));
    ASSERT_TRUE(QDir(dir.filePath("site/sub")).removeRecursively());
    // Once the shown folder is removed, the page must climb to site, the nearest folder still
    // present.
    QTRY_COMPARE(page->Directory(), dir.filePath("site"));
}

TEST_F(DirectoryTest, TheDriveListShowsTheDriveOfTheFolderAndMovesToAChosenOne) {
    QComboBox* drives = page->DriveComboBox1;
    ASSERT_GT(drives->count(), 0);
    const QString root = drives->currentData().toString();
    // The current drive's data is either "/" or a root that prefixes the site folder followed by a
    // slash.
    EXPECT_TRUE(root == "/" || dir.filePath("site").startsWith(root + "/")) << root.toStdString();
    // The home folder must be one of the drive entries. Activating it moves the page there and
    // keeps that entry selected.
    const int home = drives->findData(QDir::homePath());
    ASSERT_GE(home, 0);
    emit drives->activated(home);
    EXPECT_EQ(page->Directory(), QDir::homePath());
    EXPECT_EQ(drives->currentIndex(), home);
}

TEST_F(DirectoryTest, FileOpenMovesTheDirectoryPageToTheOpenedFilesFolder) {
    // The scripted open dialog returns inner.html, and the page must follow the file's folder and
    // focus the file.
    ui.openFiles.push_back({dir.filePath("site/sub/inner.html")});
    entryNamed("FileOpen1")->trigger();
    EXPECT_EQ(page->Directory(), dir.filePath("site/sub"));
    EXPECT_EQ(probe().focusedFileName(), "inner.html");
}

TEST_F(DirectoryTest, TheDirectoryCommandsShowThePane) {
    EXPECT_FALSE(Panel5()->isVisibleTo(form.get()));
    // The pane is closed before each entry, so each of the three must show it from a hidden state.
    for (const char* entry : {"ViewDirectoryWindow1", "ToolButton21", "ToolButton33"}) {
        form->BntCloseUtilitiesClick();
        QAction* action = form->findChild<QAction*>(entry);
        ASSERT_TRUE(action && action->isEnabled()) << entry;
        action->trigger();
        EXPECT_TRUE(Panel5()->isVisibleTo(form.get())) << entry;
        EXPECT_EQ(PageControl2()->currentWidget(), page);
        EXPECT_TRUE(entryNamed("ViewDirectoryWindow1")->isChecked());
    }
    // The close button hides the pane and also unchecks the view entry.
    form->findChild<QToolButton*>("BntCloseUtilities")->click();
    EXPECT_FALSE(Panel5()->isVisibleTo(form.get()));
    EXPECT_FALSE(entryNamed("ViewDirectoryWindow1")->isChecked());
}

TEST_F(DirectoryTest, TheSettingShowsTheDirectoryPageAtStart) {
    for (const bool shown : {true, false}) {
        // The settings are written before each new window, since the window applies them when
        // shown.
        EXPECT_TRUE(settings().WriteBool("Options", "iIntroNoShow", true));
        EXPECT_TRUE(settings().WriteBool("Options", "iDisplayFileManager", shown));
        EXPECT_TRUE(
            settings().WriteString(directory::kAssignmentSection, "site", dir.filePath("site")));
        // A fresh window each round, with the current folder set to site/sub before FormShow, so
        // the page must start there and focus inner.html.
        form = std::make_unique<TMainForm>(ui, dir.filePath("kestrovan"));
        QDir::setCurrent(dir.filePath("site/sub"));
        form->FormShow({"kestrovan"});
        page = libTabManager();
        EXPECT_EQ(Panel5()->isVisibleTo(form.get()), shown);
        EXPECT_EQ(entryNamed("ViewDirectoryWindow1")->isChecked(), shown);
        EXPECT_EQ(page->Directory(), dir.filePath("site/sub"));
        EXPECT_EQ(probe().focusedFileName(), "inner.html");
        EXPECT_EQ(assignmentNames(), QStringList{"site"});
        EXPECT_TRUE(page->CBAssign->isEnabled());
    }
}

TEST_F(DirectoryTest, AnAssignmentAddedChosenAndDeleted) {
    // With no assignments stored, the assignment box starts disabled.
    EXPECT_FALSE(page->CBAssign->isEnabled());
    assignments([&](TAssignForm& assign) {
        assign.EditName->setText("sub");
        assign.EditPath->setText(dir.filePath("site/sub"));
        assign.BtnAdd->click();
        assign.EditName->setText("top");
        assign.EditPath->setText(dir.path());
        assign.BtnAdd->click();
    });
    EXPECT_EQ(assignmentNames(), (QStringList{"sub", "top"}));
    // The settings keep one name=path line per assignment, in the order the assignments were
    // added.
    EXPECT_EQ(probe().assignmentLines(),
              (QStringList{"sub=" + dir.filePath("site/sub"), "top=" + dir.path()}));
    EXPECT_TRUE(page->CBAssign->isEnabled());

    chooseAssignment("sub");
    EXPECT_EQ(page->Directory(), dir.filePath("site/sub"));
    EXPECT_EQ(probe().focusedFileName(), "inner.html");

    assignments([](TAssignForm& assign) {
        for (int i = 0; i < 2; ++i) {
            // Deleting row 0 twice removes both entries, because each deletion moves the next
            // entry into row 0.
            assign.ListBoxNames->setCurrentRow(0);
            assign.BtnDelete->click();
        }
    });
    EXPECT_TRUE(assignmentNames().isEmpty());
    EXPECT_TRUE(probe().assignmentLines().isEmpty());
    EXPECT_FALSE(page->CBAssign->isEnabled());
}

TEST_F(DirectoryTest, AnAssignmentWhoseFolderIsGoneIsToldAndChangesNothing) {
    EXPECT_TRUE(
        settings().WriteString(directory::kAssignmentSection, "gone", dir.filePath("gone")));
    EXPECT_TRUE(settings().WriteBool("Options", "iIntroNoShow", true));
    form->FormShow({"kestrovan"});
    ASSERT_TRUE(page->SetDirectory(dir.filePath("site")));
    chooseAssignment("gone");
    // A folder that no longer exists leaves the directory unchanged, and the user is told once
    // through a message box naming the path.
    EXPECT_EQ(page->Directory(), dir.filePath("site"));
    ASSERT_EQ(ui.callsOf("MessageBox").size(), 1);
    EXPECT_TRUE(ui.callsOf("MessageBox")[0].text.contains(dir.filePath("gone")));
}

// The library pane's pages are made when first needed; made after the folder changed, the
// directory page shows that folder as one made at start would.
TEST(LateLibraryPagesTest, TheDirectoryPageMadeLaterShowsTheFolderFollowedBefore) {
    // Not a fixture test: it builds its own window, so that no directory page exists beforehand.
    const QString previous = QDir::currentPath();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("site/sub")));
    QFile file(dir.filePath(QStringLiteral("site/sub/inner.html")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ScriptedUi ui;
    {
        TMainForm form(ui, dir.filePath(QStringLiteral("kestrovan")));
        form.FormShow({"kestrovan"});
        ui.openFiles.push_back({dir.filePath(QStringLiteral("site/sub/inner.html"))});
        form.findChild<QAction*>(QStringLiteral("FileOpen1"))->trigger();
        // Opening a file must not create the page; only the directory label follows the new
        // folder.
        EXPECT_FALSE(form.findChild<TDirectoryPage*>()) << "made before it was needed";
        const auto* label = form.findChild<QLabel*>(QStringLiteral("LabelDirectory"));
        EXPECT_EQ(label->text(),
                  QDir::toNativeSeparators(dir.filePath(QStringLiteral("site/sub"))));

        // Showing the directory window creates the page, which must start at the folder followed
        // before it existed.
        form.ViewDirectoryWindow1Click();
        auto* page = form.findChild<TDirectoryPage*>();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->Directory(), dir.filePath(QStringLiteral("site/sub")));
        EXPECT_EQ(page->FileListBox1->count(), 1);
        EXPECT_EQ(MainFormProbe(form).focusedFileName(), "inner.html");
        EXPECT_EQ(label->text(),
                  QDir::toNativeSeparators(dir.filePath(QStringLiteral("site/sub"))));
    }
    // Runs after the window is destroyed at the end of the block, putting back the folder that
    // opening the file changed.
    QDir::setCurrent(previous);
}
