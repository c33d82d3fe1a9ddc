#include "platform/editor/PlusMemo.h"

#include "platform/editor/HighlighterAdapter.h"
#include "platform/editor/Highlighters.h"
#include "platform/editor/PlusMemoAccessible.h"
#include "platform/editor/PlusMemoLineBreaks.h"
#include "platform/editor/WrapScrollBar.h"
#include "platform/editor/WrappedCaretMoves.h"

#include <QAction>
#include <QColor>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using Sci = QsciScintillaBase;

// An edit fires OnChange once, after it is complete, however many pieces Scintilla reports: our own
// calls and the handling of each key and mouse event run as one batch.
class TPlusMemo::EditBatch {
public:
    explicit EditBatch(TPlusMemo& memo) : memo_(memo) { ++memo_.batch_; }
    ~EditBatch() {
        if (--memo_.batch_ == 0) {
            memo_.flushChange();
            memo_.checkSelMove();
        }
    }
    EditBatch(const EditBatch&) = delete;
    EditBatch& operator=(const EditBatch&) = delete;

private:
    TPlusMemo& memo_;
};

// Scintilla takes seconds to take in a large text while it wraps lines (a few microseconds for
// every line added); with wrapping paused the text goes in at once and is wrapped afterwards, the
// shown lines first and the rest in idle time.
class TPlusMemo::WrapPause {
public:
    explicit WrapPause(TPlusMemo& memo, bool pause = true)
        : memo_(memo), wrap_(memo.sci(SCI_GETWRAPMODE)) {
        paused_ = pause && wrap_ != SC_WRAP_NONE;
        if (paused_)
            memo_.sci(SCI_SETWRAPMODE, SC_WRAP_NONE);
    }
    ~WrapPause() {
        if (paused_)
            memo_.sci(SCI_SETWRAPMODE, static_cast<unsigned long>(wrap_));
    }
    WrapPause(const WrapPause&) = delete;
    WrapPause& operator=(const WrapPause&) = delete;

private:
    TPlusMemo& memo_;
    long wrap_;
    bool paused_ = false;
};

// An undo step cannot be measured beforehand; in a large document it may be a whole-text change.
constexpr long LargeDocument = 1024 * 1024;

namespace {

// The fold margin is the third, after the line numbers and the gutter's border.
constexpr unsigned long FoldMarginNumber = 2;
constexpr long FoldMarginWidth = 14;

} // namespace

TPlusMemo::TPlusMemo(QWidget* parent) : QsciScintilla(parent), Lines(*this) {
    PlusMemoAccessible::install(this);
    wrapBar_ = new WrapScrollBar(*this, [this](int width) { setViewportMargins(0, 0, width, 0); });
    setUtf8(true);
    sci(SCI_SETEOLMODE, SC_EOL_CRLF);
    sci(SCI_SETPASTECONVERTENDINGS, 1);
    // Keeps the UTF-16 length of every line, so positions convert without scanning the text.
    sci(SCI_ALLOCATELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF16);
    sci(SCI_SETLEXER, SCLEX_CONTAINER);
    sci(SCI_SETIDLESTYLING, SC_IDLESTYLING_NONE);
    // Only the notices sent before an edit reach us, and our own undo steps (SC_MOD_CONTAINER):
    // format changes, and deleted line breaks' kinds. QScintilla answers every notice after an
    // insertion by counting the characters from the start of the document and copying the
    // inserted text, for assistive technology; on a large file that is megabytes per keystroke.
    sci(SCI_SETMODEVENTMASK, SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE | SC_MOD_CONTAINER);
    lineBreaks_ = std::make_unique<PlusMemoLineBreaks>(*this);
    // QScintilla keeps the layout of every line it has measured; wrapping a large file in idle
    // time would then hold hundreds of bytes per line. The shown page is all worth keeping.
    sci(SCI_SETLAYOUTCACHE, SC_CACHE_PAGE);
    sci(SCI_SETSCROLLWIDTH, 1);
    sci(SCI_SETSCROLLWIDTHTRACKING, 1);
    for (unsigned long margin = 0; margin < 5; ++margin)
        sci(SCI_SETMARGINWIDTHN, margin, 0);
    sci(SCI_SETMARGINTYPEN, 0, SC_MARGIN_NUMBER);
    // The fold margin: boxes on the lines that head a fold, lines along what they fold. The
    // editing component folds on a click and unfolds a fold whose head an edit takes away, so no
    // line is ever left hidden out of reach.
    sci(SCI_SETMARGINTYPEN, FoldMarginNumber, SC_MARGIN_SYMBOL);
    sci(SCI_SETMARGINMASKN, FoldMarginNumber, static_cast<long>(SC_MASK_FOLDERS));
    sci(SCI_SETMARGINSENSITIVEN, FoldMarginNumber, 1);
    const std::pair<int, int> foldMarkers[] = {
        {SC_MARKNUM_FOLDEROPEN, SC_MARK_BOXMINUS},
        {SC_MARKNUM_FOLDER, SC_MARK_BOXPLUS},
        {SC_MARKNUM_FOLDERSUB, SC_MARK_VLINE},
        {SC_MARKNUM_FOLDERTAIL, SC_MARK_LCORNER},
        {SC_MARKNUM_FOLDEREND, SC_MARK_BOXPLUSCONNECTED},
        {SC_MARKNUM_FOLDEROPENMID, SC_MARK_BOXMINUSCONNECTED},
        {SC_MARKNUM_FOLDERMIDTAIL, SC_MARK_TCORNER},
    };
    for (const auto& [marker, symbol] : foldMarkers) {
        const auto number = static_cast<unsigned long>(marker);
        sci(SCI_MARKERDEFINE, number, symbol);
        SendScintilla(SCI_MARKERSETFORE, number, QColor(Qt::white));
        SendScintilla(SCI_MARKERSETBACK, number, QColor(0x80, 0x80, 0x80));
    }
    sci(SCI_SETAUTOMATICFOLD, SC_AUTOMATICFOLD_CLICK | SC_AUTOMATICFOLD_CHANGE);
    sci(SCI_SETFOLDFLAGS, SC_FOLDFLAG_LINEAFTER_CONTRACTED);
    sci(SCI_SETTABWIDTH, static_cast<unsigned long>(tabStops_));
    sci(SCI_SETWRAPMODE, SC_WRAP_NONE);

    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char* text, int length, int, int, int, int,
                   int token, int) {
                if (type & SC_MOD_CONTAINER)
                    onUndoStep(type, token);
                else
                    onModified(position, type, text, length);
            });
    connect(this, &QsciScintillaBase::SCN_STYLENEEDED, this, &TPlusMemo::onStyleNeeded);
    // An edit in lines folded away shows them. Only those: the component's own way makes sure of
    // every edited line, which wraps every line below it that is not wrapped yet.
    connect(this, &QsciScintillaBase::SCN_NEEDSHOWN, this,
            [this](int position, int length) { reveal(position, position + length); });
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) { checkSelMove(); });

    QWidget::setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    applyFont();
}

