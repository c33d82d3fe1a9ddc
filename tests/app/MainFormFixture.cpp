/*
 * Creates and destroys a TMainForm rooted in a temporary folder and gives the tests lookups of its
 * widgets by object name. Each lookup goes through named<T>, which fails the test when no child of
 * that name exists. Lookups of library pane and Synchro widgets first ask MainFormProbe to build
 * them, since the window makes those only when first needed.
 */
#include "MainFormFixture.h"

#include "TestSupport.h"

#include "directory/DirectoryPage.h"
#include "insertdialogs/EntityGridPanel.h"
#include "libraries/LibraryPage.h"
#include "platform/view/HtmlViewer.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>

// The form's executable path points into the temporary folder, so its settings and data files are
// the ones the tests write there; the scripted ui answers its dialogs.
void MainFormTest::SetUp() {
    ASSERT_TRUE(dir.isValid());
    form = std::make_unique<TMainForm>(ui, dir.filePath(QStringLiteral("kestrovan")));
}

// The window is destroyed before the check, so any question it asks while closing is counted too.
void MainFormTest::TearDown() {
    form.reset();
    EXPECT_EQ(ui.unexpected, 0) << "a question was asked that the test did not answer";
}

QString MainFormTest::makeFile(const QString& relativePath, const QByteArray& bytes) {
    const QString path = dir.filePath(relativePath);
    // Creates missing parent folders, so nested paths such as Libraries/html32.kvn can be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    testsupport::writeBytes(path, bytes);
    return path;
}

QTabWidget* MainFormTest::PageControl1() const {
    return named<QTabWidget>("PageControl1");
}
QLabel* MainFormTest::StatusBar1() const {
    return named<QLabel>("StatusBar1");
}
QLabel* MainFormTest::Panel10() const {
    return named<QLabel>("Panel10");
}
QWidget* MainFormTest::PnlEspace() const {
    return named<QWidget>("PnlEspace");
}
QToolBar* MainFormTest::ControlBar1() const {
    return named<QToolBar>("ControlBar1");
}
QWidget* MainFormTest::Panel1() const {
    return named<QWidget>("Panel1");
}
QWidget* MainFormTest::Panel2() const {
    return named<QWidget>("Panel2");
}
QSplitter* MainFormTest::Splitter2() const {
    return named<QSplitter>("Splitter2");
}
QWidget* MainFormTest::Panel5() const {
    return named<QWidget>("Panel5");
}
QTabWidget* MainFormTest::PageControl2() const {
    // Without this the pages do not exist yet, and the lookup would fail the test.
    probe().makeLibraryPages(); // made when first needed
    return named<QTabWidget>("PageControl2");
}
TDirectoryPage* MainFormTest::libTabManager() const {
    probe().makeLibraryPages(); // made when first needed
    return named<TDirectoryPage>("libTabManager");
}
QWidget* MainFormTest::TabSheetHTML() const {
    probe().makeLibraryPages(); // made when first needed
    return named<QWidget>("TabSheetHTML");
}
TSpecialCharsPanel* MainFormTest::SpecialChars() const {
    probe().makeLibraryPages(); // made when first needed
    return named<TSpecialCharsPanel>("SpecialCharsPanel");
}
TLibraryPage* MainFormTest::LibraryHTML() const {
    probe().makeLibraryPages(); // made when first needed
    return named<TLibraryPage>("LibraryHTML");
}
TLibraryPage* MainFormTest::LibraryPHP() const {
    probe().makeLibraryPages(); // made when first needed
    // The PHP page is found by the object name TabSheetPHP, not by a LibraryPHP name.
    return named<TLibraryPage>("TabSheetPHP");
}
TLibraryPage* MainFormTest::LibraryCSS() const {
    probe().makeLibraryPages(); // made when first needed
    return named<TLibraryPage>("TabSheetCSS");
}
QLabel* MainFormTest::LabelDirectory() const {
    return named<QLabel>("LabelDirectory");
}
QMenu* MainFormTest::Edit1() const {
    return named<QMenu>("Edit1");
}
QMenu* MainFormTest::Insert1() const {
    return named<QMenu>("Insert1");
}
QMenu* MainFormTest::HistoryMenuItem() const {
    return named<QMenu>("HistoryMenuItem");
}
QSplitter* MainFormTest::Splitter3() const {
    return named<QSplitter>("Splitter3");
}
QWidget* MainFormTest::PanelHtmlViewer() const {
    // Builds the Synchro pane, hidden, if it has not been shown, so its children can be found.
    probe().synchroView(); // made when first shown
    return named<QWidget>("PanelHtmlViewer");
}
QWidget* MainFormTest::PanelSynchro() const {
    probe().synchroView(); // made when first shown
    return named<QWidget>("PanelSynchro");
}
THTMLViewer* MainFormTest::htmlLite1() const {
    probe().synchroView(); // made when first shown
    return named<THTMLViewer>("htmlLite1");
}
QMenu* MainFormTest::Tab1() const {
    return named<QMenu>("Tab1");
}
QMenu* MainFormTest::PopupMenuEditor() const {
    return named<QMenu>("PopupMenuEditor");
}
QMenu* MainFormTest::PopupMenuControlLine() const {
    return named<QMenu>("PopupMenuControlLine");
}
