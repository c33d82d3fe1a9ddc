/*
 * Builds the program's main window and keeps it wired while the program runs. The constructor lays
 * out the widgets first, because the menu, tool bar and library pane builders that follow reach
 * into Panel2, insertionPages_ and libraryPane_. It updates the command states only once every
 * entry exists. It also installs the settings-write failure reporter, which the destructor
 * removes, and re-checks the open files each time the program becomes active. It registers makers
 * for the dialogs, so each dialog is built, with its signals connected, only when first used.
 */
#include "app/MainForm.h"

#include "app/DocumentTabs.h"
#include "app/LibraryPane.h"

#include "app/TabSheet.h"
#include "directory/AssignForm.h"
#include "directory/FindInFolderDialog.h"
#include "documents/IndentDialog.h"
#include "documents/SearchDialogs.h"
#include "insertdialogs/FontStyleDialog.h"
#include "insertdialogs/LinkDialog.h"
#include "insertdialogs/MetaDialog.h"
#include "platform/core/IniFile.h"
#include "platform/core/IoResult.h"
#include "platform/core/Ui.h"
#include "settings/SettingsLocation.h"
#include "tables/TDTag.h"
#include "tables/TRTag.h"
#include "tables/TableDialog.h"
#include "tables/TableTag.h"
#include "welcome/AboutDialog.h"
#include "welcome/StartKestro.h"
#include "wizards/PagePropDialog.h"
#include "wizards/StyleSheetDialog.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// exeDir_ must be set before completer_, which is built from it; the header declares them in that
// order.
TMainForm::TMainForm(Ui& ui, const QString& exePath, QWidget* parent)
    : QMainWindow(parent), ui_(ui), exeDir_(settings::dataFolderFor(exePath)),
      settingsPath_(settings::settingsPathFor(exePath)) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("KestroVan"));
    setAcceptDrops(true);
    resize(1000, 720);
    buildWindow();
    buildMenus();
    buildSynchroPane();
    buildEditorPopup();
    buildInsertionPages(insertionPages_);
    // Panel2's layout is the QHBoxLayout that buildWindow gave it, so the cast yields that layout.
    buildToolBars(qobject_cast<QBoxLayout*>(Panel2->layout()));
    buildTurfBar();
    setDialogMakers();
    wireLibraryPane();
    // This comes last, so every entry made by the builders above gets its enabled state.
    updateCommandStates();
    // A settings write refused outside any command (a dialog's own button) is told at once.
    IoFailureScope::SetReporter([this](const QString& message) {
        ui_.MessageBox(this, kMessageTitle, message, MsgIcon::Warning, mbOK, mbOK);
    });
    // Back from another program, which may have changed an open file: looked at once the
    // activation is complete, so that a question asked then is not lost in it.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive)
                    QMetaObject::invokeMethod(
                        this, [this] { runCommand([this] { CheckFilesChangedElsewhere(); }); },
                        Qt::QueuedConnection);
            });
}

TMainForm::~TMainForm() {
    // Cleared so that the reporter set in the constructor, which captures this, is not called
    // after the window is gone.
    IoFailureScope::SetReporter({});
}

