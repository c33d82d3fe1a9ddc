/*
 * Supplies the two built-in style sheets as raw string literals. The base sheet gives every HTML
 * element its look before any page style applies. The quirks sheet is appended to it for pages in
 * quirks mode (see sharedContext). Both functions return pointers to literal storage, so the text
 * lasts for the whole program and callers may keep the pointer.
 */
#include "platform/view/HtmlDefaultStyle.h"

// The engine loads this text as its master sheet. Attribute selectors (align, type) list the lower
// and upper case values side by side so that either spelling matches. BR is a block here;
// HtmlBreak then gives a break that starts a line its height. Hidden inputs and OPTION elements
// are hidden by this sheet rather than by the view's own classes.
const char* htmlDefaultStyleSheet() {
    return R"css(
html { display: block; position: relative; }
head, meta, title, link, style, script, base, template, param, datalist, noembed, noframes
    { display: none; }
body { display: block; margin: 8px; }
address, article, aside, blockquote, center, dd, details, dialog, dir, div, dl, dt, fieldset,
figcaption, figure, footer, form, frameset, header, hgroup, hr, legend, listing, main, menu, nav,
ol, p, plaintext, pre, section, summary, ul, xmp { display: block; }
p, dl, multicol { margin-top: 1em; margin-bottom: 1em; }
dd { margin-left: 40px; }
blockquote, figure { margin: 1em 40px; }
address { font-style: italic; }
center { text-align: center; }
form { margin-bottom: 1em; }
h1, h2, h3, h4, h5, h6 { display: block; font-weight: bold; }
h1 { font-size: 2em; margin: 0.67em 0; }
h2 { font-size: 1.5em; margin: 0.83em 0; }
h3 { font-size: 1.17em; margin: 1em 0; }
h4 { margin: 1.33em 0; }
h5 { font-size: 0.83em; margin: 1.67em 0; }
h6 { font-size: 0.67em; margin: 2.33em 0; }
pre, xmp, plaintext, listing { white-space: pre; margin: 1em 0; }
/* The generic family alone: the container sizes it as browsers do (13 pixels beside 16). */
pre, xmp, plaintext, listing, tt, code, kbd, samp { font-family: monospace; }
textarea { font-family: "Courier New", monospace; }
b, strong { font-weight: bold; }
i, cite, em, var, dfn { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
big { font-size: larger; }
small { font-size: smaller; }
sub { vertical-align: sub; font-size: smaller; }
sup { vertical-align: super; font-size: smaller; }
nobr { white-space: nowrap; }
a[href] { color: #0000EE; text-decoration: underline; cursor: pointer; }
hr { border-style: inset; border-width: 1px; border-color: #A0A0A0; margin: 0.5em auto;
     height: 0; }
ul, menu, dir { list-style-type: disc; margin: 1em 0; padding-left: 40px; }
ol { list-style-type: decimal; margin: 1em 0; padding-left: 40px; }
li { display: list-item; }
ul ul, ol ul, menu ul, dir ul { list-style-type: circle; }
ol ol ul, ol ul ul, ul ol ul, ul ul ul { list-style-type: square; }
ul ul, ul ol, ol ol, ol ul, dl dl { margin-top: 0; margin-bottom: 0; }
table { display: table; border-collapse: separate; border-spacing: 2px; border-color: #808080; }
thead { display: table-header-group; vertical-align: middle; }
tbody { display: table-row-group; vertical-align: middle; }
tfoot { display: table-footer-group; vertical-align: middle; }
tr { display: table-row; vertical-align: inherit; }
td, th { display: table-cell; vertical-align: inherit; padding: 1px; }
th { font-weight: bold; text-align: center; }
caption { display: table-caption; text-align: center; }
col { display: table-column; }
colgroup { display: table-column-group; }
img { display: inline-block; }
center table, table[align="center"], table[align="CENTER"] { margin-left: auto; margin-right: auto; }
table[align="right"], table[align="RIGHT"], img[align="right"], img[align="RIGHT"] { float: right; }
table[align="left"], table[align="LEFT"], img[align="left"], img[align="LEFT"] { float: left; }
br { display: block; }
input, select, button, textarea { display: inline-block; vertical-align: middle; }
/* Controls take the desktop's small font, not the page's. */
input, select, button { font-family: Arial, sans-serif; font-size: 13.333px; }
textarea { font-size: 13.333px; }
input[type="checkbox"], input[type="radio"] { margin: 3px 3px 3px 4px; }
input[type="hidden"], input[type="HIDDEN"], option, optgroup { display: none; }
textarea { border: 1px inset #808080; padding: 2px; background-color: white; white-space: pre-wrap;
           width: 12em; height: 3.6em; color: black; }
button { border: 2px outset #C0C0C0; background-color: #E0E0E0; padding: 1px 6px; }
fieldset { border: 2px groove #C0C0C0; margin: 0 2px; padding: 0.35em 0.6em 0.6em; }
legend { padding: 0 2px; }
)css";
}

// Holds only margin resets. Certain first blocks of BODY, of BODY's first DIV or FORM, and of a
// cell lose their top margin. The last P, list or FORM of a TD, and the last P of a TH, lose their
// bottom margin. It is never loaded alone; sharedContext appends it to the default sheet.
const char* htmlQuirksStyleSheet() {
    return R"css(
body > p:first-child, body > h1:first-child, body > h2:first-child, body > h3:first-child,
body > h4:first-child, body > h5:first-child, body > h6:first-child, body > ul:first-child,
body > ol:first-child, body > dl:first-child, body > blockquote:first-child,
body > form:first-child > p:first-child, body > div:first-child > p:first-child,
body > div:first-child > h1:first-child, body > div:first-child > h2:first-child,
td > p:first-child, th > p:first-child, td > h1:first-child, td > h2:first-child,
td > h3:first-child, td > h4:first-child, td > ul:first-child, td > ol:first-child,
td > dl:first-child, td > blockquote:first-child { margin-top: 0; }
td > p:last-child, th > p:last-child, td > ul:last-child, td > ol:last-child,
td > form:last-child { margin-bottom: 0; }
)css";
}
