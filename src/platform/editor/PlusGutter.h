#pragma once

#include "platform/core/Colors.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

class TPlusMemo;

// The line-number gutter of a document tab. It draws through the editor's own number margin, so it
// always scrolls with the text; the widget itself takes no room.
class TPlusGutter final : public QWidget {
    Q_OBJECT
public:
    explicit TPlusGutter(QWidget* parent = nullptr);

    TPlusMemo* PlusMemo() const { return memo_; }
    void SetPlusMemo(TPlusMemo* memo);
    bool LineNumbers() const { return lineNumbers_; }
    void SetLineNumbers(bool on);
    bool ParNumbers() const { return parNumbers_; }
    void SetParNumbers(bool on);
    bool RightBorder() const { return rightBorder_; }
    void SetRightBorder(bool on);
    void SetGutterFont(const QFont& font);
    void SetFontColor(TColor color);
    void SetColor(TColor color);
    // Hiding the gutter hides the numbers.
    void setVisible(bool visible) override;

private:
    void apply();
    void fitWidth();

    QPointer<TPlusMemo> memo_;
    bool shown_ = true; // our own flag: the zero-width widget's visibility says nothing to Qt
    bool lineNumbers_ = true;
    bool parNumbers_ = false;
    bool rightBorder_ = true;
    QFont font_;
    TColor fontColor_ = clGray;
    TColor color_ = clSilver;
};
