/*
 * Builds the Synchro pane on first use, renders the active document in it, and keeps the editor's
 * and the view's selections in step. Both `view()` and `toggle` make the pane, and `makePane` runs
 * only while `view_` is null. A load or rebuild sets `followCodeWhenLoaded_`. The view's `Loaded`
 * signal clears it and runs `followCode`, so until then `showsActiveDocument` refuses to map
 * positions against a stale page. Edits restart a 300 ms single-shot timer that rebuilds the page
 * from the text. The six history items are made in the constructor, and `showHistory` fills them
 * from the view.
 */
#include "app/SynchroView.h"

#include "platform/core/IniFile.h"
#include "platform/core/Ui.h"
#include "platform/core/WidgetNames.h"
#include "platform/editor/DocumentHost.h"
#include "platform/editor/PlusMemo.h"
#include "platform/view/HtmlViewer.h"
#include "preview/LinkTargets.h"
#include "settings/Settings.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace {

// Keeps a click's text out of the bottom 20 pixels of the view: the scroll position that puts
// `y` in the middle of the view, or none when it is well in sight already.
std::optional<int> scrollToShow(int y, int scrollPos, int clientHeight) {
    // Example with a 400-pixel view scrolled to 100: y=500 is past 480 and gives 300, centring it.
    // y=300 lies within 100..480 and gives no scroll.
    if (y < scrollPos || y > scrollPos + clientHeight - 20)
        return y - clientHeight / 2;
    return std::nullopt;
}

QString historyCaption(const QString& page, const QString& title) {
    QString caption = title.isEmpty() ? page : page + QStringLiteral("--") + title;
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&")); // no mnemonics from paths
}

} // namespace

SynchroView::SynchroView(DocumentHost& host, QSplitter& codeAndView, QMenu& historyMenu)
    : QObject(&codeAndView), host_(host), codeAndView_(codeAndView) {
    // The items exist before any pane is made, hidden along with the menu until the view reports
    // pages.
    buildHistoryMenu(historyMenu);
}

THTMLViewer& SynchroView::view() {
    if (!view_)
        makePane();
    return *view_;
}

