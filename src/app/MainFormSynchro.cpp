// The Synchro view: the active document rendered beside its code, each following the other.
#include "app/MainForm.h"

#include "app/TabSheet.h"
#include "platform/core/IniFile.h"
#include "platform/core/Ui.h"
#include "platform/editor/PlusMemo.h"
#include "platform/view/HtmlViewer.h"
#include "preview/LinkTargets.h"
#include "settings/Settings.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QScopeGuard>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace {

// Keeps a click's text out of the bottom 20 pixels of the view: the scroll position that puts
// `y` in the middle of the view, or none when it is well in sight already.
std::optional<int> scrollToShow(int y, int scrollPos, int clientHeight) {
    if (y < scrollPos || y > scrollPos + clientHeight - 20)
        return y - clientHeight / 2;
    return std::nullopt;
}

QString historyCaption(const QString& page, const QString& title) {
    QString caption = title.isEmpty() ? page : page + QStringLiteral("--") + title;
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&")); // no mnemonics from paths
}

} // namespace

QWidget* TMainForm::buildSynchroPane(QWidget* parent) {
    using app::Cmd;
    PanelHtmlViewer = new QWidget(parent);
    PanelHtmlViewer->setObjectName(QStringLiteral("PanelHtmlViewer"));
    PanelSynchro = new QWidget(PanelHtmlViewer);
    PanelSynchro->setObjectName(QStringLiteral("PanelSynchro"));
    PanelSynchro->setFixedHeight(18);
    auto* ToolBar11 = new QToolBar(PanelSynchro);
    ToolBar11->setObjectName(QStringLiteral("ToolBar11"));
    // The style's tool bar margins would squeeze the icons out of an 18-pixel strip.
    ToolBar11->setIconSize(QSize(16, 16));
    ToolBar11->setStyleSheet(QStringLiteral("QToolBar { border: 0; padding: 0; spacing: 2px; }"
                                            "QToolButton { padding: 0; margin: 0; }"));
    const auto strip = [&](const char* name, Cmd cmd, const char* hint,
                           QStyle::StandardPixmap icon) {
        button(ToolBar11, name, cmd, QString::fromLatin1(hint), QString::fromLatin1(hint))
            ->setIcon(standardIcon(icon));
    };
    strip("BackButton", Cmd::SynchroBack, "Go Back", QStyle::SP_ArrowBack);
    strip("FwdButton", Cmd::SynchroForward, "Go Forward", QStyle::SP_ArrowForward);
    strip("BtnSynchroRefresh", Cmd::RefreshSynchro, "Refresh Synchro", QStyle::SP_BrowserReload);
    auto* stripLayout = new QHBoxLayout(PanelSynchro);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    stripLayout->addWidget(ToolBar11);
    stripLayout->addStretch(1);

    htmlLite1 = new THTMLViewer(PanelHtmlViewer);
    htmlLite1->setObjectName(QStringLiteral("htmlLite1"));
    htmlLite1->setAccessibleName(QStringLiteral("Synchro View"));
    htmlLite1->setFrameShape(QFrame::StyledPanel);
    htmlLite1->SetHistoryMaxCount(6);
    // A link to the web opens in the browser; one to a local file that may do more than show
    // something is asked about first.
    htmlLite1->SetUrlOpener([this](const QUrl& url) {
        const QString target = url.isLocalFile() ? url.toLocalFile() : url.toString();
        if (url.isLocalFile() && !preview::opensWithoutAsking(target) &&
            ui_.MessageBox(this, kMessageTitle, preview::openLinkQuestion(target), MsgIcon::Warning,
                           mbYes | mbNo, mbNo) != mbYes)
            return;
        ui_.OpenWithDesktop(target);
    });
    connect(htmlLite1, &THTMLViewer::MouseUp, this, &TMainForm::htmlLite1MouseUp);
    connect(htmlLite1, &THTMLViewer::HistoryChange, this, &TMainForm::htmlLite1HistoryChange);
    connect(htmlLite1, &THTMLViewer::Loaded, this, [this] {
        if (std::exchange(followCodeWhenLoaded_, false))
            memoClick();
    });

    auto* pane = new QVBoxLayout(PanelHtmlViewer);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->setSpacing(0);
    pane->addWidget(PanelSynchro);
    pane->addWidget(htmlLite1, 1);
    showSynchroControls(false);
    return PanelHtmlViewer;
}

void TMainForm::placeSynchroPane(bool top) {
    const int index = Splitter3->indexOf(PanelHtmlViewer);
    if (index != (top ? 0 : 1))
        Splitter3->insertWidget(top ? 0 : 1, PanelHtmlViewer);
}

// Splitter3's handle shows and hides with the pane.
void TMainForm::showSynchroControls(bool shown) {
    const bool hadFocus = PanelHtmlViewer->isAncestorOf(QApplication::focusWidget());
    for (QWidget* control : {static_cast<QWidget*>(htmlLite1), PanelSynchro, PanelHtmlViewer})
        control->setVisible(shown);
    if (shown && !synchroPaneSized_) {
        synchroPaneSized_ = true;
        const int height = Splitter3->height();
        const int pane = qMax(180, height * 2 / 5);
        const int code = qMax(0, height - pane);
        const bool top = Splitter3->indexOf(PanelHtmlViewer) == 0;
        Splitter3->setSizes(top ? QList<int>{pane, code} : QList<int>{code, pane});
    }
    if (!shown && hadFocus)
        focusActiveEditor();
}

