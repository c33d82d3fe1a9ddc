#pragma once

#include "directory/FileFilters.h"

#include <QFileSystemWatcher>
#include <QWidget>

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QToolButton;

// The directory page of the library pane: a drive list, a folder list, a filter list and a
// multi-select file list of the current folder, and the row of named project folders. It knows
// nothing of documents; the window opens what it asks for.
class TDirectoryPage final : public QWidget {
    Q_OBJECT
public:
    explicit TDirectoryPage(QWidget* parent = nullptr);

    QComboBox* FilterComboBox1 = nullptr;
    QListWidget* FileListBox1 = nullptr;
    QMenu* PopupMenuDirectory = nullptr; // the file list's context menu, filled by the window
    QToolButton* SpBtnAssign = nullptr;
    QComboBox* CBAssign = nullptr;
    QComboBox* DriveComboBox1 = nullptr;
    QListWidget* DirectoryListBox1 = nullptr;

    QString Directory() const { return directory_; }
    // Makes `folder` the current folder (of the process too) and lists it. False, changing
    // nothing, when it is not a folder that can be read.
    bool SetDirectory(const QString& folder);
    // The name (without folder) of the focused file; empty when none.
    QString FocusedName() const;
    // The names of the selected files, top to bottom.
    QStringList SelectedNames() const;
    // Selects the first file alone and returns its name; empty when the list is empty.
    QString SelectFirst();
    // The assignments row: the names, none chosen; the list is disabled while there are none.
    void SetAssignments(const QStringList& names);

signals:
    void DirectoryChanged(const QString& folder);
    void FilterChanged();
    void FocusedNameChanged(const QString& name);
    // A double click (or Enter) on a file.
    void OpenFocusedRequested();
    void AssignmentChosen();
    // A folder the user chose in the drive or folder list cannot be read.
    void FolderUnavailable(const QString& folder);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillDrives();
    void fillFolders();
    void fillFiles();
    void enterFolder(const QString& folder);
    void folderContentChanged();

    QString directory_;
    QList<directory::FileFilter> filters_;
    QStringList driveRoots_;
    QFileSystemWatcher watcher_;
    bool refreshPending_ = false;
};
