#pragma once

#include "platform/core/Colors.h"
#include "settings/Settings.h"

#include <QString>

#include <optional>

class TIniFile;
class TPlusMemo;
class TPlusGutter;
class THtmlHighlighter;
class TPhpHighlighter;

namespace documents {

// What a new editor takes from the settings file when a document is opened.
struct EditorSettings {
    bool lineNumbers = settings::kLineNumbers.fallback;
    int indentSpacing = settings::kIndentSpacing.fallback;
    bool wordWrap = settings::kWordWrap.fallback;
    bool autoIndent = settings::kAutoIndent.fallback;
    int fontSize = settings::kFontSize.fallback;
    bool boldFont = settings::kBoldFont.fallback;
    bool italicFont = settings::kItalFont.fallback;
    QString fontName;
    bool flatStyle = settings::kFlatStyle.fallback;
    bool foldMargin = settings::kFoldMargin.fallback;
    // In the order of settings::kHtmlColors. Absent or unreadable: nullopt.
    std::optional<TColor> html[settings::kColorCount];
    bool boldTag = settings::kBoldTag.fallback;
    // In the order of settings::kPhpColors.
    std::optional<TColor> php[settings::kColorCount];
};

EditorSettings readEditorSettings(const TIniFile& ini);

enum class HighlighterKind { None, Html, Php };
// Chosen by the extension of the tab's caption (from its last "."), compared case-sensitively.
HighlighterKind highlighterFor(const QString& caption);

// The extension of a caption or name: the text from its last "." (empty when there is none).
QString extensionOf(const QString& name);

void setUpGutter(TPlusGutter& gutter, const EditorSettings& settings);
void setUpEditor(TPlusMemo& memo, const EditorSettings& settings);
// Colours that are absent or unreadable keep the highlighter's present colour.
void applyHtmlColors(THtmlHighlighter& highlighter, const EditorSettings& settings);
void applyPhpColors(TPhpHighlighter& highlighter, const EditorSettings& settings);

} // namespace documents