TPlusMemo::~TPlusMemo() = default;

long TPlusMemo::sci(unsigned int message, unsigned long wParam, long lParam) const {
    return SendScintilla(message, wParam, lParam);
}

// ---- positions ----

long TPlusMemo::bytePos(int pos) const {
    if (pos <= 0)
        return 0;
    // Scintilla asserts on positions past the end, so they are kept inside the text.
    const long lineCount = sci(SCI_GETLINECOUNT);
    const long total = sci(SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(lineCount),
                           SC_LINECHARACTERINDEX_UTF16);
    if (pos >= total)
        return sci(SCI_GETLENGTH);
    const long line = sci(SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(pos),
                          SC_LINECHARACTERINDEX_UTF16);
    const long lineIndex = sci(SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line),
                               SC_LINECHARACTERINDEX_UTF16);
    const long lineStart = sci(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long nextIndex = sci(SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line + 1),
                               SC_LINECHARACTERINDEX_UTF16);
    const long nextStart = sci(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1));
    const long offset = std::min(static_cast<long>(pos), nextIndex) - lineIndex;
    if (nextStart - lineStart == nextIndex - lineIndex) // an ASCII line: one byte per unit
        return lineStart + offset;
    return sci(SCI_POSITIONRELATIVECODEUNITS, static_cast<unsigned long>(lineStart), offset);
}

int TPlusMemo::charPos(long bytePos) const {
    const long length = sci(SCI_GETLENGTH);
    bytePos = std::clamp(bytePos, 0L, length);
    const long line = sci(SCI_LINEFROMPOSITION, static_cast<unsigned long>(bytePos));
    const long lineStart = sci(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long lineIndex = sci(SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line),
                               SC_LINECHARACTERINDEX_UTF16);
    const long nextIndex = sci(SCI_INDEXPOSITIONFROMLINE, static_cast<unsigned long>(line + 1),
                               SC_LINECHARACTERINDEX_UTF16);
    const long nextStart = sci(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1));
    if (nextStart - lineStart == nextIndex - lineIndex)
        return static_cast<int>(lineIndex + bytePos - lineStart);
    return static_cast<int>(
        lineIndex + sci(SCI_COUNTCODEUNITS, static_cast<unsigned long>(lineStart), bytePos));
}

QByteArray TPlusMemo::bytes(long from, long to) const {
    QByteArray result(static_cast<qsizetype>(to - from), Qt::Uninitialized);
    if (to > from) {
        // The range call writes a terminating NUL past the end, which QByteArray always has room
        // for.
        SendScintilla(SCI_GETTEXTRANGE, from, to, result.data());
    }
    return result;
}

QString TPlusMemo::text(long from, long to) const {
    return QString::fromUtf8(bytes(from, to));
}

void TPlusMemo::replaceBytes(long from, long to, const QByteArray& utf8) {
    sci(SCI_SETTARGETRANGE, static_cast<unsigned long>(from), to);
    SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(utf8.size()), utf8.constData());
}

// ---- selection ----

int TPlusMemo::SelStart() const {
    return charPos(sci(SCI_GETSELECTIONSTART));
}

void TPlusMemo::SetSelStart(int pos) {
    sci(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(bytePos(pos)));
    checkSelMove();
}

int TPlusMemo::SelLength() const {
    const long start = sci(SCI_GETSELECTIONSTART);
    const long end = sci(SCI_GETSELECTIONEND);
    return start == end ? 0 : charPos(end) - charPos(start);
}

void TPlusMemo::SetSelLength(int length) {
    const int start = SelStart();
    const long anchor = bytePos(start);
    sci(SCI_SETSEL, static_cast<unsigned long>(anchor), bytePos(start + std::max(length, 0)));
    checkSelMove();
}

QString TPlusMemo::SelText() const {
    return text(sci(SCI_GETSELECTIONSTART), sci(SCI_GETSELECTIONEND));
}

void TPlusMemo::SetSelText(const QString& text) {
    EditBatch batch(*this);
    const long start = sci(SCI_GETSELECTIONSTART);
    const QByteArray utf8 = text.toUtf8();
    sci(SCI_BEGINUNDOACTION);
    replaceBytes(start, sci(SCI_GETSELECTIONEND), utf8);
    sci(SCI_ENDUNDOACTION);
    sci(SCI_GOTOPOS, static_cast<unsigned long>(start + utf8.size()));
    // Writing the selection counts as an edit even when it leaves the text as it was.
    modified_ = true;
    changed_ = true;
}

int TPlusMemo::SelLine() const {
    return static_cast<int>(sci(SCI_LINEFROMPOSITION, sci(SCI_GETCURRENTPOS)));
}

int TPlusMemo::GetTextLen() const {
    return charPos(sci(SCI_GETLENGTH));
}

