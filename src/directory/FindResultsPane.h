#pragma once

#include "directory/FolderSearchJob.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The results of Find in Folder: a title with the progress, Cancel and a close button, and the
// list of matching lines (file relative to the searched folder, line, text), filled as the search
// finds them. Escape cancels a search in progress.
class TFindResultsPane final : public QWidget {
    Q_OBJECT
public:
    explicit TFindResultsPane(QWidget* parent = nullptr);
    ~TFindResultsPane() override;

    // Empties the list and starts a search (a search still running is cancelled first).
    void Start(const directory::FolderSearchRequest& request);
    void Cancel();
    bool Running() const { return job_ != nullptr; }
    // Waits for the search's thread and shows all it found (tests).
    void WaitForSearch();

    QLabel* LabelFindStatus = nullptr;
    QPushButton* BtnCancelFind = nullptr;
    QToolButton* BtnCloseFind = nullptr;
    QTreeWidget* ListFindResults = nullptr;

signals:
    // A result was chosen (double click or Enter): the file and the line (from 0).
    void OpenRequested(const QString& path, int line);
    void CloseRequested();
    void Finished();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void takeFound();
    void addFound(const directory::FoundFile& file);
    void finish(const QString& how);
    void showStatus(const QString& lead, const QString& folder = {});

    std::unique_ptr<directory::FolderSearchJob> job_;
    directory::FolderSearchRequest request_;
    QTimer poll_;
    qint64 shown_ = 0;
    qint64 tooLarge_ = 0;
    qint64 unreadable_ = 0;
    directory::SearchProgress last_;
};
