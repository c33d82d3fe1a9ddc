#include "platform/view/HtmlSourceRepairs.h"

#include "platform/view/GumboTree.h"

#include <climits>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// Whether the engine reads `value` as a span of at least one.
bool validSpan(std::string_view value) {
    size_t i = 0;
    while (i < value.size() && isSpace(value[i]))
        ++i;
    if (i < value.size() && value[i] == '+')
        ++i;
    long long n = 0;
    const size_t digits = i;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        n = n * 10 + (value[i] - '0');
        if (n > INT_MAX)
            return false;
    }
    return i > digits && n >= 1;
}

bool isSpanName(const char* s) {
    return strncasecmp(s, "rowspan", 7) == 0 || strncasecmp(s, "colspan", 7) == 0;
}

// A quick look at the raw text: does any "rowspan" or "colspan" lack a value a span accepts?
// False alarms (the word in text) only cost a parse.
bool mayHaveBadSpan(const QByteArray& source) {
    const char* s = source.constData();
    const size_t n = size_t(source.size());
    for (size_t i = 0; i + 7 <= n; ++i) {
        if ((s[i] | 0x20) != 'r' && (s[i] | 0x20) != 'c')
            continue;
        if (!isSpanName(s + i))
            continue;
        size_t j = i + 7;
        while (j < n && isSpace(s[j]))
            ++j;
        if (j >= n || s[j] != '=')
            return true;
        ++j;
        while (j < n && isSpace(s[j]))
            ++j;
        size_t end = j;
        if (j < n && (s[j] == '"' || s[j] == '\'')) {
            const char* close = static_cast<const char*>(memchr(s + j + 1, s[j], n - j - 1));
            end = close ? size_t(close - s) : n;
            ++j;
        } else {
            while (end < n && !isSpace(s[end]) && s[end] != '>')
                ++end;
        }
        if (!validSpan(std::string_view(s + j, end - j)))
            return true;
    }
    return false;
}

} // namespace

void maskServerBlocks(QByteArray& source) {
    // Inside "<?" ... "?>" every ">" but the last becomes "_", so the parser reads the whole block
    // as one comment.
    char* s = source.data();
    const qsizetype n = source.size();
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (s[i] != '<' || s[i + 1] != '?')
            continue;
        qsizetype j = i + 2;
        for (; j < n; ++j) {
            if (s[j] == '>' && s[j - 1] == '?' && j > i + 2)
                break;
            if (s[j] == '>')
                s[j] = '_';
        }
        i = j;
    }
}

void disarmBadSpans(QByteArray& source, HtmlBuildGuard* guard) {
    if (!mayHaveBadSpan(source))
        return;
    // The engine parses with the same parser, so the attributes found here are the ones it reads.
    std::vector<size_t> renames;
    GumboTree(source.constData(), guard).forEachNode([&](const GumboNode& node) {
        if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE)
            return;
        const GumboVector& attributes = node.v.element.attributes;
        for (unsigned i = 0; i < attributes.length; ++i) {
            const auto* a = static_cast<const GumboAttribute*>(attributes.data[i]);
            const GumboStringPiece name = a->original_name;
            // Names made up by the parser (not in the source) have nothing to rename.
            if (name.length == 7 && name.data >= source.constData() &&
                name.data + 7 <= source.constData() + source.size() && isSpanName(name.data) &&
                !validSpan(a->value))
                renames.push_back(size_t(name.data - source.constData()));
        }
    });
    for (size_t at : renames)
        source[qsizetype(at)] = 'x';
}
