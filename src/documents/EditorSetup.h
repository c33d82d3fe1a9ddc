#pragma once

#include "platform/Colors.h"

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
    bool lineNumbers = true;
    int indentSpacing = 8;
    bool wordWrap = true;
    bool autoIndent = true;
    int fontSize = 10;
    bool boldFont = true;
    bool italicFont = true;
    QString fontName;
    bool flatStyle = false;
    // HTML: bracket, keyword, attribute, attribute value, comment. Absent or unreadable: nullopt.
    std::optional<TColor> html[5];
    bool boldTag = true;
    // PHP: functions, keywords, strings, variables, comments.
    std::optional<TColor> php[5];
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
