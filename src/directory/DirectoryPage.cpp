/*
 * Browses the file system for the library pane and reports the user's choices as signals.
 * SetDirectory is the one way in: it checks the folder, makes it the process's current folder,
 * watches it and refills the drive, folder and file lists in that order. Double clicks and Enter
 * in the folder and drive lists go through enterFolder. Changes on disk reach folderContentChanged
 * through the watcher, coalesced by refreshPending_. Widget signals are blocked while lists
 * refill, so only the page's own signals report the result.
 */
#include "directory/DirectoryPage.h"

#include "directory/Folders.h"

#include <QComboBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QSet>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Folder list items carry their full path under this role, because their text is indented and,
// below the root, holds only the folder's name.
constexpr int kPathRole = Qt::UserRole;

QString pathOf(const QListWidgetItem* item) {
    // A null item gives an empty path, which enterFolder ignores.
    return item ? item->data(kPathRole).toString() : QString();
}

} // namespace

TDirectoryPage::TDirectoryPage(QWidget* parent)
    : QWidget(parent), filters_(directory::parseFileFilters(directory::kDirectoryFilter)) {
    setObjectName(QStringLiteral("libTabManager"));

    FilterComboBox1 = new QComboBox(this);
    FilterComboBox1->setObjectName(QStringLiteral("FilterComboBox1"));
    FilterComboBox1->setAccessibleName(QStringLiteral("File types"));
    for (const directory::FileFilter& filter : std::as_const(filters_))
        FilterComboBox1->addItem(filter.caption);

    FileListBox1 = new QListWidget(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setAccessibleName(QStringLiteral("Files"));
    FileListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FileListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    FileListBox1->installEventFilter(this);
    PopupMenuDirectory = new QMenu(this);
    PopupMenuDirectory->setObjectName(QStringLiteral("PopupMenuDirectory"));

    SpBtnAssign = new QToolButton(this);
    SpBtnAssign->setObjectName(QStringLiteral("SpBtnAssign"));
    SpBtnAssign->setAutoRaise(true);
    CBAssign = new QComboBox(this);
    CBAssign->setObjectName(QStringLiteral("CBAssign"));
    CBAssign->setAccessibleName(QStringLiteral("Assignments"));
    CBAssign->setPlaceholderText(QStringLiteral("Assignments"));
    // Stays disabled until SetAssignments supplies at least one name.
    CBAssign->setEnabled(false);

    DriveComboBox1 = new QComboBox(this);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setAccessibleName(QStringLiteral("Drives"));
    DirectoryListBox1 = new QListWidget(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setAccessibleName(QStringLiteral("Folders"));
    DirectoryListBox1->installEventFilter(this);

    auto* assignRow = new QHBoxLayout;
    assignRow->setSpacing(2);
    assignRow->addWidget(SpBtnAssign);
    assignRow->addWidget(CBAssign, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(FilterComboBox1);
    layout->addWidget(FileListBox1, 3);
    layout->addLayout(assignRow);
    layout->addWidget(DriveComboBox1);
    layout->addWidget(DirectoryListBox1, 2);

    // Changing the filter relists the files first and then tells the window.
    connect(FilterComboBox1, &QComboBox::currentIndexChanged, this, [this] {
        fillFiles();
        emit FilterChanged();
    });
    connect(FileListBox1, &QListWidget::currentItemChanged, this,
            [this] { emit FocusedNameChanged(FocusedName()); });
    connect(FileListBox1, &QListWidget::itemDoubleClicked, this,
            [this] { emit OpenFocusedRequested(); });
    connect(DirectoryListBox1, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { enterFolder(pathOf(item)); });
    connect(DriveComboBox1, &QComboBox::activated, this,
            [this](int index) { enterFolder(DriveComboBox1->itemData(index).toString()); });
    // activated, unlike currentIndexChanged, also fires when the shown name is picked again, so
    // choosing it still reports a choice.
    connect(CBAssign, &QComboBox::activated, this, [this] { emit AssignmentChosen(); });
    // A burst of changes (a build writing many files) refreshes the lists once.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
        // The refresh is queued to run after the events now waiting; until it runs, further change
        // signals find refreshPending_ set and return.
        if (refreshPending_)
            return;
        refreshPending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before refreshing, so a change made during the refresh schedules another
                // one.
                refreshPending_ = false;
                folderContentChanged();
            },
            Qt::QueuedConnection);
    });
}

