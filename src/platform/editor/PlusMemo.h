#pragma once

#include "platform/core/IoResult.h"

#include "platform/core/TextFile.h"
#include "platform/editor/WrappedCaretMoves.h"

#include <QString>
#include <Qsci/qsciscintilla.h>

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

class TPlusMemo;
class THighlighter;
class HighlighterAdapter;
class PlusMemoLineBreaks;
class WrapScrollBar;

// The editor's content seen as lines (CR LF between them), as the program's handlers use it.
class TPlusLines final {
public:
    explicit TPlusLines(TPlusMemo& memo) : memo_(memo) {}

    // Replaces the content with the file's text; the undo history is emptied and Modified cleared.
    // Fails with the reason when the file cannot be read (the content is then unchanged).
    IoResult LoadFromFile(const QString& path);
    // Replaces the content with a text held in memory, as a load from a file does.
    void Load(const LoadedText& text);
    // Writes the content in the format it was loaded in, atomically; fails with the reason.
    IoResult SaveToFile(const QString& path) const;

    QString Text() const;
    // Replaces the whole content as one undoable edit.
    void SetText(const QString& text);
    int Count() const;
    QString operator[](int index) const { return Get(index); }
    QString Get(int index) const;
    // Replaces one line's text (without its line break) as one undoable edit.
    void Set(int index, const QString& text);

private:
    TPlusMemo& memo_;
};

enum TPlusMemoOption { pmoAutoIndent = 0x1, pmoAutoLineBreak = 0x2, pmoNoDefaultPopup = 0x4 };
enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum class TUpdateMode { umImmediate, umBackground };

// The document editor. Positions (SelStart, SelLength, GetTextLen) count characters of
// Lines.Text(): a line break counts as two, a character as one UTF-16 code unit, matching QString
// indices.
class TPlusMemo final : public QsciScintilla {
    Q_OBJECT
public:
    explicit TPlusMemo(QWidget* parent = nullptr);
    ~TPlusMemo() override;

    TPlusLines Lines;

    int SelStart() const;
    void SetSelStart(int pos); // moves the caret and drops the selection
    int SelLength() const;
    void SetSelLength(int length); // extends the selection from SelStart
    QString SelText() const;
    // Replaces the selection (or inserts at the caret) as one undoable edit; the caret ends after
    // the inserted text; Modified is set and OnChange fires.
    void SetSelText(const QString& text);
    int SelLine() const; // zero-based line of the caret
    int GetTextLen() const;

    QString Separators() const { return separators_; }
    void SetSeparators(const QString& separators) { separators_ = separators; }
    // The run of characters around the caret bounded by any character of Separators.
    QString CurrentWord() const;

    // Set by every edit, the program's own included; cleared only by SetModified(false) and a load.
    bool Modified() const { return modified_; }
    void SetModified(bool modified);
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    void Clear();
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();
    void SelectAll();
    // Searches from the caret (forward from the selection's end, backward from its start); on
    // success the match becomes the selection.
    bool FindTxt(const QString& text, bool forward, bool matchCase, bool wholeWord);
    void ScrollInView();
    void SetFocus() { setFocus(); }

    bool WordWrap() const { return wordWrap_; }
    // The vertical bar while word wrap is on (spans the document by estimated line heights).
    WrapScrollBar& wrapScrollBar() const { return *wrapBar_; }
    void SetWordWrap(bool on);
    int TabStops() const { return tabStops_; }
    void SetTabStops(int columns);
    int Options() const { return options_; }
    void SetOptions(int options);
    void SetScrollBars(TScrollStyle style);
    void SetUpdateMode(TUpdateMode mode) { updateMode_ = mode; }
    void SetLineHeight(int pixels);
    void SetLeftMargin(int pixels);
    void SetBorderStyle(bool single);
    void SetEndOfTextMarkColor(int color) { endOfTextMark_ = color; }
    void SetScrollTime(int ms) { scrollTime_ = ms; }
    void SetStaticFormat(bool on) { staticFormat_ = on; }
    void SetEnableHotKeys(bool on) { enableHotKeys_ = on; }
    void SetHideSelection(bool on) { hideSelection_ = on; }
    void SetApplyKeywords(bool on) { applyKeywords_ = on; }

    // Folding: the highlighter gives each line its fold level as it styles it; a margin beside the
    // line numbers shows where the text folds, and a click there folds or unfolds. Folding only
    // hides lines: the text, the undo history and what is saved never change.
    bool FoldMargin() const { return foldMargin_; }
    void SetFoldMargin(bool on); // hiding the margin unfolds everything
    // Folds or unfolds the fold that the caret's line heads, else the one it lies in (the caret
    // then goes to that fold's first line).
    void ToggleFold();
    // Folds every fold, nested ones too, leaving the outermost lines shown; or shows every line.
    void FoldAll();
    void UnfoldAll();
    // True when some lines are folded away.
    bool HasFolds() const;

