/*
 * Keeps one TTabSheet page per open document in a QTabWidget. A stacked layout places the tabs
 * over a blank panel, so the area shows the tabs only while at least one page exists. open builds
 * a page's gutter and editor, loads the text, and takes the page out again if loading fails. Each
 * tab's text, tooltip and icon are refreshed from its sheet whenever the sheet emits Changed. Tab
 * switches the code makes itself run inside shownQuietly, so chosen is emitted only for other
 * switches.
 */
#include "app/DocumentTabs.h"

#include "app/TabSheet.h"
#include "documents/EditorSetup.h"
#include "platform/core/IniFile.h"
#include "platform/core/TextFile.h"
#include "platform/editor/DocumentHost.h"
#include "platform/editor/Highlighters.h"
#include "platform/editor/PlusGutter.h"
#include "platform/editor/PlusMemo.h"
#include "preferences/SyntaxColors.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStackedLayout>
#include <QTabBar>
#include <QTabWidget>

namespace {

// 0 saved, 1 unsaved changes.
QIcon tabImage(int index) {
    // Any index other than 1 gives a fully transparent icon of the same 12×12 size.
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    if (index == 1) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xD0, 0x40, 0x30));
        // An 8-pixel disc inset 2 pixels from each edge.
        painter.drawEllipse(2, 2, 8, 8);
    }
    return QIcon(pixmap);
}

// Runs when a tab is added and again on each Changed of its sheet. The hint, which is the full
// path, serves as both the tooltip and the accessible name.
void showTab(QTabWidget& tabs, int index, const TTabSheet& sheet) {
    tabs.setTabText(index, sheet.Caption());
    tabs.setTabToolTip(index, sheet.Hint());
    tabs.tabBar()->setAccessibleTabName(index, sheet.Hint());
    tabs.setTabIcon(index, tabImage(sheet.ImageIndex()));
}

} // namespace

// The tab widget has no parent of its own; adding it to the stacked layout puts it under area_.
DocumentTabs::DocumentTabs(QWidget* parent)
    : QObject(parent), tabs_(new QTabWidget), area_(new QWidget(parent)),
      blank_(new QWidget(area_)), stack_(new QStackedLayout(area_)),
      html_(new THtmlHighlighter(this)), php_(new TPhpHighlighter(this)) {
    tabs_->setObjectName(QStringLiteral("PageControl1"));
    tabs_->setDocumentMode(true);
    tabs_->setContextMenuPolicy(Qt::CustomContextMenu);
    area_->setObjectName(QStringLiteral("PanelCode"));
    blank_->setObjectName(QStringLiteral("BlankPanel"));
    blank_->setStyleSheet(QStringLiteral("background:#F7F7F7;"));
    stack_->addWidget(tabs_);
    stack_->addWidget(blank_);
    stack_->setCurrentWidget(blank_);
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        // currentChanged fires with -1 when the last tab goes, which switches the area back to the
        // blank panel.
        stack_->setCurrentWidget(count() > 0 ? tabs_ : blank_);
        if (!quiet_)
            emit chosen();
    });
}

int DocumentTabs::count() const {
    return tabs_->count();
}

TTabSheet* DocumentTabs::page(int index) const {
    return qobject_cast<TTabSheet*>(tabs_->widget(index));
}

TTabSheet* DocumentTabs::active() const {
    return qobject_cast<TTabSheet*>(tabs_->currentWidget());
}

TTabSheet* DocumentTabs::pageOf(const TPlusMemo* memo) const {
    return memo ? qobject_cast<TTabSheet*>(memo->parentWidget()) : nullptr;
}

TTabSheet* DocumentTabs::pageWithPath(const QString& path) const {
    for (int i = 0; i < count(); ++i)
        if (page(i)->Hint() == path)
            return page(i);
    return nullptr;
}

THighlighter* DocumentTabs::highlighterOf(const TTabSheet& page) const {
    // The kind of file comes from the caption, that is, the file name, and not from the contents.
    switch (documents::highlighterFor(page.Caption())) {
    case documents::HighlighterKind::Html:
        return html_;
    case documents::HighlighterKind::Php:
        return php_;
    case documents::HighlighterKind::None:
        break;
    }
    return nullptr;
}

void DocumentTabs::shownQuietly(const std::function<void()>& change) {
    // The rollback restores the earlier value even if change throws. A nested call therefore keeps
    // quiet_ set until the outermost call ends.
    const QScopedValueRollback<bool> quiet(quiet_, true);
    change();
}

