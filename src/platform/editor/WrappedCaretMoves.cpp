#include "platform/editor/WrappedCaretMoves.h"

#include <QKeyEvent>
#include <Qsci/qsciscintillabase.h>

#include <algorithm>
#include <cctype>

namespace {

using Sci = QsciScintillaBase;

struct Caret {
    QsciScintillaBase& e;
    long send(unsigned int message, unsigned long w = 0, long l = 0) const {
        return e.SendScintilla(message, w, l);
    }
    long pos() const { return send(Sci::SCI_GETCURRENTPOS); }
    long anchor() const { return send(Sci::SCI_GETANCHOR); }
    long line(long p) const {
        return send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(p));
    }
    int x(long p) const { return int(send(Sci::SCI_POINTXFROMPOSITION, 0, p)); }
    int y(long p) const { return int(send(Sci::SCI_POINTYFROMPOSITION, 0, p)); }
    int lineHeight() const { return int(send(Sci::SCI_TEXTHEIGHT, 0)); }
    long at(int px, int py) const {
        return send(Sci::SCI_POSITIONFROMPOINT, static_cast<unsigned long>(px), py);
    }
    // A place in lines folded away is taken to the next line shown (moving forward) or the end of
    // the last one shown before them, as the editor's own keys do.
    long shown(long to) const {
        const long l = line(to);
        if (send(Sci::SCI_GETLINEVISIBLE, static_cast<unsigned long>(l)))
            return to;
        const long display = send(Sci::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(l));
        const long next = send(Sci::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(display));
        if (to > pos() && next > l)
            return send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(next));
        const long before = send(Sci::SCI_DOCLINEFROMVISIBLE,
                                 static_cast<unsigned long>(std::max(0L, display - 1)));
        return send(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(std::min(before, l)));
    }
    // The caret goes to `to`; the anchor stays when extending.
    void moveTo(long to, bool extend) const {
        to = shown(to);
        if (extend)
            send(Sci::SCI_SETSEL, static_cast<unsigned long>(anchor()), to);
        else
            send(Sci::SCI_GOTOPOS, static_cast<unsigned long>(to));
        send(Sci::SCI_SCROLLCARET);
    }
};

enum class CharClass { Space, NewLine, Word, Punctuation };

CharClass classOf(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u == '\r' || u == '\n')
        return CharClass::NewLine;
    if (u <= ' ')
        return CharClass::Space;
    if (u >= 0x80 || std::isalnum(u) || u == '_')
        return CharClass::Word;
    return CharClass::Punctuation;
}

// The start of the next word (forward: past the run the caret is in and the blanks after it;
// backward: past the blanks before the caret and the run before them).
long nextWordStart(const Caret& c, long pos, int direction) {
    const long length = c.send(Sci::SCI_GETLENGTH);
    auto at = [&](long p) {
        return classOf(char(c.send(Sci::SCI_GETCHARAT, static_cast<unsigned long>(p))));
    };
    if (direction < 0) {
        while (pos > 0 && at(pos - 1) == CharClass::Space)
            --pos;
        if (pos > 0) {
            const CharClass run = at(pos - 1);
            while (pos > 0 && at(pos - 1) == run)
                --pos;
        }
    } else if (pos < length) {
        const CharClass run = at(pos);
        while (pos < length && at(pos) == run)
            ++pos;
        while (pos < length && at(pos) == CharClass::Space)
            ++pos;
    }
    return pos;
}

} // namespace

bool moveCaretInWrappedText(QsciScintillaBase& editor, const QKeyEvent& key, StickyColumn& sticky) {
    const Qt::KeyboardModifiers mods = key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                          Qt::AltModifier | Qt::MetaModifier);
    const bool extend = mods.testFlag(Qt::ShiftModifier);
    const bool control = mods.testFlag(Qt::ControlModifier);
    if (mods & (Qt::AltModifier | Qt::MetaModifier))
        return false;
    Caret c{editor};
    // Several or rectangular selections keep the editor's own behaviour.
    if (c.send(Sci::SCI_GETSELECTIONS) != 1 || c.send(Sci::SCI_SELECTIONISRECTANGLE))
        return false;
    const long caret = c.pos();
    const long selStart = std::min(caret, c.anchor());
    const long selEnd = std::max(caret, c.anchor());
    const bool collapse = !extend && selStart != selEnd;
    auto horizontal = [&](long to) {
        c.moveTo(to, extend);
        c.send(Sci::SCI_CHOOSECARETX);
        sticky = {};
        return true;
    };
    // Up and Down keep the column they started from while the caret moves only by them.
    auto column = [&] {
        if (sticky.x < 0 || sticky.at != caret)
            sticky.x = c.x(caret);
        return sticky.x;
    };
    // One screen line up or down; above the first one is the start of the text, below the last
    // one its end. A place at a wrap belongs to the screen line below it, so the search steps back
    // off the caret's own line (up) or off the line after the target (down).
    auto lineTarget = [&](int direction) {
        const long length = c.send(Sci::SCI_GETLENGTH);
        const int y = c.y(caret);
        if (direction < 0 && y <= c.y(0))
            return 0L;
        if (direction > 0 && y >= c.y(length))
            return length;
        const int targetY = y + direction * c.lineHeight();
        long to = c.at(column(), targetY);
        auto back = [&](long p) {
            return c.send(Sci::SCI_POSITIONBEFORE, static_cast<unsigned long>(p));
        };
        if (direction < 0)
            while (to > 0 && c.y(to) == y)
                to = back(to);
        else if (to != length)
            while (to > caret && c.y(to) > targetY)
                to = back(to);
        return to;
    };
    auto vertical = [&](int direction) {
        c.moveTo(lineTarget(direction), extend);
        sticky.at = c.pos();
        return true;
    };
    switch (key.key()) {
    case Qt::Key_Left:
        if (control)
            return horizontal(nextWordStart(c, caret, -1));
        return horizontal(collapse
                              ? selStart
                              : c.send(Sci::SCI_POSITIONBEFORE, static_cast<unsigned long>(caret)));
    case Qt::Key_Right:
        if (control)
            return horizontal(nextWordStart(c, caret, 1));
        return horizontal(
            collapse ? selEnd : c.send(Sci::SCI_POSITIONAFTER, static_cast<unsigned long>(caret)));
    case Qt::Key_Home: {
        if (control)
            return horizontal(0);
        // The first non-blank character of the line, or its start when the caret is there.
        const unsigned long line = static_cast<unsigned long>(c.line(caret));
        const long indent = c.send(Sci::SCI_GETLINEINDENTPOSITION, line);
        return horizontal(caret == indent ? c.send(Sci::SCI_POSITIONFROMLINE, line) : indent);
    }
    case Qt::Key_End:
        if (control)
            return horizontal(c.send(Sci::SCI_GETLENGTH));
        return horizontal(
            c.send(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(c.line(caret))));
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (control)
            return false;
        return vertical(key.key() == Qt::Key_Up ? -1 : 1);
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        if (control)
            return false;
        const int page = int(std::max(1L, c.send(Sci::SCI_LINESONSCREEN) - 1));
        const int lines = key.key() == Qt::Key_PageUp ? -page : page;
        // The view moves by a page and the caret with it, as far as the document lets them.
        const long to = c.at(column(), c.y(caret) + lines * c.lineHeight());
        c.send(Sci::SCI_LINESCROLL, 0, lines);
        c.moveTo(to, extend);
        sticky.at = c.pos();
        return true;
    }
    default:
        return false;
    }
}
