/*
 * Implements a spin box whose text stays free-form and is parsed only when a step is taken, and a
 * button that paints its chosen colour as its face.
 */
#include "wizards/WizardControls.h"

#include <QLineEdit>

#include <algorithm>

TSpinEdit::TSpinEdit(int minimum, int maximum, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum) {
    setMinimumWidth(56);
    setAccelerated(true);
}

QString TSpinEdit::Text() const {
    return lineEdit()->text();
}

void TSpinEdit::SetText(const QString& text) {
    lineEdit()->setText(text);
}

void TSpinEdit::stepBy(int steps) {
    bool ok = false;
    const int value = Text().trimmed().toInt(&ok);
    // Text that is empty or not a number restarts at minimum_. Otherwise value+steps is clamped:
    // with range 0..10, text "9" and steps 3, the result is 10.
    SetText(QString::number(std::clamp(ok ? value + steps : minimum_, minimum_, maximum_)));
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    return isEnabled() ? (StepUpEnabled | StepDownEnabled) : StepNone;
}

TColorSwatch::TColorSwatch(QWidget* parent) : QPushButton(QStringLiteral("..."), parent) {
    setFixedSize(24, 22);
    setAutoDefault(false);
    SetColor(clBtnFace);
}

void TColorSwatch::SetColor(TColor color) {
    color_ = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Button, toQColor(color));
    setPalette(palette);
    setAutoFillBackground(true);
    // The face colour clears the style sheet, so the platform's plain button look comes back.
    setStyleSheet(color == clBtnFace
                      ? QString()
                      : QStringLiteral("background-color: %1;").arg(toQColor(color).name()));
}
