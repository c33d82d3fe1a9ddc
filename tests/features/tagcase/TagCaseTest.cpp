/*
 * Tests the tag-case conversion, Convert to upper case and ConvertLower to lower case. The
 * conversion must match a simple reference: for each word in tagTokens, in list order, replace
 * every all-lowercase occurrence with its all-uppercase form across the whole text, or the
 * reverse. Random dense texts and hand-picked cases compare the two, and further tests check that
 * converting twice changes nothing more, that mixed-case words stay as they are, and that only
 * ASCII letters change. The final test checks the token list order that the reference depends on.
 */
#include "tagcase/TagCase.h"
#include "platform/core/AsciiCase.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <random>

using namespace tagcase;

namespace {

// One word at a time over the whole text, a new string per word: the plain form of the conversion.
QString convertWordByWord(QString text, bool toUpperCase) {
    // Each replacement runs over the result of the one before. An earlier token can therefore
    // change letters that a later, overlapping token would have matched.
    for (const std::string_view token : tagTokens()) {
        const QString lower = QString::fromLatin1(token.data(), qsizetype(token.size()));
        const QString upper = upperAscii(lower);
        if (toUpperCase)
            text.replace(lower, upper, Qt::CaseSensitive);
        else
            text.replace(upper, lower, Qt::CaseSensitive);
    }
    return text;
}

// Texts dense in words, parts of words, words that overlap one another, odd case and non-ASCII.
QString trickyText(std::mt19937& random) {
    // Fragments chosen to split, join and overlap tokens, with non-ASCII letters and angle
    // brackets among them.
    static const QStringList extras = {
        "<",    ">",      "/",   "=",      " ",       "\r\n",   "a",     "S",       "é",
        "Ä",    "\u20ac", "<dl", "label=", "<tdir=",  "<scr",   "ipt",   "<<s",     "</",
        "<!DO", "ctype",  "id",  "class",  "<A",      "HREF=",  "Href=", "<Table",  "<salt=",
        "bor",  "der=",   "col", "or=",    "<ttext=", "</a></", "a>",    "</html>", "/html>"};
    const auto tokens = tagTokens();
    // A text is 0 to 60 pieces long, so some rounds test the empty text.
    std::uniform_int_distribution<int> pieceCount(0, 60);
    std::uniform_int_distribution<int> choice(0, 9);
    std::uniform_int_distribution<std::size_t> tokenIndex(0, tokens.size() - 1);
    std::uniform_int_distribution<qsizetype> extraIndex(0, extras.size() - 1);
    QString text;
    for (int n = pieceCount(random); n > 0; --n) {
        const int kind = choice(random);
        // Kinds 0 to 5, six in ten, are tokens: 4 is the token in capitals, 5 is a leading part of
        // it and 0 to 3 are the plain token. Kinds 6 to 9 are fragments from the extras list.
        if (kind < 6) {
            const std::string_view token = tokens[tokenIndex(random)];
            QString word = QString::fromLatin1(token.data(), qsizetype(token.size()));
            if (kind == 4)
                word = upperAscii(word);
            if (kind == 5) // a prefix only
                word.truncate(std::uniform_int_distribution<qsizetype>(1, word.size())(random));
            text += word;
        } else {
            text += extras[extraIndex(random)];
        }
    }
    return text;
}

TEST(TagCase, SingleScanMatchesWordByWordReplacement) {
    // A fixed seed keeps every run's texts the same, so a failure can be repeated.
    std::mt19937 random(20240611);
    for (int round = 0; round < 1500; ++round) {
        const QString text = trickyText(random);
        // ASSERT stops at the first mismatch and prints the offending text.
        ASSERT_EQ(Convert(text), convertWordByWord(text, true)) << text.toStdString();
        ASSERT_EQ(ConvertLower(text), convertWordByWord(text, false)) << text.toStdString();
    }
}

struct Case {
    const char* input;
    // The input after converting it to upper case. Lowering this text must give the input back.
    const char* upper; // after Tags to Upper Case
};

TEST(TagCase, ConvertsWordsAsFarAsTheyReach) {
    // Tokens match anywhere in the text, not only as whole names. That is why "<section>" gains a
    // capital S, and why closing tags such as "</li>" change only where the list holds them.
    const Case cases[] = {
        {"<script src=\"a.js\"></script>", "<SCRIPT SRC=\"a.js\"></SCRIPT>"},
        {"<style><strong><abbr><area><basefont>", "<STYLE><STRONG><ABBR><AREA><BASEFONT>"},
        {"alink= vlink= link= classid= id=", "ALINK= VLINK= LINK= CLASSID= ID="},
        {"<section><nobr>", "<Section><nobr>"},
        {"<li>a</li><dd>b</dd><dt>c</dt>", "<LI>a</li><DD>b</dd><DT>c</dt>"},
        {"$text=1; page.php?id=7", "$TEXT=1; page.php?ID=7"},
        {"<a href=\"x\">x</a>", "<A HREF=\"x\">x</A>"},
        {"<!doctype html>", "<!DOCTYPE html>"},
        {"<frame noresize>", "<FRAME NORESIZE>"},
        // An earlier word spoils a later one that overlaps it.
        {"<dlabel= <tdir=", "<DLabel= <tDIR="},
        {"", ""},
        {"<", "<"},
    };
    for (const Case& c : cases) {
        const QString input = QString::fromUtf8(c.input);
        const QString upper = QString::fromUtf8(c.upper);
        EXPECT_EQ(Convert(input).toStdString(), c.upper);
        // Each case also runs the other way, so every expected upper form must lower back to its
        // input exactly.
        EXPECT_EQ(ConvertLower(upper).toStdString(), c.input);
    }
}

// Found by fuzzing: a mixed-case word lowers to a whole word, which then raises entirely.
TEST(TagCase, FuzzFindingsMatchWordByWordReplacement) {
    for (const char* text : {"<Src="}) {
        const QString input = QString::fromUtf8(text);
        EXPECT_EQ(Convert(input), convertWordByWord(input, true)) << text;
        EXPECT_EQ(ConvertLower(input), convertWordByWord(input, false)) << text;
        // Converting twice must give the same result as converting once.
        EXPECT_EQ(Convert(Convert(input)), Convert(input)) << text;
        EXPECT_EQ(ConvertLower(ConvertLower(input)), ConvertLower(input)) << text;
    }
    EXPECT_EQ(Convert(ConvertLower("<Src=")), "<SRC=");
}

TEST(TagCase, MixedCaseWordsStayUntouched) {
    // Words in mixed case match neither the lower nor the upper form of a token, so both
    // directions leave them.
    EXPECT_EQ(Convert("<Table Href= <tAble"), "<Table Href= <tAble");
    EXPECT_EQ(ConvertLower("<Table Href= <tAble"), "<Table Href= <tAble");
    EXPECT_EQ(ConvertLower("<TABLE HREF=x></TABLE>"), "<table href=x></table>");
}

TEST(TagCase, UpperCaseTwiceIsOnceAndLowerCaseRestoresIt) {
    const QString page = QString::fromUtf8(
        "<!doctype html>\r\n<html><head><title>Café</title></head>\r\n<body bgcolor=\"#FFFFFF\">"
        "<table border=0 cellpadding=2><tr><td valign=top><a href=\"p.php?id=1\">é</a></td>"
        "</tr></table><script language=\"js\">x.text=1;</script></body></html>\r\n");
    const QString once = Convert(page);
    EXPECT_NE(once, page);
    EXPECT_EQ(Convert(once), once);
    // Lowering the converted page restores it exactly, which holds because every tag word in the
    // page was in small letters to begin with.
    EXPECT_EQ(ConvertLower(once), page);
}

TEST(TagCase, AsciiMappingKeepsOtherLettersAndLength) {
    const QString text = QString::fromUtf8("Éé àÀ ßü \u20ac aZ-09");
    // Only A to Z and a to z change case. Accented letters, ß, the euro sign and digits are kept,
    // and so is the length.
    EXPECT_EQ(upperAscii(text), QString::fromUtf8("Éé àÀ ßü \u20ac AZ-09"));
    EXPECT_EQ(lowerAscii(text), QString::fromUtf8("Éé àÀ ßü \u20ac az-09"));
    // "<table" is still matched when a non-ASCII letter follows it directly.
    EXPECT_EQ(Convert(QString::fromUtf8("<tableé <é<b>")).toStdString(), "<TABLEé <é<B>");
}

TEST(TagCase, LongerWordsComeBeforeTheWordsTheyHold) {
    const auto tokens = tagTokens();
    ASSERT_EQ(tokens.size(), 212u);
    // For every pair of tokens, the later one must not contain the earlier one. So a token that
    // contains another always comes before it.
    for (std::size_t shorter = 0; shorter < tokens.size(); ++shorter)
        for (std::size_t longer = shorter + 1; longer < tokens.size(); ++longer)
            EXPECT_EQ(tokens[longer].find(tokens[shorter]), std::string_view::npos)
                << tokens[shorter] << " before " << tokens[longer];
}

} // namespace
