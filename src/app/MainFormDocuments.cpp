// The window's side of the document tabs: opening a document wires its editor to the window's
// commands; the tabs themselves are DocumentTabs.
#include "app/MainForm.h"

#include "app/DocumentTabs.h"
#include "app/SynchroView.h"
#include "app/TabSheet.h"
#include "documents/EditorSetup.h"
#include "documents/MatchingTag.h"
#include "platform/core/IniFile.h"
#include "platform/core/Ui.h"
#include "platform/editor/PlusMemo.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>
#include <QToolBar>

TTabSheet* TMainForm::IniMemo(const QString& path, const QString& caption) {
    if (!QFileInfo(path).isFile())
        return nullptr;
    return openTab(path, caption, [&path](TPlusLines& lines) { return lines.LoadFromFile(path); });
}

TTabSheet* TMainForm::openTab(const QString& path, const QString& caption,
                              const std::function<IoResult(TPlusLines&)>& load) {
    showPath(path);
    IoResult failure;
    TTabSheet* sheet = tabs_->open(path, caption, TIniFile(settingsPath_), load, failure);
    if (!sheet) {
        ui_.MessageBox(this, kMessageTitle, failure.message(), MsgIcon::Warning, mbOK, mbOK);
        return nullptr;
    }
    TPlusMemo* memo = sheet->Memo();
    connect(memo, &TPlusMemo::OnDblClick, this, &TMainForm::memoDblClick);
    connect(memo, &TPlusMemo::OnClick, this, &TMainForm::memoClick);
    // Only now, so that loading fired neither.
    connect(memo, &TPlusMemo::OnChange, this, &TMainForm::memoChange);
    connect(memo, &TPlusMemo::OnSelMove, this, &TMainForm::memoSelMove);
    // The tag at the caret and its partner stay marked as the caret moves and the text changes.
    for (auto notice : {&TPlusMemo::OnSelMove, &TPlusMemo::OnChange})
        connect(memo, notice, memo, [memo] { documents::markMatchingTagSoon(*memo); });
    watchForJournal(memo);
    // Names are offered as they begin to be typed.
    connect(memo, &QsciScintillaBase::SCN_CHARADDED, this, [this, sheet, memo](int typed) {
        if (typed > 0 && typed < 0x80)
            completer_.charTyped(*memo, QChar(typed), completion::syntaxFor(sheet->Caption()),
                                 settingsPath_);
    });

    updateCommandStates();
    useTextToolbar(documents::extensionOf(caption) == QStringLiteral(".txt"));
    raise();
    focusActiveEditor();
    return sheet;
}

void TMainForm::useTextToolbar(bool text) {
    // The Turf layout keeps its panes hidden.
    if (inTurfMode()) {
        pageControlPopup_ = PopupMenuControlLine;
        return;
    }
    showToolbarPane(text);
    pageControlPopup_ = PopupMenuEditor;
}

TTabSheet* TMainForm::Page(int index) const {
    return tabs_->page(index);
}

int TMainForm::PageCount() const {
    return tabs_->count();
}

TTabSheet* TMainForm::ActivePage() const {
    return tabs_->active();
}

TPlusMemo* TMainForm::GetPageMemo(QWidget* page) const {
    auto* sheet = qobject_cast<TTabSheet*>(page);
    return sheet ? sheet->Memo() : nullptr;
}

bool TMainForm::CheckCaption(const QString& path) const {
    return tabs_->pageWithPath(path) != nullptr;
}

void TMainForm::memoChange() {
    tabs_->showModified(ActivePage());
    synchro_->documentEdited();
}

void TMainForm::PageControl1Change() {
    if (TTabSheet* page = ActivePage())
        showPath(page->Hint());
    // The rendered view follows the active document.
    synchro_->refresh();
    focusActiveEditor();
}

void TMainForm::focusActiveEditor() {
    if (TPlusMemo* memo = ActiveMemo())
        memo->setFocus(Qt::OtherFocusReason);
}

void TMainForm::Tab1Click() {
    // With one tab nothing changes, yet the command still does what a change of tab does.
    if (PageCount() == 1)
        PageControl1Change();
    else
        tabs_->showNext();
}

void TMainForm::showPath(const QString& path) {
    StatusBar1->setText(path);
    Panel10->setText(path);
}

QString TMainForm::StatusText() const {
    return StatusBar1->text();
}

void TMainForm::SetStatusText(const QString& text) {
    StatusBar1->setText(text);
}

TPlusMemo* TMainForm::ActiveMemo() {
    TTabSheet* page = ActivePage();
    return page ? page->Memo() : nullptr;
}

QString TMainForm::ActiveCaption() const {
    TTabSheet* page = ActivePage();
    return page ? page->Caption() : QString();
}

QString TMainForm::ActivePath() const {
    TTabSheet* page = ActivePage();
    return page ? page->Hint() : QString();
}

bool TMainForm::OpenDocument(const QString& path, const QString& caption) {
    const TTabSheet* opened = IniMemo(path, caption);
    return opened && ActivePage() == opened;
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    runCommand([this, urls = event->mimeData()->urls()] { OpenDroppedFiles(urls); });
    event->acceptProposedAction();
}

void TMainForm::OpenDroppedFiles(const QList<QUrl>& urls) {
    // In the order given; folders open nothing.
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            IniMemo(url.toLocalFile());
}
