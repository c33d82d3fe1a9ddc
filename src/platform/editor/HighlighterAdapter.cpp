#include "platform/editor/HighlighterAdapter.h"

#include "platform/editor/Highlighters.h"
#include "platform/editor/PlusMemo.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

using Sci = QsciScintillaBase;

// Lines are styled in chunks of about this many bytes, so that a jump to the end of a large file
// needs no buffer of its size.
constexpr long ChunkBytes = 256 * 1024;
// A long line keeps a place to resume styling about every this many bytes.
constexpr long ResumeSpacing = 4096;

} // namespace

HighlighterAdapter::HighlighterAdapter(TPlusMemo& memo, THighlighter& highlighter)
    : QObject(&memo), memo_(memo), highlighter_(highlighter) {
    connect(&highlighter_, &THighlighter::StyleChanged, this, &HighlighterAdapter::onStyleChanged);
}

void HighlighterAdapter::applyStyles() {
    for (int n = 1; n <= highlighter_.StyleCount(); ++n)
        applyStyle(n);
}

void HighlighterAdapter::applyStyle(int styleNumber) {
    const THighlightInfo& item = highlighter_.Item(styleNumber);
    const QFont font = memo_.font();
    const auto n = static_cast<unsigned long>(styleNumber);
    memo_.SendScintilla(QsciScintillaBase::SCI_STYLESETFORE, n, toQColor(item.Foreground()));
    // An item adds its font styles to the editor's font; it never takes the font's own away.
    memo_.SendScintilla(QsciScintillaBase::SCI_STYLESETBOLD, n,
                        static_cast<long>(font.bold() || (item.Style() & fsBold)));
    memo_.SendScintilla(QsciScintillaBase::SCI_STYLESETITALIC, n,
                        static_cast<long>(font.italic() || (item.Style() & fsItalic)));
    memo_.SendScintilla(QsciScintillaBase::SCI_STYLESETUNDERLINE, n,
                        static_cast<long>(font.underline() || (item.Style() & fsUnderline)));
}

void HighlighterAdapter::onStyleChanged(int styleNumber) {
    if (styleNumber < 0) {
        memo_.restyle();
        return;
    }
    // Only the look of a style changed: the styled text stays as it is and is repainted.
    applyStyle(styleNumber);
}

long HighlighterAdapter::send(unsigned int message, unsigned long wParam, long lParam) const {
    return memo_.SendScintilla(message, wParam, lParam);
}

void HighlighterAdapter::forget() {
    resumes_.clear();
    styledTo_ = 0;
    holeEnd_ = -1;
    linesChanged_ = false;
    length_ = send(Sci::SCI_GETLENGTH);
    lines_ = send(Sci::SCI_GETLINECOUNT);
}

// An edit this adapter was not told of (a load) leaves nothing to go by.
void HighlighterAdapter::catchUp() {
    if (send(Sci::SCI_GETLENGTH) != length_)
        forget();
}

// Lines keep their levels while they hold: the editing component redraws the margin and checks
// its folds at every change.
void HighlighterAdapter::setFoldLevel(long line, int level) {
    const auto l = static_cast<unsigned long>(line);
    if (send(Sci::SCI_GETFOLDLEVEL, l) != level)
        send(Sci::SCI_SETFOLDLEVEL, l, level);
}

void HighlighterAdapter::eraseResumes(long from, long to) {
    auto first = std::lower_bound(resumes_.begin(), resumes_.end(), from,
                                  [](const Resume& r, long p) { return r.pos < p; });
    auto last = std::lower_bound(first, resumes_.end(), to,
                                 [](const Resume& r, long p) { return r.pos < p; });
    resumes_.erase(first, last);
}

// The places up to Lookahead bytes before an edit were reached reading the edited text; those
// after it move with the text.
void HighlighterAdapter::beforeInsert(long position, long length) {
    catchUp();
    if (position < styledTo_) {
        eraseResumes(position - THighlighter::Lookahead + 1, position + 1);
        for (Resume& r : resumes_)
            if (r.pos > position)
                r.pos += length;
        styledTo_ += length;
        holeEnd_ = std::max(holeEnd_ > position ? holeEnd_ + length : holeEnd_, position + length);
    }
    length_ += length;
}

void HighlighterAdapter::beforeDelete(long position, long length) {
    catchUp();
    const long end = position + length;
    if (position < styledTo_) {
        eraseResumes(position - THighlighter::Lookahead + 1, end + 1);
        for (Resume& r : resumes_)
            if (r.pos > end)
                r.pos -= length;
        styledTo_ = styledTo_ > end ? styledTo_ - length : position;
        holeEnd_ = holeEnd_ > end ? holeEnd_ - length : position;
        if (send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position)) !=
            send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(end)))
            linesChanged_ = true;
    }
    length_ -= length;
}

