/*
 * Connects a THighlighter to the Scintilla styling of one TPlusMemo. applyStyles copies each style
 * item's colour and font flags into the editor's style table. The StyleChanged connection made in
 * the constructor either re-applies one style or, for a negative number, restyles the whole
 * editor. styleTo styles on demand: it reads whole lines in chunks into reused buffers and runs
 * the highlighter line by line, carrying state forward from each line's stored end state. It then
 * writes each chunk's styles back with a single call.
 */
#include "platform/HighlighterAdapter.h"

#include "platform/Highlighters.h"
#include "platform/PlusMemo.h"

#include <algorithm>
#include <cstring>

namespace {

// Lines are styled in chunks of about this many bytes, so that a jump to the end of a large file
// needs no buffer of its size.
constexpr long ChunkBytes = 256 * 1024;

} // namespace

// Making the memo the QObject parent deletes the adapter along with its editor.
HighlighterAdapter::HighlighterAdapter(TPlusMemo& memo, THighlighter& highlighter)
    : QObject(&memo), memo_(memo), highlighter_(highlighter) {
    connect(&highlighter_, &THighlighter::StyleChanged, this, &HighlighterAdapter::onStyleChanged);
}

void HighlighterAdapter::applyStyles() {
    // Style numbers run from 1 up to StyleCount inclusive, and style 0 is not written here.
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
    // A negative number asks for all of the text to be styled again, not just one look.
    if (styleNumber < 0) {
        memo_.restyle();
        return;
    }
    // Only the look of a style changed: the styled text stays as it is and is repainted.
    applyStyle(styleNumber);
}

void HighlighterAdapter::styleTo(long position) {
    using Sci = QsciScintillaBase;
    const long endStyled = memo_.SendScintilla(Sci::SCI_GETENDSTYLED);
    // Styling resumes at the start of the line holding the first unstyled position, so a partly
    // styled line is redone whole.
    long line = memo_.SendScintilla(Sci::SCI_LINEFROMPOSITION, endStyled);
    const long lastLine = memo_.SendScintilla(Sci::SCI_LINEFROMPOSITION, position);
    int state =
        line > 0 ? static_cast<int>(memo_.SendScintilla(Sci::SCI_GETLINESTATE, line - 1)) : 0;
    while (line <= lastLine) {
        const long chunkStart = memo_.SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
        long chunkLast = line;
        // The chunk grows while the next line starts under ChunkBytes past chunkStart, and one
        // overlong line still forms its own chunk. With 100 KB lines, lines start at 0, 100K and
        // 200K, and the fourth start at 300K stops the chunk at three lines.
        while (chunkLast < lastLine &&
               memo_.SendScintilla(Sci::SCI_POSITIONFROMLINE, chunkLast + 1) - chunkStart <
                   ChunkBytes)
            ++chunkLast;
        const long chunkEnd = memo_.SendScintilla(Sci::SCI_POSITIONFROMLINE, chunkLast + 1);
        const auto size = static_cast<size_t>(chunkEnd - chunkStart);
        // The extra byte holds the terminating NUL that SCI_GETTEXTRANGE writes.
        text_.resize(size + 1);
        // StyleLine is given each line without its end-of-line bytes, so those bytes keep the
        // style 0 set here.
        styles_.assign(size, 0);
        memo_.SendScintilla(Sci::SCI_GETTEXTRANGE, chunkStart, chunkEnd, text_.data());
        for (long l = line; l <= chunkLast; ++l) {
            const long from = memo_.SendScintilla(Sci::SCI_POSITIONFROMLINE, l) - chunkStart;
            const long to = memo_.SendScintilla(Sci::SCI_GETLINEENDPOSITION, l) - chunkStart;
            state = highlighter_.StyleLine(text_.data() + from, static_cast<int>(to - from), state,
                                           styles_.data() + from);
            // The end state is stored per line so that a later call can resume at any following
            // line.
            memo_.SendScintilla(Sci::SCI_SETLINESTATE, static_cast<unsigned long>(l),
                                static_cast<long>(state));
        }
        // One styling call per chunk covers all of its bytes, line ends included.
        memo_.SendScintilla(Sci::SCI_STARTSTYLING, static_cast<unsigned long>(chunkStart));
        memo_.SendScintilla(Sci::SCI_SETSTYLINGEX, static_cast<unsigned long>(size),
                            static_cast<void*>(styles_.data()));
        line = chunkLast + 1;
    }
}