void SynchroView::makePane() {
    // The pane is parented to the splitter here but only becomes one of its widgets further down,
    // through addWidget.
    pane_ = named(new QWidget(&codeAndView_), "PanelHtmlViewer");
    stripPanel_ = named(new QWidget(pane_), "PanelSynchro");
    stripPanel_->setFixedHeight(18);
    strip_ = named(new QToolBar(stripPanel_), "ToolBar11");
    // The style's tool bar margins would squeeze the icons out of an 18-pixel strip.
    strip_->setIconSize(QSize(16, 16));
    strip_->setStyleSheet(QStringLiteral("QToolBar { border: 0; padding: 0; spacing: 2px; }"
                                         "QToolButton { padding: 0; margin: 0; }"));
    auto* stripLayout = new QHBoxLayout(stripPanel_);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    stripLayout->addWidget(strip_);
    stripLayout->addStretch(1);

    view_ = named(new THTMLViewer(pane_), "htmlLite1");
    view_->setAccessibleName(QStringLiteral("Synchro View"));
    view_->setFrameShape(QFrame::StyledPanel);
    // The view keeps no more pages than the menu has items for, six, so every visited page can be
    // shown in the menu.
    view_->SetHistoryMaxCount(int(historyItems_.size()));
    // A link to the web opens in the browser; one to a local file that may do more than show
    // something is asked about first.
    view_->SetUrlOpener([this](const QUrl& url) {
        const QString target = url.isLocalFile() ? url.toLocalFile() : url.toString();
        if (url.isLocalFile() && !preview::opensWithoutAsking(target) &&
            host_.ui().MessageBox(host_.Window(), kMessageTitle, preview::openLinkQuestion(target),
                                  MsgIcon::Warning, mbYes | mbNo, mbNo) != mbYes)
            return;
        host_.ui().OpenWithDesktop(target);
    });
    connect(view_, &THTMLViewer::MouseUp, this, &SynchroView::followView);
    connect(view_, &THTMLViewer::SelectionKeyed, this, &SynchroView::showViewSelectionInCode);
    connect(view_, &THTMLViewer::HistoryChange, this, &SynchroView::showHistory);
    connect(view_, &THTMLViewer::Loaded, this, [this] {
        // The flag is cleared before followCode runs, because showsActiveDocument returns false
        // while it is set. One load leads to at most one follow.
        if (std::exchange(followCodeWhenLoaded_, false))
            followCode();
    });

    auto* layout = new QVBoxLayout(pane_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(stripPanel_);
    layout->addWidget(view_, 1);
    codeAndView_.addWidget(pane_);
    // A new pane starts hidden. The strip filler runs here once, as the pane is made only once.
    showControls(false);
    if (stripFiller_)
        stripFiller_(*strip_);
}

void SynchroView::buildHistoryMenu(QMenu& historyMenu) {
    historyMenu_ = &historyMenu;
    historyMenu_->menuAction()->setVisible(false);
    for (std::size_t position = 0; position < historyItems_.size(); ++position) {
        auto* item = new QAction(historyMenu_);
        item->setVisible(false);
        item->setCheckable(true);
        historyMenu_->addAction(item);
        historyItems_[position] = item;
        connect(item, &QAction::triggered, this,
                [this, position] { emit VisitedPageChosen(int(position)); });
    }
}

void SynchroView::place(bool top) {
    const int index = codeAndView_.indexOf(pane_);
    // insertWidget moves a widget that is already in the splitter, so this only reorders the pane
    // and never adds a second copy.
    if (index != (top ? 0 : 1))
        codeAndView_.insertWidget(top ? 0 : 1, pane_);
}

// The splitter's handle shows and hides with the pane.
void SynchroView::showControls(bool shown) {
    // Read before hiding, since hiding takes the focus away from the pane's widgets.
    const bool hadFocus = pane_->isAncestorOf(QApplication::focusWidget());
    for (QWidget* control : {static_cast<QWidget*>(view_), stripPanel_, pane_})
        control->setVisible(shown);
    if (shown && !sized_) {
        sized_ = true;
        const int height = codeAndView_.height();
        // Sized only the first time the pane shows. Example: a 600-pixel splitter gives the pane
        // max(180, 240)=240 and the code 360. A 300-pixel one gives 180 and 120.
        const int pane = qMax(180, height * 2 / 5);
        const int code = qMax(0, height - pane);
        const bool top = codeAndView_.indexOf(pane_) == 0;
        codeAndView_.setSizes(top ? QList<int>{pane, code} : QList<int>{code, pane});
    }
    if (!shown && hadFocus)
        emit KeyboardToDocument();
}

bool SynchroView::visible() const {
    return view_ && view_->isVisibleTo(codeAndView_.window());
}

bool SynchroView::toggle(bool top) {
    if (!pane_)
        makePane();
    place(top);
    // shown_ still holds the old state here. The page is loaded only when the pane is being shown,
    // after its controls are visible.
    showControls(!shown_);
    if (!shown_)
        load();
    shown_ = !shown_;
    return shown_;
}

void SynchroView::load() {
    TPlusMemo* memo = host_.ActiveMemo();
    if (!memo)
        return;
    const QString path = host_.ActivePath();
    // Once rendered, the page shows the code's selection rather than its top.
    followCodeWhenLoaded_ = true;
    shownMemo_ = memo;
    // A saved, unmodified file renders from disk. Any other text renders from the editor's lines,
    // with links resolved against the path's folder.
    if (memo->Tag() == doFile && !memo->Modified()) {
        view_->LoadFromFile(path);
        return;
    }
    // A new document's path is its would-be file in the current folder.
    view_->LoadStrings(memo->Lines.Text().split(QStringLiteral("\r\n")),
                       QFileInfo(path).absolutePath() + QLatin1Char('/'));
    if (memo->Tag() == doFile)
        view_->ClearHistory();
}

void SynchroView::documentEdited() {
    // Edits to a document the view does not show, or made while it is hidden, schedule nothing.
    if (!visible() || shownMemo_ != host_.ActiveMemo())
        return;
    if (!typingPause_) {
        typingPause_ = new QTimer(this);
        typingPause_->setSingleShot(true);
        // About the pause people leave between words: the view follows soon after the last key.
        typingPause_->setInterval(300);
        connect(typingPause_, &QTimer::timeout, this, &SynchroView::rebuildFromText);
    }
    // Restarting the running timer pushes the rebuild 300 ms past each new edit, so only the last
    // edit of a burst is rendered.
    typingPause_->start();
}

bool SynchroView::rebuildPending() const {
    return typingPause_ && typingPause_->isActive();
}

void SynchroView::rebuildFromText() {
    TPlusMemo* memo = host_.ActiveMemo();
    // Checked again when the timer fires, since the document, the pane or the setting may have
    // changed during the pause. The setting is read from the ini file on each rebuild.
    if (!memo || !visible() || shownMemo_ != memo ||
        !settings::kSynchroLive.read(TIniFile(host_.SettingsPath())))
        return;
    followCodeWhenLoaded_ = true;
    view_->Rebuild(memo->Lines.Text().toUtf8());
}

void SynchroView::refresh() {
    if (visible())
        load();
}

void SynchroView::clearShownHistory() {
    if (visible())
        view_->ClearHistory();
}

void SynchroView::hideWithoutDocument() {
    if (!view_)
        return;
    view_->ClearHistory();
    showControls(false);
}

bool SynchroView::showsActiveDocument() const {
    return shownMemo_ && shownMemo_ == host_.ActiveMemo() && !followCodeWhenLoaded_;
}

void SynchroView::followCode() {
    TPlusMemo* memo = host_.ActiveMemo();
    if (!memo || !showsActiveDocument())
        return;
    const int s = memo->SelStart();
    // Clamps the length to the text's end. Example: 100 characters, SelStart 95 and SelLength 10
    // give n=5.
    const int n = qMin(memo->SelLength(), memo->GetTextLen() - s);
    int d1 = view_->FindDisplayPos(s, false);
    // When the first lookup finds no display position for the start, a second lookup with the
    // other flag is tried. Without either, nothing is selected.
    if (d1 < 0)
        d1 = view_->FindDisplayPos(s, true);
    if (d1 < 0)
        return;
    int d2 = d1;
    if (n > 0) {
        d2 = view_->FindDisplayPos(s + n, false);
        // The end may fall just past rendered text, so the last selected character is tried
        // instead.
        if (d2 < 0)
            d2 = view_->FindDisplayPos(s + n - 1, false);
        if (d2 < 0) // nothing rendered from there on: no stretch back before d1
            d2 = d1;
    }
    int x = 0, y = 0;
    if (!view_->DisplayPosToXy(d1, x, y))
        return;
    if (const std::optional<int> scroll =
            scrollToShow(y, view_->GetScrollPos(), view_->viewport()->height()))
        view_->SetScrollPos(*scroll);
    view_->SetSelStart(d1);
    view_->SetSelLength(d2 - d1);
}

void SynchroView::followView() {
    if (TPlusMemo* memo = host_.ActiveMemo(); memo && selectViewSourceIn(*memo))
        memo->setFocus(Qt::MouseFocusReason);
}

void SynchroView::showViewSelectionInCode() {
    if (TPlusMemo* memo = host_.ActiveMemo())
        selectViewSourceIn(*memo);
}

bool SynchroView::selectViewSourceIn(TPlusMemo& memo) {
    if (!showsActiveDocument())
        return false;
    const int n = view_->SelLength();
    const int c = view_->CaretPos();
    // A negative length means the selection runs back from the caret. Example: caret 10, length -4
    // starts at 6.
    const int s = view_->FindSourcePos(n >= 0 ? c : c + n);
    if (s < 0)
        return false;
    memo.SetSelStart(s);
    if (n != 0) {
        // The last selected character is c+n-1 forwards and c-1 backwards. Example: caret 6,
        // length 4 maps 6 and 9, and the editor selects last+1-s characters.
        const int last = view_->FindSourcePos(n > 0 ? c + n - 1 : c - 1);
        // When the end maps before the start, only the caret is placed.
        if (last >= s)
            memo.SetSelLength(last + 1 - s);
    }
    memo.ScrollInView();
    return true;
}

// Entry 0 of the history is the newest page.
bool SynchroView::canStep(HistoryStep step) const {
    if (!view_)
        return false;
    if (step == HistoryStep::Forward)
        return view_->HistoryIndex() > 0;
    // Back moves towards older pages at higher indexes. Example: three pages with index 2 showing
    // cannot go back.
    return view_->HistoryIndex() < view_->History().size() - 1;
}

void SynchroView::step(HistoryStep step) {
    if (canStep(step))
        view_->SetHistoryIndex(view_->HistoryIndex() + (step == HistoryStep::Forward ? -1 : 1));
}

void SynchroView::showVisited(int position) {
    if (!view_)
        return;
    view_->SetHistoryIndex(position);
    showHistory(); // a checkable item unchecks itself when chosen again
}

void SynchroView::showHistory() {
    const QStringList pages = view_->History();
    const QStringList titles = view_->TitleHistory();
    historyMenu_->menuAction()->setVisible(!pages.isEmpty());
    for (int i = 0; i < int(historyItems_.size()); ++i) {
        QAction* item = historyItems_[std::size_t(i)];
        // Items beyond the visited pages hide. A missing title gives an empty value, so the
        // caption is the page alone.
        item->setVisible(i < pages.size());
        if (i >= pages.size())
            continue;
        item->setText(historyCaption(pages[i], titles.value(i)));
        item->setChecked(i == view_->HistoryIndex());
    }
    emit HistoryChanged();
    // Only a move through visited pages takes the keyboard; emptying the history (a save, a
    // refresh) leaves it where the user types.
    if (!pages.isEmpty() && visible())
        view_->setFocus(Qt::OtherFocusReason);
}
