/*
 * Exposes the TPlusMemo editor to Qt's accessibility framework as one widget interface that also
 * serves the text and editable-text interfaces. install registers a factory once per process and
 * replaces any interface Qt cached earlier for the same object. The static caretMoved,
 * textInserted and textRemoved post Qt events only while a client is active, converting byte
 * positions to character offsets with charPos. The instance methods translate accessibility
 * offsets with charPos and bytePos and drive selection and edits through the memo's SelStart,
 * SelLength and SelText calls.
 */
#include "platform/editor/PlusMemoAccessible.h"

#include "platform/editor/PlusMemo.h"

#include <QAccessible>

namespace {

using Sci = QsciScintillaBase;

// Edits larger than this (a load, a whole-text replacement) are not spelled out to listeners.
constexpr int MaxReportedEdit = 64 * 1024;

// Answers only for widgets whose class name Qt reports as "TPlusMemo"; returning nullptr leaves
// the object to Qt's other factories.
QAccessibleInterface* memoFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TPlusMemo") && object && object->isWidgetType())
        return new PlusMemoAccessible(static_cast<TPlusMemo*>(object));
    return nullptr;
}

} // namespace

PlusMemoAccessible::PlusMemoAccessible(TPlusMemo* memo)
    : QAccessibleWidget(memo, QAccessible::EditableText) {}

void PlusMemoAccessible::install(TPlusMemo* memo) {
    // A function-local static runs its initializer once, so the factory is registered once however
    // many editors call install.
    static const bool installed = [] {
        QAccessible::installFactory(memoFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // While the base class was being built the object was only a QsciScintillaBase, and
    // QScintilla's factory may have answered for it then.
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(memo);
    // A foreign interface is removed from Qt's cache by its unique id; the second query then makes
    // Qt consult the factories again, so memoFactory now answers for the editor.
    if (current && !dynamic_cast<PlusMemoAccessible*>(current)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
        QAccessible::queryAccessibleInterface(memo);
    }
}

void PlusMemoAccessible::caretMoved(TPlusMemo* memo, long bytePos) {
    // With no active client, the return comes before charPos, so no characters are counted.
    if (!QAccessible::isActive())
        return;
    QAccessibleTextCursorEvent event(memo, memo->charPos(bytePos));
    QAccessible::updateAccessibility(&event);
}

void PlusMemoAccessible::textInserted(TPlusMemo* memo, long bytePos, const char* utf8, int length) {
    // An edit larger than 64 KiB, or one without text, produces no insert event at all.
    if (!QAccessible::isActive() || length > MaxReportedEdit || !utf8)
        return;
    QAccessibleTextInsertEvent event(memo, memo->charPos(bytePos), QString::fromUtf8(utf8, length));
    QAccessible::updateAccessibility(&event);
}

// The removed text is read from the editor itself, so this must be called while that text is still
// in the document.
void PlusMemoAccessible::textRemoved(TPlusMemo* memo, long bytePos, int length) {
    if (!QAccessible::isActive() || length > MaxReportedEdit)
        return;
    QAccessibleTextRemoveEvent event(memo, memo->charPos(bytePos),
                                     memo->textBetween(bytePos, bytePos + length));
    QAccessible::updateAccessibility(&event);
}

TPlusMemo* PlusMemoAccessible::memo() const {
    return static_cast<TPlusMemo*>(widget());
}

void* PlusMemoAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State PlusMemoAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // editable and readOnly come from the same flag, so they never contradict each other.
    state.editable = !memo()->isReadOnly();
    state.readOnly = memo()->isReadOnly();
    state.multiLine = true;
    return state;
}

QString PlusMemoAccessible::text(QAccessible::Text t) const {
    // The whole text as the value would copy the document; the name and help are enough.
    return t == QAccessible::Value ? QString() : QAccessibleWidget::text(t);
}

void PlusMemoAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // Only selection 0 exists; both offsets are zeroed first, so any other index or an empty
    // selection yields the range 0..0. With SelStart 10 and SelLength 5 the result is 10..15.
    if (selectionIndex != 0 || memo()->SelLength() == 0)
        return;
    *startOffset = memo()->SelStart();
    *endOffset = *startOffset + memo()->SelLength();
}

