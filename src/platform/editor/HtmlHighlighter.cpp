#include "platform/editor/Highlighters.h"
#include "platform/editor/StylerWords.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace {

// Style numbers, in the order of the highlighter's items.
enum : char { Plain = 0, BracketStyle, KeywordStyle, AttributeStyle, ValueStyle, CommentStyle };

// The state carried from line to line: where the line starts (low four bits), whether the tag being
// read opens the raw content of a script or style element, and whether it is a closing tag.
enum Mode {
    Text,
    Comment,
    TagName,
    InTag,
    AfterEquals,
    ValueDouble,
    ValueSingle,
    Instruction, // <? ... ?>
    RawText,     // inside <script> or <style>, up to their closing tag
};
constexpr int ModeMask = 0x0F;
constexpr int RawScript = 0x10;
constexpr int RawStyle = 0x20;
constexpr int RawMask = RawScript | RawStyle;
constexpr int Closing = 0x40;

constexpr auto HtmlElements = std::to_array<std::string_view>({
    "!doctype", "a",          "abbr",     "acronym",  "address",    "applet",   "area",
    "article",  "aside",      "audio",    "b",        "base",       "basefont", "bdi",
    "bdo",      "bgsound",    "big",      "blink",    "blockquote", "body",     "br",
    "button",   "canvas",     "caption",  "center",   "cite",       "code",     "col",
    "colgroup", "data",       "datalist", "dd",       "del",        "details",  "dfn",
    "dialog",   "dir",        "div",      "dl",       "dt",         "em",       "embed",
    "fieldset", "figcaption", "figure",   "font",     "footer",     "form",     "frame",
    "frameset", "h1",         "h2",       "h3",       "h4",         "h5",       "h6",
    "head",     "header",     "hgroup",   "hr",       "html",       "i",        "iframe",
    "ilayer",   "img",        "input",    "ins",      "isindex",    "kbd",      "keygen",
    "label",    "layer",      "legend",   "li",       "link",       "listing",  "main",
    "map",      "mark",       "marquee",  "menu",     "meta",       "meter",    "multicol",
    "nav",      "nobr",       "noembed",  "noframes", "noscript",   "object",   "ol",
    "optgroup", "option",     "output",   "p",        "param",      "picture",  "plaintext",
    "pre",      "progress",   "q",        "rp",       "rt",         "ruby",     "s",
    "samp",     "script",     "section",  "select",   "small",      "source",   "spacer",
    "span",     "strike",     "strong",   "style",    "sub",        "summary",  "sup",
    "table",    "tbody",      "td",       "template", "textarea",   "tfoot",    "th",
    "thead",    "time",       "title",    "tr",       "track",      "tt",       "u",
    "ul",       "var",        "video",    "wbr",      "xmp",
});
static_assert(std::ranges::is_sorted(HtmlElements), "looked up by binary search");

bool startsWith(const char* text, int length, int at, std::string_view what) {
    return at + static_cast<int>(what.size()) <= length &&
           std::memcmp(text + at, what.data(), what.size()) == 0;
}

bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '!' || c == '_' || c == ':' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool endsName(char c) {
    return styler::isSpace(c) || c == '>' || c == '/' || c == '=';
}

void fill(char* styles, int from, int to, char style) {
    std::memset(styles + from, style, static_cast<size_t>(to - from));
}

} // namespace