QString TPlusMemo::CurrentWord() const {
    auto isSeparator = [this](QChar c) { return separators_.contains(c); };
    const long caret = sci(SCI_GETCURRENTPOS);
    const long caretLine = sci(SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const long lineCount = sci(SCI_GETLINECOUNT);
    auto lineStart = [this](long line) {
        return sci(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    };
    // The run may cross line breaks when they are no separators, so it is gathered line by line.
    QString left = text(lineStart(caretLine), caret);
    QString word;
    for (long line = caretLine;;) {
        qsizetype i = left.size();
        while (i > 0 && !isSeparator(left[i - 1]))
            --i;
        word.prepend(left.mid(i));
        if (i > 0 || line == 0)
            break;
        --line;
        left = text(lineStart(line), lineStart(line + 1));
    }
    QString right = text(caret, lineStart(caretLine + 1));
    for (long line = caretLine;;) {
        qsizetype i = 0;
        while (i < right.size() && !isSeparator(right[i]))
            ++i;
        word.append(right.left(i));
        if (i < right.size() || ++line >= lineCount)
            break;
        right = text(lineStart(line), lineStart(line + 1));
    }
    return word;
}

void TPlusMemo::SetModified(bool modified) {
    modified_ = modified;
}

// ---- edits ----

void TPlusMemo::Clear() {
    EditBatch batch(*this);
    sci(SCI_CLEARALL);
}

void TPlusMemo::Undo() {
    EditBatch batch(*this);
    WrapPause pause(*this, sci(SCI_GETLENGTH) >= LargeDocument);
    sci(SCI_UNDO);
}

void TPlusMemo::Redo() {
    EditBatch batch(*this);
    WrapPause pause(*this, sci(SCI_GETLENGTH) >= LargeDocument);
    sci(SCI_REDO);
}

bool TPlusMemo::CanUndo() const {
    return sci(SCI_CANUNDO) != 0;
}
bool TPlusMemo::CanRedo() const {
    return sci(SCI_CANREDO) != 0;
}

void TPlusMemo::CutToClipboard() {
    EditBatch batch(*this);
    sci(SCI_CUT);
}

void TPlusMemo::CopyToClipboard() {
    sci(SCI_COPY);
}

void TPlusMemo::PasteFromClipboard() {
    EditBatch batch(*this);
    sci(SCI_PASTE);
}

void TPlusMemo::SelectAll() {
    sci(SCI_SELECTALL);
    checkSelMove();
}

bool TPlusMemo::FindTxt(const QString& text, bool forward, bool matchCase, bool wholeWord) {
    if (text.isEmpty())
        return false;
    const QByteArray utf8 = text.toUtf8();
    sci(SCI_SETSEARCHFLAGS,
        (matchCase ? SCFIND_MATCHCASE : 0) | (wholeWord ? SCFIND_WHOLEWORD : 0));
    // A backward search runs from the selection's start towards the beginning of the text.
    if (forward)
        sci(SCI_SETTARGETRANGE, static_cast<unsigned long>(sci(SCI_GETSELECTIONEND)),
            sci(SCI_GETLENGTH));
    else
        sci(SCI_SETTARGETRANGE, static_cast<unsigned long>(sci(SCI_GETSELECTIONSTART)), 0);
    if (SendScintilla(SCI_SEARCHINTARGET, static_cast<uintptr_t>(utf8.size()), utf8.constData()) <
        0)
        return false;
    const long start = sci(SCI_GETTARGETSTART);
    const long end = sci(SCI_GETTARGETEND);
    reveal(start, end);
    sci(SCI_SETSEL, static_cast<unsigned long>(start), end);
    sci(SCI_SCROLLRANGE, static_cast<unsigned long>(start), end);
    checkSelMove();
    return true;
}

void TPlusMemo::ScrollInView() {
    const long caret = sci(SCI_GETCURRENTPOS);
    reveal(caret, caret);
    sci(SCI_SCROLLCARET);
}

// ---- folding ----

// Shows the lines of [from, to] that are folded away, unfolding what hides them.
void TPlusMemo::reveal(long from, long to) {
    if (sci(SCI_GETALLLINESVISIBLE))
        return;
    const long first = sci(SCI_LINEFROMPOSITION, static_cast<unsigned long>(from));
    const long last = sci(SCI_LINEFROMPOSITION, static_cast<unsigned long>(to));
    for (long line = first; line <= last; ++line)
        if (!sci(SCI_GETLINEVISIBLE, static_cast<unsigned long>(line)))
            sci(SCI_ENSUREVISIBLE, static_cast<unsigned long>(line));
}

void TPlusMemo::SetFoldMargin(bool on) {
    foldMargin_ = on;
    sci(SCI_SETMARGINWIDTHN, FoldMarginNumber, on ? FoldMarginWidth : 0);
    if (!on)
        UnfoldAll();
}

// Levels come with the styles: a line styled has its level, and so have the lines before it.
void TPlusMemo::styleThrough(long line) {
    sci(SCI_COLOURISE, static_cast<unsigned long>(sci(SCI_GETENDSTYLED)),
        sci(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1)));
}

void TPlusMemo::ToggleFold() {
    const long line = sci(SCI_LINEFROMPOSITION, static_cast<unsigned long>(sci(SCI_GETCURRENTPOS)));
    styleThrough(line + 1);
    long head = line;
    if (!(sci(SCI_GETFOLDLEVEL, static_cast<unsigned long>(line)) & SC_FOLDLEVELHEADERFLAG) ||
        sci(SCI_GETLASTCHILD, static_cast<unsigned long>(line), -1) == line)
        head = sci(SCI_GETFOLDPARENT, static_cast<unsigned long>(line));
    if (head < 0)
        return;
    sci(SCI_TOGGLEFOLD, static_cast<unsigned long>(head));
    if (!sci(SCI_GETLINEVISIBLE, static_cast<unsigned long>(line))) {
        sci(SCI_GOTOLINE, static_cast<unsigned long>(head));
        checkSelMove();
    }
}

void TPlusMemo::FoldAll() {
    const long lines = sci(SCI_GETLINECOUNT);
    styleThrough(lines);
    // With every fold folded, the lines shown are those outside all folds: the outermost level.
    long hiddenFrom = -1;
    for (long line = 0; line <= lines; ++line) {
        const long level = line < lines ? sci(SCI_GETFOLDLEVEL, static_cast<unsigned long>(line))
                                        : long{SC_FOLDLEVELBASE};
        if (level & SC_FOLDLEVELHEADERFLAG)
            sci(SCI_SETFOLDEXPANDED, static_cast<unsigned long>(line), 0);
        const bool inside = (level & SC_FOLDLEVELNUMBERMASK) > SC_FOLDLEVELBASE;
        if (inside && hiddenFrom < 0) {
            hiddenFrom = line;
        } else if (!inside && hiddenFrom >= 0) {
            sci(SCI_HIDELINES, static_cast<unsigned long>(hiddenFrom), line - 1);
            hiddenFrom = -1;
        }
    }
    const long caretLine =
        sci(SCI_LINEFROMPOSITION, static_cast<unsigned long>(sci(SCI_GETCURRENTPOS)));
    if (!sci(SCI_GETLINEVISIBLE, static_cast<unsigned long>(caretLine))) {
        long head = caretLine;
        while (head > 0 && !sci(SCI_GETLINEVISIBLE, static_cast<unsigned long>(head)))
            --head;
        sci(SCI_GOTOLINE, static_cast<unsigned long>(head));
    }
    sci(SCI_SCROLLCARET);
    checkSelMove();
    wrapBar_->refresh();
}

void TPlusMemo::UnfoldAll() {
    const long lines = sci(SCI_GETLINECOUNT);
    for (long line = sci(SCI_CONTRACTEDFOLDNEXT, 0); line >= 0;
         line = sci(SCI_CONTRACTEDFOLDNEXT, static_cast<unsigned long>(line + 1)))
        sci(SCI_SETFOLDEXPANDED, static_cast<unsigned long>(line), 1);
    if (!sci(SCI_GETALLLINESVISIBLE))
        sci(SCI_SHOWLINES, 0, lines - 1);
    wrapBar_->refresh();
}

bool TPlusMemo::HasFolds() const {
    return !sci(SCI_GETALLLINESVISIBLE) || sci(SCI_CONTRACTEDFOLDNEXT, 0) >= 0;
}

// Without a highlighter no line heads a fold: levels of an earlier one go, with what they hid.
void TPlusMemo::clearFoldLevels() {
    UnfoldAll();
    const long lines = sci(SCI_GETLINECOUNT);
    for (long line = 0; line < lines; ++line)
        if (sci(SCI_GETFOLDLEVEL, static_cast<unsigned long>(line)) != SC_FOLDLEVELBASE)
            sci(SCI_SETFOLDLEVEL, static_cast<unsigned long>(line), SC_FOLDLEVELBASE);
}

// ---- display ----

void TPlusMemo::SetWordWrap(bool on) {
    wordWrap_ = on;
    // Straight to Scintilla: QScintilla's own setter would also make it cache every line's layout.
    sci(SCI_SETWRAPMODE, on ? SC_WRAP_WORD : SC_WRAP_NONE);
    wrapBar_->setActive(on);
}

void TPlusMemo::SetTabStops(int columns) {
    tabStops_ = std::max(columns, 1);
    sci(SCI_SETTABWIDTH, static_cast<unsigned long>(tabStops_));
}

void TPlusMemo::SetOptions(int options) {
    options_ = options;
    setAutoIndent((options & pmoAutoIndent) != 0);
    // Without a menu of its own the right click goes on to the parent's context menu.
    setContextMenuPolicy((options & pmoNoDefaultPopup) ? Qt::NoContextMenu
                                                       : Qt::DefaultContextMenu);
}

void TPlusMemo::contextMenuEvent(QContextMenuEvent* event) {
    if (options_ & pmoNoDefaultPopup) {
        event->ignore();
        return;
    }
    QsciScintilla::contextMenuEvent(event);
}

void TPlusMemo::SetScrollBars(TScrollStyle style) {
    const bool horizontal = style == TScrollStyle::ssHorizontal || style == TScrollStyle::ssBoth;
    const bool vertical = style == TScrollStyle::ssVertical || style == TScrollStyle::ssBoth;
    sci(SCI_SETHSCROLLBAR, horizontal);
    wrapBar_->setWanted(vertical); // shows the editor's own bar when wrap is off
}

void TPlusMemo::SetLineHeight(int pixels) {
    lineHeight_ = std::max(pixels, 0);
    applyLineHeight();
}

void TPlusMemo::applyLineHeight() {
    // The extra room goes above and below the text; a line is never made lower than its font.
    sci(SCI_SETEXTRAASCENT, 0);
    sci(SCI_SETEXTRADESCENT, 0);
    const int extra = lineHeight_ - static_cast<int>(sci(SCI_TEXTHEIGHT, 0));
    if (extra > 0) {
        sci(SCI_SETEXTRAASCENT, static_cast<unsigned long>(extra - extra / 2));
        sci(SCI_SETEXTRADESCENT, static_cast<unsigned long>(extra / 2));
    }
}

void TPlusMemo::SetLeftMargin(int pixels) {
    sci(SCI_SETMARGINLEFT, 0, std::max(pixels, 0));
}

void TPlusMemo::SetBorderStyle(bool single) {
    setFrameStyle(single ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
}

void TPlusMemo::changeEvent(QEvent* event) {
    QsciScintilla::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        applyFont();
}

void TPlusMemo::applyFont() {
    const QFont f = font();
    const QByteArray family = f.family().toUtf8();
    const double points = f.pointSizeF() > 0 ? f.pointSizeF() : 10.0;
    // Every text style takes the font; the margin styles (line numbers) belong to the gutter.
    auto setStyleFont = [&](unsigned long style) {
        SendScintilla(SCI_STYLESETFONT, style, family.constData());
        sci(SCI_STYLESETSIZEFRACTIONAL, style,
            std::lround(points * double(SC_FONT_SIZE_MULTIPLIER)));
        sci(SCI_STYLESETBOLD, style, f.bold());
        sci(SCI_STYLESETITALIC, style, f.italic());
        sci(SCI_STYLESETUNDERLINE, style, f.underline());
    };
    setStyleFont(STYLE_DEFAULT);
    for (unsigned long style = 0; style < STYLE_DEFAULT; ++style)
        setStyleFont(style);
    setStyleFont(STYLE_CONTROLCHAR);
    if (adapter_)
        adapter_->applyStyles();
    applyLineHeight();
}

// ---- highlighting ----

void TPlusMemo::SetHighlighter(THighlighter* highlighter) {
    if (highlighter == highlighter_ && (adapter_ != nullptr) == (highlighter != nullptr)) {
        restyle(); // attaching again colours the text anew
        return;
    }
    if (highlighter_)
        disconnect(highlighter_, &QObject::destroyed, this, nullptr);
    delete adapter_;
    adapter_ = nullptr;
    if (highlighter_ && !highlighter)
        clearFoldLevels();
    highlighter_ = highlighter;
    applyFont(); // drops the old highlighter's colours
    if (highlighter_) {
        adapter_ = new HighlighterAdapter(*this, *highlighter_);
        adapter_->applyStyles();
        connect(highlighter_, &QObject::destroyed, this, [this] {
            delete adapter_;
            adapter_ = nullptr;
            highlighter_ = nullptr;
            clearFoldLevels();
            restyle();
        });
    }
    restyle();
}

void TPlusMemo::restyle() {
    sci(SCI_STARTSTYLING, 0);
    if (adapter_)
        adapter_->forget();
    viewport()->update();
}

void TPlusMemo::onStyleNeeded(int position) {
    if (adapter_) {
        adapter_->styleTo(position);
        return;
    }
    // Plain text: style 0 up to where Scintilla asked, so it stops asking.
    const long endStyled = sci(SCI_GETENDSTYLED);
    const long line = sci(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const long end =
        std::max(sci(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1)), endStyled);
    sci(SCI_STARTSTYLING, static_cast<unsigned long>(endStyled));
    sci(SCI_SETSTYLING, static_cast<unsigned long>(end - endStyled), 0);
}

// ---- notifications ----

void TPlusMemo::onModified(int position, int modificationType, const char* text, int length) {
    if (loading_ || !(modificationType & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE)))
        return;
    if (modificationType & SC_MOD_BEFOREINSERT) {
        lineBreaks_->beforeInsert(position, length);
        PlusMemoAccessible::textInserted(this, position, text, length);
        wrapBar_->beforeInsert(position, text, length);
        if (adapter_)
            adapter_->beforeInsert(position, length);
    } else {
        lineBreaks_->beforeDelete(position, length, modificationType);
        PlusMemoAccessible::textRemoved(this, position, length);
        wrapBar_->beforeDelete(position, length);
        if (adapter_)
            adapter_->beforeDelete(position, length);
    }
    modified_ = true;
    changed_ = true;
    // An edit outside any batch (a slot of the base class, say) is reported once control returns
    // to the event loop, when the edit is complete.
    if (batch_ == 0 && !flushQueued_) {
        flushQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                flushQueued_ = false;
                if (batch_ == 0)
                    flushChange();
            },
            Qt::QueuedConnection);
    }
}

