#pragma once

#include "settings/Setting.h"

#include <algorithm>
#include <array>

// Every key of the settings file with its one default. Keys whose readers fix no default take the
// value that keeps a fresh install usable; where two readers differ on purpose, the table says so.
namespace settings {

inline constexpr const char* kOptions = "Options";

// The main window's place and title, read at start and written at exit.
inline constexpr Setting<int> kFormLeft{"Form", "Left", 100};
inline constexpr Setting<int> kFormTop{"Form", "Top", 100};
inline constexpr Setting<QString> kFormCaption{"Form", "Caption", "Default Caption"};
inline constexpr Setting<bool> kFormInitMax{"Form", "InitMax", false};

// General page.
inline constexpr Setting<bool> kDisplayFileManager{kOptions, "iDisplayFileManager", false};
inline constexpr Setting<bool> kReloadOpenDoc{kOptions, "iReloadOpenDoc", false};
inline constexpr Setting<bool> kIntroNoShow{kOptions, "iIntroNoShow", false};
inline constexpr Setting<bool> kTextMode{kOptions, "iTextMode", false};
inline constexpr Setting<bool> kHTMLMode{kOptions, "iHTMLMode", true};
inline constexpr Setting<bool> kEspaceMode{kOptions, "iEspaceMode", false};
inline constexpr Setting<bool> kSynchroTop{kOptions, "iSynchroTop", true};
// The Synchro view follows the typing (rebuilt after a pause), not only its refresh commands.
inline constexpr Setting<bool> kSynchroLive{kOptions, "iSynchroLive", true};

// Browsers page: the page shows an absent key checked, while the window's start leaves that
// browser's entry disabled (kBrowserEnabledAtStart).
inline constexpr Setting<bool> kIe{kOptions, "iIe", true};
inline constexpr Setting<bool> kNetscape{kOptions, "iNetscape", true};
inline constexpr Setting<bool> kFirefox{kOptions, "iFirefox", true};
inline constexpr Setting<bool> kOpera{kOptions, "iOpera", true};
inline constexpr bool kBrowserEnabledAtStart = false;

// Printer page (read and written together by PrintLayout).
inline constexpr Setting<bool> kPrintLineNumbers{kOptions, "LnNumbers", true};
inline constexpr Setting<bool> kPrintPlainText{kOptions, "PrPlainText", true};
inline constexpr Setting<bool> kPrintWordWrap{kOptions, "PrWordWrap", true};
inline constexpr Setting<double> kPrintLineSpacing{kOptions, "LnSpacing", -1.0};
inline constexpr Setting<double> kPrintMarginLeft{kOptions, "PrMargLeft", 0.75};
inline constexpr Setting<double> kPrintMarginRight{kOptions, "PrMargRight", 0.75};
inline constexpr Setting<double> kPrintMarginTop{kOptions, "PrMargTop", 0.75};
inline constexpr Setting<double> kPrintMarginBottom{kOptions, "PrMargBottom", 0.75};

// FTP page: the upload program; empty for none.
inline constexpr Setting<QString> kFTP{kOptions, "iFTP", ""};

// Editor page.
inline constexpr Setting<int> kIndentSpacing{kOptions, "IndentSpacing", 8};
inline constexpr Setting<bool> kLineNumbers{kOptions, "iLineNumbers", true};
inline constexpr Setting<bool> kWordWrap{kOptions, "iWordWrap", true};
inline constexpr Setting<bool> kAutoIndent{kOptions, "iAutoIndent", true};
inline constexpr Setting<bool> kUpperCase{kOptions, "iUpperCase", true};
inline constexpr Setting<bool> kFlatStyle{kOptions, "iFlatStyle", false};
// Names offered in a list while typing markup, style sheets and PHP.
inline constexpr Setting<bool> kCompletion{kOptions, "iCompletion", true};
// The margin beside the line numbers from which elements and blocks fold.
inline constexpr Setting<bool> kFoldMargin{kOptions, "iFoldMargin", true};

// Screen Font page.
inline constexpr Setting<QString> kFontName{kOptions, "iFontName", ""};
inline constexpr Setting<int> kFontSize{kOptions, "iFontSize", 10};
inline constexpr Setting<bool> kBoldFont{kOptions, "iBoldFont", true};
inline constexpr Setting<bool> kItalFont{kOptions, "iItalFont", true};

// The editor's font size for a stored or typed one: within what stays readable and usable (a
// size of 10,000 showed a blank editor); 0, keep the font's own, for none.
constexpr int shownFontSize(int size) {
    return size > 0 ? std::clamp(size, 4, 96) : 0;
}

// Syntax Highlighting page. A colour is its text; empty or unreadable keeps the present colour.
inline constexpr Setting<bool> kXMLSyntax{kOptions, "iXMLSyntax", true};
inline constexpr Setting<bool> kBoldTag{kOptions, "iBoldTag", true};
inline constexpr int kColorCount = 5;
// Bracket, tag name, attribute name, attribute value, comment.
inline constexpr std::array<Setting<QString>, kColorCount> kHtmlColors{{
    {kOptions, "iBracketColor", ""},
    {kOptions, "iKeywordColor", ""},
    {kOptions, "iAttributeColor", ""},
    {kOptions, "iAttributeValueColor", ""},
    {kOptions, "iCommentColor", ""},
}};
// Functions, keywords, strings, variables, comments.
inline constexpr std::array<Setting<QString>, kColorCount> kPhpColors{{
    {kOptions, "iFunctionsPhp", ""},
    {kOptions, "iKeywordsPhp", ""},
    {kOptions, "iStringsPhp", ""},
    {kOptions, "iVariablesPhp", ""},
    {kOptions, "iCommentsPhp", ""},
}};

// The documents to reopen: one key per document, its tab's file name, valued by its path.
inline constexpr const char* kSaveOpenSection = "SaveOpen";

} // namespace settings
