#pragma once

#include "platform/editor/WrapMap.h"

#include <QScrollBar>

#include <functional>
#include <optional>
#include <utility>

class QsciScintillaBase;

// The vertical scroll bar of a word-wrapped editor. The editing component wraps only the lines
// it shows (its wrapping of the whole document in idle time measures every character and is
// switched off); this bar spans the whole document by a WrapMap that knows the shown lines
// exactly and estimates the others, and scrolls the editor by document line.
class WrapScrollBar final : public QScrollBar {
    Q_OBJECT
public:
    // `reserve` sets the editor's right viewport margin (the room this bar takes).
    WrapScrollBar(QsciScintillaBase& editor, std::function<void(int)> reserve);

    // Word wrap on: the bar replaces the editor's own (when a vertical bar is wanted at all).
    void setActive(bool on);
    void setWanted(bool wanted);
    bool isActive() const { return active_; }

    // The whole text changed (a load): every line is estimated anew.
    void textReplaced();
    // Called before the editor changes its text (byte positions).
    void beforeInsert(long position, const char* text, long length);
    void beforeDelete(long position, long length);

    const WrapMap& map() const { return map_; }
    // Brings the map up to date now (tests; otherwise after each paint).
    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    long sci(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
    const WrapMetrics& metrics();
    WrapMetrics measure(double width) const;
    void scheduleRebuild(bool always);
    void rebuild();
    void markDirty(int first, int last);
    void estimateDirty(int shownFirst, int shownLast);
    std::pair<int, int> shownLines() const;
    void follow();
    void scrollEditor(int value);
    void place();

    QsciScintillaBase& editor_;
    std::function<void(int)> reserve_;
    WrapMap map_;
    std::optional<WrapMetrics> metrics_;
    bool active_ = false;
    bool wanted_ = true;
    bool rebuildQueued_ = false;
    bool forceRebuild_ = false;
    bool following_ = false;
    int dirtyFirst_ = -1, dirtyLast_ = -1;
    int width_ = -1;
};