void HighlighterAdapter::styleTo(long position) {
    // A request made while styling (by a fold level just set) is answered by the styling going on.
    if (styling_)
        return;
    const QScopedValueRollback<bool> styling(styling_, true);
    catchUp();
    // Line breaks added since (deleted ones are seen before they go).
    const long lines = send(Sci::SCI_GETLINECOUNT);
    if (lines != lines_)
        linesChanged_ = true;
    lines_ = lines;
    const long lastLine = send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const long target = send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(lastLine + 1));
    long from = send(Sci::SCI_GETENDSTYLED);
    while (from < target) {
        if (!styleFrom(from, lastLine)) {
            if (holeEnd_ < 0 && !linesChanged_) {
                styledTo_ = std::max(styledTo_, target);
            } else if (target >= holeEnd_) {
                // Styled past the edits without meeting the styling of before: what lies beyond
                // is not known to hold.
                styledTo_ = target;
                holeEnd_ = -1;
                linesChanged_ = false;
            } else {
                eraseResumes(target, holeEnd_);
            }
            eraseResumes(styledTo_, std::numeric_limits<long>::max());
            return;
        }
        // Met the styling of before: it holds up to styledTo_.
        holeEnd_ = -1;
        linesChanged_ = false;
        from = std::min(target, styledTo_);
        send(Sci::SCI_STARTSTYLING, static_cast<unsigned long>(from));
    }
}

// Styles from the last place at or before `from` where styling may resume through line
// `lastLine`, in chunks of lines. Returns true when it met a place styled before, in the state
// it had there (Scintilla's styled text then ends at that place).
bool HighlighterAdapter::styleFrom(long from, long lastLine) {
    auto byPosition = [](const Resume& r, long p) { return r.pos < p; };
    long line = send(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(from));
    long start = send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    int state =
        line > 0
            ? static_cast<int>(send(Sci::SCI_GETLINESTATE, static_cast<unsigned long>(line - 1)))
            : 0;
    auto after = std::lower_bound(resumes_.begin(), resumes_.end(), from + 1, byPosition);
    if (after != resumes_.begin() && std::prev(after)->pos >= start) {
        start = std::prev(after)->pos;
        state = std::prev(after)->state;
    }
    // The lowest fold depth of the line so far (resuming inside a long line, the part before is
    // taken at the depths of its ends).
    int lineLowest =
        std::min(THighlighter::FoldDepth(state),
                 line > 0 ? THighlighter::FoldDepth(static_cast<int>(
                                send(Sci::SCI_GETLINESTATE, static_cast<unsigned long>(line - 1))))
                          : 0);
    // Places inside the edited text are no places to resume or to meet.
    eraseResumes(start + 1, holeEnd_);
    const bool mayMeet = !linesChanged_;
    while (line <= lastLine) {
        long chunkLast = line;
        while (chunkLast < lastLine &&
               send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(chunkLast + 1)) - start <
                   ChunkBytes)
            ++chunkLast;
        const long chunkEnd =
            send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(chunkLast + 1));
        const auto size = static_cast<size_t>(chunkEnd - start);
        // The text is read in place: a copy of a long line's rest would cost more than its styling.
        const char* text = reinterpret_cast<const char*>(send(
            Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), static_cast<long>(size)));
        if (styles_.size() < size)
            styles_.resize(size);
        char* styles = styles_.data();
        long pos = start;
        bool met = false;
        for (long l = line; l <= chunkLast && !met; ++l) {
            if (l > line)
                pos = send(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(l));
            const long lineEnd = send(Sci::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(l));
            while (true) {
                auto next = std::lower_bound(resumes_.begin(), resumes_.end(), pos + 1, byPosition);
                const bool ahead = next != resumes_.end() && next->pos < lineEnd;
                const long stopAt =
                    ahead ? std::min(next->pos, pos + ResumeSpacing) : pos + ResumeSpacing;
                int stopped = 0;
                int lowest = 0;
                state =
                    highlighter_.StylePart(text + (pos - start), static_cast<int>(lineEnd - pos),
                                           state, static_cast<int>(std::min(stopAt, lineEnd) - pos),
                                           styles + (pos - start), stopped, lowest);
                lineLowest = std::min(lineLowest, lowest);
                const long reached = pos + stopped;
                if (ahead && mayMeet && reached == next->pos && next->state == state &&
                    reached >= holeEnd_ && reached < styledTo_) {
                    pos = reached;
                    met = true;
                    break;
                }
                eraseResumes(pos + 1, reached + 1);
                pos = reached;
                if (pos >= lineEnd)
                    break;
                resumes_.insert(std::lower_bound(resumes_.begin(), resumes_.end(), pos, byPosition),
                                Resume{pos, state});
            }
            if (!met) {
                const long next = l == chunkLast ? chunkEnd
                                                 : send(Sci::SCI_POSITIONFROMLINE,
                                                        static_cast<unsigned long>(l + 1));
                std::fill(styles + (lineEnd - start), styles + (next - start), char(0));
                send(Sci::SCI_SETLINESTATE, static_cast<unsigned long>(l),
                     static_cast<long>(state));
                levels_.emplace_back(l, THighlighter::FoldLevel(lineLowest, state));
                lineLowest = THighlighter::FoldDepth(state);
            }
        }
        const long end = met ? pos : chunkEnd;
        send(Sci::SCI_STARTSTYLING, static_cast<unsigned long>(start));
        memo_.SendScintilla(Sci::SCI_SETSTYLINGEX, static_cast<unsigned long>(end - start),
                            static_cast<void*>(styles));
        // Levels go in once their lines count as styled: a changed level makes the editing
        // component look at the lines that follow, which asks for styling again.
        for (const auto& [l, level] : levels_)
            setFoldLevel(l, level);
        levels_.clear();
        if (met)
            return true;
        line = chunkLast + 1;
        start = chunkEnd;
    }
    return false;
}
