/*
 * Holds one constant row per Cmd value: the window item's name, its caption with '&' marking the
 * access key, its shortcut text, what it runs and its enabling group. Most rows run call<&F::...>,
 * which invokes a TMainForm member that takes no argument. A few rows use lambdas with no
 * captures, which convert to the Handler function pointer, to pass an argument: the HTML page
 * template, the picture use Image, and the history step Back or Forward. The table is built at
 * compile time, and command() finds a row by indexing with the Cmd value. A new command therefore
 * needs its enumerator in Commands.h and its row at the same position here.
 */
#include "app/Commands.h"

#include "app/MainForm.h"
#include "insertdialogs/ValueCommands.h"
#include "markup/NewDocuments.h"

#include <array>

namespace app {
namespace {

using E = Enabling;
using F = TMainForm;

// clang-format off
constexpr std::array<Command, kCommandCount> kCommands{{
    {Cmd::NewDocument, "ssInserMainPage", "HTML Page", nullptr, [](F& f) { f.ssInserMainPageClick(markup::htmlPage()); }, E::Always},
    {Cmd::FileOpen, "FileOpen1", "&Open...", "Ctrl+O", &call<&F::FileOpen1Click>, E::Always},
    {Cmd::FileClose, "FileClose1", "&Close", "Ctrl+F4", &call<&F::FileClose1Click>, E::Document},
    {Cmd::FileCloseAll, "FileCloseAll1", "Clos&e All", nullptr, &call<&F::FileCloseAll1Click>, E::Document},
    {Cmd::FileSave, "FileSave1", "&Save", "Ctrl+S", &call<&F::FileSave1Click>, E::Document},
    {Cmd::FileSaveAll, "FileSaveAll1", "Save A&ll", nullptr, &call<&F::FileSaveAll1Click>, E::Document},
    {Cmd::FileSaveAs, "FileSaveAs1", "Save &As...", nullptr, &call<&F::FileSaveAs1Click>, E::Document},
    {Cmd::FilePrint, "FilePrint1", "&Print...", "Ctrl+P", &call<&F::FilePrint1Click>, E::Document},
    {Cmd::FilePrintSelected, "FilePrintSelected", "P&rint Selected...", nullptr, &call<&F::FilePrintSelectedClick>, E::Document},
    {Cmd::FileUpload, "FileFTP1", "&FTP", nullptr, &call<&F::FileFTP1Click>, E::Setting},
    {Cmd::FileExit, "FIleExit1", "E&xit", "Alt+F4", &call<&F::FIleExit1Click>, E::Always},

    {Cmd::Undo, "EditUndo1", "&Undo", "Ctrl+Z", &call<&F::EditUndo1Click>, E::Modified},
    {Cmd::Redo, "EditRedo1", "&Redo", "Ctrl+Y", &call<&F::EditRedo1Click>, E::Redo},
    {Cmd::Cut, "EditCut1", "Cu&t", "Ctrl+X", &call<&F::EditCut1Click>, E::Selection},
    {Cmd::Copy, "EditCopy1", "&Copy", "Ctrl+C", &call<&F::EditCopy1Click>, E::Selection},
    {Cmd::Paste, "EditPaste1", "&Paste", "Ctrl+V", &call<&F::EditPaste1Click>, E::Clipboard},
    {Cmd::SelectAll, "EditSellectAll1", "Select &All", "Ctrl+A", &call<&F::EditSellectAll1Click>, E::Document},
    {Cmd::FindNext, "EditFind1", "&Find Next...", "Ctrl+F", &call<&F::EditFind1Click>, E::Document},
    {Cmd::Replace, "EditReplace1", "Find and &Replace...", "Ctrl+H", &call<&F::EditReplace1Click>, E::Document},
    {Cmd::TagsUpper, "sEditTagstoUpperCase", "Tags to Upper Case", nullptr, &call<&F::sEditTagstoUpperCaseClick>, E::Document},
    {Cmd::TagsLower, "sEditTagstoLowerCase", "Tags to Lower Case", nullptr, &call<&F::sEditTagstoLowerCaseClick>, E::Document},
    {Cmd::AllUpper, "EditAllUpperCase", "All Upper Case", nullptr, &call<&F::EditAllUpperCaseClick>, E::Document},
    {Cmd::AllLower, "EditAllLowerCase", "All Lower Case", nullptr, &call<&F::EditAllLowerCaseClick>, E::Document},
    {Cmd::SelectUpper, "sEditSelectUpperCase1", "Select to Upper Case", "Ctrl+Alt+U", &call<&F::sEditSelectUpperCase1Click>, E::Document},
    {Cmd::SelectLower, "sEditSelectLowerCase", "Select to Lower Case", "Ctrl+Alt+L", &call<&F::sEditSelectLowerCaseClick>, E::Document},
    {Cmd::ClearAll, "EditClearAll1", "C&lear All", nullptr, &call<&F::EditClearAll1Click>, E::Document},
    {Cmd::ResizeIndent, "sEditIncreaseIndent1", "Resize Indent...", nullptr, &call<&F::sEditIncreaseIndent1Click>, E::Document},
    {Cmd::WordWrap, "EditWordWrap1", "&WordWrap", "Ctrl+W", &call<&F::EditWordWrap1Click>, E::Document},
    {Cmd::QuickEdit, "pQuickEdit", "Quick Edit", nullptr, &call<&F::pQuickEditClick>, E::QuickEdit},

    {Cmd::HtmlLibrary, "HTMLLibrary1", "HTML Library", nullptr, &call<&F::HTMLLibrary1Click>, E::Document},
    {Cmd::FontSets, "sInsertFontSets1", "Font Sets", nullptr, &call<&F::ToolButton64Click>, E::Document},
    {Cmd::PhpLibrary, "ssInsertPHPLibrary", "PHP Library", nullptr, &call<&F::ssInsertPHPLibraryClick>, E::Document},
    {Cmd::StyleSheetWizard, "sToolsStyleSheet", "Style Sheet Wizard...", nullptr, &call<&F::sToolsStyleSheetClick>, E::Always},
    {Cmd::TableWizard, "sInsertTableWizard", "Table Wizard", "Ctrl+Alt+T", &call<&F::sInsertTableWizardClick>, E::Document},
    {Cmd::Frame3Top, "sInsertFrame3Top", "3 Top", nullptr, &call<&F::sInsert3TopClick>, E::Document},
    {Cmd::Frame3Left, "sInsertFrame3Left", "3 Left", nullptr, &call<&F::sInsert3LeftClick>, E::Document},
    {Cmd::FrameV2Left, "sInsertFrameV2Left", "V2 Left", nullptr, &call<&F::sInsertV2LeftClick>, E::Document},
    {Cmd::FrameV2Right, "sInsertFrameV2Right", "V2 Right", nullptr, &call<&F::sInsertV2RightClick>, E::Document},
    {Cmd::FrameH2Top, "sInsertFrameH2Top", "H2 Top", nullptr, &call<&F::sInsertH2TopClick>, E::Document},
    {Cmd::FrameH2Bottom, "sInsertFrameH2Bottom", "H2 Bottom", nullptr, &call<&F::sInsertH2BottomClick>, E::Document},
    {Cmd::FeedbackForm, "sInsertFeedbackForm", "Feedback Form", nullptr, &call<&F::sInsertFeedbackFormClick>, E::Document},
    {Cmd::OrderForm, "sInsertOrderForm", "Order Form", nullptr, &call<&F::sInsertOrderFormClick>, E::Document},
    {Cmd::SurveyForm, "sInsertSurveyForm", "Survey Form", nullptr, &call<&F::sInsertSurveyFormClick>, E::Document},
    {Cmd::FieldsetForm, "sInsertFieldsetForm", "Fieldset Form", nullptr, &call<&F::sInsertFieldsetFormClick>, E::Document},
    {Cmd::Image, "InsertImageDefault", "Default...", nullptr, [](F& f) { f.InsertImageClick(insertdialogs::PictureUse::Image); }, E::Document},
    {Cmd::Color, "InsertColor", "Color...", nullptr, &call<&F::InsertColorClick>, E::Document},
    {Cmd::Hyperlink, "sInsertHyperlink", "Hyperlink...", nullptr, &call<&F::sInsertHyperlinkClick>, E::Document},
    {Cmd::SpecialCharacters, "InsertSpecialCharacters", "Special Characters", nullptr, &call<&F::InsertSpecialCharactersClick>, E::Document},
    {Cmd::FontSetHtml32, "popCodeFontHTML32", "Font Sets", nullptr, &call<&F::popCodeFontHTML32Click>, E::Document},

    {Cmd::TurfMode, "ViewEspace", "Turf View", "Ctrl+T", &call<&F::ViewEspaceClick>, E::Always},
    {Cmd::TurfStateEdit, "TBEspaceControl", "Edit", nullptr, &call<&F::ToolButtonControlClick>, E::Document},
    {Cmd::TurfStateCode, "TBEspaceCode", "Code", nullptr, &call<&F::TBEspaceCodeClick>, E::Document},
    {Cmd::TurfStateView, "TBEspaceVisual", "View", nullptr, &call<&F::TBEspaceVisualClick>, E::Document},
    {Cmd::HtmlToolbar, "ViewHTMLToolbar1", "&HTML Toolbar", nullptr, &call<&F::ViewHTMLToolbar1Click>, E::Always},
    {Cmd::TextToolbar, "ViewTextToolbar1", "Text Toolbar", nullptr, &call<&F::ViewTextToolbar1Click>, E::Always},
    {Cmd::SynchroView, "ViewDesignView1", "Synchro View", "Ctrl+D", &call<&F::ViewDesignView1Click>, E::Always},
    {Cmd::ToggleFold, "ViewToggleFold", "Toggle Fold", "Ctrl+Alt+F", &call<&F::ViewToggleFoldClick>, E::Document},
    {Cmd::FoldAll, "ViewFoldAll", "Fold All", "Ctrl+Alt+Shift+F", &call<&F::ViewFoldAllClick>, E::Document},
    {Cmd::UnfoldAll, "ViewUnfoldAll", "Unfold All", "Ctrl+Alt+Shift+U", &call<&F::ViewUnfoldAllClick>, E::Document},
    {Cmd::PreviewDefault, "sViewDefault", "Default", "F11", &call<&F::sViewDefaultClick>, E::Always},
    {Cmd::PreviewIE, "sViewIE", "IE", "F12", &call<&F::sViewIE1Click>, E::Setting},
    {Cmd::PreviewMozilla, "sViewNetscape", "Mozilla", "F10", &call<&F::sViewNetscape1Click>, E::Setting},
    {Cmd::PreviewFirefox, "sViewFirefox", "Firefox", "F9", &call<&F::sViewFirefoxClick>, E::Setting},
    {Cmd::PreviewOpera, "sViewOpera", "Opera", "F7", &call<&F::sViewOperaClick>, E::Setting},
    {Cmd::LibrariesWindow, "ViewLibraryWindow1", "Libraries Window", "Ctrl+L", &call<&F::ViewLibraryWindow1Click>, E::Always},
    {Cmd::DirectoryWindow, "ViewDirectoryWindow1", "&Directory Window", nullptr, &call<&F::ViewDirectoryWindow1Click>, E::Always},
    {Cmd::DirOpenSelected, "DirOpenSelected", "Open Selected", nullptr, &call<&F::DirOpenSelectedClick>, E::Always},
    {Cmd::FindInFolder, "FindInFolder", "Find in Folder...", "Ctrl+Shift+F", &call<&F::FindInFolderClick>, E::Always},

    {Cmd::MetaOptimizer, "InserrtMetaTags", "Optimizer...", nullptr, &call<&F::InserrtMetaTagsClick>, E::Always},
    {Cmd::PageProperties, "InsertPageProperties", "Properties...", nullptr, &call<&F::InsertPagePropertiesClick>, E::Always},
    {Cmd::Assignments, "ToolsAssignments", "Assignments", nullptr, &call<&F::ToolsAssignmentsClick>, E::Always},
    {Cmd::Preferences, "ToolsPreferences", "Preferences...", nullptr, &call<&F::ToolsPreferencesClick>, E::Always},

    {Cmd::HelpContents, "HelpContents", "Help Topics", "F1", &call<&F::HelpContentsClick>, E::Always},
    {Cmd::HelpTutorials, "HelpTutorials", "&Tutorials", nullptr, &call<&F::HelpTutorialClick>, E::Always},
    {Cmd::HelpQuickStart, "HelpQuickStart", "Quick Start Tutorial", nullptr, &call<&F::HelpQuickStartTutorialClick>, E::Always},
    {Cmd::HelpOnline, "HelpOnline", "Online Help", nullptr, &call<&F::HelpOnlineHelpClick>, E::Always},
    {Cmd::HelpSupportForum, "HelpSupportForum", "Support forum", nullptr, &call<&F::HelpSupportforumClick>, E::Always},
    {Cmd::HelpCheckUpdates, "HelpCheckUpdates", "Check for Updates", nullptr, &call<&F::HelpUpdatesClick>, E::Always},
    {Cmd::HelpPromote, "HelpPromote", "Promote your Site", nullptr, &call<&F::HelpPromoteyourSiteClick>, E::Always},
    {Cmd::HelpDonate, "HelpRegisterKestrovan", "Make a Donation", nullptr, &call<&F::HelpRegisterKestrovanClick>, E::Always},
    {Cmd::About, "HelpAbout", "&About Kestrovan...", nullptr, &call<&F::HelpAboutClick>, E::Always},

    {Cmd::RefreshSynchro, "RefreshSynchro1", "RefreshSynchro", "Ctrl+R", &call<&F::RefreshSynchro1Click>, E::Always},
    {Cmd::SynchroBack, "BackButton", "Go Back", nullptr, [](F& f) { f.BackButtonClick(HistoryStep::Back); }, E::HistoryBack},
    {Cmd::SynchroForward, "FwdButton", "Go Forward", nullptr, [](F& f) { f.BackButtonClick(HistoryStep::Forward); }, E::HistoryForward},
    {Cmd::SwitchWindow, "SwitchWindow", "SwitchWindow", "Ctrl+Tab", &call<&F::Tab1Click>, E::Always},
    {Cmd::TurfEdit, "TurfEdit", "TurfEdit", "Ctrl+Shift+E", &call<&F::TurfEdit1Click>, E::Always},
    {Cmd::TurfCode, "TurfCode", "TurfCode", "Ctrl+Shift+C", &call<&F::TurfCode1Click>, E::Always},
    {Cmd::TurfView, "TurfView", "TurfView", "Ctrl+Shift+V", &call<&F::TurfView1Click>, E::Always},
}};
// clang-format on

constexpr bool rowsFollowTheEnum() {
    // Checks every slot of the array, whose size kCommandCount comes from the last enumerator. If
    // a row is left out, a zero-initialized row fills the end, and its id is NewDocument, 0. The
    // check fails at that nonzero index. If two rows are swapped, for example Cut and Copy, slot
    // 13 holds id 14 and the check fails there too. More rows than kCommandCount do not compile at
    // all.
    for (int i = 0; i < kCommandCount; ++i)
        if (int(kCommands[i].id) != i)
            return false;
    // Reached only when each of the kCommandCount rows carries the id equal to its own index.
    return true;
}
// Evaluated at compile time, so a table out of step with Cmd breaks the build. Without it,
// command() would quietly return another command's row, with the wrong handler, shortcut and
// enabling group.
static_assert(rowsFollowTheEnum(), "kCommands rows must follow the order of Cmd");

} // namespace

// Takes constant time and does not search. The id must be one of the declared enumerators. The
// returned reference points into the constant table, so it stays valid for the whole run and needs
// no copy.
const Command& command(Cmd id) {
    // The index is valid because the static_assert above proves each row sits at the position of
    // its own Cmd value.
    return kCommands[std::size_t(id)];
}

} // namespace app
