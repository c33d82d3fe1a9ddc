/*
 * Runs the help windows: a text browser reads every page, image and style sheet out of an open
 * help file through a private URL scheme, beside tabs for the file's contents tree, a keyword
 * index and a full-text search. ShowTopic splits "file::topic" and opens a new file only when the
 * path differs, which clears the history and refills the contents and index. It then points the
 * browser at the topic URL, and the browser's loadResource calls back into TopicPage and Resource
 * to get the bytes. THelpViewers hands out one viewer per owner widget plus one ownerless viewer,
 * and plugHelpViewers binds its Show and CloseAll into the UI's callbacks. The window size is read
 * from an INI section on construction and written back on close.
 */
#include "platform/help/HelpViewer.h"

#include "platform/core/IniFile.h"
#include "platform/core/QtUi.h"
#include "platform/help/ChmFile.h"

#include <algorithm>

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kSection = QStringLiteral("HelpViewer");
// Item data role under which tree and list items keep the topic they open; an empty value marks an
// entry with nothing to open.
constexpr int kTopicRole = Qt::UserRole;

// Builds a small page shown in place of a topic that cannot be loaded. Both strings are
// HTML-escaped, so a path containing < or & displays literally, and the title doubles as the
// heading.
QByteArray messagePage(const QString& title, const QString& detail) {
    return QStringLiteral("<html><head><title>%1</title></head><body><h2>%1</h2><p>%2</p>"
                          "</body></html>")
        .arg(title.toHtmlEscaped(), detail.toHtmlEscaped())
        .toUtf8();
}

// Copies sitemap entries into the contents tree recursively, depth first: a null parent puts items
// at the top level. Every entry gets an item, even one with no topic, so headings stay in the tree
// while the activation handler ignores them.
void addEntries(QTreeWidgetItem* parent, QTreeWidget* tree, const std::vector<ChmEntry>& entries) {
    for (const ChmEntry& entry : entries) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        item->setText(0, entry.name);
        item->setData(0, kTopicRole, entry.local);
        addEntries(item, tree, entry.children);
    }
}

// Flattens the index sitemap into one list and names each child after its ancestors, e.g.
// "Margins" under "Printing" becomes "Printing, Margins". Entries without a topic add no item but
// still pass their name on as the prefix for their children.
void addIndexEntries(QListWidget* list, const std::vector<ChmEntry>& entries,
                     const QString& prefix) {
    for (const ChmEntry& entry : entries) {
        const QString name =
            prefix.isEmpty() ? entry.name : prefix + QStringLiteral(", ") + entry.name;
        if (!entry.local.isEmpty()) {
            auto* item = new QListWidgetItem(name, list);
            item->setData(kTopicRole, entry.local);
        }
        addIndexEntries(list, entry.children, name);
    }
}

// Only these schemes are handed to the desktop. The scheme is lowercased first, so HTTP and Http
// match too.
bool isWebLink(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto");
}

} // namespace

// Turns off the browser's own link handling, so every click arrives at anchorClicked and
// THelpViewer::followLink decides what happens.
THelpBrowser::THelpBrowser(THelpViewer& viewer) : QTextBrowser(&viewer), viewer_(viewer) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

// QTextBrowser calls this for the page and for each image or style sheet in it. Relative names
// resolve against the current topic URL. Anything outside the help scheme gets a null QVariant, so
// nothing is fetched from disk or the network. HTML goes through TopicPage, which substitutes an
// explanation page on failure. Other resources return null when empty, so the browser treats them
// as missing.
QVariant THelpBrowser::loadResource(int type, const QUrl& name) {
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (url.scheme() != QLatin1String(THelpViewer::kScheme))
        return {};
    if (type == QTextDocument::HtmlResource)
        return viewer_.TopicPage(url.path());
    const QByteArray bytes = viewer_.Resource(url.path());
    return bytes.isEmpty() ? QVariant() : QVariant(bytes);
}