TTabSheet* DocumentTabs::open(const QString& path, const QString& caption,
                              const TIniFile& settingsFile,
                              const std::function<IoResult(TPlusLines&)>& load, IoResult& failure) {
    const documents::EditorSettings settings = documents::readEditorSettings(settingsFile);
    auto* sheet = new TTabSheet(tabs_);
    // Worked example: with path "a/b.html", the caption is "b.html" and the hint is the absolute
    // path. With caption "n.html" and current folder "/w", the hint is "/w/n.html".
    if (caption.isEmpty()) {
        sheet->SetCaption(QFileInfo(path).fileName());
        sheet->SetHint(QFileInfo(path).absoluteFilePath());
    } else {
        sheet->SetCaption(caption);
        sheet->SetHint(QDir::currentPath() + QLatin1Char('/') + caption);
    }
    // Connected before the tab is added, so the sheet's later changes all reach the tab.
    connect(sheet, &TTabSheet::Changed, this,
            [this](TTabSheet* changed) { showTab(*tabs_, tabs_->indexOf(changed), *changed); });
    shownQuietly([&] { showTab(*tabs_, tabs_->addTab(sheet, sheet->Caption()), *sheet); });

    auto* gutter = new TPlusGutter(sheet);
    auto* memo = new TPlusMemo(sheet);
    sheet->SetEditor(gutter, memo);
    documents::setUpGutter(*gutter, settings);
    documents::setUpEditor(*memo, settings);
    // Colours are applied to the shared highlighter, so every open page of that kind takes on the
    // current settings.
    switch (documents::highlighterFor(sheet->Caption())) {
    case documents::HighlighterKind::Html:
        documents::applyHtmlColors(*html_, settings);
        break;
    case documents::HighlighterKind::Php:
        documents::applyPhpColors(*php_, settings);
        break;
    case documents::HighlighterKind::None:
        break;
    }
    memo->SetHighlighter(highlighterOf(*sheet));

    // Taken before reading: a change made meanwhile is then noticed, not missed. A new document
    // made from a template has no file of its own.
    if (caption.isEmpty())
        sheet->SetStamp(fileStamp(path));
    if (IoResult loaded = load(memo->Lines); !loaded) {
        // A file that exists but cannot be read leaves no empty tab behind.
        failure = std::move(loaded);
        shownQuietly([&] {
            tabs_->removeTab(tabs_->indexOf(sheet));
            // Deleting the sheet also deletes the gutter and editor it owns.
            delete sheet;
        });
        return nullptr;
    }
    memo->SetTag(doFile);
    // Freshly loaded text is not counted as an unsaved change.
    memo->SetModified(false);
    gutter->SetPlusMemo(memo);
    shownQuietly([&] { tabs_->setCurrentWidget(sheet); });
    return sheet;
}

void DocumentTabs::close(TTabSheet* page) {
    // The index is read before the removal. Afterwards the next tab slides into that index.
    // Example: with 3 tabs, closing index 2 leaves a count of 2, so index 1 is shown.
    const int index = tabs_->indexOf(page);
    shownQuietly([&] {
        tabs_->removeTab(index);
        delete page;
        if (count() > 0)
            tabs_->setCurrentIndex(qMin(index, count() - 1));
    });
}

void DocumentTabs::show(TTabSheet* page) {
    // Not quiet, so chosen is emitted when the current tab changes.
    tabs_->setCurrentWidget(page);
}

void DocumentTabs::showNext() {
    // Wraps around: with 3 tabs, index 2 goes to 0.
    if (count() > 0)
        tabs_->setCurrentIndex((tabs_->currentIndex() + 1) % count());
}

void DocumentTabs::showModified(TTabSheet* page) {
    // A null page, or a page without an editor, is left as it is.
    if (TPlusMemo* memo = page ? page->Memo() : nullptr)
        page->SetImageIndex(memo->Modified() ? 1 : 0);
}

void DocumentTabs::recolor() {
    for (int i = 0; i < count(); ++i) {
        TTabSheet* sheet = page(i);
        TPlusMemo* memo = sheet->Memo();
        if (!memo)
            continue;
        THighlighter* highlighter = highlighterOf(*sheet);
        // When the file's kind has no highlighter, the editor keeps whichever highlighter it
        // already has.
        preferences::refreshEditor(*memo, highlighter ? highlighter : memo->Highlighter());
        showModified(sheet);
    }
}
