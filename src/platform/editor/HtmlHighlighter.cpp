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
// read opens the raw content of a script or style element, whether it is a closing tag, and what
// folding needs: the kinds of the three innermost open elements, where script or style text stands
// (code, comment, string) and how many of its braces are open.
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
constexpr int Opened = 0x80; // the start tag being read opened a fold, which "/>" takes back
constexpr int KindShift = 8;
constexpr int KindBits = 0x1FF; // three kinds of three bits, the innermost lowest
constexpr int ScriptShift = 17;
constexpr int ScriptBits = 0x7;
constexpr int BraceShift = 20;
constexpr int MaxBraces = 0xF;

// Elements whose end tag may be left out; the start tags that end them are known, so a page that
// leaves them open folds as if it had closed them.
enum Kind { Other, Paragraph, ListItem, Definition, Cell, Row, Section, Option };
constexpr int KindMask = 0x7;

// Where script or style text stands.
enum Script { ScriptPlain, ScriptNote, ScriptLineNote, ScriptSingle, ScriptDouble, ScriptBack };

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

// Start tags that end an open paragraph.
constexpr auto ParagraphEnders = std::to_array<std::string_view>({
    "address", "article",   "aside", "blockquote", "center",   "dd",         "details", "dialog",
    "dir",     "div",       "dl",    "dt",         "fieldset", "figcaption", "figure",  "footer",
    "form",    "h1",        "h2",    "h3",         "h4",       "h5",         "h6",      "header",
    "hgroup",  "hr",        "li",    "listing",    "main",     "menu",       "nav",     "ol",
    "p",       "plaintext", "pre",   "section",    "summary",  "table",      "ul",      "xmp",
});
static_assert(std::ranges::is_sorted(ParagraphEnders), "looked up by binary search");

// The kind of an element by its name, or -1 for one that has no content (void elements, the
// document type).
int elementKind(std::string_view name) {
    if (name.empty() || name[0] == '!' || styler::isVoidHtmlElement(name))
        return -1;
    if (styler::equalsNoCase(name, "p"))
        return Paragraph;
    if (styler::equalsNoCase(name, "li"))
        return ListItem;
    if (styler::equalsNoCase(name, "dt") || styler::equalsNoCase(name, "dd"))
        return Definition;
    if (styler::equalsNoCase(name, "td") || styler::equalsNoCase(name, "th"))
        return Cell;
    if (styler::equalsNoCase(name, "tr"))
        return Row;
    if (styler::equalsNoCase(name, "thead") || styler::equalsNoCase(name, "tbody") ||
        styler::equalsNoCase(name, "tfoot"))
        return Section;
    if (styler::equalsNoCase(name, "option"))
        return Option;
    return Other;
}