void TMainForm::buildWindow() {
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel1 = new QWidget(central);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(2);
    layout->addWidget(Panel1);

    ControlBar1 = new QToolBar(QStringLiteral("Text Toolbar"), this);
    ControlBar1->setObjectName(QStringLiteral("ControlBar1"));
    addToolBar(Qt::TopToolBarArea, ControlBar1);
    // The text tool bar starts hidden; showToolbarPane switches between it and the HTML tool bar
    // pane.
    ControlBar1->hide();

    Panel2 = new QWidget(central);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* htmlPane = new QHBoxLayout(Panel2);
    htmlPane->setContentsMargins(0, 0, 0, 0);
    auto* PageControl3 = new QTabWidget(Panel2);
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    PageControl3->setDocumentMode(true);
    htmlPane->addWidget(PageControl3, 1);
    layout->addWidget(Panel2);
    // Kept for buildInsertionPages, which the constructor calls with it.
    insertionPages_ = PageControl3;

    auto* Panel6 = new QWidget(central);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Splitter3 = new QSplitter(Qt::Vertical, Panel6);
    Splitter3->setObjectName(QStringLiteral("Splitter3"));
    Splitter3->setChildrenCollapsible(false);
    tabs_ = new DocumentTabs(Splitter3);
    QWidget* codeArea = tabs_->area();
    Splitter3->addWidget(codeArea);
    // The code area takes the extra height over the Synchro pane that Splitter3 also holds.
    Splitter3->setStretchFactor(Splitter3->indexOf(codeArea), 1);
    auto* panel6Layout = new QVBoxLayout(Panel6);
    panel6Layout->setContentsMargins(0, 0, 0, 0);
    SplitterFind = new QSplitter(Qt::Vertical, Panel6);
    SplitterFind->setObjectName(QStringLiteral("SplitterFind"));
    SplitterFind->setChildrenCollapsible(false);
    SplitterFind->addWidget(Splitter3);
    panel6Layout->addWidget(SplitterFind);
    Splitter2 = new QSplitter(Qt::Horizontal, central);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    Splitter2->setChildrenCollapsible(false);
    // The pane gets the window as its DocumentHost and is parented to the splitter, which takes it
    // at index 0, to the left of the documents.
    libraryPane_ = new LibraryPane(*this, Splitter2);
    Splitter2->addWidget(libraryPane_->pane());
    Splitter2->addWidget(Panel6);
    // Only the document side (index 1) grows with the window; the starting sizes 160 and 840 add
    // up to the 1000-pixel width set in the constructor.
    Splitter2->setStretchFactor(1, 1);
    Splitter2->setSizes({160, 840});
    layout->addWidget(Splitter2, 1);
    connect(tabs_, &DocumentTabs::chosen, this, &TMainForm::PageControl1Change);
    connect(tabs_->tabs(), &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // No menu is shown while the popup is not built yet or no document is open.
        if (pageControlPopup_ && PageCount() > 0)
            ui_.PopupMenu(*pageControlPopup_, tabs_->tabs()->mapToGlobal(pos));
    });

    PnlEspace = new QWidget(central);
    PnlEspace->setObjectName(QStringLiteral("PnlEspace"));
    // Tall enough for the Turf bar's 16-pixel icons, which a lower strip squeezes and blurs.
    PnlEspace->setFixedHeight(24);
    auto* turfLayout = new QHBoxLayout(PnlEspace);
    turfLayout->setContentsMargins(4, 0, 4, 0);
    Panel10 = new QLabel(PnlEspace);
    Panel10->setObjectName(QStringLiteral("Panel10"));
    turfLayout->addWidget(Panel10, 1);
    layout->addWidget(PnlEspace);
    // The Turf strip starts hidden, because the full layout is shown first.
    PnlEspace->hide();

    setCentralWidget(central);

    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(StatusBar1, 1);
}

void TMainForm::setDialogMakers() {
    FindDialog.setMaker([this] { return new TFindDialog(*this, this); });
    ReplaceDialog.setMaker([this] { return new TReplaceDialog(*this, this); });
    TableDialog.setMaker([this] { return new TTableDialog(*this, this); });
    PrefDialog.setMaker(
        [this, settings = TIniFile::Snapshot(SettingsPath())] { return makePrefDialog(settings); });
    MetaDialog.setMaker([this] { return new TMetaDialog(*this, this); });
    LinkDialog.setMaker([this] { return new TLinkDialog(*this, this); });
    PagePropDialog.setMaker([this] { return new TPagePropDialog(*this, this); });
    IndentDialog.setMaker([this] { return new TIndentDialog(*this, this); });
    FontStyleDialog.setMaker([this] {
        auto* palette = new TFontStyleDialog(*this, this);
        // The palette's buttons run their handlers through runCommand, as menu entries do.
        connect(palette, &TFontStyleDialog::PnlFontSetHtml32Click, this,
                [this] { runCommand([this] { ssInsertFontSetClick(); }); });
        connect(palette, &TFontStyleDialog::SpeedButton1Click, this,
                [this] { runCommand([this] { popFontSet4Click(); }); });
        return palette;
    });
    StyleSheetDialog.setMaker([this] {
        auto* wizard = new TStyleSheetDialog(*this, this);
        connect(wizard, &TStyleSheetDialog::OpenRequested, this, &TMainForm::FileOpen1Click);
        return wizard;
    });
    AboutDialog.setMaker([this] { return new TAboutDialog(*this, this); });
    AssignForm.setMaker([this] {
        auto* form = new TAssignForm(*this, this);
        // Saved assignment changes refill the library pane's assignments list.
        connect(form, &TAssignForm::AssignmentsChanged, this, &TMainForm::fillAssignments);
        return form;
    });
    FindInFolderDialog.setMaker([this] { return new TFindInFolderDialog(*this, this); });
    StartKestro.setMaker([this] {
        auto* start = new TStartKestro(*this, this);
        connect(start, &TStartKestro::IntroHtmlPageRequested, this,
                [this] { introPageItem_->trigger(); });
        return start;
    });
    TableTag.setMaker([this] { return new TTableTag(*this, this); });
    TRTag.setMaker([this] { return new TTRTag(*this, this); });
    TDTag.setMaker([this] { return new TTDTag(*this, this); });
}

void TMainForm::HelpAboutClick() {
    // Dereferencing AboutDialog makes the dialog with its maker on first use, and later calls
    // reuse it.
    ui_.ExecDialog(*AboutDialog);
}
