/*
 * Tests the pure read and write functions behind the quick-tag dialogs, with no widgets involved.
 * readTableTag, readRowTag and readCellTag parse the inside of a tag (without the angle brackets)
 * into field structs. tableTagText, rowTagText and cellTagText then rebuild the tag from the
 * original text plus those fields and an upper-case flag. Parameterised round trips check that
 * unchanged fields keep every unmanaged attribute, quote style, line break and server block as
 * written. Other tests cover alignment list lookup, single-field edits, and how a width and its
 * unit are joined.
 */
#include "tables/QuickTags.h"

#include <gtest/gtest.h>

using namespace tables;

namespace {

// Each tag read and written back unchanged, upper case on.
struct UnchangedCase {
    // The tag's inner text as found in the document, without "<" and ">".
    const char* tagText;
    // The expected rebuild, with upper case on.
    const char* written;
};

class TableTagTest : public testing::TestWithParam<UnchangedCase> {};

TEST_P(TableTagTest, UpdateWithUnchangedFieldsLosesNothing) {
    const QString tag = QString::fromUtf8(GetParam().tagText);
    // The fields are read from the very text they are written back into, so the call changes
    // nothing but the managed names and quoting.
    EXPECT_EQ(tableTagText(tag, readTableTag(tag), true), QString::fromUtf8(GetParam().written));
}

// In these cases a managed value already in single quotes keeps them, as with 'wide 50%'.
// Unmanaged attributes such as id and data-x keep their original spelling, and so do the CRLF line
// breaks and the trailing "/".
const UnchangedCase kTableCases[] = {
    {"table width=\"90%\" border=1 bgcolor=\"#FFFFFF\" align=\"center\"",
     "TABLE WIDTH=\"90%\" BORDER=\"1\" bgcolor=\"#FFFFFF\" ALIGN=\"center\""},
    {"table border=0 cellpadding=3", "TABLE BORDER=\"0\" CELLPADDING=\"3\""},
    {"TABLE WIDTH=\"100%\" ALIGN=\"LEFT\"", "TABLE WIDTH=\"100%\" ALIGN=\"LEFT\""},
    {"table class='wide 50%' width=50", "TABLE CLASS='wide 50%' WIDTH=\"50\""},
    {"table align=justify id=t1 data-x=\"a b\"", "TABLE ALIGN=\"justify\" id=t1 data-x=\"a b\""},
    {"table", "TABLE"},
    // A managed attribute written bare keeps its place (the page kept its border).
    {"table border width=100", "TABLE BORDER WIDTH=\"100\""},
    {"table\r\n  width=\"<?php echo $w ?>\"\r\n  border=1 /",
     "TABLE\r\n  WIDTH=\"<?php echo $w ?>\"\r\n  BORDER=\"1\" /"},
};
INSTANTIATE_TEST_SUITE_P(Tags, TableTagTest, testing::ValuesIn(kTableCases));

TEST(QuickTagsTest, TableFieldsShowWhatTheTagHolds) {
    const TableTagFields fields =
        readTableTag(u"table width=\"90%\" border=1 bgcolor=\"#FFFFFF\" align=\"center\"");
    // The width is split into its number and a unit name, so "90%" reads as "90" and "Percent".
    EXPECT_EQ(fields.width.width, "90");
    EXPECT_EQ(fields.width.unit, "Percent");
    EXPECT_EQ(fields.border, "1");
    EXPECT_EQ(fields.spacing, "");
    EXPECT_EQ(fields.padding, "");
    // alignmentIndex looks the field up in the table's alignment list; "center" is entry 2 there.
    EXPECT_EQ(alignmentIndex(tableAlignments(), fields.align), 2);
    // The unit follows the width alone, not a "%" elsewhere in the tag.
    EXPECT_EQ(readTableTag(u"table class=\"w50%\" width=50").width.unit, "Pixel");
}

TEST(QuickTagsTest, LowerCaseSettingWritesSmallLetters) {
    const QString tag = QStringLiteral("TABLE WIDTH=\"50\"");
    // With upper case off, the names are written in small letters. The ALIGN value keeps its
    // original "CENTER", which differs from the field "center" only in case. The newly added
    // valign gets the field's own "middle".
    EXPECT_EQ(tableTagText(tag, readTableTag(tag), false), "table width=\"50\"");
    EXPECT_EQ(rowTagText(u"TR ALIGN=\"CENTER\"", {"center", "middle"}, false),
              "tr align=\"CENTER\" valign=\"middle\"");
}

class RowTagTest : public testing::TestWithParam<UnchangedCase> {};

TEST_P(RowTagTest, UpdateWithUnchangedFieldsLosesNothing) {
    const QString tag = QString::fromUtf8(GetParam().tagText);
    EXPECT_EQ(rowTagText(tag, readRowTag(tag), true), QString::fromUtf8(GetParam().written));
}

// Attribute order and single quotes are kept, and an unmanaged onclick with spaces and quotes
// inside survives whole.
const UnchangedCase kRowCases[] = {
    {"tr align=\"center\"", "TR ALIGN=\"center\""},
    {"tr", "TR"},
    {"tr valign=top align=left", "TR VALIGN=\"top\" ALIGN=\"left\""},
    {"tr valign='bottom'", "TR VALIGN='bottom'"},
    {"tr bgcolor=\"#EEEEEE\" align=\"right\"", "TR bgcolor=\"#EEEEEE\" ALIGN=\"right\""},
    {"tr onclick=\"go('a b')\" class=odd", "TR onclick=\"go('a b')\" class=odd"},
};
INSTANTIATE_TEST_SUITE_P(Tags, RowTagTest, testing::ValuesIn(kRowCases));

class CellTagTest : public testing::TestWithParam<UnchangedCase> {};

TEST_P(CellTagTest, UpdateWithUnchangedFieldsLosesNothing) {
    const QString tag = QString::fromUtf8(GetParam().tagText);
    EXPECT_EQ(cellTagText(tag, readCellTag(tag), true), QString::fromUtf8(GetParam().written));
}

// Flag attributes such as nowrap stay bare. Server code that reuses the surrounding quote
// character is treated as part of the value and is not cut at the inner quote.
const UnchangedCase kCellCases[] = {
    {"td width=\"50%\" colspan=2 align=right", "TD WIDTH=\"50%\" COLSPAN=\"2\" ALIGN=\"right\""},
    {"td height=\"10%\"", "TD HEIGHT=\"10%\""},
    {"td valign=\"top\" align=\"center\"", "TD VALIGN=\"top\" ALIGN=\"center\""},
    {"TD ALIGN=\"LEFT\"", "TD ALIGN=\"LEFT\""},
    {"td rowspan=3 nowrap id=c1", "TD ROWSPAN=\"3\" nowrap id=c1"},
    // Server code inside a value that reuses its quote, and what follows it, stay as written.
    {"td class=\"<?php echo $row[\"cls\"]; ?>\"", "TD CLASS=\"<?php echo $row[\"cls\"]; ?>\""},
    {"td class='<?php echo $a['x'] ?>'", "TD CLASS='<?php echo $a['x'] ?>'"},
    {"td class=\"<?php echo $r[\"c\"]; ?>\" width=5",
     "TD CLASS=\"<?php echo $r[\"c\"]; ?>\" WIDTH=\"5\""},
    {"td <?php if ($odd) echo 'class=\"odd\"'; ?> width=5",
     "TD <?php if ($odd) echo 'class=\"odd\"'; ?> WIDTH=\"5\""},
};
INSTANTIATE_TEST_SUITE_P(Tags, CellTagTest, testing::ValuesIn(kCellCases));

// One tag text with the list entries its align and valign should map to.
struct AlignCase {
    const char* tagText;
    int horz; // entry of the horizontal list
    int vert; // entry of the vertical list
};

class CellAlignmentTest : public testing::TestWithParam<AlignCase> {};

TEST_P(CellAlignmentTest, ReadsEachAlignmentByItsOwnName) {
    const CellTagFields fields = readCellTag(QString::fromUtf8(GetParam().tagText));
    EXPECT_EQ(alignmentIndex(horzAlignments(), fields.align), GetParam().horz);
    EXPECT_EQ(alignmentIndex(vertAlignments(), fields.valign), GetParam().vert);
}

// Entry 0 is what an absent attribute maps to, and -1 is a value that no list entry matches, as
// with justify. Matching ignores case, so 'Right' maps to 3 and Baseline maps to 4.
const AlignCase kAlignCases[] = {
    {"td valign=\"top\"", 0, 1},
    {"td valign=\"top\" align=\"center\"", 2, 1},
    {"td align=center valign=top", 2, 1},
    {"TD ALIGN=\"LEFT\"", 1, 0},
    {"td align='Right' valign=Baseline", 3, 4},
    {"td align=\"justify\"", -1, 0},
};
INSTANTIATE_TEST_SUITE_P(Tags, CellAlignmentTest, testing::ValuesIn(kAlignCases));

TEST(QuickTagsTest, AChangedFieldChangesOnlyItsOwnAttribute) {
    const QString cell = QStringLiteral("td class=\"<?php echo $r[\"c\"]; ?>\" width=5 nowrap");
    CellTagFields fields = readCellTag(cell);
    // Only the width changes: the value is rewritten in double quotes, and the server-block class
    // and the bare nowrap stay put.
    fields.width.width = "7";
    EXPECT_EQ(cellTagText(cell, fields, false),
              "td class=\"<?php echo $r[\"c\"]; ?>\" width=\"7\" nowrap");
    fields.align = "center";
    // An attribute the tag lacked is appended after the existing ones. With upper case on, the new
    // value itself is written as "CENTER".
    EXPECT_EQ(cellTagText(cell, fields, true),
              "TD CLASS=\"<?php echo $r[\"c\"]; ?>\" WIDTH=\"7\" nowrap ALIGN=\"CENTER\"");
    const QString table = QStringLiteral("table border width=100");
    TableTagFields tableFields = readTableTag(table);
    // The bare BORDER is filled in at its original position rather than appended at the end.
    tableFields.border = "2";
    EXPECT_EQ(tableTagText(table, tableFields, true), "TABLE BORDER=\"2\" WIDTH=\"100\"");
    tableFields.width.width.clear();
    // Clearing the width removes the whole WIDTH attribute, not just its value.
    EXPECT_EQ(tableTagText(table, tableFields, true), "TABLE BORDER=\"2\"");
}

TEST(QuickTagsTest, WidthAndUnit) {
    // "Pixel" adds no suffix, "Percent" adds "%", and any other unit is appended as typed. An
    // empty width gives an empty text whatever the unit.
    EXPECT_EQ(widthText({"50", "Pixel"}), "50");
    EXPECT_EQ(widthText({"50", "Percent"}), "50%");
    EXPECT_EQ(widthText({"50", "em"}), "50em");
    EXPECT_EQ(widthText({"", "Percent"}), "");
}

} // namespace