void TPlusMemo::EditWithFileFormat(const TextFormat& format, const std::function<void()>& edit) {
    EditBatch batch(*this);
    sci(SCI_BEGINUNDOACTION);
    formatChanges_.emplace_back(format_, format);
    // Negative tokens are format changes; the line breaks' steps count up from 1.
    const long token = -static_cast<long>(formatChanges_.size());
    sci(SCI_ADDUNDOACTION, static_cast<unsigned long>(token), 0);
    format_ = format;
    modified_ = true;
    changed_ = true;
    edit();
    sci(SCI_ENDUNDOACTION);
}

void TPlusMemo::onUndoStep(int modificationType, int token) {
    if (token > 0) {
        lineBreaks_->undoStep(token, modificationType);
        return;
    }
    const auto index = static_cast<size_t>(-static_cast<long>(token)) - 1;
    if (token == 0 || index >= formatChanges_.size())
        return;
    const auto& [before, after] = formatChanges_[index];
    format_ = (modificationType & SC_PERFORMED_UNDO) ? before : after;
}

void TPlusMemo::flushChange() {
    lineBreaks_->settle();
    if (std::exchange(changed_, false))
        emit OnChange();
}

void TPlusMemo::checkSelMove() {
    if (batch_ > 0)
        return; // the batch looks again at its end
    const long anchor = sci(SCI_GETANCHOR);
    const long caret = sci(SCI_GETCURRENTPOS);
    if (anchor == selAnchor_ && caret == selCaret_)
        return;
    selAnchor_ = anchor;
    selCaret_ = caret;
    PlusMemoAccessible::caretMoved(this, caret);
    emit OnSelMove();
}

