#pragma once

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>

class DocumentHost;
class QAction;
class QMenu;
class QSplitter;
class QTimer;
class QToolBar;
class QWidget;
class THTMLViewer;
class TPlusMemo;

// A move through the Synchro view's visited pages.
enum class HistoryStep { Back, Forward };

// The Synchro view: the active document rendered in a pane above or below its code, each following
// the other's selection, and the pages visited from it. The window composes it and runs its
// commands through it.
class SynchroView final : public QObject {
    Q_OBJECT
public:
    // The pane goes into `codeAndView` beside the code; `historyMenu` gets an item per visited
    // page. The pane and its view are made when first shown: most sessions never show them.
    SynchroView(DocumentHost& host, QSplitter& codeAndView, QMenu& historyMenu);

    // Called with the strip above the page when the pane is made, for the window's Back,
    // Forward and Refresh entries.
    void setStripFiller(std::function<void(QToolBar&)> filler) { stripFiller_ = std::move(filler); }
    // The rendered view, its pane made (hidden) if need be.
    THTMLViewer& view();

    // The Synchro View command: shows the pane (at the top or the bottom) with the active
    // document's page, or hides it. True when it is shown afterwards.
    bool toggle(bool top);
    // The pane is on screen (it hides while no document is open, whatever the command chose).
    bool visible() const;
    // Renders the active document: its file, or its unsaved text.
    void load();
    // Renders the active document again while the pane is on screen.
    void refresh();
    // The active document was edited: while the view shows it, it is rebuilt from the text
    // once typing pauses (unless the settings turn that off). A new edit supersedes the last.
    void documentEdited();
    bool rebuildPending() const;
    // Saving makes the visited pages stale.
    void clearShownHistory();
    // No document is open: the pane hides and forgets its pages, the command's choice kept.
    void hideWithoutDocument();

    // Code to view: the rendered text of the editor's selection is selected and brought into sight.
    void followCode();
    // View to code: the source of the view's selection becomes the editor's selection, and the
    // editor takes the keyboard (a selection made with the mouse).
    void followView();
    // The same while the keyboard stays in the view (a selection made with the keys).
    void showViewSelectionInCode();

    bool canStep(HistoryStep step) const;
    void step(HistoryStep step);
    // Shows the visited page at `position` (0 the newest).
    void showVisited(int position);
    // The history menu shows the visited pages, the current one checked.
    void showHistory();
    const std::array<QAction*, 6>& historyItems() const { return historyItems_; }

signals:
    // The visited pages or the place among them changed.
    void HistoryChanged();
    // The history menu's item of `position` was chosen.
    void VisitedPageChosen(int position);
    // The pane took the keyboard away and has hidden.
    void KeyboardToDocument();

private:
    void buildHistoryMenu(QMenu& historyMenu);
    // Selects in the editor the source of the view's selection; false when nothing maps.
    bool selectViewSourceIn(TPlusMemo& memo);
    void makePane();
    void place(bool top);
    void showControls(bool shown);
    // The view holds the active document's page (loaded for it and shown), so that positions
    // map between the two.
    bool showsActiveDocument() const;
    void rebuildFromText();

    DocumentHost& host_;
    QSplitter& codeAndView_;
    QWidget* pane_ = nullptr;
    QWidget* stripPanel_ = nullptr;
    QToolBar* strip_ = nullptr;
    THTMLViewer* view_ = nullptr;
    QMenu* historyMenu_ = nullptr;
    std::function<void(QToolBar&)> stripFiller_;
    std::array<QAction*, 6> historyItems_{};
    // The document the view shows; positions map between the two only while it is active.
    QPointer<TPlusMemo> shownMemo_;
    // Changed only by the command; the no-document state hides the view without it.
    bool shown_ = false;
    bool sized_ = false;
    bool followCodeWhenLoaded_ = false;
    QTimer* typingPause_ = nullptr;
};
