/*
 * Ties the syntax colour page's lists and colour panels to the editor's HTML and PHP highlighters.
 * Each tab's five elements are kept in one order. That order gives the list's entries, the index
 * of each stored colour setting and the index of each highlighter style item. A list text is
 * therefore turned into an index and then into a style item. The panel table gives each grid cell
 * its names, caption and colour for each tab, and bolding and the preview texts act on both
 * highlighters at once.
 */
#include "preferences/SyntaxColors.h"

#include "platform/editor/Highlighters.h"
#include "platform/editor/PlusMemo.h"

namespace preferences {

namespace {

// Entry i uses kHtmlColors[i] and must match item i in htmlStyleItem.
constexpr std::array<SyntaxElement, kElementCount> kHtmlElements{{
    {"Bracket", &settings::kHtmlColors[0]},
    {"Keyword", &settings::kHtmlColors[1]},
    {"Attribute", &settings::kHtmlColors[2]},
    {"Value", &settings::kHtmlColors[3]},
    {"Comment", &settings::kHtmlColors[4]},
}};

// The same rule holds for PHP: entry i, kPhpColors[i] and item i in phpStyleItem belong together.
constexpr std::array<SyntaxElement, kElementCount> kPhpElements{{
    {"Functions", &settings::kPhpColors[0]},
    {"Keywords", &settings::kPhpColors[1]},
    {"Strings", &settings::kPhpColors[2]},
    {"Variables", &settings::kPhpColors[3]},
    {"Comment", &settings::kPhpColors[4]},
}};

// The HTML grid's fourth panel is orange where the PHP grid's is yellow.
constexpr TColor kOrange = 0x0080FF;

// clang-format off
constexpr std::array<ColorPanel, kPanelCount> kPanels{{
    {"PnlAqua", "PnlAquaPhp", "Aqua", clAqua, clAqua},
    {"PnlFuschia", "PnlFuchsiaPhp", "Fuchsia", clFuchsia, clFuchsia},
    {"PnlBlue", "PnlBluePhp", "Blue", clBlue, clBlue},
    {"PnlYellow", "PnlYellowPhp", "Orange / Yellow", kOrange, clYellow},
    {"PnlLime", "PnlLimePhp", "Lime", clLime, clLime},
    {"PnlRed", "PnlRedPhp", "Red", clRed, clRed},
    {"PnlSilver", "PnlSilverPhp", "Silver", clSilver, clSilver},
    {"PnlGray", "PnlGrayPhp", "Gray", clGray, clGray},
    {"PnlTeal", "PnlTealPhp", "Teal", clTeal, clTeal},
    {"PnlPurple", "PnlPurplePhp", "Purple", clPurple, clPurple},
    {"PnlNavy", "PnlNavyPhp", "Navy", clNavy, clNavy},
    {"PnlOlive", "PnlOlivePhp", "Olive", clOlive, clOlive},
    {"PnlGreen", "PnlGreenPhp", "Green", clGreen, clGreen},
    {"PnlMaroon", "PnlMaroonPhp", "Maroon", clMaroon, clMaroon},
    {"PnlBlack", "PnlBlackPhp", "Black", clBlack, clBlack},
}};
// clang-format on

} // namespace

const std::array<SyntaxElement, kElementCount>& syntaxElements(SyntaxTab tab) {
    // Any tab other than Html gets the PHP table.
    return tab == SyntaxTab::Html ? kHtmlElements : kPhpElements;
}

// Built afresh on each call in syntaxElements() order, so an entry's place in the list equals its
// element index.
QStringList elementEntries(SyntaxTab tab) {
    QStringList entries;
    for (const SyntaxElement& element : syntaxElements(tab))
        entries << QString::fromLatin1(element.entry);
    return entries;
}

THighlightInfo& htmlStyleItem(THtmlHighlighter& h, int element) {
    // element must be 0 to 4 because it indexes this array directly, in the order of
    // kHtmlElements.
    THighlightInfo* items[] = {&h.Bracket, &h.HtmlKeyword, &h.HtmlAttribute, &h.HtmlAttributeValue,
                               &h.HtmlComment};
    return *items[element];
}

THighlightInfo& phpStyleItem(TPhpHighlighter& h, int element) {
    THighlightInfo* items[] = {&h.PhpFunctions, &h.PhpKeywords, &h.PhpStrings, &h.PhpVariables,
                               &h.PhpComments};
    return *items[element];
}

const std::array<ColorPanel, kPanelCount>& colorPanels() {
    return kPanels;
}

bool colorElement(THtmlHighlighter& html, TPhpHighlighter& php, SyntaxTab tab,
                  const QString& listText, TColor color) {
    // The match is exact and case-sensitive: "Keyword" on the HTML tab gives 1 and colours
    // HtmlKeyword, while "keyword" gives -1 and nothing changes.
    const int element = elementEntries(tab).indexOf(listText);
    if (element < 0)
        return false;
    THighlightInfo& item =
        tab == SyntaxTab::Html ? htmlStyleItem(html, element) : phpStyleItem(php, element);
    item.SetForeground(color);
    return true;
}

void applyBoldTags(THtmlHighlighter& html, TPhpHighlighter& php, bool bold) {
    for (THighlightInfo* item :
         {&html.Bracket, &html.HtmlKeyword, &php.PhpKeywords, &php.PhpFunctions, &php.PhpVariables})
        item->SetStyle(bold ? item->Style() | fsBold : item->Style() & ~fsBold);
}

void refreshEditor(TPlusMemo& memo, THighlighter* highlighter) {
    memo.SetHighlighter(highlighter);
}

QString htmlPreviewText() {
    // Lines end with \r\n, and each text holds at least one sample of every listed element, so
    // every colour shows in the preview.
    return QStringLiteral("<html>\r\n"
                          "<title> Your Title Here </title>\r\n"
                          "<meta name=\"Generator\" content=\"KestroVan\">\r\n"
                          "<body>\r\n"
                          "<!-- Commented areas  -->\r\n"
                          "<table width=\"100\" border=\"0\">\r\n"
                          "   <tr><td> Your text Here</td></tr>\r\n"
                          "</body>\r\n"
                          "</html>");
}

QString phpPreviewText() {
    return QStringLiteral("<? \r\n"
                          "\r\n"
                          "if (!$file) $file = @fopen(\"$url/\", \"r\"); \r\n"
                          "//---Commented area...----//\r\n"
                          "for ($i = 0; $i < $total; $i++) {\r\n"
                          "   $images[1] = preg_replace(\"/\\s+/\", \" \", $images[1]);\r\n"
                          "}\r\n"
                          "?>");
}

} // namespace preferences
