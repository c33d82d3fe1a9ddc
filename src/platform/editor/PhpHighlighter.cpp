#include "platform/editor/Highlighters.h"
#include "platform/editor/StylerWords.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace {

// Style numbers, in the order of the highlighter's items.
enum : char { Plain = 0, FunctionStyle, KeywordStyle, StringStyle, VariableStyle, CommentStyle };

// Where a line starts: outside any PHP block, in PHP code, or inside a string or comment that
// began on an earlier line.
enum Mode { Outside, Code, SingleQuoted, DoubleQuoted, BackQuoted, BlockComment };

constexpr auto PhpKeywordList = std::to_array<std::string_view>({
    "__class__",
    "__dir__",
    "__file__",
    "__function__",
    "__halt_compiler",
    "__line__",
    "__method__",
    "__namespace__",
    "__trait__",
    "abstract",
    "and",
    "array",
    "as",
    "break",
    "callable",
    "case",
    "catch",
    "class",
    "clone",
    "const",
    "continue",
    "declare",
    "default",
    "die",
    "do",
    "echo",
    "else",
    "elseif",
    "empty",
    "enddeclare",
    "endfor",
    "endforeach",
    "endif",
    "endswitch",
    "endwhile",
    "enum",
    "eval",
    "exit",
    "extends",
    "false",
    "final",
    "finally",
    "fn",
    "for",
    "foreach",
    "function",
    "global",
    "goto",
    "if",
    "implements",
    "include",
    "include_once",
    "instanceof",
    "insteadof",
    "interface",
    "isset",
    "list",
    "match",
    "namespace",
    "new",
    "null",
    "or",
    "print",
    "private",
    "protected",
    "public",
    "readonly",
    "require",
    "require_once",
    "return",
    "static",
    "switch",
    "throw",
    "trait",
    "true",
    "try",
    "unset",
    "use",
    "var",
    "while",
    "xor",
    "yield",
});
static_assert(std::ranges::is_sorted(PhpKeywordList), "looked up by binary search");

bool isNameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool isNameChar(char c) {
    return isNameStart(c) || (c >= '0' && c <= '9');
}

void fill(char* styles, int from, int to, char style) {
    std::memset(styles + from, style, static_cast<size_t>(to - from));
}

// The end of a quoted string that starts at `from` (after its opening quote), or -1 when it goes on
// past the line; a backslash escapes the next character.
int closingQuote(const char* text, int length, int from, char quote) {
    for (int i = from; i < length; ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == quote)
            return i;
    }
    return -1;
}

// A block opens with "<?php", "<?=" or "<?"; "<?xml" is an XML declaration, not PHP.
int openingLength(const char* text, int length, int at) {
    const std::string_view rest(text + at, static_cast<size_t>(length - at));
    if (rest.size() >= 5 && styler::equalsNoCase(rest.substr(0, 5), "<?php"))
        return 5;
    if (rest.size() >= 5 && styler::equalsNoCase(rest.substr(0, 5), "<?xml"))
        return 0;
    if (rest.starts_with("<?="))
        return 3;
    return 2;
}

} // namespace

int TPhpHighlighter::StylePart(const char* text, int length, int state, int stopAt, char* styles,
                               int& stopped, int& lowest) const {
    int mode = state & OwnBits;
    int folds = state; // the fold depth in its high bits: blocks, braces and comments open
    lowest = FoldDepth(state);
    auto close = [&] {
        folds = foldClosed(folds);
        lowest = std::min(lowest, FoldDepth(folds));
    };
    int i = 0;
    // Every turn of the loop starts where styling may resume: `mode` is all it carries.
    while (i < length && i < stopAt) {
        const char c = text[i];
        switch (mode) {
        case Outside: {
            int at = styler::find(text, length, i, "<?");
            int open = 0;
            while (at >= 0 && (open = openingLength(text, length, at)) == 0)
                at = styler::find(text, length, at + 2, "<?");
            const int end = at < 0 ? length : at + open;
            fill(styles, i, end, Plain);
            i = end;
            if (at >= 0) {
                mode = Code;
                folds = foldOpened(folds);
            }
            break;
        }
        case Code:
            if (c == '?' && i + 1 < length && text[i + 1] == '>') {
                fill(styles, i, i + 2, Plain);
                i += 2;
                mode = Outside;
                close();
            } else if (c == '#' || (c == '/' && i + 1 < length && text[i + 1] == '/')) {
                // A line comment ends at the line's end or where the block closes.
                const int close = styler::find(text, length, i, "?>");
                const int end = close < 0 ? length : close;
                fill(styles, i, end, CommentStyle);
                i = end;
            } else if (c == '/' && i + 1 < length && text[i + 1] == '*') {
                fill(styles, i, i + 2, CommentStyle);
                i += 2;
                mode = BlockComment;
                folds = foldOpened(folds);
            } else if (c == '\'' || c == '"' || c == '`') {
                styles[i++] = StringStyle;
                mode = c == '\'' ? SingleQuoted : c == '"' ? DoubleQuoted : BackQuoted;
            } else if (c == '$' && i + 1 < length && isNameStart(text[i + 1])) {
                int end = i + 1;
                while (end < length && isNameChar(text[end]))
                    ++end;
                fill(styles, i, end, VariableStyle);
                i = end;
            } else if (isNameStart(c)) {
                int end = i;
                while (end < length && isNameChar(text[end]))
                    ++end;
                const std::string_view name(text + i, static_cast<size_t>(end - i));
                int next = end;
                while (next < length && styler::isSpace(text[next]))
                    ++next;
                char style = Plain;
                if (styler::containsNoCase(PhpKeywordList, name))
                    style = KeywordStyle;
                else if (next < length && text[next] == '(')
                    style = FunctionStyle;
                fill(styles, i, end, style);
                // The blanks looked past belong to the name, so styling never resumes among them.
                fill(styles, end, next, Plain);
                i = next;
            } else if (c >= '0' && c <= '9') {
                int end = i;
                while (end < length && isNameChar(text[end]))
                    ++end; // keeps the letters of 0x1F or 1e5 out of the names
                fill(styles, i, end, Plain);
                i = end;
            } else {
                // Braces fold, those of a block left open across a stretch of HTML too.
                if (c == '{')
                    folds = foldOpened(folds);
                else if (c == '}')
                    close();
                styles[i++] = Plain;
            }
            break;
        case SingleQuoted:
        case DoubleQuoted:
        case BackQuoted: {
            const char quote = mode == SingleQuoted ? '\'' : mode == DoubleQuoted ? '"' : '`';
            const int at = closingQuote(text, length, i, quote);
            const int end = at < 0 ? length : at + 1;
            fill(styles, i, end, StringStyle);
            i = end;
            if (at >= 0)
                mode = Code;
            break;
        }
        case BlockComment: {
            const int at = styler::find(text, length, i, "*/");
            const int end = at < 0 ? length : at + 2;
            fill(styles, i, end, CommentStyle);
            i = end;
            if (at >= 0) {
                mode = Code;
                close();
            }
            break;
        }
        default:
            mode = Outside;
            break;
        }
    }
    stopped = i;
    return (folds & ~OwnBits) | mode;
}
