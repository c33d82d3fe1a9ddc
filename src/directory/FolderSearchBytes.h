#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <cstdint>

namespace directory {

// Finds a run of ASCII bytes in raw file bytes, in place: matching case, or folding the ASCII
// letters only (any other byte matches itself). Most files of a folder search are looked at by
// this alone, so it neither copies nor decodes them.
class ByteFinder {
public:
    ByteFinder() = default; // finds nothing
    ByteFinder(QByteArrayView needle, bool matchCase);
    bool isEmpty() const { return needle_.isEmpty(); }
    // Where the needle first starts in `haystack` at or after `from`, or -1.
    qsizetype indexIn(QByteArrayView haystack, qsizetype from = 0) const;

private:
    QByteArray needle_; // lower case when case is ignored
    bool matchCase_ = true;
    // How far the window moves on, by the byte under its last place (Horspool).
    std::array<std::uint32_t, 256> shift_{};
};

// True when a byte is 0x80 or above: what every text beyond ASCII holds, whatever its encoding.
bool holdsNonAscii(QByteArrayView bytes);

} // namespace directory
