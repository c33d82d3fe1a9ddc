/*
 * Reads the text that ends at the caret from its start and tells which kind of name the caret
 * follows. caretContext keeps only the last kLookBack bytes, sends style sheets to cssContext and
 * everything else to MarkupReader. MarkupReader walks from tag to tag, skipping comments,
 * declarations and server blocks, and keeps a stack of open elements. When a reader finds the
 * caret inside what it reads, it stops with result_ set. An unclosed "<?" block goes to
 * phpContext, and an unclosed style value or <style> body goes to cssContext. Every comparison
 * works on bytes with ASCII-only case folding.
 */
#include "completion/CaretContext.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace completion {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// Only ASCII capitals are folded; other bytes, UTF-8 ones included, must match exactly.
constexpr char foldedByte(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}
constexpr bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}
// Element and attribute names.
constexpr bool isMarkupNameByte(char c) {
    return isAsciiLetter(c) || isDigit(c) || c == '-' || c == '_' || c == ':' || c == '.';
}
constexpr bool isCssNameByte(char c) {
    return isAsciiLetter(c) || isDigit(c) || c == '-' || c == '_';
}
constexpr bool isPhpNameByte(char c) {
    return isAsciiLetter(c) || isDigit(c) || c == '_';
}

// The sizes are compared first, so std::equal never reads past the end of b.
bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return foldedByte(x) == foldedByte(y);
           });
}

// The start of the run of `isName` bytes that ends the text.
template <typename IsName> std::size_t trailingNameStart(std::string_view text, IsName isName) {
    // Example: "<di" with isMarkupNameByte gives 1; a text ending in a byte that is no name byte
    // gives its own size, an empty name.
    std::size_t start = text.size();
    while (start > 0 && isName(text[start - 1]))
        --start;
    return start;
}

// The last byte before `at` that is no blank; '\0' when there is none.
char lastNonBlankBefore(std::string_view text, std::size_t at) {
    while (at > 0 && isBlank(text[at - 1]))
        --at;
    return at > 0 ? text[at - 1] : '\0';
}

std::size_t findIgnoringCase(std::string_view text, std::string_view needle, std::size_t from) {
    // Only positions holding '<' are tried, so the needle must begin with '<'; near the text's end
    // the shorter substring fails by size.
    for (std::size_t at = from; (at = text.find('<', at)) != npos; ++at)
        if (sameNameIgnoringCase(text.substr(at, needle.size()), needle))
            return at;
    return npos;
}

CaretContext named(Place place, std::string_view prefix) {
    CaretContext context;
    context.place = place;
    context.prefix = std::string(prefix);
    return context;
}

// The caret inside PHP code that began at the start of `code` (just after "<?").
CaretContext phpContext(std::string_view code) {
    std::size_t at = 0;
    // "<?php" and "<?=" open the block; the opener itself is no code.
    if (sameNameIgnoringCase(code.substr(0, 3), "php"))
        at = 3;
    else if (code.substr(0, 1) == "=")
        at = 1;
    // A caret right after the opener gives nothing, and so does "php" with a name byte glued to
    // it.
    if (at >= code.size() || (at == 3 && !isBlank(code[at])))
        return {};
    // This scan only makes sure the caret is not inside a string or comment; the name itself is
    // read afterwards from the end.
    while (at < code.size()) {
        const char c = code[at];
        if (c == '\'' || c == '"' || c == '`') {
            std::size_t close = at + 1;
            while (close < code.size() && code[close] != c)
                close += code[close] == '\\' ? 2 : 1;
            if (close >= code.size())
                return {}; // in a string
            at = close + 1;
        } else if (c == '#' || (c == '/' && at + 1 < code.size() && code[at + 1] == '/')) {
            const std::size_t eol = code.find('\n', at);
            if (eol == npos)
                return {}; // in a line comment
            at = eol + 1;
        } else if (c == '/' && at + 1 < code.size() && code[at + 1] == '*') {
            const std::size_t close = code.find("*/", at + 2);
            if (close == npos)
                return {};
            at = close + 2;
        } else {
            ++at;
        }
    }
    const std::size_t start = trailingNameStart(code, isPhpNameByte);
    // The name must be non-empty, must have a byte before it and must not begin with a digit.
    if (start == code.size() || start == 0 || isDigit(code[start]))
        return {};
    const char before = code[start - 1];
    const char twoBefore = start >= 2 ? code[start - 2] : '\0';
    // Variables, members, static members and namespaced names are not the library's functions,
    // nor is the name a function is declared with.
    if (before == '$' || before == '\\' || (before == '>' && twoBefore == '-') ||
        (before == ':' && twoBefore == ':'))
        return {};
    // The word ending just before that one blank is compared, so "function ab" yields nothing.
    const std::size_t word = trailingNameStart(code.substr(0, start - 1), isPhpNameByte);
    if (isBlank(before) && sameNameIgnoringCase(code.substr(word, start - 1 - word), "function"))
        return {};
    return named(Place::PhpFunction, code.substr(start));
}