bool TDirectoryPage::SetDirectory(const QString& folder) {
    const QFileInfo info(folder);
    // QDir::setCurrent is tried last, so a failed check or a failed change of current folder
    // returns before any state of the page changes.
    if (folder.isEmpty() || !info.isDir() || !info.isReadable() || !QDir::setCurrent(folder))
        return false;
    // Only one folder is watched at a time: the old one is dropped before the new one is added.
    if (!directory_.isEmpty())
        watcher_.removePath(directory_);
    // Stored absolute and cleaned, so "/home/u/docs/.." is kept and emitted as "/home/u".
    directory_ = QDir::cleanPath(info.absoluteFilePath());
    watcher_.addPath(directory_);
    fillDrives();
    fillFolders();
    fillFiles();
    emit DirectoryChanged(directory_);
    return true;
}

// A folder chosen in the lists; one that cannot be read is told, and the lists stay as they were.
void TDirectoryPage::enterFolder(const QString& folder) {
    if (folder.isEmpty())
        return;
    // On success SetDirectory has already refilled everything. On failure the drive list is
    // refilled because a pick in it already moved its current row; the refill points it back at
    // the current folder's root.
    if (!SetDirectory(folder)) {
        fillDrives();
        emit FolderUnavailable(folder);
    }
}

void TDirectoryPage::fillDrives() {
    // The roots are read once and reused on every refill.
    if (driveRoots_.isEmpty())
        driveRoots_ = directory::driveRoots();
    // Blocked so clearing and refilling the combo report no index changes.
    const QSignalBlocker quiet(DriveComboBox1);
    DriveComboBox1->clear();
    QFileIconProvider icons;
    for (const QString& root : std::as_const(driveRoots_)) {
        // The home folder, when it is one of the roots, gets a folder icon instead of a drive
        // icon.
        const bool home = root == QDir::homePath();
        DriveComboBox1->addItem(
            icons.icon(home ? QFileIconProvider::Folder : QFileIconProvider::Drive),
            QDir::toNativeSeparators(root), root);
    }
    DriveComboBox1->setCurrentIndex(int(directory::rootIndexFor(directory_, driveRoots_)));
}

