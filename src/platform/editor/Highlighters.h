#pragma once

#include "platform/core/Colors.h"

#include <QObject>

#include <vector>

enum TFontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
using TFontStyles = int;

class THighlighter;

// One style item of a highlighter. Changing it recolours every editor that uses the highlighter.
class THighlightInfo final {
public:
    TColor Foreground() const { return foreground_; }
    void SetForeground(TColor color);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);

private:
    friend class THighlighter;
    THighlightInfo(THighlighter* owner, int styleNumber, TColor foreground)
        : owner_(owner), styleNumber_(styleNumber), foreground_(foreground) {}

    THighlighter* owner_;
    int styleNumber_;
    TColor foreground_;
    TFontStyles style_ = 0;
};

// Colours text lazily: editors ask for the styles of the lines they are about to show, one line at
// a time, carrying a small state from line to line. One highlighter serves any number of editors.
class THighlighter : public QObject {
    Q_OBJECT
public:
    ~THighlighter() override;

    // Style numbers 1..StyleCount(); 0 is plain text.
    int StyleCount() const { return static_cast<int>(items_.size()); }
    const THighlightInfo& Item(int styleNumber) const { return *items_[styleNumber - 1]; }

    // Styles one line of UTF-8 text (without its line break): writes one style byte per input byte
    // into `styles` and returns the state at the end of the line. State 0 is the start of a
    // document.
    int StyleLine(const char* text, int length, int state, char* styles) const {
        int stopped = 0;
        return StylePart(text, length, state, length, styles, stopped);
    }
    int StylePart(const char* text, int length, int state, int stopAt, char* styles,
                  int& stopped) const {
        int lowest = 0;
        return StylePart(text, length, state, stopAt, styles, stopped, lowest);
    }

    // Styles the rest of a line, `text` of `length` bytes, from a place where styling may resume
    // (the line's start, or where an earlier call stopped) with the state there. Stops at the first
    // such place at or after `stopAt` (or the line's end): `stopped` is set to it, the styles of
    // the bytes before it are written, and the state there is returned. A long line is thus styled
    // in parts, each going on from where the last one stopped, exactly as if styled whole.
    // `lowest` is set to the lowest fold depth the part reached.
    virtual int StylePart(const char* text, int length, int state, int stopAt, char* styles,
                          int& stopped, int& lowest) const = 0;

    // Where styling stopped, the styles before depend on no more than this many bytes after it:
    // an edit further on leaves them and the state there as they were.
    static constexpr int Lookahead = 8;

    // A state also carries the fold depth there: how many elements, blocks and comments are open.
    // It lives in the state's high bits, so styling that resumes or meets the styling of before
    // carries and compares it with the rest.
    static int FoldDepth(int state) {
        return static_cast<int>(static_cast<unsigned>(state) >> FoldShift);
    }
    // The fold level of a line in the editing component's terms: the lowest depth it reaches (so a
    // line that closes one element and opens the next, as "<li>" after "<li>" does, heads a fold
    // of its own, and a closing tag stays shown below its folded element), and whether it ends
    // deeper than that (a fold header).
    static int FoldLevel(int lowest, int endState);

signals:
    // A style item changed (styleNumber), or -1 when the way text is split into styles changed.
    void StyleChanged(int styleNumber);

protected:
    explicit THighlighter(QObject* parent);
    static constexpr int FoldShift = 24;
    static constexpr int OwnBits = (1 << FoldShift) - 1;
    // Deeper nesting is not counted (eight bits of the state).
    static constexpr int MaxFoldDepth = 250;
    // The state with one more or one fewer open fold (never below none, nor beyond the maximum).
    static int foldOpened(int state);
    static int foldClosed(int state);
    THighlightInfo* addItem(TColor foreground);
    void rulesChanged() { emit StyleChanged(-1); }

private:
    friend class THighlightInfo;
    std::vector<THighlightInfo*> items_;
};

class THtmlHighlighter final : public THighlighter {
    Q_OBJECT
public:
    explicit THtmlHighlighter(QObject* parent = nullptr);

    THighlightInfo& Bracket;
    THighlightInfo& HtmlKeyword;
    THighlightInfo& HtmlAttribute;
    THighlightInfo& HtmlAttributeValue;
    THighlightInfo& HtmlComment;

    // XML mode colours every element name as a keyword; otherwise only the names of HTML elements.
    bool XmlMode() const { return xmlMode_; }
    void SetXmlMode(bool on);

    using THighlighter::StylePart;
    int StylePart(const char* text, int length, int state, int stopAt, char* styles, int& stopped,
                  int& lowest) const override;

private:
    bool xmlMode_ = true;
};

class TPhpHighlighter final : public THighlighter {
    Q_OBJECT
public:
    explicit TPhpHighlighter(QObject* parent = nullptr);

    THighlightInfo& PhpFunctions;
    THighlightInfo& PhpKeywords;
    THighlightInfo& PhpStrings;
    THighlightInfo& PhpVariables;
    THighlightInfo& PhpComments;

    using THighlighter::StylePart;
    int StylePart(const char* text, int length, int state, int stopAt, char* styles, int& stopped,
                  int& lowest) const override;
};