// The caret inside style text that began at the start of `css`: declarations only (the value of
// a style attribute) or a style sheet (a <style> block, a CSS document).
CaretContext cssContext(std::string_view css, bool declarationsOnly) {
    // depth counts braces outside comments and strings; a stray "}" never takes it below zero.
    int depth = 0;
    std::size_t at = 0;
    while (at < css.size()) {
        const char c = css[at];
        if (c == '/' && at + 1 < css.size() && css[at + 1] == '*') {
            const std::size_t close = css.find("*/", at + 2);
            if (close == npos)
                return {}; // in a comment
            at = close + 2;
        } else if (c == '"' || c == '\'') {
            const std::size_t close = css.find(c, at + 1);
            if (close == npos)
                return {}; // in a string
            at = close + 1;
        } else {
            depth += c == '{' ? 1 : c == '}' && depth > 0 ? -1 : 0;
            ++at;
        }
    }
    // In a sheet a name counts only inside a rule's braces; at depth 0 the caret is in a selector.
    if (!declarationsOnly && depth == 0)
        return {};
    const std::size_t start = trailingNameStart(css, isCssNameByte);
    const char before = lastNonBlankBefore(css, start);
    // Example: "a { col" has '{' before the name, giving CssProperty with prefix "col"; "a {
    // color: re" has ':' before it, giving None.
    const bool declarationStarts =
        before == ';' || before == '{' || (declarationsOnly && before == '\0');
    if (!declarationStarts || (start < css.size() && isDigit(css[start])))
        return {};
    return named(Place::CssProperty, css.substr(start));
}

// Reads markup from the start of the text to the caret at its end.
class MarkupReader {
public:
    explicit MarkupReader(std::string_view text) : text_(text) {}

    // Jumps from one '<' to the next, so text between tags is never examined; a '<' followed by a
    // blank or digit is text, and reading resumes after it.
    CaretContext read() {
        std::size_t at = 0;
        while (at < text_.size()) {
            const void* hit = std::memchr(text_.data() + at, '<', text_.size() - at);
            if (!hit)
                return {};
            const std::size_t open = std::size_t(static_cast<const char*>(hit) - text_.data());
            // A '<' as the very last byte is an element name with an empty prefix.
            if (open + 1 == text_.size())
                return named(Place::ElementName, {});
            const char next = text_[open + 1];
            std::optional<std::size_t> resume;
            if (next == '!')
                resume = skipDeclaration(open);
            else if (next == '?' || next == '%')
                resume = skipServerBlock(open);
            else if (next == '/')
                resume = readEndTag(open);
            else if (isAsciiLetter(next))
                resume = readStartTag(open);
            else
                resume = open + 1;
            // A reader that returns nothing ends the walk with result_, which stays None inside a
            // comment, a script or an unclosed declaration.
            if (!resume)
                return std::move(result_);
            at = *resume;
        }
        // Reached when everything read had closed before the caret.
        return {};
    }

private:
    // Each reader gives where reading goes on, or nothing when the caret is inside what it read
    // (result_ then tells what the caret is in).
    std::optional<std::size_t> skipDeclaration(std::size_t open) {
        // "<!--" comments end at "-->", and other declarations such as a doctype end at the first
        // '>'.
        const bool comment = text_.substr(open, 4) == "<!--";
        const std::size_t close = comment ? text_.find("-->", open + 4) : text_.find('>', open);
        if (close == npos)
            return std::nullopt;
        return close + (comment ? 3 : 1);
    }

    std::optional<std::size_t> skipServerBlock(std::size_t open) {
        // "<?" ends at "?>" and "<%" at "%>".
        const char closer[] = {text_[open + 1], '>'};
        const std::size_t close = text_.find(std::string_view(closer, 2), open + 2);
        if (close != npos)
            return close + 2;
        // Only an unclosed "<?" block becomes a PHP context; an unclosed "<%" block leaves None.
        if (closer[0] == '?')
            result_ = phpContext(text_.substr(open + 2));
        return std::nullopt;
    }

    // Where the element name starting at `from` ends.
    std::size_t nameEnd(std::size_t from) const {
        while (from < text_.size() && isMarkupNameByte(text_[from]))
            ++from;
        return from;
    }

    std::optional<std::size_t> readEndTag(std::size_t open) {
        const std::size_t end = nameEnd(open + 2);
        const std::string_view name = text_.substr(open + 2, end - open - 2);
        // The caret is in the end tag's name: the open stack is copied innermost first, up to
        // kOpenElementsKept entries.
        if (end == text_.size()) {
            result_ = named(Place::EndTagName, name);
            for (auto it = open_.rbegin();
                 it != open_.rend() && result_.openElements.size() < kOpenElementsKept; ++it)
                result_.openElements.emplace_back(*it);
            return std::nullopt;
        }
        // "</" followed by a byte that cannot start a name is no end tag, so reading resumes after
        // the '<'.
        if (name.empty())
            return open + 1;
        const std::size_t close = text_.find('>', end);
        if (close == npos)
            return std::nullopt;
        // Closing removes the nearest matching element and every element opened inside it.
        // Example: with [html, body, p, b] open, "</p>" leaves [html, body]. An end tag with no
        // match changes nothing.
        const auto match = std::find_if(open_.rbegin(), open_.rend(), [name](std::string_view e) {
            return sameNameIgnoringCase(e, name);
        });
        if (match != open_.rend())
            open_.erase(std::prev(match.base()), open_.end());
        return close + 1;
    }

