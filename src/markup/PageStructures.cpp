/*
 * Builds the frameset markup for each FrameLayout, closes the no-frames section of a page, and
 * maps each form sample to its data file. frameSetText returns the lines of one layout joined by
 * CR LF and ends them with an open "<noframes>". closeNoFrames supplies the matching "</noframes>"
 * before each "</html>" of a page text. formSampleFile indexes a four-entry path table by the
 * sample's enumerator.
 */
#include "markup/PageStructures.h"

#include <QStringList>

#include <array>

namespace markup {
namespace {

// The nested layouts push this twice and the flat ones push it once, so each "<frameset>" gets its
// own close.
constexpr const char* kFrameSetEnd = "</frameset>";
constexpr const char* kNoFrames = "<noframes>";

// Each literal is read as Latin-1; all of the markup passed in here is ASCII.
QStringList lines(std::initializer_list<const char*> texts) {
    QStringList result;
    for (const char* text : texts)
        result << QString::fromLatin1(text);
    return result;
}

} // namespace

// Each case lists one line per tag. Frames and nested framesets are indented by one tab, while the
// closing tags and "<noframes>" start at column zero.
QString frameSetText(FrameLayout layout) {
    QStringList text;
    switch (layout) {
    // The outer set gives an 80-pixel row to the top frame, and the remaining row holds a nested
    // set with an 80-pixel left column.
    case FrameLayout::ThreeTop:
        text = lines({
            R"(<frameset rows="80,*" cols="*" frameborder="NO" border="0" framespacing="0">)",
            "\t"
            R"(<frame src="UntitledFrame1.html" name="topframe">)",
            "\t"
            R"(<frameset cols="80,*" frameborder="NO" border="0" framespacing="0">)",
            "\t"
            R"(<frame src="UntitledFrame1.html" name="leftframe">)",
            "\t"
            R"(<frame src="UntitledFrame2.html"  name="mainframe">)",
            kFrameSetEnd,
            kFrameSetEnd,
            kNoFrames,
        });
        break;
    // The outer set gives an 80-pixel left column, and the remaining column nests an 80-pixel top
    // row above the main frame.
    case FrameLayout::ThreeLeft:
        text = lines({
            R"(<frameset rows="*" cols="80,*" frameborder="NO" border="0" framespacing="0">)",
            "\t"
            R"(<frame src="UntitledFrame2.html" name="leftframe" noresize scrolling="NO">)",
            "\t"
            R"(<frameset rows="80,*" frameborder="NO" border="0" framespacing="0">)",
            "\t"
            R"(<frame src="UntitledFrame1.html" name="topframe" noresize scrolling="NO">)",
            "\t"
            R"(<frame src="UntitledFrame2.html"  name="mainframe">)",
            kFrameSetEnd,
            kFrameSetEnd,
            kNoFrames,
        });
        break;
    case FrameLayout::V2Left:
        text = lines({
            R"(<frameset cols="80,*" frameborder="NO" border="0" framespacing="0">)",
            "\t"
            R"(<frame src="UntitledFrame1.html" name="leftframe" noresize scrolling="NO">)",
            "\t"
            R"(<frame src="UntitledFrame2.html"  name="mainframe">)",
            kFrameSetEnd,
            kNoFrames,
        });
        break;
    // Writing "*,80" puts the fixed 80-pixel column on the right, after the main frame.
    case FrameLayout::V2Right:
        text = lines({
            R"(<frameset cols="*,80" frameborder="NO" border="0" framespacing="0">)",
            "\t"
            R"(<frame src="UntitledFrame1.html"  name="mainframe">)",
            "\t"
            R"(<frame src="UntitledFrame2.html" name="rightframe" noresize scrolling="NO">)",
            kFrameSetEnd,
            kNoFrames,
        });
        break;
    case FrameLayout::H2Top:
        text = lines({
            R"(<frameset rows="80,*" frameborder="NO" border="0" framespacing="0">)",
            "\t"
            R"(<frame src="UntitledFrame1.html" name="topframe" noresize scrolling="NO">)",
            "\t"
            R"(<frame src="UntitledFrame2.html"  name="mainframe">)",
            kFrameSetEnd,
            kNoFrames,
        });
        break;
    // Writing "*,80" puts the fixed 80-pixel row below the main frame.
    case FrameLayout::H2Bottom:
        text = lines({
            R"(<frameset rows="*,80" frameborder="NO" border="0" framespacing="0">)",
            "\t"
            R"(<frame src="UntitledFrame1.html"  name="mainframe">)",
            "\t"
            R"(<frame src="UntitledFrame2.html" name="topframe" noresize scrolling="NO">)",
            kFrameSetEnd,
            kNoFrames,
        });
        break;
    }
    // V2Left gives five lines joined by four CR LF pairs; no line break follows the final
    // "<noframes>".
    return text.join(QStringLiteral("\r\n"));
}

QString closeNoFrames(const QString& text) {
    QString result = text;
    // Every match is replaced, and an upper-case "</HTML>" comes out as lower-case "</html>"; a
    // text without that tag is returned unchanged.
    return result.replace(QStringLiteral("</html>"), QStringLiteral("</noframes>\r\n</html>"),
                          Qt::CaseInsensitive);
}

QString formSampleFile(FormSample sample) {
    constexpr std::array<const char*, 4> kFiles{"Forms/feedback.inc", "Forms/order.inc",
                                                "Forms/survey.inc", "Forms/fieldset.inc"};
    // The enumerator value is the index, so kFiles must keep FormSample's order: Feedback, Order,
    // Survey, Fieldset.
    return QString::fromLatin1(kFiles[std::size_t(sample)]);
}

} // namespace markup