int PlusMemoAccessible::selectionCount() const {
    return memo()->SelLength() == 0 ? 0 : 1;
}

void PlusMemoAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void PlusMemoAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        memo()->SetSelStart(memo()->SelStart());
}

void PlusMemoAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    memo()->SetSelStart(startOffset);
    memo()->SetSelLength(endOffset - startOffset);
    // A screen reader moves through the text this way: the caret must stay in sight for those
    // who also look.
    memo()->ScrollInView();
}

int PlusMemoAccessible::cursorPosition() const {
    // SCI_GETCURRENTPOS gives the caret as a byte position, which is converted to a character
    // offset.
    return memo()->charPos(memo()->SendScintilla(Sci::SCI_GETCURRENTPOS));
}

void PlusMemoAccessible::setCursorPosition(int position) {
    memo()->SetSelStart(position);
    memo()->ScrollInView();
}

QString PlusMemoAccessible::text(int startOffset, int endOffset) const {
    return memo()->textBetween(memo()->bytePos(startOffset), memo()->bytePos(endOffset));
}

int PlusMemoAccessible::characterCount() const {
    return memo()->GetTextLen();
}

QRect PlusMemoAccessible::characterRect(int offset) const {
    TPlusMemo* m = memo();
    const auto pos = static_cast<unsigned long>(m->bytePos(offset));
    // Scintilla gives the point in viewport coordinates; it is mapped to the screen, as
    // accessibility clients expect.
    const int x = static_cast<int>(m->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, pos));
    const int y = static_cast<int>(m->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, pos));
    const int height = static_cast<int>(m->SendScintilla(Sci::SCI_TEXTHEIGHT, 0UL));
    const QPoint topLeft = m->viewport()->mapToGlobal(QPoint(x, y));
    // The width is an estimate, half the line height but at least 1: a height of 16 gives an 8 by
    // 16 rectangle.
    return QRect(topLeft, QSize(std::max(1, height / 2), height));
}

int PlusMemoAccessible::offsetAtPoint(const QPoint& point) const {
    TPlusMemo* m = memo();
    const QPoint local = m->viewport()->mapFromGlobal(point);
    const long pos = m->SendScintilla(Sci::SCI_POSITIONFROMPOINTCLOSE,
                                      static_cast<unsigned long>(local.x()), local.y());
    // SCI_POSITIONFROMPOINTCLOSE returns -1 when the point is not close to any text; that is
    // passed on as -1.
    return pos < 0 ? -1 : m->charPos(pos);
}

void PlusMemoAccessible::scrollToSubstring(int startIndex, int endIndex) {
    TPlusMemo* m = memo();
    // SCI_SCROLLRANGE takes the secondary position first and the primary second, so the start of
    // the range takes priority when the whole range does not fit.
    m->SendScintilla(Sci::SCI_SCROLLRANGE, static_cast<unsigned long>(m->bytePos(endIndex)),
                     m->bytePos(startIndex));
}

QString PlusMemoAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    // No attributes are reported; the range collapses onto the offset itself.
    return {};
}

void PlusMemoAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void PlusMemoAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void PlusMemoAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    TPlusMemo* m = memo();
    const int length = m->GetTextLen();
    // A read-only editor or an out-of-range span is ignored: with a length of 100, the span (90,
    // 101) is rejected.
    if (m->isReadOnly() || startOffset < 0 || endOffset < startOffset || endOffset > length)
        return;
    // The span is selected and then replaced through SetSelText, so deleteText and insertText
    // reuse this path with an empty text or an empty span.
    m->SetSelStart(startOffset);
    m->SetSelLength(endOffset - startOffset);
    m->SetSelText(text);
}
