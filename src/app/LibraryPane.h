#pragma once

#include "libraries/LibraryFiles.h"

#include <QObject>
#include <QStringList>

#include <functional>

class DocumentHost;
class QLabel;
class QTabWidget;
class QWidget;
class TDirectoryPage;
class TLibraryPage;
class TSpecialCharsPanel;

// The library pane at the window's left: its title with the close button and its pages (HTML
// elements above the special characters grid, PHP functions, CSS properties, the directory of
// files). The window composes it and runs its commands through it. The pages are made when first
// needed: the pane starts hidden, and most sessions never show it.
class LibraryPane final : public QObject {
    Q_OBJECT
public:
    enum class Page { Html, Php, Css, Directory };

    LibraryPane(DocumentHost& host, QWidget* parent);

    QWidget* pane() const { return pane_; }
    // Called once the pages are made, before they follow the folder and fill their lists, for
    // the window to wire them.
    void setPagesWiring(std::function<void()> wiring) { wiring_ = std::move(wiring); }
    // The pages, made if need be.
    TLibraryPage& library(libraries::LibraryKind kind);
    TSpecialCharsPanel& specialChars();
    TDirectoryPage& directory();
    // The folder shown in the directory page, for the window to place.
    QLabel& folderLabel() const { return *folderLabel_; }

    // Shows the pane with `page` in front.
    void show(Page page);
    void close();

    // Fills the combo boxes and the lists of the library pages, as at start (once they are made).
    void fillLists();
    // The directory page shows `folder` (the process's current folder), now or once made.
    void showFolder(const QString& folder);
    // The list of a library page follows the entry chosen in its combo box.
    void followCombo(libraries::LibraryKind kind);
    // Inserts the entry chosen in a library page's list into the active document.
    void insertChosen(libraries::LibraryKind kind);
    // Inserts the special character chosen in the grid; told when no document is open.
    void insertSpecialCharacter();

    // The name of the file focused in the directory page's list, or empty.
    const QString& focusedFileName() const { return focusedFileName_; }
    // Refills the assignments list and its name=folder lines from the settings (once made).
    void fillAssignments();
    // The folder of the assignment chosen in the directory page.
    void followAssignment();
    const QStringList& assignmentLines() { return directory(), assignmentLines_; }
    // The directory page shows the folder and selects its first file.
    void followFolder();
    void warnFolderUnavailable(const QString& folder);

signals:
    // The close button was pressed.
    void CloseRequested();

private:
    void makePages();
    QWidget* pageWidget(Page page);

    DocumentHost& host_;
    QWidget* pane_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QWidget* htmlPage_ = nullptr;
    TLibraryPage* html_ = nullptr;
    TLibraryPage* php_ = nullptr;
    TLibraryPage* css_ = nullptr;
    TSpecialCharsPanel* specialChars_ = nullptr;
    TDirectoryPage* directory_ = nullptr;
    QLabel* folderLabel_ = nullptr;
    QString focusedFileName_;
    // The folder the directory page shows once made.
    QString pendingFolder_;
    std::function<void()> wiring_;
    // The assignments' name=folder lines, in the order of their names' list.
    QStringList assignmentLines_;
};