namespace {

// The editing component lays out the caret's line for the new caret place before the typed text
// is styled, and again once it is: on a line of megabytes each layout measures every character
// of it. Typed into such a line, the text is styled first, so the line is laid out once. What
// the component does besides (undo steps, the character added notice) stays the same.
bool typeIntoLongLine(QsciScintilla& editor, const QKeyEvent& event) {
    constexpr long LongLine = 64 * 1024;
    const QString typed = event.text();
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    auto sci = [&editor](unsigned int message, unsigned long wParam = 0, long lParam = 0) {
        return editor.SendScintilla(message, wParam, lParam);
    };
    // While a word list is shown the component filters it with each typed character.
    if (typed.isEmpty() || !typed[0].isPrint() || modifiers != Qt::NoModifier ||
        editor.isListActive() || editor.isReadOnly() || editor.overwriteMode() ||
        sci(Sci::SCI_GETSELECTIONS) != 1 || !sci(Sci::SCI_GETSELECTIONEMPTY))
        return false;
    const long caret = sci(Sci::SCI_GETCURRENTPOS);
    const auto line = static_cast<unsigned long>(
        sci(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret)));
    if (sci(Sci::SCI_GETLINEENDPOSITION, line) - sci(Sci::SCI_POSITIONFROMLINE, line) < LongLine)
        return false;
    const QByteArray utf8 = typed.toUtf8();
    editor.SendScintilla(Sci::SCI_ADDTEXT, static_cast<unsigned long>(utf8.size()),
                         utf8.constData());
    sci(Sci::SCI_COLOURISE, static_cast<unsigned long>(caret),
        sci(Sci::SCI_GETLINEENDPOSITION, line));
    sci(Sci::SCI_SCROLLCARET);
    sci(Sci::SCI_CHOOSECARETX);
    emit editor.SCN_CHARADDED(int(typed.toUcs4().value(0)));
    return true;
}

} // namespace

