/*
 * Shows Find in Folder results as they arrive. Start replaces any running search with a new
 * directory::FolderSearchJob and starts a 100 ms timer. On each tick takeFound moves the job's
 * newest batch into the list and updates the status line. When the job reports that it is
 * finished, or Cancel is used, finish stops the timer and destroys the job. It then writes the
 * summary and emits Finished. Running() is true only while job_ exists. Each result row keeps its
 * file path and zero-based line in item data, and activating the row turns them into
 * OpenRequested.
 */
#include "directory/FindResultsPane.h"

#include "platform/core/WidgetNames.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Where an item keeps what opening it needs.
constexpr int kResultPathRole = Qt::UserRole;
// Rows for files that could not be searched carry no line, and the activation handler uses that to
// ignore them.
constexpr int kResultLineRole = Qt::UserRole + 1;
// How often the list takes what the search found: often enough to look live, seldom enough
// that a search finding a match in every line costs the window little.
constexpr int kResultsPollMs = 100;

// Picks the singular only for exactly 1 and formats the number with the locale's grouping; for
// example, 1 gives "1 file" and 1234 gives "1,234 files" in an English locale.
QString countedThings(qint64 count, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(QLocale().toString(count),
                                       QLatin1String(count == 1 ? one : many));
}

} // namespace

TFindResultsPane::TFindResultsPane(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FindResultsPane"));
    LabelFindStatus = named(new QLabel(this), "LabelFindStatus");
    LabelFindStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long folder name must not widen the window.
    LabelFindStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    BtnCancelFind = named(new QPushButton(QStringLiteral("Cancel"), this), "BtnCancelFind");
    // Enabled only while a job exists: Start turns it on and finish turns it off.
    BtnCancelFind->setEnabled(false);
    BtnCloseFind = named(new QToolButton(this), "BtnCloseFind");
    BtnCloseFind->setText(QStringLiteral("x"));
    BtnCloseFind->setAccessibleName(QStringLiteral("Close Find Results"));
    BtnCloseFind->setAutoRaise(true);
    ListFindResults = named(new QTreeWidget(this), "ListFindResults");
    ListFindResults->setAccessibleName(QStringLiteral("Find Results"));
    ListFindResults->setHeaderLabels(
        {QStringLiteral("File"), QStringLiteral("Line"), QStringLiteral("Text")});
    ListFindResults->setRootIsDecorated(false);
    ListFindResults->setUniformRowHeights(true);
    ListFindResults->setAllColumnsShowFocus(true);
    ListFindResults->setTextElideMode(Qt::ElideMiddle);
    ListFindResults->header()->setStretchLastSection(true);
    ListFindResults->setColumnWidth(0, 220);
    ListFindResults->setColumnWidth(1, 60);

    auto* title = new QHBoxLayout;
    title->setContentsMargins(4, 2, 2, 2);
    title->addWidget(LabelFindStatus, 1);
    title->addWidget(BtnCancelFind);
    title->addWidget(BtnCloseFind);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(title);
    layout->addWidget(ListFindResults, 1);

    poll_.setInterval(kResultsPollMs);
    connect(&poll_, &QTimer::timeout, this, &TFindResultsPane::takeFound);
    connect(BtnCancelFind, &QPushButton::clicked, this, &TFindResultsPane::Cancel);
    // Cancelling first means closing the pane never leaves a search running with no visible
    // results.
    connect(BtnCloseFind, &QToolButton::clicked, this, [this] {
        Cancel();
        emit CloseRequested();
    });
    // itemActivated covers both double click and Enter. A row without a line value reports a
    // failed file and opens nothing.
    connect(ListFindResults, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const QVariant line = item->data(0, kResultLineRole);
        if (line.isValid())
            emit OpenRequested(item->data(0, kResultPathRole).toString(), line.toInt());
    });
}

TFindResultsPane::~TFindResultsPane() = default;

void TFindResultsPane::Start(const directory::FolderSearchRequest& request) {
    // Any running search is finished first, and that emits Finished for the old search before the
    // list is cleared.
    Cancel();
    ListFindResults->clear();
    request_ = request;
    // The counters and last_ are reset so the summary counts only this search.
    shown_ = tooLarge_ = unreadable_ = 0;
    last_ = {};
    job_ = std::make_unique<directory::FolderSearchJob>(request);
    BtnCancelFind->setEnabled(true);
    showStatus(QStringLiteral("Searching..."));
    poll_.start();
}

void TFindResultsPane::Cancel() {
    // Does nothing when no search runs, so it can be called more than once.
    if (!job_)
        return;
    job_->cancel();
    // Takes what the job found before it stopped. If that batch was the final one, takeFound has
    // already called finish and reset job_, so the check below avoids a second finish and keeps
    // "Search done".
    takeFound();
    if (job_)
        finish(QStringLiteral("Search cancelled"));
}

