#pragma once

#include "platform/core/Colors.h"
#include "platform/core/WidgetNames.h"

#include <QAbstractSpinBox>
#include <QPushButton>

// A number box with a spin button whose text stays free: it may be emptied or hold anything
// typed, and the buttons step from the number it shows within the range.
class TSpinEdit final : public QAbstractSpinBox {
    Q_OBJECT
public:
    TSpinEdit(int minimum, int maximum, QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;

private:
    int minimum_;
    int maximum_;
};

// A small "..." panel that shows a colour (the button face colour when none is set); a click
// picks one.
class TColorSwatch final : public QPushButton {
    Q_OBJECT
public:
    explicit TColorSwatch(QWidget* parent = nullptr);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

private:
    TColor color_ = clBtnFace;
};