void TPlusMemo::ShowWordList(const QStringList& words, int typedLength) {
    if (words.isEmpty())
        return;
    constexpr char separator = '\n';
    sci(SCI_AUTOCSETSEPARATOR, separator);
    sci(SCI_AUTOCSETIGNORECASE, 1);
    sci(SCI_AUTOCSETCASEINSENSITIVEBEHAVIOUR, SC_CASEINSENSITIVEBEHAVIOUR_IGNORECASE);
    sci(SCI_AUTOCSETORDER, SC_ORDER_CUSTOM);
    sci(SCI_AUTOCSETAUTOHIDE, 1);
    sci(SCI_AUTOCSETCANCELATSTART, 1);
    sci(SCI_AUTOCSETCHOOSESINGLE, 0);
    sci(SCI_AUTOCSETDROPRESTOFWORD, 0);
    sci(SCI_AUTOCSETMAXHEIGHT, 10);
    const QByteArray list = words.join(QChar::fromLatin1(separator)).toUtf8();
    SendScintilla(SCI_AUTOCSHOW, static_cast<unsigned long>(std::max(0, typedLength)),
                  list.constData());
}

bool TPlusMemo::WordListShown() const {
    return sci(SCI_AUTOCACTIVE) != 0;
}

bool TPlusMemo::WindowOwnsKey(const QKeyEvent* event) const {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool functionKey = key >= Qt::Key_F1 && key <= Qt::Key_F35;
    // Typing (plain or shifted keys) never belongs to a command: the common case stays cheap.
    if (!functionKey && (modifiers & ~Qt::ShiftModifier) == Qt::NoModifier)
        return false;
    const QKeySequence pressed(QKeyCombination(modifiers, Qt::Key(key)));
    for (const QAction* action : window()->actions()) {
        if (action->shortcutContext() == Qt::WidgetShortcut)
            continue;
        for (const QKeySequence& shortcut : action->shortcuts())
            if (shortcut == pressed)
                return true;
    }
    return false;
}

// Scintilla accepts the override of every key it has a binding for, which would keep the
// window's shortcuts from ever firing while the editor has the focus.
bool TPlusMemo::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        WindowOwnsKey(static_cast<QKeyEvent*>(event))) {
        // The command runs; a word list shown would otherwise wait over what it does.
        if (WordListShown())
            sci(SCI_AUTOCCANCEL);
        event->ignore();
        return true;
    }
    return QsciScintilla::event(event);
}

// Scintilla reports a moved selection only when it paints; ending each key and mouse event with a
// batch tells the user's edits and moves at once.
void TPlusMemo::keyPressEvent(QKeyEvent* event) {
    if (WindowOwnsKey(event)) {
        if (WordListShown())
            sci(SCI_AUTOCCANCEL);
        event->ignore();
        return;
    }
    // The menu key and Shift+F10 open the context menu at the caret, as a right click does there.
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        const long caret = sci(SCI_GETCURRENTPOS);
        const QPoint atCaret(int(sci(SCI_POINTXFROMPOSITION, 0UL, caret)),
                             int(sci(SCI_POINTYFROMPOSITION, 0UL, caret)) +
                                 int(sci(SCI_TEXTHEIGHT, 0UL)));
        const QPoint local = viewport()->mapTo(this, atCaret);
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, local, mapToGlobal(local));
        QCoreApplication::sendEvent(this, &menu);
        return;
    }
    // Undo and redo keys take the same road as the commands, which keeps large steps fast.
    if (event->matches(QKeySequence::Undo)) {
        Undo();
        return;
    }
    if (event->matches(QKeySequence::Redo)) {
        Redo();
        return;
    }
    EditBatch batch(*this);
    // A shown word list takes the caret keys itself.
    if (wrapBar_->isActive() && !WordListShown() && moveCaretInWrappedText(*this, *event, sticky_))
        return;
    if (typeIntoLongLine(*this, *event)) {
        event->accept();
        return;
    }
    QsciScintilla::keyPressEvent(event);
}

void TPlusMemo::inputMethodEvent(QInputMethodEvent* event) {
    EditBatch batch(*this);
    QsciScintilla::inputMethodEvent(event);
}

namespace {

// Files dragged from the desktop are for the window to open, not text to insert.
bool carriesFiles(const QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    return !urls.isEmpty() &&
           std::all_of(urls.begin(), urls.end(), [](const QUrl& url) { return url.isLocalFile(); });
}

} // namespace

void TPlusMemo::dragEnterEvent(QDragEnterEvent* event) {
    if (carriesFiles(event))
        event->ignore();
    else
        QsciScintilla::dragEnterEvent(event);
}