void TDirectoryPage::fillFolders() {
    const QSignalBlocker quiet(DirectoryListBox1);
    DirectoryListBox1->clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QStringList chain = directory::folderChain(directory_);
    const auto add = [this](const QIcon& icon, const QString& name, const QString& path,
                            int depth) {
        // Indented two spaces per depth, so with a chain of three folders the subfolders below are
        // indented six spaces.
        auto* item = new QListWidgetItem(icon, QString(depth * 2, QLatin1Char(' ')) + name,
                                         DirectoryListBox1);
        item->setData(kPathRole, path);
        item->setToolTip(QDir::toNativeSeparators(path));
        return item;
    };
    for (qsizetype depth = 0; depth < chain.size(); ++depth) {
        const QString& path = chain.at(depth);
        const QString name =
            depth == 0 ? QDir::toNativeSeparators(path) : QFileInfo(path).fileName();
        QListWidgetItem* item = add(open, name, path, int(depth));
        // The chain's last entry is the current folder and becomes the current row.
        if (depth == chain.size() - 1)
            DirectoryListBox1->setCurrentItem(item);
    }
    const QDir current(directory_);
    for (const QString& sub :
         current.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        add(closed, sub, current.filePath(sub), int(chain.size()));
}

// Big folders (tens of thousands of files) list in a fraction of a second: unsorted reading, one
// sort, the names added at once and one icon per extension.
void TDirectoryPage::fillFiles() {
    const int filter = FilterComboBox1->currentIndex();
    const directory::MaskMatcher matcher(
        filter >= 0 && filter < filters_.size() ? filters_.at(filter).masks : QStringList());
    const QString focused = FocusedName();
    // Focus and selection are read before the list is cleared, so they can be restored by name.
    const QStringList selectedNames = SelectedNames();
    const QSet<QString> selected(selectedNames.cbegin(), selectedNames.cend());
    // Unsorted reading skips QDir's own sort; the one case-insensitive sort below gives the order
    // shown.
    QFileInfoList files = QDir(directory_).entryInfoList(QDir::Files, QDir::Unsorted);
    files.removeIf([&](const QFileInfo& file) { return !matcher.matches(file.fileName()); });
    std::sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.fileName().compare(b.fileName(), Qt::CaseInsensitive) < 0;
    });
    // names is built in the order of files, so row i of the list is files[i], which the icon loop
    // relies on.
    QStringList names;
    names.reserve(files.size());
    for (const QFileInfo& file : std::as_const(files))
        names << file.fileName();
    {
        const QSignalBlocker quiet(FileListBox1);
        FileListBox1->clear();
        FileListBox1->addItems(names);
        QFileIconProvider icons;
        // Icons are cached by lower-case suffix, so a folder of 10,000 ".html" files asks the icon
        // provider once for all of them.
        QHash<QString, QIcon> iconOfSuffix;
        for (int row = 0; row < FileListBox1->count(); ++row) {
            QListWidgetItem* item = FileListBox1->item(row);
            const QFileInfo& file = files.at(row);
            const QString suffix = file.suffix().toLower();
            auto icon = iconOfSuffix.find(suffix);
            if (icon == iconOfSuffix.end())
                icon = iconOfSuffix.insert(suffix, icons.icon(file));
            item->setIcon(*icon);
            // What the user chose survives a refresh of the same folder.
            if (item->text() == focused)
                FileListBox1->setCurrentItem(item, QItemSelectionModel::NoUpdate);
            if (!selected.isEmpty() && selected.contains(item->text()))
                item->setSelected(true);
        }
    }
    // Emitted once after the refill, since the blocked list sent no currentItemChanged; it is sent
    // even when the focused name is unchanged.
    emit FocusedNameChanged(FocusedName());
}

void TDirectoryPage::folderContentChanged() {
    // A folder that still exists gets its subfolders and files relisted; the drive list is left as
    // it is.
    if (QFileInfo(directory_).isDir()) {
        fillFolders();
        fillFiles();
        return;
    }
    // The shown folder is gone: show the nearest folder above it that is left.
    QStringList chain = directory::folderChain(directory_);
    // Tries the chain's entries from last to first. Each SetDirectory that fails leaves the page
    // unchanged, and the first one that succeeds relists everything. When none succeeds, the lists
    // keep showing the vanished folder.
    while (!chain.isEmpty() && !SetDirectory(chain.takeLast())) {
    }
}

QString TDirectoryPage::FocusedName() const {
    const QListWidgetItem* item = FileListBox1->currentItem();
    return item ? item->text() : QString();
}

QStringList TDirectoryPage::SelectedNames() const {
    QStringList names;
    for (int row = 0; row < FileListBox1->count(); ++row)
        if (FileListBox1->item(row)->isSelected())
            names << FileListBox1->item(row)->text();
    return names;
}

QString TDirectoryPage::SelectFirst() {
    if (FileListBox1->count() == 0)
        return {};
    // ClearAndSelect leaves row 0 as the only selected row; if the current row changes,
    // currentItemChanged also emits FocusedNameChanged.
    FileListBox1->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    return FocusedName();
}

void TDirectoryPage::SetAssignments(const QStringList& names) {
    CBAssign->clear();
    CBAssign->addItems(names);
    // Index -1 shows the placeholder and leaves no name chosen, so picking any name, the first one
    // included, counts as a choice.
    CBAssign->setCurrentIndex(-1);
    CBAssign->setEnabled(!names.isEmpty());
}

bool TDirectoryPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter is consumed (true is returned) only when there is a current item to act on;
        // otherwise it reaches the list as usual.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == FileListBox1 && FileListBox1->currentItem()) {
                emit OpenFocusedRequested();
                return true;
            }
            if (watched == DirectoryListBox1 && DirectoryListBox1->currentItem()) {
                enterFolder(pathOf(DirectoryListBox1->currentItem()));
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