bool TMainForm::synchroViewShown() const {
    return htmlLite1->isVisibleTo(this);
}

void TMainForm::ViewDesignView1Click() {
    // The check mark says what the flag says, whatever road the command took.
    const auto checkMark =
        qScopeGuard([this] { entry(app::Cmd::SynchroView)->setChecked(synchroShown_); });
    if (!ActivePage()) {
        ui_.ShowMessage(this, QStringLiteral("You must have an active file to use Synchro View!"));
        return;
    }
    placeSynchroPane(settings::kSynchroTop.read(TIniFile(settingsPath_)));
    showSynchroControls(!synchroShown_);
    if (!synchroShown_)
        loadSynchroView();
    synchroShown_ = !synchroShown_;
    focusActiveEditor();
}

void TMainForm::loadSynchroView() {
    TTabSheet* page = ActivePage();
    TPlusMemo* memo = GetPageMemo(page);
    if (!memo)
        return;
    const QString path = page->Hint();
    // Once rendered, the page shows the code's selection rather than its top.
    followCodeWhenLoaded_ = true;
    synchroPage_ = page;
    if (memo->Tag() == doFile && !memo->Modified()) {
        htmlLite1->LoadFromFile(path);
        return;
    }
    // A new document's path is its would-be file in the current folder.
    htmlLite1->LoadStrings(memo->Lines.Text().split(QStringLiteral("\r\n")),
                           QFileInfo(path).absolutePath() + QLatin1Char('/'));
    if (memo->Tag() == doFile)
        htmlLite1->ClearHistory();
}

void TMainForm::memoDblClick() {
    if (synchroViewShown())
        loadSynchroView();
}

void TMainForm::RefreshSynchro1Click() {
    memoDblClick();
}

void TMainForm::clearShownSynchroHistory() {
    if (synchroViewShown())
        htmlLite1->ClearHistory();
}

bool TMainForm::viewShowsActiveDocument() const {
    return synchroPage_ && synchroPage_ == ActivePage() && !followCodeWhenLoaded_;
}

// Code to view: the rendered text of the editor's selection is selected and brought into sight.
void TMainForm::memoClick() {
    TPlusMemo* memo = ActiveMemo();
    if (!memo || !viewShowsActiveDocument())
        return;
    const int s = memo->SelStart();
    const int n = qMin(memo->SelLength(), memo->GetTextLen() - s);
    int d1 = htmlLite1->FindDisplayPos(s, false);
    if (d1 < 0)
        d1 = htmlLite1->FindDisplayPos(s, true);
    if (d1 < 0)
        return;
    int d2 = d1;
    if (n > 0) {
        d2 = htmlLite1->FindDisplayPos(s + n, false);
        if (d2 < 0)
            d2 = htmlLite1->FindDisplayPos(s + n - 1, false);
        if (d2 < 0) // nothing rendered from there on: no stretch back before d1
            d2 = d1;
    }
    int x = 0, y = 0;
    if (!htmlLite1->DisplayPosToXy(d1, x, y))
        return;
    if (const std::optional<int> scroll =
            scrollToShow(y, htmlLite1->GetScrollPos(), htmlLite1->viewport()->height()))
        htmlLite1->SetScrollPos(*scroll);
    htmlLite1->SetSelStart(d1);
    htmlLite1->SetSelLength(d2 - d1);
}

// View to code: the source of the view's selection becomes the editor's selection.
void TMainForm::htmlLite1MouseUp() {
    TPlusMemo* memo = ActiveMemo();
    if (!memo || !viewShowsActiveDocument())
        return;
    const int n = htmlLite1->SelLength();
    const int c = htmlLite1->CaretPos();
    const int s = htmlLite1->FindSourcePos(n >= 0 ? c : c + n);
    if (s < 0)
        return;
    memo->SetSelStart(s);
    if (n != 0) {
        const int last = htmlLite1->FindSourcePos(n > 0 ? c + n - 1 : c - 1);
        if (last >= s)
            memo->SetSelLength(last + 1 - s);
    }
    memo->ScrollInView();
    memo->setFocus(Qt::MouseFocusReason);
}

void TMainForm::htmlLite1HistoryChange() {
    updateCommandStates(); // Go Back and Go Forward
    const QStringList pages = htmlLite1->History();
    const QStringList titles = htmlLite1->TitleHistory();
    HistoryMenuItem->menuAction()->setVisible(!pages.isEmpty());
    for (int i = 0; i < int(historyItems.size()); ++i) {
        QAction* item = historyItems[std::size_t(i)];
        item->setVisible(i < pages.size());
        if (i >= pages.size())
            continue;
        item->setText(historyCaption(pages[i], titles.value(i)));
        item->setChecked(i == htmlLite1->HistoryIndex());
    }
    // Only a move through visited pages takes the keyboard; emptying the history (a save, a
    // refresh) leaves it where the user types.
    if (!pages.isEmpty() && synchroViewShown())
        htmlLite1->setFocus(Qt::OtherFocusReason);
}

void TMainForm::BackButtonClick(HistoryStep step) {
    // Entry 0 is the newest page.
    const int index = htmlLite1->HistoryIndex() + (step == HistoryStep::Forward ? -1 : 1);
    if (index >= 0 && index < htmlLite1->History().size())
        htmlLite1->SetHistoryIndex(index);
}

void TMainForm::HistoryClick(int position) {
    htmlLite1->SetHistoryIndex(position);
    htmlLite1HistoryChange(); // a checkable item unchecks itself when chosen again
}
