/*
 * Returns the first limit in HtmlPageLimits that the shape exceeds, checked in a fixed order
 * (depth, elements, pieces, attributes, element and rule pairs, floats), as a translated message
 * with the numbers; an empty string when none is exceeded.
 */
#include "platform/view/HtmlPageLimits.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("THTMLViewer", text);
}

} // namespace

QString htmlPageRefusal(const HtmlPageShape& shape) {
    using namespace HtmlPageLimits;
    if (shape.depth > kDepth)
        return tr("This page is too deeply nested to be shown here (%1 levels; up to %2).")
            .arg(shape.depth)
            .arg(kDepth);
    if (shape.elements > kElements)
        return tr("This page has too many elements to be shown here (%1; up to %2).")
            .arg(shape.elements)
            .arg(kElements);
    if (shape.pieces > kPieces)
        return tr("This page has too many words to be shown here (%1 words and spaces; up to "
                  "%2).")
            .arg(shape.pieces)
            .arg(kPieces);
    if (shape.attributes > kAttributes)
        return tr("This page has a tag with too many attributes to be shown here (%1; up to %2).")
            .arg(shape.attributes)
            .arg(kAttributes);
    // The pairs are counted in double, so the product cannot overflow: 20,000 elements with 20,000
    // rules make 4e8 pairs, above kStyleMatches (3e8), though neither count alone meets a limit
    // here.
    if (double(shape.elements) * double(shape.styleRules) > kStyleMatches)
        return tr("This page has too many style rules for its size to be shown here (%1 rules "
                  "for %2 elements).")
            .arg(shape.styleRules)
            .arg(shape.elements);
    if (shape.floats > kFloats)
        return tr("This page has too many floating boxes to be shown here (%1; up to %2).")
            .arg(shape.floats)
            .arg(kFloats);
    return {};
}
