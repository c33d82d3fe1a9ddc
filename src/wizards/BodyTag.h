#pragma once

#include <QString>

#include <array>
#include <optional>

namespace wizards {

// The BODY attributes the page properties dialog manages, in the order it writes them.
enum BodyAttribute {
    baBgColor,
    baBackground,
    baText,
    baLink,
    baVLink,
    baALink,
    baLeftMargin,
    baTopMargin,
    baMarginWidth,
    baMarginHeight,
    baCount
};
inline constexpr std::array<const char*, baCount> kBodyAttributeNames{
    "bgcolor", "background", "text",      "link",        "vlink",
    "alink",   "leftmargin", "topmargin", "marginwidth", "marginheight"};
using BodyValues = std::array<QString, baCount>;

// Where the first BODY tag stands: "<" at `start`, its attribute text from `attributesStart`
// to `attributesEnd`, and its ">" at `attributesEnd` when `closed`.
struct BodyTagSpan {
    qsizetype start = 0;
    qsizetype attributesStart = 0;
    qsizetype attributesEnd = 0;
    bool closed = false;
};

// The first "<body" whose name ends there (so <bodyx> is none), ASCII case ignored. Its end is
// the first ">" outside a quoted value; a tag that never closes ends before the next "<" (or at
// the end of the text), so that nothing after it is taken for attributes.
std::optional<BodyTagSpan> findBodyTag(const QString& text);

// The managed values of the first BODY tag, quoted in either way or unquoted, as written.
BodyValues readBodyValues(const QString& text);

// The text with the first BODY tag rebuilt: the managed attributes that have a value, in their
// fixed order and in lower case, then every other attribute as written. A tag that had no
// attributes is written with its name in lower case. The text is unchanged without a BODY tag.
QString writeBodyValues(const QString& text, const BodyValues& values);

} // namespace wizards