// Builds the whole window up front. No help file is open until ShowTopic runs, and file_ stays
// null until then.
THelpViewer::THelpViewer(QWidget* owner, QString settingsPath)
    : QWidget(owner, Qt::Window), settingsPath_(std::move(settingsPath)) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("KestroVan Help"));

    browser_ = new THelpBrowser(*this);
    browser_->setObjectName(QStringLiteral("HelpTopic"));
    connect(browser_, &QTextBrowser::anchorClicked, this, &THelpViewer::followLink);

    auto* bar = new QToolBar(this);
    QAction* back = bar->addAction(QStringLiteral("Back"), browser_, &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    back->setEnabled(false);
    QAction* forward = bar->addAction(QStringLiteral("Forward"), browser_, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    QAction* home = bar->addAction(QStringLiteral("Home"), browser_, &QTextBrowser::home);
    home->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    // Back and Forward start disabled and then follow the browser's history signals, which also
    // covers the history being cleared when another file is opened.
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    // Escape closes the window through an action added to the widget itself, so it works whichever
    // child has the focus.
    QAction* closeAction = new QAction(this);
    closeAction->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction);

    contents_ = new QTreeWidget;
    contents_->setHeaderHidden(true);
    // Activating a heading that has no topic does nothing.
    connect(contents_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const QString topic = item->data(0, kTopicRole).toString();
        if (!topic.isEmpty())
            browser_->setSource(TopicUrl(topic));
    });
    // A single click is forwarded as an activation, so one click opens a topic just as Enter or a
    // double click does.
    connect(contents_, &QTreeWidget::itemClicked, contents_, &QTreeWidget::itemActivated);

    indexBox_ = new QLineEdit;
    indexBox_->setPlaceholderText(QStringLiteral("Type the keyword to find"));
    index_ = new QListWidget;
    // Shared by the index and search lists. A null item (Enter with nothing selected) and items
    // without a topic, such as the "No topics found" line, are ignored.
    auto openListed = [this](QListWidgetItem* item) {
        if (item && !item->data(kTopicRole).toString().isEmpty())
            browser_->setSource(TopicUrl(item->data(kTopicRole).toString()));
    };
    connect(index_, &QListWidget::itemActivated, this, openListed);
    connect(index_, &QListWidget::itemClicked, this, openListed);
    // Selects and scrolls to the first entry that starts with the typed text, ignoring case. The
    // list is sorted, so this is the alphabetically first match. With no match, the selection
    // stays where it was.
    connect(indexBox_, &QLineEdit::textChanged, this, [this](const QString& text) {
        for (int row = 0; row < index_->count(); ++row)
            if (index_->item(row)->text().startsWith(text, Qt::CaseInsensitive)) {
                index_->setCurrentRow(row);
                index_->scrollToItem(index_->item(row), QAbstractItemView::PositionAtTop);
                return;
            }
    });
    // Enter opens whichever entry the typing last selected.
    connect(indexBox_, &QLineEdit::returnPressed, this,
            [this, openListed] { openListed(index_->currentItem()); });
    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexLayout->addWidget(indexBox_);
    indexLayout->addWidget(index_);

    searchBox_ = new QLineEdit;
    searchBox_->setPlaceholderText(QStringLiteral("Type the words to search for"));
    auto* searchButton = new QPushButton(QStringLiteral("&List Topics"));
    results_ = new QListWidget;
    connect(searchBox_, &QLineEdit::returnPressed, this, &THelpViewer::runSearch);
    connect(searchButton, &QPushButton::clicked, this, &THelpViewer::runSearch);
    connect(results_, &QListWidget::itemActivated, this, openListed);
    connect(results_, &QListWidget::itemClicked, this, openListed);
    auto* searchPage = new QWidget;
    auto* searchLayout = new QVBoxLayout(searchPage);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchBox_);
    searchRow->addWidget(searchButton);
    searchLayout->addLayout(searchRow);
    searchLayout->addWidget(results_);

    tabs_ = new QTabWidget;
    tabs_->addTab(contents_, QStringLiteral("&Contents"));
    tabs_->addTab(indexPage, QStringLiteral("I&ndex"));
    tabs_->addTab(searchPage, QStringLiteral("&Search"));

    auto* splitter = new QSplitter;
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    // The tabs keep their share of the width; any extra width goes to the topic browser.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 580});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(splitter);

    // A hand-edited or damaged size still gives a window one can use.
    const TIniFile ini(settingsPath_);
    // Example: a stored width of 50 becomes 320, and a missing width becomes 800.
    resize(std::clamp(ini.ReadInteger(kSection, QStringLiteral("Width"), 800), 320, 8000),
           std::clamp(ini.ReadInteger(kSection, QStringLiteral("Height"), 600), 240, 8000));
}

// A window that is still open when destroyed saves its size here, because closeEvent does not run
// in that case.
THelpViewer::~THelpViewer() {
    if (isVisible())
        saveSize();
}

