#include "directory/FolderSearchBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using directory::ByteFinder;

// A needle looked for in raw bytes, and where it must first be found (-1: nowhere).
struct ByteFindCase {
    const char* name;
    std::string needle;
    bool matchCase;
    std::string haystack;
    qsizetype found;
};

class FolderSearchByteFinder : public ::testing::TestWithParam<ByteFindCase> {};

TEST_P(FolderSearchByteFinder, FindsTheFirstPlace) {
    const ByteFindCase& c = GetParam();
    const ByteFinder finder(QByteArrayView(c.needle.data(), qsizetype(c.needle.size())),
                            c.matchCase);
    EXPECT_EQ(finder.indexIn(QByteArrayView(c.haystack.data(), qsizetype(c.haystack.size()))),
              c.found);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, FolderSearchByteFinder,
    ::testing::Values(
        ByteFindCase{"MixedCaseIgnored", "NeEdLe", false, "a nEEDle", 2},
        ByteFindCase{"MixedCaseMatched", "Needle", true, "needle Needle", 7},
        ByteFindCase{"MatchedCaseMissesOtherCase", "Needle", true, "NEEDLE", -1},
        ByteFindCase{"AtTheVeryStart", "abc", false, "ABCdef", 0},
        ByteFindCase{"AtTheVeryEnd", "def", false, "abcDEF", 3},
        ByteFindCase{"TheWholeHaystack", "x", false, "X", 0},
        ByteFindCase{"LongerThanTheHaystack", "needles", false, "needle", -1},
        ByteFindCase{"EmptyHaystack", "a", false, "", -1},
        // The window moves on by its last byte; a repeated prefix must not be skipped over.
        ByteFindCase{"RepeatedPrefix", "aab", false, "aAaAB", 2},
        ByteFindCase{"LastByteSeenEarlier", "abab", false, "abaABAB", 3},
        // Only letters fold: "@" and "`", "[" and "{" differ by the same bit as a letter's cases.
        ByteFindCase{"PunctuationDoesNotFold", "a@[", false, "A`{ a@[", 4},
        // Bytes beyond ASCII are left as they are: Latin-1 "É" (C9) is not "é" (E9) here.
        ByteFindCase{"BytesBeyondAsciiDoNotFold", "caf\xE9", false, "CAF\xC9 caf\xE9", 5},
        ByteFindCase{"NulBytesInTheHaystack", "b", false, std::string("a\0B", 3), 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FolderSearchByteFinder, FindsOnFromAPlaceAndNothingWhenEmpty) {
    const ByteFinder finder("ab", false);
    EXPECT_EQ(finder.indexIn("ab xAB", 1), 4);
    EXPECT_EQ(finder.indexIn("ab", 1), -1);
    EXPECT_EQ(ByteFinder().indexIn("anything"), -1);
    EXPECT_TRUE(ByteFinder().isEmpty());
}

TEST(FolderSearchByteFinder, TellsBytesBeyondAsciiAnywhere) {
    // Beyond one block of the wide test as well as within it.
    for (const qsizetype size : {1, 255, 256, 257, 1000}) {
        QByteArray bytes(size, 'a');
        EXPECT_FALSE(directory::holdsNonAscii(bytes)) << size;
        for (const qsizetype at : {qsizetype(0), size / 2, size - 1}) {
            QByteArray marked = bytes;
            marked[at] = char(0x80);
            EXPECT_TRUE(directory::holdsNonAscii(marked)) << size << " at " << at;
        }
    }
    EXPECT_FALSE(directory::holdsNonAscii(""));
}

} // namespace
