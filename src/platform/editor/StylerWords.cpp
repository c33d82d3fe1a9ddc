/*
 * Provides ASCII case-insensitive word tests and substring searches over raw character buffers.
 * lowerAscii folds only A to Z, so any other byte must match exactly. containsNoCase lowers the
 * word into a stack buffer and binary-searches a sorted list of lower-case words;
 * isVoidHtmlElement applies that search to a fixed list of HTML element names.
 */
#include "platform/editor/StylerWords.h"

#include <algorithm>
#include <array>

namespace styler {
namespace {

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr auto VoidHtmlElements = std::to_array<std::string_view>({
    "area",  "base",    "basefont", "bgsound", "br",   "col",   "embed",  "frame",  "hr",    "img",
    "input", "isindex", "keygen",   "link",    "meta", "param", "source", "spacer", "track", "wbr",
});
// The order is checked at compile time, so an entry added out of order stops the build.
static_assert(std::ranges::is_sorted(VoidHtmlElements), "looked up by binary search");

} // namespace

bool isVoidHtmlElement(std::string_view name) {
    return containsNoCase(VoidHtmlElements, name);
}

bool containsNoCase(std::span<const std::string_view> sortedLowerWords, std::string_view word) {
    // Keywords are short; a longer word cannot match, and a bounded buffer keeps this
    // allocation-free.
    std::array<char, 32> lower{};
    // An empty word, or one longer than 32 characters, is never found, even if the list holds it.
    if (word.empty() || word.size() > lower.size())
        return false;
    std::transform(word.begin(), word.end(), lower.begin(), lowerAscii);
    return std::binary_search(sortedLowerWords.begin(), sortedLowerWords.end(),
                              std::string_view(lower.data(), word.size()));
}

bool equalsNoCase(std::string_view word, std::string_view lowerWord) {
    // Only `word` is lowered, so a capital letter in `lowerWord` can never match.
    return word.size() == lowerWord.size() &&
           std::equal(word.begin(), word.end(), lowerWord.begin(),
                      [](char a, char b) { return lowerAscii(a) == b; });
}

int find(const char* text, int length, int from, std::string_view needle) {
    // `from` must lie in [0, length]; an empty needle is found at `from`.
    const std::string_view rest(text + from, static_cast<size_t>(length - from));
    const size_t at = rest.find(needle);
    return at == std::string_view::npos ? -1 : from + static_cast<int>(at);
}

int findNoCase(const char* text, int length, int from, std::string_view needle) {
    const int n = static_cast<int>(needle.size());
    // Each start position is tried in turn, costing up to length times n comparisons; the needle
    // must already be lower case.
    for (int i = from; i + n <= length; ++i) {
        int k = 0;
        while (k < n && lowerAscii(text[i + k]) == needle[k])
            ++k;
        if (k == n)
            return i;
    }
    return -1;
}

} // namespace styler
