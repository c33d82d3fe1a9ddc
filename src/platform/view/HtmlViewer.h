#pragma once

#include <QAbstractScrollArea>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QUrl;
struct HtmlHistoryEntry;
struct HtmlPage;

// A rendered web page that knows, for every character it shows, the source position it came from
// (in the editor's units: a line break counts two). Loading never runs scripts and never fetches
// remote resources.
class THTMLViewer : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Larger pages are not built: the view says so instead.
    static constexpr qsizetype kMaxShownBytes = 4 * 1024 * 1024;
    // A larger page loaded shows its beginning (about this much markup, a few screens) while the
    // whole page is built.
    static constexpr qsizetype kFirstScreensBytes = 64 * 1024;

    explicit THTMLViewer(QWidget* parent = nullptr);
    ~THTMLViewer() override;

    // Relative references resolve against the file's folder.
    void LoadFromFile(const QString& path);
    // Relative references resolve against `base` (a folder, ending in a separator).
    void LoadStrings(const QStringList& lines, const QString& base);
    // Builds the page shown again from a new text of it (UTF-8, CR LF line breaks): the same
    // page, so no history change, shown where the reader was; the old page stays in sight until
    // the new one is built whole.
    void Rebuild(const QByteArray& source);

    // Visited pages, newest first (index 0), with their page titles; writing HistoryIndex shows
    // that page.
    void ClearHistory();
    int HistoryMaxCount() const;
    void SetHistoryMaxCount(int count);
    QStringList History() const;
    QStringList TitleHistory() const;
    int HistoryIndex() const;
    void SetHistoryIndex(int index);

    // Rendered position from a source position: with prev false the nearest at or after it, with
    // prev true the nearest before it; negative when none.
    int FindDisplayPos(int sourcePos, bool prev) const;
    // Source position of a rendered position; negative when none.
    int FindSourcePos(int displayPos) const;
    // Document coordinates in pixels of a rendered position; false when it has none.
    bool DisplayPosToXy(int displayPos, int& x, int& y) const;

    int GetScrollPos() const;
    void SetScrollPos(int pos);

    // Selection in the rendered text: it starts at SelStart, where the mouse went down (the caret
    // position), and runs SelLength characters from there, negative for a backward selection, so
    // it covers [SelStart, SelStart + SelLength) or [SelStart + SelLength, SelStart).
    int SelStart() const;
    int SelLength() const;
    void SetSelStart(int pos);
    void SetSelLength(int length);
    int CaretPos() const;

    // The rendered text (for copying and assistive technology).
    QString DocumentText() const;
    QString SelText() const;
    void CopyToClipboard() const;

    // True from a load until it is shown whole (Loaded), and from a resize until the page is laid
    // out for the new size.
    bool LoadPending() const;

    // Where a rendered character is in the viewport, and the rendered position nearest a point of
    // the viewport (for assistive technology).
    QRect CharacterRect(int displayPos) const;
    int DisplayPosAt(const QPoint& viewportPoint) const;
    // Rendered positions that start a new line on the page (see HtmlTextMap::lineStarts).
    const std::vector<int>& LineStarts() const;
    // Scrolls a rendered position into view.
    void ScrollToDisplayPos(int displayPos);

    // The title of the page shown.
    QString DocumentTitle() const;
    // What the view says in place of a page it does not show (a file it cannot read, a page
    // beyond what it can lay out); empty while a page is shown.
    QString MessageText() const;
    // How links to the web are opened (the desktop's browser unless replaced, as tests do).
    void SetUrlOpener(std::function<void(const QUrl&)> opener);

signals:
    // The history or the position in it changed; a followed page is reported once it is shown,
    // with its title.
    void HistoryChange();
    void MouseUp(Qt::MouseButton button);
    // The keyboard changed the selection (Shift with the arrows, Home or End; select all).
    void SelectionKeyed();
    // Emitted when a load has been laid out and shown. Loads build off the GUI thread; until then
    // every query answers for the page still shown.
    void Loaded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A double click selects a word and a third click its block, as browsers do.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void loadFile(const QString& path);
    void showPage(HtmlHistoryEntry entry, bool keepScroll = false);
    void showMessage(HtmlHistoryEntry entry, const QString& message);
    void pageBuilt(int generation, std::shared_ptr<HtmlPage> page, bool whole);
    void adoptPage(std::shared_ptr<HtmlPage> page);
    // The page (or message) now current, shown from its top unless `keepScroll`.
    void showCurrent(bool keepScroll);
    // showCurrent, then what ends a load: a pending fragment, the history's change, Loaded.
    void finishLoad(bool keepScroll = false);
    void relayout();
    void followLink(const QString& link);
    void scrollToFragment(const QString& name);
    void clearSelection();
    void selectRange(std::pair<int, int> range);
    void updateScrollBars();
    void paintSelection(QPainter& p, const QRect& exposed);
    QPoint documentPoint(QPoint viewportPoint) const;

    struct Impl;
    std::unique_ptr<Impl> d;
};
