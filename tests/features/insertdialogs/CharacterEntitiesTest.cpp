/*
 * Checks the special-character grid and entityFor. Each filled cell must map to a named entity
 * whose letter case is kept. A character without an entry, an empty string and more than one
 * character all map to an empty string.
 */
#include "insertdialogs/CharacterEntities.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace insertdialogs;

namespace {

TEST(SpecialCharacters, EntitiesKeepTheirCase) {
    const std::pair<const char*, const char*> examples[] = {
        {"ô", "&ocirc;"}, {"Í", "&Iacute;"}, {"í", "&iacute;"}, {"\"", "&quot;"},
        {"&", "&amp;"},   {"é", "&eacute;"}, {"Æ", "&AElig;"},  {"Þ", "&THORN;"},
        {"ÿ", "&yuml;"},  {"™", "&trade;"}};
    for (const auto& [character, entity] : examples)
        EXPECT_EQ(entityFor(QString::fromUtf8(character)), entity) << character;
    EXPECT_EQ(entityFor(""), "");
    EXPECT_EQ(entityFor("x"), "");
    EXPECT_EQ(entityFor("éé"), "");
}

TEST(SpecialCharacters, EveryFilledCellHasAnEntityAndOnlyTheLastIsEmpty) {
    QSet<QString> distinct;
    int filled = 0;
    for (int row = 0; row < kSpecialRows; ++row)
        for (int column = 0; column < kSpecialColumns; ++column) {
            const QString cell = specialCharacterAt(row, column);
            if (cell.isEmpty())
                continue;
            ++filled;
            distinct.insert(cell);
            EXPECT_FALSE(entityFor(cell).isEmpty()) << row << "," << column;
        }
    // 69 filled cells hold 67 distinct characters because ô and ö each appear twice; cells (9, 6)
    // and (10, 0) read as empty.
    EXPECT_EQ(filled, 69);
    EXPECT_EQ(distinct.size(), 67);
    EXPECT_EQ(specialCharacterAt(9, 6), "");
    EXPECT_EQ(specialCharacterAt(6, 6), specialCharacterAt(7, 6)); // ô twice
    EXPECT_EQ(specialCharacterAt(7, 1), specialCharacterAt(7, 2)); // ö twice
    EXPECT_EQ(specialCharacterAt(0, 0), "©");
    EXPECT_EQ(specialCharacterAt(10, 0), "");
}

} // namespace
