#pragma once

#include <span>
#include <string_view>

namespace styler {

// True when `word` equals an entry of `sortedLowerWords` with ASCII letters compared in any case.
bool containsNoCase(std::span<const std::string_view> sortedLowerWords, std::string_view word);

// True when `word` equals `lowerWord` with ASCII letters compared in any case.
bool equalsNoCase(std::string_view word, std::string_view lowerWord);

// Finds `needle` in text[from, length); -1 when absent.
int find(const char* text, int length, int from, std::string_view needle);

// Finds `needle` (lower case) in text[from, length), ASCII letters in any case; -1 when absent.
int findNoCase(const char* text, int length, int from, std::string_view needle);

// True for an HTML element without content (no end tag), its name in any case: it opens nothing
// to fold and has no partner tag.
bool isVoidHtmlElement(std::string_view name);

inline bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

} // namespace styler