int THtmlHighlighter::StylePart(const char* text, int length, int state, int stopAt, char* styles,
                                int& stopped) const {
    int mode = state & ModeMask;
    int flags = state & ~ModeMask;
    int i = 0;
    // A quoted text or comment runs to its closing mark, or past the end of the line.
    auto runTo = [&](std::string_view mark, char style, int nextMode) {
        const int at = styler::find(text, length, i, mark);
        const int end = at < 0 ? length : at + static_cast<int>(mark.size());
        fill(styles, i, end, style);
        i = end;
        if (at >= 0)
            mode = nextMode;
    };
    // Every turn of the loop starts where styling may resume: `mode` and `flags` are all it
    // carries.
    while (i < length && i < stopAt) {
        const char c = text[i];
        switch (mode) {
        case Text: {
            const int at = styler::find(text, length, i, "<");
            const int end = at < 0 ? length : at;
            fill(styles, i, end, Plain);
            i = end;
            if (i >= length)
                break;
            if (startsWith(text, length, i, "<!--")) {
                fill(styles, i, i + 4, CommentStyle);
                i += 4;
                mode = Comment;
            } else if (startsWith(text, length, i, "<?")) {
                fill(styles, i, i + 2, BracketStyle);
                i += 2;
                mode = Instruction;
            } else if (startsWith(text, length, i, "</")) {
                fill(styles, i, i + 2, BracketStyle);
                i += 2;
                mode = TagName;
                flags = Closing;
            } else if (i + 1 == length || isNameStart(text[i + 1])) {
                styles[i++] = BracketStyle;
                mode = TagName;
                flags = 0;
            } else {
                styles[i++] = Plain; // a lone "<" in the text
            }
            break;
        }
        case Comment:
            runTo("-->", CommentStyle, Text);
            break;
        case Instruction: {
            const int at = styler::find(text, length, i, "?>");
            const int end = at < 0 ? length : at;
            fill(styles, i, end, Plain);
            i = end;
            if (at >= 0) {
                fill(styles, i, i + 2, BracketStyle);
                i += 2;
                mode = Text;
            }
            break;
        }
        case TagName: {
            if (styler::isSpace(c)) {
                styles[i++] = Plain;
                break;
            }
            int end = i;
            while (end < length && !endsName(text[end]))
                ++end;
            const std::string_view name(text + i, static_cast<size_t>(end - i));
            const bool keyword =
                !name.empty() && (xmlMode_ || styler::containsNoCase(HtmlElements, name));
            fill(styles, i, end, keyword ? KeywordStyle : Plain);
            if (!(flags & Closing)) {
                if (styler::equalsNoCase(name, "script"))
                    flags |= RawScript;
                else if (styler::equalsNoCase(name, "style"))
                    flags |= RawStyle;
            }
            i = end;
            mode = InTag;
            break;
        }
        case InTag:
            if (c == '>') {
                styles[i++] = BracketStyle;
                mode = (flags & RawMask) ? RawText : Text;
                flags &= RawMask;
            } else if (c == '/' && i + 1 < length && text[i + 1] == '>') {
                fill(styles, i, i + 2, BracketStyle);
                i += 2;
                mode = Text;
                flags = 0;
            } else if (c == '=') {
                styles[i++] = Plain;
                mode = AfterEquals;
            } else if (c == '"' || c == '\'') {
                styles[i++] = ValueStyle; // a value without a name still reads as a value
                mode = c == '"' ? ValueDouble : ValueSingle;
            } else if (styler::isSpace(c) || c == '/') {
                styles[i++] = Plain;
            } else {
                int end = i;
                while (end < length && !endsName(text[end]))
                    ++end;
                fill(styles, i, end, AttributeStyle);
                i = end;
            }
            break;
        case AfterEquals:
            if (styler::isSpace(c)) {
                styles[i++] = Plain;
            } else if (c == '"' || c == '\'') {
                styles[i++] = ValueStyle;
                mode = c == '"' ? ValueDouble : ValueSingle;
            } else if (c == '>') {
                mode = InTag;
            } else {
                int end = i;
                while (end < length && !styler::isSpace(text[end]) && text[end] != '>')
                    ++end;
                fill(styles, i, end, ValueStyle);
                i = end;
                mode = InTag;
            }
            break;
        case ValueDouble:
            runTo("\"", ValueStyle, InTag);
            break;
        case ValueSingle:
            runTo("'", ValueStyle, InTag);
            break;
        case RawText: {
            const int at =
                styler::findNoCase(text, length, i, (flags & RawScript) ? "</script" : "</style");
            const int end = at < 0 ? length : at;
            fill(styles, i, end, Plain);
            i = end;
            if (at >= 0) {
                mode = Text;
                flags = 0;
            }
            break;
        }
        default:
            mode = Text;
            flags = 0;
            break;
        }
    }
    stopped = i;
    return mode | flags;
}
