/*
 * Converts TColor values to and from names, "0x" text, Qt colours and "#RRGGBB" text. Plain
 * colours keep red in the low byte, green next and blue above it. Negative values are system
 * colours, and their low byte indexes a palette role read from the application palette at each
 * conversion. clNone stands for no colour and maps to transparent.
 */
#include "platform/core/Colors.h"

#include "platform/core/IniFile.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace {

struct NamedColor {
    const char* name;
    TColor value;
};

// The names of the colour text: the sixteen colours, the system colours, then "no colour".
constexpr std::array<NamedColor, 42> kColorNames = {{
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clScrollBar", clScrollBar},
    {"clBackground", clBackground},
    {"clActiveCaption", clActiveCaption},
    {"clInactiveCaption", clInactiveCaption},
    {"clMenu", clMenu},
    {"clWindow", clWindow},
    {"clWindowFrame", clWindowFrame},
    {"clMenuText", clMenuText},
    {"clWindowText", clWindowText},
    {"clCaptionText", clCaptionText},
    {"clActiveBorder", clActiveBorder},
    {"clInactiveBorder", clInactiveBorder},
    {"clAppWorkSpace", clAppWorkSpace},
    {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText},
    {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow},
    {"clGrayText", clGrayText},
    {"clBtnText", clBtnText},
    {"clInactiveCaptionText", clInactiveCaptionText},
    {"clBtnHighlight", clBtnHighlight},
    {"cl3DDkShadow", cl3DDkShadow},
    {"cl3DLight", cl3DLight},
    {"clInfoText", clInfoText},
    {"clInfoBk", clInfoBk},
    {"clNone", clNone},
}};

// Which palette entry to read: a colour group together with a role.
struct PaletteColor {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The palette role that plays the part of each system colour, by its index.
constexpr std::array<PaletteColor, 25> kSystemRoles = {{
    {QPalette::Active, QPalette::Button},            // scroll bar
    {QPalette::Active, QPalette::Dark},              // desktop
    {QPalette::Active, QPalette::Highlight},         // active caption
    {QPalette::Inactive, QPalette::Highlight},       // inactive caption
    {QPalette::Active, QPalette::Window},            // menu
    {QPalette::Active, QPalette::Base},              // window
    {QPalette::Active, QPalette::Shadow},            // window frame
    {QPalette::Active, QPalette::WindowText},        // menu text
    {QPalette::Active, QPalette::Text},              // window text
    {QPalette::Active, QPalette::HighlightedText},   // caption text
    {QPalette::Active, QPalette::Window},            // active border
    {QPalette::Inactive, QPalette::Window},          // inactive border
    {QPalette::Active, QPalette::Mid},               // application workspace
    {QPalette::Active, QPalette::Highlight},         // highlight
    {QPalette::Active, QPalette::HighlightedText},   // highlight text
    {QPalette::Active, QPalette::Button},            // button face
    {QPalette::Active, QPalette::Dark},              // button shadow
    {QPalette::Disabled, QPalette::Text},            // grey text
    {QPalette::Active, QPalette::ButtonText},        // button text
    {QPalette::Inactive, QPalette::HighlightedText}, // inactive caption text
    {QPalette::Active, QPalette::Light},             // button highlight
    {QPalette::Active, QPalette::Shadow},            // 3D dark shadow
    {QPalette::Active, QPalette::Midlight},          // 3D light
    {QPalette::Active, QPalette::ToolTipText},       // tool tip text
    {QPalette::Active, QPalette::ToolTipBase},       // tool tip background
}};

// Bits 0 to 7 are red, 8 to 15 green and 16 to 23 blue, and higher bits are ignored; so 0x0080FF
// is red 255, green 128, blue 0.
QColor fromBgr(quint32 bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

// The table is scanned in order, so the first entry with a value gives its name. An unnamed value
// is written as "0x" and eight upper-case hex digits, e.g. 0x0080FF as "0x000080FF"; negative
// values show their 32-bit pattern because of the unsigned cast.
QString ColorToString(TColor color) {
    for (const NamedColor& named : kColorNames)
        if (named.value == color)
            return QString::fromLatin1(named.name);
    return QStringLiteral("0x") +
           QString::number(quint32(color), 16).rightJustified(8, u'0').toUpper();
}

// Names match without regard to case. Any other text must be a whole integer in a form
// parseIniInteger accepts (decimal, "$" or "0x" hex), with no blanks around it.
std::optional<TColor> StringToColor(const QString& text) {
    for (const NamedColor& named : kColorNames)
        if (text.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return named.value;
    int value = 0;
    if (parseIniInteger(text, value))
        return TColor(value);
    return std::nullopt;
}

QColor toQColor(TColor color) {
    // clNone is tested before the sign, so it never reaches the system-colour lookup.
    if (color == clNone)
        return QColor(Qt::transparent);
    if (color < 0) { // a system colour
        // Only the low byte selects the role; an index past the end of the table gives black.
        const int index = color & 0xFF;
        if (index >= int(kSystemRoles.size()))
            return QColor(Qt::black);
        const QPalette palette = QGuiApplication::palette();
        return palette.color(kSystemRoles[size_t(index)].group, kSystemRoles[size_t(index)].role);
    }
    return fromBgr(quint32(color));
}

TColor fromQColor(const QColor& color) {
    // Invalid or fully transparent colours become clNone; partial alpha is dropped.
    if (!color.isValid() || color.alpha() == 0)
        return clNone;
    const QRgb rgb = color.rgb();
    return TColor(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
}

QString htmlColorText(TColor color) {
    // System colours are resolved through the palette first, so the text gives the colour as it is
    // shown now; red 255, green 128 and blue 0 give "#FF8000".
    const QColor resolved = toQColor(color);
    return QStringLiteral("#%1%2%3")
        .arg(resolved.red(), 2, 16, QLatin1Char('0'))
        .arg(resolved.green(), 2, 16, QLatin1Char('0'))
        .arg(resolved.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

std::optional<TColor> colorFromHtmlText(const QString& text) {
    // Only "#" followed by exactly six hex digits is taken, and short forms such as "#F80" give
    // nullopt; "#FF8000" yields 0x0080FF, the reverse of htmlColorText for non-system colours.
    if (text.size() != 7 || !text.startsWith(u'#'))
        return std::nullopt;
    int bytes[3] = {};
    for (int i = 0; i < 3; ++i) {
        const int high = hexDigit(text.at(1 + 2 * i));
        const int low = hexDigit(text.at(2 + 2 * i));
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes[i] = high * 16 + low;
    }
    return TColor(bytes[0] | bytes[1] << 8 | bytes[2] << 16);
}
