#pragma once

#include <QtGlobal>

#include <functional>
#include <string_view>

class TPlusMemo;

namespace documents {

// A tag's place in the document's UTF-8 bytes: from its "<" to just past its ">".
struct TagRange {
    qsizetype start = 0, end = 0;
    bool operator==(const TagRange&) const = default;
};

// The tag around the caret and its partner: the end tag of a start tag, the start tag of an end
// tag. Elements pair by name (ASCII case ignored) and nesting; comments, server blocks
// (<?...?>, <%...%>) and the text of script and style elements hold no tags.
struct TagMatch {
    enum Kind {
        NoTag,     // the caret is in no element's tag, or in a void or self-closing one, or
                   // the partner may lie beyond the reach, where nothing is known
        Matched,   // `tag` and `partner` pair up
        Unmatched, // `tag` has no partner
    };
    Kind kind = NoTag;
    TagRange tag, partner;
};

// How far from the tag its partner is looked for (3 MiB); an element spanning more is not marked,
// rather than marked as having no partner. Reading that far takes about 4 ms, so a caret move
// costs no more on any page.
constexpr qsizetype kPartnerReach = 3 * 1024 * 1024;

// Hands out the document's bytes [from, from + length); a view is used only until the next call.
using DocumentBytes = std::function<std::string_view(qsizetype from, qsizetype length)>;

// Reads only the bytes it needs around the caret, up to kPartnerReach on one side.
TagMatch matchingTag(qsizetype documentLength, qsizetype caret, const DocumentBytes& bytes);
TagMatch matchingTag(std::string_view text, qsizetype caret);

// Marks the tag at the editor's caret and its partner, or the tag alone when it has none.
void markMatchingTag(TPlusMemo& memo);
// Marks them once the current event is handled: an edit and the caret move it makes look once.
void markMatchingTagSoon(TPlusMemo& memo);

// The editor's indicators for the two kinds of marks.
constexpr int kMatchedTagIndicator = 8;
constexpr int kUnmatchedTagIndicator = 9;

} // namespace documents