// The URL path is chmObjectName's result for the whole topic string. Anything after the first '#'
// becomes the fragment, e.g. "/a.htm#top" gives the fragment "top".
QUrl THelpViewer::TopicUrl(const QString& topic) {
    QUrl url;
    url.setScheme(QLatin1String(kScheme));
    const QString name = chmObjectName(topic);
    url.setPath(name);
    const qsizetype hash = topic.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        url.setFragment(topic.mid(hash + 1));
    return url;
}

void THelpViewer::ShowTopic(const QString& topicPath) {
    // Example: "C:/help/k.chm::/ref.htm#x" splits at the first "::" into the file path and
    // "/ref.htm#x". A string without "::" is taken as a bare file path and shows /home.htm.
    const qsizetype split = topicPath.indexOf(QLatin1String("::"));
    const QString path = split < 0 ? topicPath : topicPath.left(split);
    QString topic = split < 0 ? QString() : topicPath.mid(split + 2);
    // A new file is opened only when the path string differs, so the same file under a different
    // spelling is opened again.
    if (!file_ || file_->Path() != path)
        openFile(path);
    if (topic.isEmpty() || topic == QLatin1String("/"))
        topic = QStringLiteral("/home.htm");
    const QUrl url = TopicUrl(topic);
    // The same topic again is read afresh (the file may have been rebuilt or restored).
    if (browser_->source() == url)
        browser_->reload();
    else
        browser_->setSource(url);
    // Un-minimizes, raises and activates the window, so a repeated help request brings an existing
    // viewer to the front.
    show();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

// Replaces the open file and resets everything derived from it: the history, the contents, the
// index and old search results. The object is kept even when it did not open; fillContents,
// fillIndex and TopicPage check IsOpen.
void THelpViewer::openFile(const QString& path) {
    file_ = std::make_unique<ChmFile>(path);
    browser_->clearHistory();
    fillContents();
    fillIndex();
    results_->clear();
}

QString THelpViewer::HelpFile() const {
    return file_ ? file_->Path() : QString();
}

// Only the path of the browser's URL is returned, so any fragment is dropped.
QString THelpViewer::CurrentTopic() const {
    return browser_->source().path();
}

// With no file, or a file that did not open, the page tells whether the path exists on disk, which
// separates a missing file from an unreadable one. An empty read counts as a missing topic, and
// the message names it by chmObjectName without its first character.
QByteArray THelpViewer::TopicPage(const QString& topic) const {
    const QString path = HelpFile();
    if (!file_ || !file_->IsOpen())
        return QFileInfo::exists(path)
                   ? messagePage(QStringLiteral("The help file cannot be read"), path)
                   : messagePage(QStringLiteral("Help file not found"), path);
    const QByteArray page = file_->Read(topic);
    if (page.isEmpty())
        return messagePage(QStringLiteral("Help topic not found"),
                           chmObjectName(topic).mid(1) + QStringLiteral(" is not in ") + path);
    return page;
}

// Raw bytes for images and similar resources. An empty array means missing, and loadResource turns
// it into a null QVariant.
QByteArray THelpViewer::Resource(const QString& name) const {
    return file_ ? file_->Read(name) : QByteArray();
}

// Uses the first entry with a .hhc suffix as the sitemap; a file without one leaves the tree
// empty. Every branch is expanded after filling.
void THelpViewer::fillContents() {
    contents_->clear();
    if (!file_->IsOpen())
        return;
    const QString hhc = file_->FirstWithSuffix(QStringLiteral(".hhc"));
    if (!hhc.isEmpty())
        addEntries(nullptr, contents_, parseSitemap(QString::fromUtf8(file_->Read(hhc))));
    contents_->expandAll();
}

// Uses the first .hhk entry in the same way. The list is sorted afterwards, which the prefix
// search in the index box relies on.
void THelpViewer::fillIndex() {
    index_->clear();
    if (!file_->IsOpen())
        return;
    const QString hhk = file_->FirstWithSuffix(QStringLiteral(".hhk"));
    if (!hhk.isEmpty())
        addIndexEntries(index_, parseSitemap(QString::fromUtf8(file_->Read(hhk))), {});
    index_->sortItems();
}

// Splits on spaces only and matches each word as a substring of the topic's title plus text, so
// "print" also matches "printer". Only names ending in .htm or .html are read, and each one is
// read in full on every search.
QStringList THelpViewer::Search(const QString& words) {
    const QStringList wanted = words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList found;
    if (!file_ || wanted.isEmpty())
        return found;
    for (const QString& name : file_->Files()) {
        if (!name.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) &&
            !name.endsWith(QLatin1String(".html"), Qt::CaseInsensitive))
            continue;
        const QString html = QString::fromUtf8(file_->Read(name));
        const QString text = topicTitle(html) + QLatin1Char(' ') + topicText(html);
        if (std::all_of(wanted.begin(), wanted.end(), [&text](const QString& word) {
                return text.contains(word, Qt::CaseInsensitive);
            }))
            found << name;
    }
    return found;
}

