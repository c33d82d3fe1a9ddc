#include "app/MainForm.h"

#include "app/TabSheet.h"
#include "platform/Highlighters.h"
#include "platform/Ui.h"
#include "settings/SettingsLocation.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStackedLayout>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

TMainForm::TMainForm(Ui& ui, const QString& exePath, QWidget* parent)
    : QMainWindow(parent), ui_(ui), exeDir_(QFileInfo(exePath).absolutePath() + QLatin1Char('/')),
      settingsPath_(settings::settingsPathFor(exePath)) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("KestroVan"));
    setAcceptDrops(true);
    HtmlHighlighter1 = new THtmlHighlighter(this);
    PhpHighlighter1 = new TPhpHighlighter(this);
    buildWindow();
    buildMenus();
    buildInsertionPages(insertionPages_);
    connectCommands();
}

TMainForm::~TMainForm() = default;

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
    insertionPages_ = PageControl3;

    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);
    PageControl1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The document area shows the tabs, or the blank page when no document is open.
    auto* Panel6 = new QWidget(central);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    auto* documentArea = new QStackedLayout(Panel6);
    documentArea->addWidget(PageControl1);
    BlankPanel_ = new QWidget(Panel6);
    BlankPanel_->setObjectName(QStringLiteral("BlankPanel"));
    BlankPanel_->setStyleSheet(QStringLiteral("background:#F7F7F7;"));
    documentArea->addWidget(BlankPanel_);
    documentArea->setCurrentWidget(BlankPanel_);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this, documentArea] {
        documentArea->setCurrentWidget(PageCount() > 0 ? static_cast<QWidget*>(PageControl1)
                                                       : BlankPanel_);
    });
    layout->addWidget(Panel6, 1);
    // Opening a document activates its tab quietly; only the user's choice is a tab change.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (!activatingQuietly_)
            PageControl1Change();
    });
    connect(PageControl1, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (pageControlPopup_ && PageControl1->count() > 0)
            ui_.PopupMenu(*pageControlPopup_, PageControl1->mapToGlobal(pos));
    });

    PnlEspace = new QWidget(central);
    PnlEspace->setObjectName(QStringLiteral("PnlEspace"));
    PnlEspace->setFixedHeight(20);
    auto* turfLayout = new QHBoxLayout(PnlEspace);
    turfLayout->setContentsMargins(4, 0, 4, 0);
    Panel10 = new QLabel(PnlEspace);
    Panel10->setObjectName(QStringLiteral("Panel10"));
    turfLayout->addWidget(Panel10, 1);
    layout->addWidget(PnlEspace);
    PnlEspace->hide();

    setCentralWidget(central);

    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(StatusBar1, 1);

    PopupMenuEditor = new QMenu(this);
    PopupMenuEditor->setObjectName(QStringLiteral("PopupMenuEditor"));
    PopupMenuControlLine = new QMenu(this);
    PopupMenuControlLine->setObjectName(QStringLiteral("PopupMenuControlLine"));
}

void TMainForm::connectCommands() {
    on("FileOpen1", &TMainForm::FileOpen1Click);
    on("FileClose1", &TMainForm::FileClose1Click);
    on("FileCloseAll1", &TMainForm::FileCloseAll1Click);
    on("FileSave1", &TMainForm::FileSave1Click);
    on("FileSaveAll1", &TMainForm::FileSaveAll1Click);
    on("FileSaveAs1", &TMainForm::FileSaveAs1Click);
    on("FIleExit1", &TMainForm::FIleExit1Click);
    on("SwitchWindow", &TMainForm::Tab1Click);
    connectEditCommands();
    connectInsertCommands();
}

QAction* TMainForm::Action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

void TMainForm::HistoryClick() {}