    std::optional<std::size_t> readStartTag(std::size_t open) {
        std::size_t at = nameEnd(open + 1);
        const std::string_view name = text_.substr(open + 1, at - open - 1);
        // The caret is still in the element's name.
        if (at == text_.size()) {
            result_ = named(Place::ElementName, name);
            return std::nullopt;
        }
        // This keeps the last name that did not follow '=', which spots the attribute in
        // style="…".
        std::string_view attribute; // the last attribute's name
        while (at < text_.size()) {
            const char c = text_[at];
            if (c == '>') {
                // A '/' before the '>', past any blanks, marks the tag as self-closing.
                const bool selfClosing = lastNonBlankBefore(text_, at) == '/';
                return afterStartTag(name, selfClosing, at + 1);
            }
            if (c == '<') {
                if (at + 1 < text_.size() && (text_[at + 1] == '?' || text_[at + 1] == '%')) {
                    const std::optional<std::size_t> resume = skipServerBlock(at);
                    if (!resume)
                        return std::nullopt;
                    at = *resume;
                    continue;
                }
                // The tag is not pushed, since it never reached a '>'.
                return at; // an unended tag: the "<" begins the next one
            }
            if (c == '"' || c == '\'') {
                const bool isValue = lastNonBlankBefore(text_, at) == '=';
                const std::optional<std::size_t> close = closingQuote(at);
                if (!close) {
                    // Only the value of an attribute named style becomes a CSS context. A PHP
                    // block left open inside the value has already set result_, and the check
                    // keeps that result.
                    if (result_.place == Place::None && isValue &&
                        sameNameIgnoringCase(attribute, "style"))
                        result_ = cssContext(text_.substr(at + 1), true);
                    return std::nullopt;
                }
                at = *close + 1;
                continue;
            }
            if (isMarkupNameByte(c)) {
                const std::size_t start = at;
                while (at < text_.size() && isMarkupNameByte(text_[at]))
                    ++at;
                const bool isValue = lastNonBlankBefore(text_, start) == '=';
                if (at == text_.size()) {
                    // A name running up to the caret counts only when a blank comes before it and
                    // it is no value, so "<a href=ab" gives None; start is past the '<', so start
                    // - 1 is in range.
                    if (!isValue && isBlank(text_[start - 1])) {
                        result_ = named(Place::AttributeName, text_.substr(start));
                        result_.element = std::string(name);
                    }
                    return std::nullopt;
                }
                // Unquoted values are read as names but do not replace the attribute.
                if (!isValue)
                    attribute = text_.substr(start, at - start);
                continue;
            }
            ++at;
        }
        // The caret after a blank in the tag: where an attribute's name goes.
        if (isBlank(text_.back())) {
            result_ = named(Place::AttributeName, {});
            result_.element = std::string(name);
        }
        return std::nullopt;
    }

    // The quote that ends the value opened at `open`; server blocks inside it are skipped.
    std::optional<std::size_t> closingQuote(std::size_t open) {
        const char quote = text_[open];
        for (std::size_t at = open + 1; at < text_.size();) {
            const char c = text_[at];
            if (c == quote)
                return at;
            if (c == '<' && at + 1 < text_.size() &&
                (text_[at + 1] == '?' || text_[at + 1] == '%')) {
                const std::optional<std::size_t> resume = skipServerBlock(at);
                if (!resume)
                    return std::nullopt;
                at = *resume;
                continue;
            }
            ++at;
        }
        return std::nullopt;
    }

    std::optional<std::size_t> afterStartTag(std::string_view name, bool selfClosing,
                                             std::size_t at) {
        if (selfClosing)
            return at;
        // Self-closing tags were returned above and are never pushed.
        open_.push_back(name);
        const bool style = sameNameIgnoringCase(name, "style");
        if (!style && !sameNameIgnoringCase(name, "script"))
            return at;
        // Their text holds no tags, up to the element's end tag.
        const std::string closer = "</" + std::string(name);
        // Reading resumes at the "</", so readEndTag pops the element.
        const std::size_t end = findIgnoringCase(text_, closer, at);
        if (end != npos)
            return end;
        // An unclosed script leaves None, and an unclosed style hands its body to cssContext as a
        // sheet.
        if (style)
            result_ = cssContext(text_.substr(at), false);
        return std::nullopt;
    }

    std::string_view text_;
    // These views point into text_, so the reader must not outlive the text it was given.
    std::vector<std::string_view> open_; // outermost first
    CaretContext result_;
};

} // namespace

CaretContext caretContext(std::string_view before, Syntax syntax) {
    // Example: 600 KiB of text drops its first 88 KiB.
    if (before.size() > kLookBack)
        before.remove_prefix(before.size() - kLookBack);
    if (syntax == Syntax::Css)
        return cssContext(before, false);
    return MarkupReader(before).read();
}

} // namespace completion
