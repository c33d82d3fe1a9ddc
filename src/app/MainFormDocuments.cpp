// Document tabs: opening a file in a new tab, the modified marker and switching tabs.
#include "app/MainForm.h"
#include "app/SynchroView.h"

#include "app/TabSheet.h"
#include "documents/EditorSetup.h"
#include "documents/MatchingTag.h"
#include "platform/core/IniFile.h"
#include "platform/core/TextFile.h"
#include "platform/core/Ui.h"
#include "platform/editor/Highlighters.h"
#include "platform/editor/PlusGutter.h"
#include "platform/editor/PlusMemo.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>

namespace {

// ImageListTabs: 0 saved, 1 unsaved changes.
QIcon tabImage(int index) {
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    if (index == 1) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xD0, 0x40, 0x30));
        painter.drawEllipse(2, 2, 8, 8);
    }
    return QIcon(pixmap);
}

} // namespace

TTabSheet* TMainForm::IniMemo(const QString& path, const QString& caption) {
    if (!QFileInfo(path).isFile())
        return nullptr;
    return openTab(path, caption, [&path](TPlusLines& lines) { return lines.LoadFromFile(path); });
}

TTabSheet* TMainForm::openTab(const QString& path, const QString& caption,
                              const std::function<IoResult(TPlusLines&)>& load) {
    TIniFile ini(settingsPath_);
    const documents::EditorSettings settings = documents::readEditorSettings(ini);

    auto* sheet = new TTabSheet(PageControl1);
    if (caption.isEmpty()) {
        sheet->SetCaption(QFileInfo(path).fileName());
        sheet->SetHint(QFileInfo(path).absoluteFilePath());
    } else {
        sheet->SetCaption(caption);
        sheet->SetHint(QDir::currentPath() + QLatin1Char('/') + caption);
    }
    connect(sheet, &TTabSheet::Changed, this, [this](TTabSheet* changed) {
        const int index = PageControl1->indexOf(changed);
        PageControl1->setTabText(index, changed->Caption());
        PageControl1->setTabToolTip(index, changed->Hint());
        PageControl1->tabBar()->setAccessibleTabName(index, changed->Hint());
        PageControl1->setTabIcon(index, tabImage(changed->ImageIndex()));
    });
    {
        const QScopedValueRollback<bool> quiet(activatingQuietly_, true);
        PageControl1->addTab(sheet, tabImage(0), sheet->Caption());
        const int index = PageControl1->indexOf(sheet);
        PageControl1->setTabToolTip(index, sheet->Hint());
        PageControl1->tabBar()->setAccessibleTabName(index, sheet->Hint());
    }
    showPath(path);

    auto* gutter = new TPlusGutter(sheet);
    auto* memo = new TPlusMemo(sheet);
    sheet->SetEditor(gutter, memo);
    documents::setUpGutter(*gutter, settings);
    documents::setUpEditor(*memo, settings);

    switch (documents::highlighterFor(sheet->Caption())) {
    case documents::HighlighterKind::Html:
        documents::applyHtmlColors(*HtmlHighlighter1, settings);
        memo->SetHighlighter(HtmlHighlighter1);
        break;
    case documents::HighlighterKind::Php:
        documents::applyPhpColors(*PhpHighlighter1, settings);
        memo->SetHighlighter(PhpHighlighter1);
        break;
    case documents::HighlighterKind::None:
        memo->SetHighlighter(nullptr);
        break;
    }

    connect(memo, &TPlusMemo::OnDblClick, this, &TMainForm::memoDblClick);
    connect(memo, &TPlusMemo::OnClick, this, &TMainForm::memoClick);
    // Taken before reading: a change made meanwhile is then noticed, not missed. A new document
    // made from a template has no file of its own.
    if (caption.isEmpty())
        sheet->SetStamp(fileStamp(path));
    if (const IoResult loaded = load(memo->Lines); !loaded) {
        // A file that exists but cannot be read leaves no empty tab behind.
        removeTab(sheet);
        ui_.MessageBox(this, kMessageTitle, loaded.message(), MsgIcon::Warning, mbOK, mbOK);
        return nullptr;
    }
    memo->SetTag(doFile);
    memo->SetModified(false);
    connect(memo, &TPlusMemo::OnChange, this, &TMainForm::memoChange);
    connect(memo, &TPlusMemo::OnSelMove, this, &TMainForm::memoSelMove);
    // The tag at the caret and its partner stay marked as the caret moves and the text changes.
    for (auto notice : {&TPlusMemo::OnSelMove, &TPlusMemo::OnChange})
        connect(memo, notice, memo, [memo] { documents::markMatchingTagSoon(*memo); });
    watchForJournal(memo);

    gutter->SetPlusMemo(memo);
    {
        const QScopedValueRollback<bool> quiet(activatingQuietly_, true);
        PageControl1->setCurrentWidget(sheet);
    }
    updateCommandStates();
    useTextToolbar(documents::extensionOf(caption) == QStringLiteral(".txt"));
    raise();
    focusActiveEditor();
    return sheet;
}

void TMainForm::removeTab(TTabSheet* sheet) {
    PageControl1->removeTab(PageControl1->indexOf(sheet));
    delete sheet;
}

void TMainForm::useTextToolbar(bool text) {
    if (PnlEspace->isVisibleTo(this)) {
        for (QWidget* w : {static_cast<QWidget*>(statusBar()), static_cast<QWidget*>(ControlBar1),
                           Panel1, Panel2})
            w->hide();
        pageControlPopup_ = PopupMenuControlLine;
        return;
    }
    ControlBar1->setVisible(text);
    Panel2->setVisible(!text);
    entry(app::Cmd::TextToolbar)->setChecked(text);
    entry(app::Cmd::HtmlToolbar)->setChecked(!text);
    pageControlPopup_ = PopupMenuEditor;
}

TTabSheet* TMainForm::Page(int index) const {
    return qobject_cast<TTabSheet*>(PageControl1->widget(index));
}

int TMainForm::PageCount() const {
    return PageControl1->count();
}

TTabSheet* TMainForm::ActivePage() const {
    return qobject_cast<TTabSheet*>(PageControl1->currentWidget());
}

TPlusMemo* TMainForm::GetPageMemo(QWidget* page) const {
    auto* sheet = qobject_cast<TTabSheet*>(page);
    return sheet ? sheet->Memo() : nullptr;
}

bool TMainForm::CheckCaption(const QString& path) const {
    for (int i = 0; i < PageCount(); ++i)
        if (Page(i)->Hint() == path)
            return true;
    return false;
}

void TMainForm::memoChange() {
    TTabSheet* page = ActivePage();
    if (!page)
        return;
    if (TPlusMemo* memo = page->Memo())
        page->SetImageIndex(memo->Modified() ? 1 : 0);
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
    const int count = PageCount();
    if (count == 0)
        return;
    PageControl1->setCurrentIndex((PageControl1->currentIndex() + 1) % count);
    if (count == 1)
        PageControl1Change();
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
