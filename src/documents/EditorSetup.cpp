#include "documents/EditorSetup.h"

#include "platform/Highlighters.h"
#include "platform/IniFile.h"
#include "platform/PlusGutter.h"
#include "platform/PlusMemo.h"
#include "settings/Defaults.h"

#include <QFont>

#include <algorithm>

namespace documents {

namespace {

const QString kOptions = QStringLiteral("Options");

std::optional<TColor> readColor(const TIniFile& ini, const char* key) {
    return StringToColor(ini.ReadString(kOptions, QString::fromLatin1(key), QString()));
}

// Flat style draws the gutter like the page around it; otherwise in the desktop's button colours.
constexpr TColor kFlatGutterBackground = 0xF7F7F7;

} // namespace

EditorSettings readEditorSettings(const TIniFile& settingsFile) {
    // One reading of the file for every key.
    const TIniFile ini = TIniFile::Snapshot(settingsFile.FileName());
    EditorSettings s;
    s.lineNumbers = ini.ReadBool(kOptions, QStringLiteral("iLineNumbers"), true);
    s.indentSpacing = ini.ReadInteger(kOptions, QStringLiteral("IndentSpacing"), 8);
    s.wordWrap = ini.ReadBool(kOptions, QStringLiteral("iWordWrap"), true);
    s.autoIndent = ini.ReadBool(kOptions, QStringLiteral("iAutoIndent"), settings::kAutoIndent);
    s.fontSize = ini.ReadInteger(kOptions, QStringLiteral("iFontSize"), settings::kFontSize);
    s.boldFont = ini.ReadBool(kOptions, QStringLiteral("iBoldFont"), true);
    s.italicFont = ini.ReadBool(kOptions, QStringLiteral("iItalFont"), true);
    s.fontName = ini.ReadString(kOptions, QStringLiteral("iFontName"), QString());
    s.flatStyle = ini.ReadBool(kOptions, QStringLiteral("iFlatStyle"), settings::kFlatStyle);
    const char* htmlKeys[] = {"iBracketColor", "iKeywordColor", "iAttributeColor",
                              "iAttributeValueColor", "iCommentColor"};
    const char* phpKeys[] = {"iFunctionsPhp", "iKeywordsPhp", "iStringsPhp", "iVariablesPhp",
                             "iCommentsPhp"};
    for (int i = 0; i < 5; ++i) {
        s.html[i] = readColor(ini, htmlKeys[i]);
        s.php[i] = readColor(ini, phpKeys[i]);
    }
    s.boldTag = ini.ReadBool(kOptions, QStringLiteral("iBoldTag"), true);
    return s;
}

QString extensionOf(const QString& name) {
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

HighlighterKind highlighterFor(const QString& caption) {
    static const QStringList html{".htm", ".html", ".shtml", ".inc",
                                  ".asp", ".xml",  ".xul",   ".xhtml"};
    static const QStringList php{".php", ".php3", ".php4"};
    const QString ext = extensionOf(caption);
    if (html.contains(ext))
        return HighlighterKind::Html;
    if (php.contains(ext))
        return HighlighterKind::Php;
    return HighlighterKind::None;
}

void setUpGutter(TPlusGutter& gutter, const EditorSettings& s) {
    gutter.SetParNumbers(true);
    gutter.SetLineNumbers(s.lineNumbers);
    if (s.flatStyle) {
        gutter.SetFontColor(clGray);
        gutter.SetGutterFont(QFont(QStringLiteral("Courier New")));
        gutter.SetColor(kFlatGutterBackground);
        gutter.SetRightBorder(false);
    } else {
        gutter.SetFontColor(cl3DDkShadow);
        gutter.SetGutterFont(QFont(QStringLiteral("Tahoma")));
        gutter.SetColor(clBtnFace);
    }
    gutter.setVisible(true);
}

void setUpEditor(TPlusMemo& memo, const EditorSettings& s) {
    memo.SetUpdateMode(TUpdateMode::umBackground);
    QFont font = memo.font();
    if (!s.fontName.isEmpty())
        font.setFamily(s.fontName);
    if (const int size = settings::shownFontSize(s.fontSize))
        font.setPointSize(size);
    font.setBold(s.boldFont);
    font.setItalic(s.italicFont);
    memo.setFont(font);
    memo.SetLineHeight(15);
    memo.SetLeftMargin(4);
    memo.SetBorderStyle(!s.flatStyle);
    memo.SetEndOfTextMarkColor(-1);
    memo.SetTabStops(s.indentSpacing);
    int options = memo.Options() | pmoAutoLineBreak | pmoNoDefaultPopup;
    if (s.autoIndent)
        options |= pmoAutoIndent;
    memo.SetOptions(options);
    memo.SetScrollBars(TScrollStyle::ssBoth);
    memo.SetScrollTime(0);
    memo.SetWordWrap(s.wordWrap);
    memo.SetStaticFormat(false);
    memo.SetEnableHotKeys(false);
    memo.SetHideSelection(false);
    memo.SetApplyKeywords(false);
}

void applyHtmlColors(THtmlHighlighter& h, const EditorSettings& s) {
    THighlightInfo* items[] = {&h.Bracket, &h.HtmlKeyword, &h.HtmlAttribute, &h.HtmlAttributeValue,
                               &h.HtmlComment};
    for (int i = 0; i < 5; ++i)
        if (s.html[i])
            items[i]->SetForeground(*s.html[i]);
}

void applyPhpColors(TPhpHighlighter& h, const EditorSettings& s) {
    THighlightInfo* items[] = {&h.PhpFunctions, &h.PhpKeywords, &h.PhpStrings, &h.PhpVariables,
                               &h.PhpComments};
    for (int i = 0; i < 5; ++i)
        if (s.php[i])
            items[i]->SetForeground(*s.php[i]);
    if (s.boldTag)
        for (THighlightInfo* item : {&h.PhpFunctions, &h.PhpKeywords, &h.PhpVariables})
            item->SetStyle(item->Style() | fsBold);
}

} // namespace documents
