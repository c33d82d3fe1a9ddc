#pragma once

#include <QString>

namespace markup {

// The frame set layouts of the Frames menus.
enum class FrameLayout { ThreeTop, ThreeLeft, V2Left, V2Right, H2Top, H2Bottom };

// The ready-made forms shipped in the Forms folder.
enum class FormSample { Feedback, Order, Survey, Fieldset };

// The layout's lines joined by CR LF, in lower case, ending in an open "<noframes>".
QString frameSetText(FrameLayout layout);
// Closes the no-frames section before every page end tag: each "</html>", in any letter case,
// becomes "</noframes>\r\n</html>".
QString closeNoFrames(const QString& text);
// The sample's file relative to the executable's folder ("Forms/feedback.inc").
QString formSampleFile(FormSample sample);

} // namespace markup
