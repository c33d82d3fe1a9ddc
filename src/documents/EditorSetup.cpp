/*
 * Reads the editor settings once from the settings file and applies them to a new editor, its
 * gutter and its highlighters. readEditorSettings gathers everything into EditorSettings, which
 * the setUp and apply functions then take. highlighterFor picks which highlighter a caption's
 * extension calls for.
 */
#include "documents/EditorSetup.h"

#include "platform/core/IniFile.h"
#include "platform/editor/Highlighters.h"
#include "platform/editor/PlusGutter.h"
#include "platform/editor/PlusMemo.h"
#include "settings/Settings.h"

#include <QFont>

#include <algorithm>

namespace documents {

namespace {

std::optional<TColor> readColor(const TIniFile& ini, const settings::Setting<QString>& color) {
    // An empty optional from StringToColor is kept as it is, so the apply functions leave that
    // colour alone.
    return StringToColor(color.read(ini));
}

// Flat style draws the gutter like the page around it; otherwise in the desktop's button colours.
constexpr TColor kFlatGutterBackground = 0xF7F7F7;

} // namespace

EditorSettings readEditorSettings(const TIniFile& settingsFile) {
    // One reading of the file for every key.
    const TIniFile ini = TIniFile::Snapshot(settingsFile.FileName());
    using namespace settings;
    EditorSettings s;
    s.lineNumbers = kLineNumbers.read(ini);
    s.indentSpacing = kIndentSpacing.read(ini);
    s.wordWrap = kWordWrap.read(ini);
    s.autoIndent = kAutoIndent.read(ini);
    s.fontSize = kFontSize.read(ini);
    s.boldFont = kBoldFont.read(ini);
    s.italicFont = kItalFont.read(ini);
    s.fontName = kFontName.read(ini);
    s.flatStyle = kFlatStyle.read(ini);
    s.foldMargin = kFoldMargin.read(ini);
    // Both arrays are filled index by index in the order of kHtmlColors and kPhpColors, which
    // applyHtmlColors and applyPhpColors depend on.
    for (int i = 0; i < kColorCount; ++i) {
        s.html[i] = readColor(ini, kHtmlColors[i]);
        s.php[i] = readColor(ini, kPhpColors[i]);
    }
    s.boldTag = kBoldTag.read(ini);
    return s;
}

QString extensionOf(const QString& name) {
    // From the last dot: "a.tar.gz" gives ".gz", "README" gives an empty string, and ".htaccess"
    // gives the whole name.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

HighlighterKind highlighterFor(const QString& caption) {
    static const QStringList html{".htm", ".html", ".shtml", ".inc",
                                  ".asp", ".xml",  ".xul",   ".xhtml"};
    static const QStringList php{".php", ".php3", ".php4"};
    // Compared as is: "Page.HTM" gives ".HTM", which neither list holds, so the document gets no
    // highlighter.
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
    // SetRightBorder is only called in flat style, so the other style keeps the gutter's own
    // border setting.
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
    // A shown size of 0 leaves the editor's own point size.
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
    // Starts from the editor's present options, adding line breaking and turning off the default
    // popup; auto indent is only ever added, never cleared.
    int options = memo.Options() | pmoAutoLineBreak | pmoNoDefaultPopup;
    if (s.autoIndent)
        options |= pmoAutoIndent;
    memo.SetOptions(options);
    memo.SetScrollBars(TScrollStyle::ssBoth);
    memo.SetScrollTime(0);
    memo.SetWordWrap(s.wordWrap);
    memo.SetFoldMargin(s.foldMargin);
    memo.SetStaticFormat(false);
    memo.SetEnableHotKeys(false);
    memo.SetHideSelection(false);
    memo.SetApplyKeywords(false);
}

void applyHtmlColors(THtmlHighlighter& h, const EditorSettings& s) {
    // Index i of s.html colours items[i], so this order must stay that of kHtmlColors; the loop
    // reads indexes 0 to 4.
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
