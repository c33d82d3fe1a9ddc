#pragma once

#include "documents/TagAttributes.h"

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

// The first BODY tag: the position of its "<" and what the tag scanner read there.
struct BodyTag {
    qsizetype open = 0;
    documents::ParsedTag tag;
};

// The first "<body" whose name ends there (so <bodyx> is none), ASCII case ignored.
std::optional<BodyTag> findBodyTag(const QString& text);
// Why the first BODY tag cannot be rewritten safely (TagProblem::None when it can, or when the
// text has none).
documents::TagProblem bodyTagProblem(const QString& text);

// The managed values of the first BODY tag, quoted in either way or unquoted, as written.
BodyValues readBodyValues(const QString& text);

// The text with the first BODY tag rewritten in place: a value is written only where its field
// differs from what the tag held (in lower case, in quotes; an emptied field removes its
// attribute, a new one is added after the last attribute); a managed attribute left as it was
// gets its name in lower case and its value quoted. Everything else stays as written. A tag that
// had no attributes is written with its name in lower case. The text is unchanged without a
// BODY tag, or with one that cannot be read safely.
QString writeBodyValues(const QString& text, const BodyValues& values);

} // namespace wizards
