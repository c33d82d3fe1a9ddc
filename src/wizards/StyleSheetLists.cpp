/*
 * Defines the value lists declared in the header as QStringList constants, each built once during
 * static initialisation. Each list keeps the order it is offered in, so an entry's index is its
 * place in the wizard's choices. Tag names are held in upper case, and the CSS keyword lists are
 * held in lower case apart from the generic families.
 */
#include "wizards/StyleSheetLists.h"

namespace wizards {

// Eleven full rows of eight names plus a last row of four make up the total stated in the header.
const QStringList kHtmlTagNames{
    "A",        "ABBR",     "ACRONYM",  "ADDRESS",    "APPLET",   "AREA",     "B",      "BANNER",
    "BASE",     "BASEFONT", "BIG",      "BLOCKQUOTE", "BODY",     "BR",       "BUTTON", "CAPTION",
    "CENTER",   "CITE",     "CODE",     "COL",        "COLGROUP", "DD",       "DEL",    "DFN",
    "DIR",      "DIV",      "DL",       "DT",         "EM",       "FIELDSET", "EMBED",  "FONT",
    "FORM",     "FRAME",    "FRAMESET", "H1",         "H2",       "H3",       "H4",     "H5",
    "H6",       "HEAD",     "HR",       "HTML",       "I",        "IFRAME",   "IMG",    "INPUT",
    "INS",      "ISINDEX",  "KBD",      "LABEL",      "LEGEND",   "LI",       "LINK",   "LISTING",
    "MAP",      "MARQUEE",  "MENU",     "MULTICOL",   "NOFRAMES", "NOTE",     "OBJECT", "OL",
    "OPTGROUP", "OPTION",   "P",        "PARAM",      "PERSON",   "PRE",      "Q",      "S",
    "SAMP",     "SELECT",   "SMALL",    "SPAN",       "STRIKE",   "STRONG",   "SUB",    "SUP",
    "TABLE",    "TBODY",    "TD",       "TEXTAREA",   "TFOOT",    "TH",       "THEAD",  "TR",
    "TT",       "U",        "UL",       "VAR"};
// Each entry is a whole selector, the tag A joined to a pseudo-class by a colon, not a bare
// pseudo-class.
const QStringList kLinkStates{"A:link", "A:visited", "A:hover"};
// Capitalised, unlike the keyword lists below; CSS generic family keywords are case-insensitive,
// so these forms are still valid values.
const QStringList kGenericFamilies{"Serif", "Sans-serif", "Monospace", "Cursive", "Fantasy"};
// The four keywords come first, then the nine numeric weights from 100 to 900 in steps of 100,
// stored as text like the keywords.
const QStringList kFontWeights{"normal", "bold", "bolder", "lighter", "100", "200", "300",
                               "400",    "500",  "600",    "700",     "800", "900"};
const QStringList kFontStyles{"normal", "italic", "oblique"};
const QStringList kFontDecorations{"none", "underline", "overline", "line-through", "blink"};
const QStringList kFontVariants{"normal", "small-caps"};
// Ordered from smallest to largest, so a higher index always means a larger absolute size.
const QStringList kAbsoluteSizes{"xx-small", "x-small", "small",   "medium",
                                 "large",    "x-large", "xx-large"};
// medium also appears in kAbsoluteSizes; here it sits between the two relative keywords.
const QStringList kRelativeSizes{"smaller", "medium", "larger"};
const QStringList kVerticalAlignments{"baseline", "sub",    "super",  "top",
                                      "text-top", "middle", "bottom", "text-bottom"};
const QStringList kHorizontalAlignments{"left", "right", "center", "justify"};
const QStringList kRepeats{"repeat", "repeat-x", "repeat-y", "no-repeat"};
const QStringList kAttachments{"scroll", "fixed"};
const QStringList kBorderModels{"collapse", "separate"};
const QStringList kEmptyCells{"show", "hide"};
// left and right follow the two standard sides, top and bottom.
const QStringList kCaptionSides{"top", "bottom", "left", "right"};
const QStringList kTableLayouts{"auto", "fixed"};
const QStringList kOverflows{"visible", "hidden", "scroll", "auto"};
// none and hidden lead the list, ahead of the eight visible styles.
const QStringList kBorderStyles{"none",   "hidden", "dotted", "dashed", "solid",
                                "double", "groove", "ridge",  "inset",  "outset"};

} // namespace wizards