void TPlusMemo::dragMoveEvent(QDragMoveEvent* event) {
    if (carriesFiles(event))
        event->ignore();
    else
        QsciScintilla::dragMoveEvent(event);
}

void TPlusMemo::dropEvent(QDropEvent* event) {
    if (carriesFiles(event)) {
        event->ignore();
        return;
    }
    EditBatch batch(*this);
    QsciScintilla::dropEvent(event);
}

void TPlusMemo::mousePressEvent(QMouseEvent* event) {
    EditBatch batch(*this);
    QsciScintilla::mousePressEvent(event);
}

void TPlusMemo::mouseMoveEvent(QMouseEvent* event) {
    EditBatch batch(*this);
    QsciScintilla::mouseMoveEvent(event);
}

void TPlusMemo::mouseReleaseEvent(QMouseEvent* event) {
    {
        EditBatch batch(*this);
        QsciScintilla::mouseReleaseEvent(event);
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (std::exchange(skipRelease_, false))
        return;
    emit OnClick();
}

void TPlusMemo::mouseDoubleClickEvent(QMouseEvent* event) {
    {
        EditBatch batch(*this);
        QsciScintilla::mouseDoubleClickEvent(event);
    }
    if (event->button() != Qt::LeftButton)
        return;
    skipRelease_ = true;
    emit OnDblClick();
}

// Input methods ask for the text around the caret after every key and caret move. Scintilla answers
// with the whole paragraph, which in markup without blank lines is the whole document; the caret's
// line is all an input method needs.
QVariant TPlusMemo::inputMethodQuery(Qt::InputMethodQuery query) const {
    const long caret = sci(SCI_GETCURRENTPOS);
    const long line = sci(SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const long lineStart = sci(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
    const long lineEnd = sci(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line));
    auto offset = [&](long pos) {
        return static_cast<int>(
            sci(SCI_COUNTCODEUNITS, static_cast<unsigned long>(lineStart), pos));
    };
    switch (query) {
    case Qt::ImSurroundingText:
        return text(lineStart, lineEnd);
    case Qt::ImCursorPosition:
        return offset(caret);
    case Qt::ImAnchorPosition:
        return offset(std::clamp(sci(SCI_GETANCHOR), lineStart, lineEnd));
    case Qt::ImCurrentSelection:
        return text(std::clamp(sci(SCI_GETSELECTIONSTART), lineStart, lineEnd),
                    std::clamp(sci(SCI_GETSELECTIONEND), lineStart, lineEnd));
    case Qt::ImTextBeforeCursor:
        return text(lineStart, caret);
    case Qt::ImTextAfterCursor:
        return text(caret, lineEnd);
    case Qt::ImAbsolutePosition:
        return charPos(caret);
    default:
        return QsciScintilla::inputMethodQuery(query);
    }
}

// ---- bytes and indicators ----

long TPlusMemo::byteLength() const {
    return sci(SCI_GETLENGTH);
}

long TPlusMemo::caretByte() const {
    return sci(SCI_GETCURRENTPOS);
}

std::string_view TPlusMemo::bytesAt(long from, long length) const {
    if (length <= 0)
        return {};
    const auto* bytes = reinterpret_cast<const char*>(
        sci(SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), length));
    return bytes ? std::string_view(bytes, std::size_t(length)) : std::string_view();
}

std::vector<std::pair<long, long>> TPlusMemo::indicatorRanges(int indicator) const {
    const auto number = static_cast<unsigned long>(indicator);
    const long length = sci(SCI_GETLENGTH);
    std::vector<std::pair<long, long>> ranges;
    for (long at = 0; at < length;) {
        const long end = sci(SCI_INDICATOREND, number, at);
        if (sci(SCI_INDICATORVALUEAT, number, at) != 0)
            ranges.emplace_back(at, end);
        if (end <= at)
            break;
        at = end;
    }
    return ranges;
}

void TPlusMemo::setIndicatorRanges(int indicator, std::vector<std::pair<long, long>> ranges) {
    std::sort(ranges.begin(), ranges.end());
    std::vector<std::pair<long, long>> joined;
    for (const auto& range : ranges) {
        if (range.second <= range.first)
            continue;
        if (!joined.empty() && range.first <= joined.back().second)
            joined.back().second = std::max(joined.back().second, range.second);
        else
            joined.push_back(range);
    }
    const std::vector<std::pair<long, long>> shown = indicatorRanges(indicator);
    if (shown == joined)
        return; // a caret move inside a marked tag repaints nothing
    sci(SCI_SETINDICATORCURRENT, static_cast<unsigned long>(indicator));
    for (const auto& [start, end] : shown)
        sci(SCI_INDICATORCLEARRANGE, static_cast<unsigned long>(start), end - start);
    for (const auto& [start, end] : joined)
        sci(SCI_INDICATORFILLRANGE, static_cast<unsigned long>(start), end - start);
}

// ---- loading ----

void TPlusMemo::loadUtf8(const QByteArray& utf8Crlf) {
    EditBatch batch(*this);
    loading_ = true;
    // The loaded text is no edit: it goes in without an undo record (which would copy it) and
    // leaves the history empty.
    sci(SCI_SETUNDOCOLLECTION, 0);
    WrapPause pause(*this);
    sci(SCI_CLEARALL);
    // Room for the text and for typing after it: without it the buffers are made just large
    // enough, and an early keystroke grows them (copying the whole page twice, 0.2 s at 50 MB).
    const qsizetype room = utf8Crlf.size() + std::min<qsizetype>(utf8Crlf.size() / 16, 1 << 20);
    sci(SCI_ALLOCATE, static_cast<uintptr_t>(room) + 4096);
    SendScintilla(SCI_APPENDTEXT, static_cast<uintptr_t>(utf8Crlf.size()), utf8Crlf.constData());
    sci(SCI_SETUNDOCOLLECTION, 1);
    sci(SCI_EMPTYUNDOBUFFER);
    sci(SCI_SETSAVEPOINT);
    sci(SCI_GOTOPOS, 0);
    loading_ = false;
    if (adapter_)
        adapter_->forget();
    wrapBar_->textReplaced();
    modified_ = false;
    changed_ = true; // a load is a change of content, though no edit
}

// ---- lines ----

namespace {

// Where two texts (CR LF breaks) differ, as whole lines: the bytes from `from` (a line start in
// both) to `oldTo` of the old text became those up to `newTo` of the new one, and the breaks in
// each part.
struct ChangedLines {
    long from = 0;
    long oldTo = 0;
    long newTo = 0;
    long oldBreaks = 0;
    long newBreaks = 0;
};

long lineStartBefore(QByteArrayView text, long pos) {
    while (pos > 0 && text[pos - 1] != '\n')
        --pos;
    return pos;
}

ChangedLines changedLines(QByteArrayView old, QByteArrayView now) {
    const long shorter = static_cast<long>(std::min(old.size(), now.size()));
    long head = static_cast<long>(
        std::mismatch(old.begin(), old.begin() + shorter, now.begin()).first - old.begin());
    head = lineStartBefore(old, head);
    long tail = 0; // bytes the two share at their ends, after the head
    while (tail < shorter - head && old[old.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    // The shared end starts at a line start too: the first after the change.
    ChangedLines changed{head, static_cast<long>(old.size()) - tail,
                         static_cast<long>(now.size()) - tail, 0, 0};
    while (changed.oldTo > head && old[changed.oldTo - 1] != '\n' && changed.oldTo < old.size()) {
        ++changed.oldTo;
        ++changed.newTo;
    }
    changed.oldBreaks = std::count(old.begin() + head, old.begin() + changed.oldTo, '\n');
    changed.newBreaks = std::count(now.begin() + head, now.begin() + changed.newTo, '\n');
    return changed;
}

} // namespace

IoResult TPlusLines::LoadFromFile(const QString& path) {
    LoadedText loaded;
    if (IoResult read = loadTextFile(path, loaded, memo_.format_.codePage); !read)
        return read;
    memo_.format_ = loaded.format;
    memo_.loadUtf8(loaded.utf8Crlf);
    memo_.lineBreaks_->load(loaded.otherBreaks);
    return {};
}

void TPlusLines::Load(const LoadedText& text) {
    memo_.format_ = text.format;
    memo_.loadUtf8(text.utf8Crlf);
}

IoResult TPlusLines::SaveToFile(const QString& path) const {
    // The buffer is handed over in place; nothing edits it while the file is written.
    const auto* data =
        static_cast<const char*>(memo_.SendScintillaPtrResult(Sci::SCI_GETCHARACTERPOINTER));
    const QByteArray content = QByteArray::fromRawData(data, memo_.sci(Sci::SCI_GETLENGTH));
    return saveTextFile(path, content, memo_.format_, memo_.lineBreaks_->others());
}

QString TPlusLines::Text() const {
    const auto* data =
        static_cast<const char*>(memo_.SendScintillaPtrResult(Sci::SCI_GETCHARACTERPOINTER));
    return QString::fromUtf8(data, memo_.sci(Sci::SCI_GETLENGTH));
}

void TPlusLines::SetText(const QString& text) {
    TPlusMemo::EditBatch batch(memo_);
    TPlusMemo::WrapPause pause(memo_);
    const QByteArray utf8 = text.toUtf8();
    // Only the lines that differ are replaced, so the others keep their breaks; when as many
    // lines replace them (a rewrite that keeps the lines, such as a change of tag case), each
    // keeps its own break too.
    const auto* data =
        static_cast<const char*>(memo_.SendScintillaPtrResult(Sci::SCI_GETCHARACTERPOINTER));
    const ChangedLines changed =
        changedLines(QByteArrayView(data, memo_.sci(Sci::SCI_GETLENGTH)), utf8);
    const long firstLine = memo_.sci(Sci::SCI_LINEFROMPOSITION, changed.from);
    const bool sameLines = changed.oldBreaks == changed.newBreaks;
    PlusMemoLineBreaks::Kept kept;
    if (sameLines)
        kept = memo_.lineBreaks_->keep(firstLine, changed.oldBreaks);
    memo_.sci(Sci::SCI_BEGINUNDOACTION);
    memo_.replaceBytes(changed.from, changed.oldTo,
                       utf8.mid(changed.from, changed.newTo - changed.from));
    if (sameLines)
        memo_.lineBreaks_->putBack(kept);
    memo_.sci(Sci::SCI_ENDUNDOACTION);
    memo_.sci(Sci::SCI_SETEMPTYSELECTION, 0);
    // Counts as an edit even when it leaves the text as it was.
    memo_.modified_ = true;
    memo_.changed_ = true;
}

int TPlusLines::Count() const {
    return static_cast<int>(memo_.sci(Sci::SCI_GETLINECOUNT));
}

QString TPlusLines::Get(int index) const {
    if (index < 0 || index >= Count())
        return {};
    const auto line = static_cast<unsigned long>(index);
    return memo_.text(memo_.sci(Sci::SCI_POSITIONFROMLINE, line),
                      memo_.sci(Sci::SCI_GETLINEENDPOSITION, line));
}

void TPlusLines::Set(int index, const QString& text) {
    if (index < 0 || index >= Count())
        return;
    TPlusMemo::EditBatch batch(memo_);
    const auto line = static_cast<unsigned long>(index);
    memo_.sci(Sci::SCI_BEGINUNDOACTION);
    memo_.replaceBytes(memo_.sci(Sci::SCI_POSITIONFROMLINE, line),
                       memo_.sci(Sci::SCI_GETLINEENDPOSITION, line), text.toUtf8());
    memo_.sci(Sci::SCI_ENDUNDOACTION);
}
