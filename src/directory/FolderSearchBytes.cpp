/*
 * Finds an ASCII needle in raw bytes, and tells whether bytes hold anything beyond ASCII, without
 * copying or decoding them. ByteFinder lowers its needle once when case is ignored and builds a
 * Horspool shift table that covers both letter cases. With case matched, indexIn passes the search
 * to memmem; otherwise it slides a window and compares bytes through the lower-case table.
 */
#include "directory/FolderSearchBytes.h"

#include <cstring>

namespace directory {
namespace {

// Maps each byte to itself except A to Z, which go to a to z; bytes 0x80 and above stay, so only
// ASCII letters fold.
constexpr std::array<unsigned char, 256> kAsciiLower = [] {
    std::array<unsigned char, 256> lower{};
    for (int c = 0; c < 256; ++c)
        lower[std::size_t(c)] = (c >= 'A' && c <= 'Z') ? (unsigned char)(c + 32) : (unsigned char)c;
    return lower;
}();

unsigned char asciiUpper(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? (unsigned char)(c - 32) : c;
}

} // namespace

ByteFinder::ByteFinder(QByteArrayView needle, bool matchCase)
    : needle_(needle.toByteArray()), matchCase_(matchCase) {
    if (!matchCase_)
        for (char& c : needle_)
            c = char(kAsciiLower[(unsigned char)c]);
    // A byte absent from the needle's first length-1 places shifts by the whole length; for "abca"
    // the shifts are 1 for 'c', 2 for 'b', 3 for 'a' and 4 for any other byte.
    const auto length = std::uint32_t(needle_.size());
    shift_.fill(length);
    for (std::uint32_t i = 0; i + 1 < length; ++i) {
        const auto c = (unsigned char)needle_[i];
        shift_[c] = length - 1 - i;
        if (!matchCase_)
            shift_[asciiUpper(c)] = length - 1 - i;
    }
}

qsizetype ByteFinder::indexIn(QByteArrayView haystack, qsizetype from) const {
    const qsizetype length = needle_.size();
    if (length == 0 || from < 0 || haystack.size() - from < length)
        return -1;
    const auto* text = reinterpret_cast<const unsigned char*>(haystack.data());
    const auto* needle = reinterpret_cast<const unsigned char*>(needle_.constData());
    const qsizetype lastStart = haystack.size() - length;
    if (matchCase_) {
        const void* at =
            ::memmem(text + from, std::size_t(haystack.size() - from), needle, std::size_t(length));
        return at ? static_cast<const unsigned char*>(at) - text : -1;
    }
    const unsigned char lastByte = needle[length - 1];
    for (qsizetype start = from; start <= lastStart;) {
        const unsigned char under = text[start + length - 1];
        if (kAsciiLower[under] == lastByte) {
            qsizetype i = 0;
            // The last byte already matched, so only the first length-1 are compared; i reaching
            // length-1 means every byte matched.
            while (i + 1 < length && kAsciiLower[text[start + i]] == needle[i])
                ++i;
            if (i + 1 == length)
                return start;
        }
        start += shift_[under];
    }
    return -1;
}

bool holdsNonAscii(QByteArrayView bytes) {
    // Whole blocks at once, which the compiler turns into wide instructions.
    constexpr qsizetype kBlock = 256;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype at = 0;
    // Whole blocks are ORed together, so one test of bit 0x80 covers 256 bytes; the tail is ORed
    // the same way.
    for (; at + kBlock <= size; at += kBlock) {
        unsigned char any = 0;
        for (qsizetype i = 0; i < kBlock; ++i)
            any |= data[at + i];
        if (any & 0x80)
            return true;
    }
    unsigned char any = 0;
    for (; at < size; ++at)
        any |= data[at];
    return any & 0x80;
}

} // namespace directory
