#pragma once

#include <QAccessibleWidget>

#include <vector>

class THTMLViewer;

// The rendered page as assistive technology reads it: its text (with a line break where the page
// starts a new line), the caret, the selection and where each character is on the screen.
class HtmlViewerAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HtmlViewerAccessible(THTMLViewer* view);

    static void install();
    // Tells listeners that the page or the selection changed.
    static void pageChanged(THTMLViewer* view);
    static void selectionChanged(THTMLViewer* view);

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

private:
    THTMLViewer* view() const;
    // Offsets here count the inserted line breaks; the view's rendered positions do not.
    int toOffset(int displayPos) const;
    int toDisplay(int offset) const;
    const std::vector<int>& lineStarts() const;
    QString accessibleText() const;
};