void TFindResultsPane::WaitForSearch() {
    if (!job_)
        return;
    // Blocks until the job's thread ends. takeFound then shows the last batch and calls finish if
    // the job reports that it is finished.
    job_->wait();
    takeFound();
}

void TFindResultsPane::keyPressEvent(QKeyEvent* event) {
    // Escape is consumed only during a search; otherwise it passes on to the base class as usual.
    if (event->key() == Qt::Key_Escape && Running()) {
        Cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFindResultsPane::takeFound() {
    if (!job_)
        return;
    directory::SearchProgress progress = job_->take();
    // Turning updates off for the batch avoids a repaint for each added row.
    ListFindResults->setUpdatesEnabled(false);
    for (const directory::FoundFile& file : progress.found)
        addFound(file);
    ListFindResults->setUpdatesEnabled(true);
    // The file list is dropped before keeping the progress, so last_ holds only the counts and the
    // current folder.
    progress.found.clear();
    last_ = std::move(progress);
    if (last_.finished)
        finish(QStringLiteral("Search done"));
    else
        showStatus(QStringLiteral("Searching... %1")
                       .arg(countedThings(last_.filesSearched, "file", "files")),
                   last_.folder);
}

// A file with a reason is a failed file and gets one row without a line. Binary files come with an
// empty reason, so they get no row and are counted only through last_.binaryFiles in finish.
void TFindResultsPane::addFound(const directory::FoundFile& file) {
    const QString shownPath = QDir::toNativeSeparators(file.relativePath);
    if (!file.search.reason.isEmpty()) {
        (file.search.outcome == directory::FileOutcome::TooLarge ? tooLarge_ : unreadable_)++;
        auto* item = new QTreeWidgetItem({shownPath, QString(), file.search.reason});
        item->setToolTip(0, QDir::toNativeSeparators(file.absolutePath));
        ListFindResults->addTopLevelItem(item);
        return;
    }
    QList<QTreeWidgetItem*> items;
    for (const directory::LineMatch& match : file.search.matches) {
        // The limit applies to the whole search, not to each file, because shown_ is reset only in
        // Start.
        if (shown_ >= directory::kMaxShownMatches)
            break;
        ++shown_;
        // match.line counts from 0, so it is shown plus one, while the data role keeps the
        // zero-based value that OpenRequested passes on.
        auto* item = new QTreeWidgetItem({shownPath, QString::number(match.line + 1), match.text});
        item->setData(0, kResultPathRole, file.absolutePath);
        item->setData(0, kResultLineRole, match.line);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        items << item;
    }
    ListFindResults->addTopLevelItems(items);
    // Enter opens the first result at once.
    if (!ListFindResults->currentItem() && !items.isEmpty())
        ListFindResults->setCurrentItem(items.first());
}

void TFindResultsPane::finish(const QString& how) {
    // The timer stops before job_ is reset; after that, takeFound would return at once anyway.
    poll_.stop();
    job_.reset();
    BtnCancelFind->setEnabled(false);
    QString text = QStringLiteral("%1: %2 in %3 searched")
                       .arg(how, countedThings(last_.matches, "matching line", "matching lines"),
                            countedThings(last_.filesSearched, "file", "files"));
    // All matches are counted but only shown_ are listed; for example, 250 matches with 100 rows
    // adds "the first 100 are listed".
    if (last_.matches > shown_)
        text += QStringLiteral("; the first %1 are listed").arg(QLocale().toString(shown_));
    if (last_.binaryFiles > 0)
        text += QStringLiteral("; %1 skipped")
                    .arg(countedThings(last_.binaryFiles, "binary file", "binary files"));
    if (tooLarge_ > 0)
        text += QStringLiteral("; %1 over %2 MiB skipped")
                    .arg(countedThings(tooLarge_, "file", "files"))
                    .arg(directory::kMaxSearchedFileBytes / (1024 * 1024));
    if (unreadable_ > 0)
        text += QStringLiteral("; %1").arg(
            countedThings(unreadable_, "file could not be read", "files could not be read"));
    showStatus(text);
    emit Finished();
}

void TFindResultsPane::showStatus(const QString& lead, const QString& folder) {
    // During the search, folder is the subfolder being walked, relative to the searched folder; it
    // is joined with "/" first and the result is converted to native separators.
    const QString where = QDir::toNativeSeparators(
        folder.isEmpty() ? request_.folder : request_.folder + QLatin1Char('/') + folder);
    LabelFindStatus->setText(
        QStringLiteral("%1 \u2014 \u201C%2\u201D in %3").arg(lead, request_.options.text, where));
    // The label may be cut short because its size policy ignores its width, so the full text is
    // also given as a tooltip.
    LabelFindStatus->setToolTip(LabelFindStatus->text());
}
