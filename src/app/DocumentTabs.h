#pragma once

#include "platform/core/IoResult.h"

#include <QObject>

#include <functional>

class QStackedLayout;
class QTabWidget;
class QWidget;
class THighlighter;
class THtmlHighlighter;
class TIniFile;
class TPhpHighlighter;
class TPlusLines;
class TPlusMemo;
class TTabSheet;

// The document tabs: a page per open document with its gutter and editor (set up from the
// settings and coloured by the file's kind), each tab's unsaved marker, which tab is shown, and
// the blank area shown while no document is open. The window composes it; opening and closing a
// document show its neighbour quietly, and only the user's own choice of tab is told.
class DocumentTabs final : public QObject {
    Q_OBJECT
public:
    explicit DocumentTabs(QWidget* parent);

    // The tabs, or the blank area when there are none.
    QWidget* area() const { return area_; }
    QTabWidget* tabs() const { return tabs_; }
    QWidget* blank() const { return blank_; }
    THtmlHighlighter& htmlHighlighter() const { return *html_; }
    TPhpHighlighter& phpHighlighter() const { return *php_; }

    int count() const;
    TTabSheet* page(int index) const;
    TTabSheet* active() const;
    // The page holding the editor; none for an editor of no page.
    TTabSheet* pageOf(const TPlusMemo* memo) const;
    // The page whose document has the full path `path` (compared exactly).
    TTabSheet* pageWithPath(const QString& path) const;

    // A new page shown at once, its editor filled by `load`: for `path`, or for a new document
    // called `caption` (its path is then the current folder and that name). When `load` fails,
    // no page is left behind and `failure` says why.
    TTabSheet* open(const QString& path, const QString& caption, const TIniFile& settings,
                    const std::function<IoResult(TPlusLines&)>& load, IoResult& failure);
    // Removes the page; the one after it, or the last, is shown.
    void close(TTabSheet* page);
    // Shows the page as the user's choice.
    void show(TTabSheet* page);
    // Shows the next page, after the last the first.
    void showNext();
    // The tab's marker follows its editor's unsaved changes.
    void showModified(TTabSheet* page);
    // Colours every editor anew with the highlighters' colours and the settings' fonts.
    void recolor();

signals:
    // The user chose another tab.
    void chosen();

private:
    // The highlighter of the page's kind of file; none for plain text.
    THighlighter* highlighterOf(const TTabSheet& page) const;
    void shownQuietly(const std::function<void()>& change);

    QTabWidget* tabs_;
    QWidget* area_;
    QWidget* blank_;
    QStackedLayout* stack_;
    THtmlHighlighter* html_;
    TPhpHighlighter* php_;
    bool quiet_ = false;
};
