#pragma once

#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <QWidget>

#include <memory>
#include <vector>

class ChmFile;
class QLineEdit;
class QtUi;
class QListWidget;
class QTabWidget;
class QTreeWidget;
class THelpViewer;

// Shows topics of the help file; images, style sheets and links are read from the same file.
class THelpBrowser final : public QTextBrowser {
    Q_OBJECT
public:
    explicit THelpBrowser(THelpViewer& viewer);
    QVariant loadResource(int type, const QUrl& name) override;

private:
    THelpViewer& viewer_;
};

// The program's help window: a topic, its history, the file's contents, index and a search over
// the topics' text. It remembers its size in the settings file.
class THelpViewer final : public QWidget {
    Q_OBJECT
public:
    // `owner` closes it with itself; `settingsPath` keeps the window's size.
    THelpViewer(QWidget* owner, QString settingsPath);
    ~THelpViewer() override;

    // "path/kestrovan.chm::/topic.htm": opens that file if it is not the one shown, and the topic.
    void ShowTopic(const QString& topicPath);

    // Topics whose text holds every word of `words` (case ignored), in the file's order.
    QStringList Search(const QString& words);

    QString HelpFile() const;
    QString CurrentTopic() const; // "/topic.htm"
    THelpBrowser& Browser() { return *browser_; }
    QTreeWidget& Contents() { return *contents_; }
    QListWidget& Index() { return *index_; }
    QLineEdit& SearchBox() { return *searchBox_; }
    QListWidget& SearchResults() { return *results_; }

    // The page shown for a topic: the topic itself, or a page that says why it cannot be shown.
    QByteArray TopicPage(const QString& topic) const;
    QByteArray Resource(const QString& name) const;

    static constexpr const char* kScheme = "kvhelp";
    static QUrl TopicUrl(const QString& topic);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void openFile(const QString& path);
    void fillContents();
    void fillIndex();
    void runSearch();
    void followLink(const QUrl& url);
    void saveSize();

    QString settingsPath_;
    std::unique_ptr<ChmFile> file_;
    THelpBrowser* browser_;
    QTabWidget* tabs_;
    QTreeWidget* contents_;
    QLineEdit* indexBox_;
    QListWidget* index_;
    QLineEdit* searchBox_;
    QListWidget* results_;
};

// The help windows: one per owner window (a modal dialog's help must belong to the dialog to be
// usable while the dialog is open), made on first use and kept.
class THelpViewers final {
public:
    explicit THelpViewers(QString settingsPath);
    ~THelpViewers();

    // The viewer of `owner` (nullptr: a window of its own).
    THelpViewer& For(QWidget* owner);
    void Show(QWidget* owner, const QString& topicPath);
    void CloseAll();

private:
    QString settingsPath_;
    std::vector<QPointer<THelpViewer>> owned_;
    std::unique_ptr<THelpViewer> unowned_;
};

// Makes `ui` show help topics in `viewers` and close them all.
void plugHelpViewers(QtUi& ui, const std::shared_ptr<THelpViewers>& viewers);