// Each hit is read a second time to title its item; a hit with no title shows its name without the
// first character. The "No topics found" item carries no topic, so clicking it opens nothing.
void THelpViewer::runSearch() {
    results_->clear();
    const QStringList found = Search(searchBox_->text());
    for (const QString& name : found) {
        const QString title = topicTitle(QString::fromUtf8(file_->Read(name)));
        auto* item = new QListWidgetItem(title.isEmpty() ? name.mid(1) : title, results_);
        item->setData(kTopicRole, name);
    }
    if (found.isEmpty())
        new QListWidgetItem(QStringLiteral("No topics found"), results_);
    else
        results_->setCurrentRow(0);
}

// Links in the help scheme stay in the browser. Any other scheme outside isWebLink is ignored.
void THelpViewer::followLink(const QUrl& link) {
    const QUrl url = link.isRelative() ? browser_->source().resolved(link) : link;
    if (url.scheme() == QLatin1String(kScheme))
        browser_->setSource(url);
    else if (isWebLink(url)) // a topic never starts a program or opens a local file
        QDesktopServices::openUrl(url);
}

// Writes the current size under the same section the constructor reads. Each write's result is
// passed to IoFailureScope::Tell.
void THelpViewer::saveSize() {
    TIniFile ini(settingsPath_);
    IoFailureScope::Tell(ini.WriteInteger(kSection, QStringLiteral("Width"), width()));
    IoFailureScope::Tell(ini.WriteInteger(kSection, QStringLiteral("Height"), height()));
}

// Closing hides the window, so the destructor's visibility check skips a second save for a viewer
// that was closed before being destroyed.
void THelpViewer::closeEvent(QCloseEvent* event) {
    saveSize();
    QWidget::closeEvent(event);
    // The window it helps with is active again, with its shortcuts, even where no window
    // manager hands the focus back.
    if (QWidget* owner = parentWidget(); owner && owner->isVisible())
        owner->window()->activateWindow();
}

THelpViewers::THelpViewers(QString settingsPath) : settingsPath_(std::move(settingsPath)) {}

THelpViewers::~THelpViewers() = default;

// Ownerless requests share one viewer held by unique_ptr. Owned viewers are Qt children of their
// owner and are deleted with it, and QPointer turns null when that happens. Null entries are
// purged before the search, so the list does not grow with closed dialogs.
THelpViewer& THelpViewers::For(QWidget* owner) {
    if (!owner) {
        if (!unowned_)
            unowned_ = std::make_unique<THelpViewer>(nullptr, settingsPath_);
        return *unowned_;
    }
    std::erase_if(owned_, [](const QPointer<THelpViewer>& viewer) { return viewer.isNull(); });
    for (const QPointer<THelpViewer>& viewer : owned_)
        if (viewer->parentWidget() == owner)
            return *viewer;
    owned_.emplace_back(new THelpViewer(owner, settingsPath_));
    return *owned_.back();
}

void THelpViewers::Show(QWidget* owner, const QString& topicPath) {
    For(owner).ShowTopic(topicPath);
}

// close only hides the windows; they stay in owned_ and unowned_ for the next request.
void THelpViewers::CloseAll() {
    for (const QPointer<THelpViewer>& viewer : owned_)
        if (viewer)
            viewer->close();
    if (unowned_)
        unowned_->close();
}

// The lambdas share ownership of viewers, so it lives as long as the UI keeps these callbacks.
void plugHelpViewers(QtUi& ui, const std::shared_ptr<THelpViewers>& viewers) {
    ui.helpViewer = [viewers](QWidget* owner, const QString& topicPath) {
        viewers->Show(owner, topicPath);
    };
    ui.helpCloser = [viewers] { viewers->CloseAll(); };
}