    THighlighter* Highlighter() const { return highlighter_; }
    void SetHighlighter(THighlighter* highlighter); // nullptr for none

    // Format of the file last loaded (or the default for new text); used when saving.
    const TextFormat& FileFormat() const { return format_; }
    void SetFileFormat(const TextFormat& format) { format_ = format; }
    // Runs `edit` (edits of this editor) and sets the format as one undo step: undo and redo
    // take the format back and forth with the text.
    void EditWithFileFormat(const TextFormat& format, const std::function<void()>& edit);

    // Editor position <-> Scintilla byte position.
    long bytePos(int pos) const;
    int charPos(long bytePos) const;

    // The text between two Scintilla byte positions.
    QString textBetween(long from, long to) const { return text(from, to); }

    // The document's UTF-8 bytes, read in place: a view lasts until the text changes or a later
    // view spans the editing component's gap (usually at the last edit), which moves it.
    long byteLength() const;
    long caretByte() const;
    std::string_view bytesAt(long from, long length) const;

    // Indicator `indicator` drawn on exactly the byte ranges [first, second); a range already
    // shown is not drawn again.
    void setIndicatorRanges(int indicator, std::vector<std::pair<long, long>> ranges);
    // The ranges the indicator is drawn on, in order (touching ones as one).
    std::vector<std::pair<long, long>> indicatorRanges(int indicator) const;

    // The font of the text (every style); hides QsciScintilla::setFont, which would not tell us.
    void setFont(const QFont& font) { QWidget::setFont(font); }
    // Marks the whole text unstyled; the shown part is coloured again at the next paint.
    void restyle();

    // Shows `words` in a list at the caret, in the order given, the first that begins with what
    // is typed (letter case ignored) selected. Typing filters the list; Enter, Tab or a double
    // click puts the chosen word in place of the `typedLength` characters before the caret and
    // those typed since; Escape, moving away or a key of the window's closes it.
    void ShowWordList(const QStringList& words, int typedLength);
    bool WordListShown() const;

    // True when a shortcut of the window (a command) owns the key: the command runs instead of
    // the editor's own binding, also while the command is disabled.
    bool WindowOwnsKey(const QKeyEvent* event) const;

signals:
    // Once per edit (a call, a key, a paste, an undo step) or load, after it is complete.
    void OnChange();
    // A left click (not the second click of a double click).
    void OnClick();
    void OnDblClick();
    // Once per move of the caret or the selection, by the user or by a call.
    void OnSelMove();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    friend class TPlusLines;
    class EditBatch;
    class WrapPause;
    void loadUtf8(const QByteArray& utf8Crlf);
    long sci(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
    QByteArray bytes(long from, long to) const;
    QString text(long from, long to) const;
    void replaceBytes(long from, long to, const QByteArray& utf8);
    void onModified(int position, int modificationType, const char* text, int length);
    void onUndoStep(int modificationType, int token);
    void flushChange();
    void onStyleNeeded(int position);
    void checkSelMove();
    void applyFont();
    void applyLineHeight();
    void styleThrough(long line);
    void reveal(long from, long to);
    void clearFoldLevels();

    QString separators_ = QStringLiteral("\t\n\r $%&,./:;<=>");
    bool modified_ = false;
    int tag_ = 0;
    bool wordWrap_ = false;
    WrapScrollBar* wrapBar_ = nullptr;
    StickyColumn sticky_; // kept by Up and Down in wrapped text
    int tabStops_ = 8;
    int options_ = 0;
    TUpdateMode updateMode_ = TUpdateMode::umImmediate;
    int endOfTextMark_ = -1;
    int scrollTime_ = 0;
    bool staticFormat_ = false;
    bool enableHotKeys_ = false;
    bool hideSelection_ = false;
    bool applyKeywords_ = false;
    bool foldMargin_ = false;
    THighlighter* highlighter_ = nullptr;
    HighlighterAdapter* adapter_ = nullptr;
    std::unique_ptr<PlusMemoLineBreaks> lineBreaks_;
    TextFormat format_;
    std::vector<std::pair<TextFormat, TextFormat>> formatChanges_; // before and after, by token
    int lineHeight_ = 0;
    int batch_ = 0;        // nesting of our own edits, which fire OnChange once at their end
    bool changed_ = false; // an edit happened that OnChange has not told yet
    bool flushQueued_ = false;
    bool loading_ = false;     // a load neither sets Modified nor counts as the user's edit
    bool skipRelease_ = false; // the release that ends a double click is no click
    long selAnchor_ = 0;
    long selCaret_ = 0;
};
