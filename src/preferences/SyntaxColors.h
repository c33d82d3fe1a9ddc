#pragma once

#include "platform/core/Colors.h"
#include "settings/Settings.h"

#include <QString>
#include <QStringList>

#include <array>

class THighlightInfo;
class THighlighter;
class THtmlHighlighter;
class TPhpHighlighter;
class TPlusMemo;

namespace preferences {

enum class SyntaxTab { Html, Php };

// One element of a tab's list: its entry and the setting of its colour.
struct SyntaxElement {
    const char* entry;
    const settings::Setting<QString>* color;
};
inline constexpr int kElementCount = settings::kColorCount;
// In the order the list shows them and the keys are stored.
const std::array<SyntaxElement, kElementCount>& syntaxElements(SyntaxTab tab);
QStringList elementEntries(SyntaxTab tab);

// The style item of an element, by its place in syntaxElements().
THighlightInfo& htmlStyleItem(THtmlHighlighter& highlighter, int element);
THighlightInfo& phpStyleItem(TPhpHighlighter& highlighter, int element);

// One colour panel of the 3 x 5 grids; the two grids differ only in the fourth panel.
struct ColorPanel {
    const char* htmlName;
    const char* phpName;
    const char* caption; // what the panel says to a screen reader
    TColor htmlColor;
    TColor phpColor;
};
inline constexpr int kPanelCount = 15;
inline constexpr int kPanelColumns = 5;
const std::array<ColorPanel, kPanelCount>& colorPanels();
inline TColor panelColor(const ColorPanel& panel, SyntaxTab tab) {
    return tab == SyntaxTab::Html ? panel.htmlColor : panel.phpColor;
}

// Colours the element whose entry equals `listText` exactly; other text changes nothing.
// True when an element was coloured.
bool colorElement(THtmlHighlighter& html, TPhpHighlighter& php, SyntaxTab tab,
                  const QString& listText, TColor color);

// Bold on or off for HTML brackets and tag names and PHP functions, keywords and variables;
// other style members stay.
void applyBoldTags(THtmlHighlighter& html, TPhpHighlighter& php, bool bold);

// Colours the editor anew with the highlighter's present styles. The text is not touched, so
// undo history, caret and the modified flag stay.
void refreshEditor(TPlusMemo& memo, THighlighter* highlighter);

// The fixed texts of the previews.
QString htmlPreviewText();
QString phpPreviewText();

} // namespace preferences
