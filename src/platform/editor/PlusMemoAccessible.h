#pragma once

#include <QAccessibleWidget>

class TPlusMemo;

// The editor as assistive technology sees it. It replaces the interface that QScintilla offers,
// which counts characters from the start of the document at every caret move and copies every
// inserted text: with a large file each keystroke would scan megabytes. Offsets here are editor
// positions, converted per line.
class PlusMemoAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit PlusMemoAccessible(TPlusMemo* memo);

    // Gives the editor this interface in place of the one its base class may have made already.
    static void install(TPlusMemo* memo);
    // Reports a caret move or an edit to assistive technology, when any listens (byte positions;
    // they are converted only then, as that may count the characters of a long line).
    static void caretMoved(TPlusMemo* memo, long bytePos);
    static void textInserted(TPlusMemo* memo, long bytePos, const char* utf8, int length);
    static void textRemoved(TPlusMemo* memo, long bytePos, int length);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // Edits by assistive technology are the user's own: each is one step of the undo history.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    TPlusMemo* memo() const;
};
