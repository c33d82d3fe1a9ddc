/*
 * Tests the TColor conversions: to and from text, to and from HTML "#RRGGBB", and to and from
 * QColor for painting.
 */
#include "platform/core/Colors.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

// Reading accepts a name in any case, "0x" hex, "$" hex or decimal. Writing uses the name when the
// value has one, otherwise "0x" with eight uppercase digits. For example, 33023 is 0x80FF and is
// written "0x000080FF".
TEST(Colors, TextIsReadInEveryFormAndWrittenCanonically) {
    const struct {
        const char* text;
        std::optional<TColor> value;
        const char* written;
    } cases[] = {
        {"clRed", clRed, "clRed"},
        {"clred", clRed, "clRed"},
        {"0x000000FF", clRed, "clRed"},
        {"$FF", clRed, "clRed"},
        {"255", clRed, "clRed"},
        {"CLWHITE", clWhite, "clWhite"},
        {"0x000080FF", 0x000080FF, "0x000080FF"},
        {"33023", 0x000080FF, "0x000080FF"},
        {"0x004080ff", 0x004080FF, "0x004080FF"},
        {"clBtnFace", TColor(0x8000000Fu), "clBtnFace"},
        {"0x80000005", TColor(0x80000005u), "clWindow"},
        {"clInfoBk", TColor(0x80000018u), "clInfoBk"},
        {"clScrollBar", TColor(0x80000000u), "clScrollBar"},
        {"clNone", clNone, "clNone"},
        {"", std::nullopt, ""},
        {"red", std::nullopt, ""},
        {"#FF0000", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const std::optional<TColor> value = StringToColor(QString::fromLatin1(c.text));
        EXPECT_EQ(value, c.value) << c.text;
        if (value) {
            EXPECT_EQ(ColorToString(*value), QString::fromLatin1(c.written)) << c.text;
        }
    }
}

// The lowest byte is red: 0x000080FF has red FF, green 80 and blue 00, giving "#FF8000". Reading
// back needs "#" and exactly six hex digits, in either case.
TEST(Colors, HtmlTextIsRedGreenBlue) {
    EXPECT_EQ(htmlColorText(0x000080FF), "#FF8000");
    EXPECT_EQ(htmlColorText(clNavy), "#000080");
    EXPECT_EQ(colorFromHtmlText("#FF8000"), TColor(0x000080FF));
    EXPECT_EQ(colorFromHtmlText("#ff8000"), TColor(0x000080FF));
    for (const char* text : {"FF8000", "#FF80", "#FF80000", "#GG0000", "red", ""})
        EXPECT_EQ(colorFromHtmlText(text), std::nullopt) << text;
}

// Plain values map their bytes to QColor the same way. The two palette-tested values follow the
// application palette's Button and Base. clNone is fully transparent, and an invalid QColor maps
// back to clNone.
TEST(Colors, PaintingColoursComeFromValuesAndThePalette) {
    EXPECT_EQ(toQColor(0x004080FF), QColor(0xFF, 0x80, 0x40));
    EXPECT_EQ(toQColor(TColor(0x8000000Fu)), QGuiApplication::palette().color(QPalette::Button));
    EXPECT_EQ(toQColor(TColor(0x80000005u)), QGuiApplication::palette().color(QPalette::Base));
    EXPECT_EQ(toQColor(clNone).alpha(), 0);
    EXPECT_EQ(fromQColor(QColor(0xFF, 0x80, 0x40)), 0x004080FF);
    EXPECT_EQ(fromQColor(QColor()), clNone);
    EXPECT_EQ(fromQColor(toQColor(clTeal)), clTeal);
}

} // namespace