// True when a start tag `name` of kind `kind` ends an open element of kind `open`.
bool endsOpenElement(int open, std::string_view name, int kind) {
    switch (open) {
    case Paragraph:
        return styler::containsNoCase(ParagraphEnders, name);
    case ListItem:
        return kind == ListItem;
    case Definition:
        return kind == Definition;
    case Cell:
        return kind == Cell || kind == Row || kind == Section;
    case Row:
        return kind == Row || kind == Section;
    case Section:
        return kind == Section;
    case Option:
        return kind == Option || styler::equalsNoCase(name, "optgroup");
    default:
        return false;
    }
}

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
                                int& stopped, int& lowest) const {
    int mode = state & ModeMask;
    int flags = state & (RawMask | Closing | Opened);
    int kinds = (state >> KindShift) & KindBits;
    int script = (state >> ScriptShift) & ScriptBits;
    int braces = (state >> BraceShift) & MaxBraces;
    int folds = state; // the fold depth in its high bits
    lowest = FoldDepth(state);
    int i = 0;
    auto open = [&](int kind) {
        folds = foldOpened(folds);
        kinds = ((kinds << 3) | kind) & KindBits;
    };
    auto close = [&] {
        folds = foldClosed(folds);
        lowest = std::min(lowest, FoldDepth(folds));
        kinds >>= 3; // the kind below the three known ones is not known: taken as any other
    };
    // Comments, server blocks and braces hold no tags: they close before any element does, so
    // they leave the kinds of the open elements alone.
    auto openBlock = [&] { folds = foldOpened(folds); };
    auto closeBlock = [&] {
        folds = foldClosed(folds);
        lowest = std::min(lowest, FoldDepth(folds));
    };
    // An end tag closes what it ends: its own kind where that is known open (with what is open
    // inside it), else whatever elements with optional end tags are open inside, then one more.
    auto endElement = [&](int kind) {
        if (kind < 0)
            return;
        if (kind != Other) {
            for (int known = 0; known < 3; ++known) {
                if (((kinds >> (3 * known)) & KindMask) == kind) {
                    for (int n = 0; n <= known; ++n)
                        close();
                    break;
                }
            }
            return; // a stray end tag of an optional kind closes nothing
        }
        while ((kinds & KindMask) != Other)
            close();
        close();
    };
    auto startElement = [&](std::string_view name, int kind) {
        if (kind < 0)
            return;
        while ((kinds & KindMask) != Other && endsOpenElement(kinds & KindMask, name, kind))
            close();
        open(kind);
        flags |= Opened;
    };
    // Braces and comments of script or style text up to `end`, strings and comments skipped.
    auto scanScript = [&](int end) {
        const bool js = (flags & RawScript) != 0;
        for (int k = i; k < end; ++k) {
            const char ch = text[k];
            const bool pair = k + 1 < end;
            switch (script) {
            case ScriptPlain:
                if (ch == '{' && braces < MaxBraces) {
                    ++braces;
                    openBlock();
                } else if (ch == '}' && braces > 0) {
                    --braces;
                    closeBlock();
                } else if (ch == '/' && pair && text[k + 1] == '*') {
                    script = ScriptNote;
                    openBlock();
                    ++k;
                } else if (js && ch == '/' && pair && text[k + 1] == '/') {
                    script = ScriptLineNote;
                    ++k;
                } else if (ch == '\'' || ch == '"' || (js && ch == '`')) {
                    script = ch == '\'' ? ScriptSingle : ch == '"' ? ScriptDouble : ScriptBack;
                }
                break;
            case ScriptNote:
                if (ch == '*' && pair && text[k + 1] == '/') {
                    script = ScriptPlain;
                    closeBlock();
                    ++k;
                }
                break;
            case ScriptSingle:
            case ScriptDouble:
            case ScriptBack: {
                const char quote = script == ScriptSingle   ? '\''
                                   : script == ScriptDouble ? '"'
                                                            : '`';
                if (ch == '\\')
                    ++k;
                else if (ch == quote)
                    script = ScriptPlain;
                break;
            }
            default:
                break;
            }
        }
    };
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
                openBlock();
            } else if (startsWith(text, length, i, "<?")) {
                fill(styles, i, i + 2, BracketStyle);
                i += 2;
                mode = Instruction;
                openBlock();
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
            if (mode == Text)
                closeBlock();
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
                closeBlock();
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
                startElement(name, elementKind(name));
            } else {
                endElement(elementKind(name));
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
                if (flags & Opened)
                    close();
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
            scanScript(end);
            i = end;
            if (at >= 0) {
                // What the text left open ends with it.
                if (script == ScriptNote)
                    closeBlock();
                for (; braces > 0; --braces)
                    closeBlock();
                script = ScriptPlain;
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
    // Strings and line comments of script and style text end with the line.
    if (i >= length && script != ScriptNote && script != ScriptBack)
        script = ScriptPlain;
    return mode | flags | (kinds << KindShift) | (script << ScriptShift) | (braces << BraceShift) |
           (folds & ~OwnBits);
}
