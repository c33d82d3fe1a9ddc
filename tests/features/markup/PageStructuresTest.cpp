/*
 * Checks the fixed markup texts for frame-set pages and form samples. frameSetText gives a whole
 * frameset for each FrameLayout and leaves a "<noframes>" open at its end. closeNoFrames later
 * closes that element in front of each page end tag. formSampleFile maps a form sample to its data
 * file, which must exist.
 */
#include "markup/PageStructures.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using markup::FrameLayout;

// Texts are compared exactly, so the CRLF line breaks, the tab indents, the "NO" values and the
// doubled space before "name" on the mainframe line all count. Each text ends with an open
// <noframes>, which closeNoFrames is meant to close once the rest of the page follows.
TEST(FrameSets, EachLayoutIsItsLinesJoinedByLineBreaksEndingInAnOpenNoFrames) {
    // clang-format off
    const std::pair<FrameLayout, const char*> layouts[] = {
        {FrameLayout::ThreeTop,
         "<frameset rows=\"80,*\" cols=\"*\" frameborder=\"NO\" border=\"0\" framespacing=\"0\">\r\n"
         "\t<frame src=\"UntitledFrame1.html\" name=\"topframe\">\r\n"
         "\t<frameset cols=\"80,*\" frameborder=\"NO\" border=\"0\" framespacing=\"0\">\r\n"
         "\t<frame src=\"UntitledFrame1.html\" name=\"leftframe\">\r\n"
         "\t<frame src=\"UntitledFrame2.html\"  name=\"mainframe\">\r\n"
         "</frameset>\r\n</frameset>\r\n<noframes>"},
        {FrameLayout::ThreeLeft,
         "<frameset rows=\"*\" cols=\"80,*\" frameborder=\"NO\" border=\"0\" framespacing=\"0\">\r\n"
         "\t<frame src=\"UntitledFrame2.html\" name=\"leftframe\" noresize scrolling=\"NO\">\r\n"
         "\t<frameset rows=\"80,*\" frameborder=\"NO\" border=\"0\" framespacing=\"0\">\r\n"
         "\t<frame src=\"UntitledFrame1.html\" name=\"topframe\" noresize scrolling=\"NO\">\r\n"
         "\t<frame src=\"UntitledFrame2.html\"  name=\"mainframe\">\r\n"
         "</frameset>\r\n</frameset>\r\n<noframes>"},
        {FrameLayout::V2Left,
         "<frameset cols=\"80,*\" frameborder=\"NO\" border=\"0\" framespacing=\"0\">\r\n"
         "\t<frame src=\"UntitledFrame1.html\" name=\"leftframe\" noresize scrolling=\"NO\">\r\n"
         "\t<frame src=\"UntitledFrame2.html\"  name=\"mainframe\">\r\n"
         "</frameset>\r\n<noframes>"},
        {FrameLayout::V2Right,
         "<frameset cols=\"*,80\" frameborder=\"NO\" border=\"0\" framespacing=\"0\">\r\n"
         "\t<frame src=\"UntitledFrame1.html\"  name=\"mainframe\">\r\n"
         "\t<frame src=\"UntitledFrame2.html\" name=\"rightframe\" noresize scrolling=\"NO\">\r\n"
         "</frameset>\r\n<noframes>"},
        {FrameLayout::H2Top,
         "<frameset rows=\"80,*\" frameborder=\"NO\" border=\"0\" framespacing=\"0\">\r\n"
         "\t<frame src=\"UntitledFrame1.html\" name=\"topframe\" noresize scrolling=\"NO\">\r\n"
         "\t<frame src=\"UntitledFrame2.html\"  name=\"mainframe\">\r\n"
         "</frameset>\r\n<noframes>"},
        {FrameLayout::H2Bottom,
         "<frameset rows=\"*,80\" frameborder=\"NO\" border=\"0\" framespacing=\"0\">\r\n"
         "\t<frame src=\"UntitledFrame1.html\"  name=\"mainframe\">\r\n"
         "\t<frame src=\"UntitledFrame2.html\" name=\"topframe\" noresize scrolling=\"NO\">\r\n"
         "</frameset>\r\n<noframes>"},
    };
    // clang-format on
    for (const auto& [layout, text] : layouts)
        EXPECT_EQ(markup::frameSetText(layout), QLatin1String(text)) << int(layout);
}

// Each "</html>" in any letter case gets "</noframes>\r\n" put before it and is written
// lower-case. "x</HTML>" becomes "x</noframes>\r\n</html>", two end tags are each handled, and
// text without an end tag comes back unchanged.
TEST(FrameSets, EveryPageEndTagInAnyCaseGetsTheNoFramesClosedBeforeIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"<body></body>\r\n</html>", "<body></body>\r\n</noframes>\r\n</html>"},
        {"x</HTML>", "x</noframes>\r\n</html>"},
        {"a</html>b</Html>", "a</noframes>\r\n</html>b</noframes>\r\n</html>"},
        {"<html><body>", "<html><body>"},
    };
    for (const auto& [before, after] : cases)
        EXPECT_EQ(markup::closeNoFrames(QLatin1String(before)), QLatin1String(after)) << before;
}

// Every FormSample maps to a file under Forms/ that ships in the data folder.
TEST(FormSamples, EachSampleHasAShippedFile) {
    using markup::FormSample;
    const std::pair<FormSample, const char*> samples[] = {
        {FormSample::Feedback, "Forms/feedback.inc"},
        {FormSample::Order, "Forms/order.inc"},
        {FormSample::Survey, "Forms/survey.inc"},
        {FormSample::Fieldset, "Forms/fieldset.inc"},
    };
    for (const auto& [sample, file] : samples) {
        EXPECT_EQ(markup::formSampleFile(sample), QLatin1String(file));
        EXPECT_TRUE(QFileInfo(QStringLiteral(KV_DATA_DIR "/") + QLatin1String(file)).isFile())
            << file;
    }
}

} // namespace
