#include "app/Commands.h"

#include "app/MainForm.h"

#include <array>

namespace app {
namespace {

using E = Enabling;
using F = TMainForm;

// clang-format off
constexpr std::array<Command, kCommandCount> kCommands{{
    {Cmd::NewDocument, "ssInserMainPage", "HTML Page", nullptr, &F::ssInserMainPageClick, E::Always},
    {Cmd::FileOpen, "FileOpen1", "&Open...", "Ctrl+O", &F::FileOpen1Click, E::Always},
    {Cmd::FileClose, "FileClose1", "&Close", "Ctrl+F4", &F::FileClose1Click, E::Document},
    {Cmd::FileCloseAll, "FileCloseAll1", "Clos&e All", nullptr, &F::FileCloseAll1Click, E::Document},
    {Cmd::FileSave, "FileSave1", "&Save", "Ctrl+S", &F::FileSave1Click, E::Document},
    {Cmd::FileSaveAll, "FileSaveAll1", "Save A&ll", nullptr, &F::FileSaveAll1Click, E::Document},
    {Cmd::FileSaveAs, "FileSaveAs1", "Save &As...", nullptr, &F::FileSaveAs1Click, E::Document},
    {Cmd::FilePrint, "FilePrint1", "&Print...", "Ctrl+P", &F::FilePrint1Click, E::Document},
    {Cmd::FilePrintSelected, "FilePrintSelected", "P&rint Selected...", nullptr, &F::FilePrintSelectedClick, E::Document},
    {Cmd::FileUpload, "FileFTP1", "&FTP", nullptr, &F::FileFTP1Click, E::Setting},
    {Cmd::FileExit, "FIleExit1", "E&xit", "Alt+F4", &F::FIleExit1Click, E::Always},

    {Cmd::Undo, "EditUndo1", "&Undo", "Ctrl+Z", &F::EditUndo1Click, E::Modified},
    {Cmd::Redo, "EditRedo1", "&Redo", "Ctrl+Y", &F::EditRedo1Click, E::Redo},
    {Cmd::Cut, "EditCut1", "Cu&t", "Ctrl+X", &F::EditCut1Click, E::Selection},
    {Cmd::Copy, "EditCopy1", "&Copy", "Ctrl+C", &F::EditCopy1Click, E::Selection},
    {Cmd::Paste, "EditPaste1", "&Paste", "Ctrl+V", &F::EditPaste1Click, E::Clipboard},
    {Cmd::SelectAll, "EditSellectAll1", "Select &All", "Ctrl+A", &F::EditSellectAll1Click, E::Document},
    {Cmd::FindNext, "EditFind1", "&Find Next...", "Ctrl+F", &F::EditFind1Click, E::Document},
    {Cmd::Replace, "EditReplace1", "Find and &Replace...", "Ctrl+H", &F::EditReplace1Click, E::Document},
    {Cmd::TagsUpper, "sEditTagstoUpperCase", "Tags to Upper Case", nullptr, &F::sEditTagstoUpperCaseClick, E::Document},
    {Cmd::TagsLower, "sEditTagstoLowerCase", "Tags to Lower Case", nullptr, &F::sEditTagstoLowerCaseClick, E::Document},
    {Cmd::AllUpper, "EditAllUpperCase", "All Upper Case", nullptr, &F::EditAllUpperCaseClick, E::Document},
    {Cmd::AllLower, "EditAllLowerCase", "All Lower Case", nullptr, &F::EditAllLowerCaseClick, E::Document},
    {Cmd::SelectUpper, "sEditSelectUpperCase1", "Select to Upper Case", "Ctrl+Alt+U", &F::sEditSelectUpperCase1Click, E::Document},
    {Cmd::SelectLower, "sEditSelectLowerCase", "Select to Lower Case", "Ctrl+Alt+L", &F::sEditSelectLowerCaseClick, E::Document},
    {Cmd::ClearAll, "EditClearAll1", "C&lear All", nullptr, &F::EditClearAll1Click, E::Document},
    {Cmd::ResizeIndent, "sEditIncreaseIndent1", "Resize Indent...", nullptr, &F::sEditIncreaseIndent1Click, E::Document},
    {Cmd::WordWrap, "EditWordWrap1", "&WordWrap", "Ctrl+W", &F::EditWordWrap1Click, E::Document},
    {Cmd::QuickEdit, "pQuickEdit", "Quick Edit", nullptr, &F::pQuickEditClick, E::QuickEdit},

    {Cmd::HtmlLibrary, "HTMLLibrary1", "HTML Library", nullptr, &F::HTMLLibrary1Click, E::Document},
    {Cmd::FontSets, "sInsertFontSets1", "Font Sets", nullptr, &F::ToolButton64Click, E::Document},
    {Cmd::PhpLibrary, "ssInsertPHPLibrary", "PHP Library", nullptr, &F::ssInsertPHPLibraryClick, E::Document},
    {Cmd::StyleSheetWizard, "sToolsStyleSheet", "Style Sheet Wizard...", nullptr, &F::sToolsStyleSheetClick, E::Always},
    {Cmd::TableWizard, "sInsertTableWizard", "Table Wizard", "Ctrl+Alt+T", &F::sInsertTableWizardClick, E::Document},
    {Cmd::Frame3Top, "sInsertFrame3Top", "3 Top", nullptr, &F::sInsert3TopClick, E::Document},
    {Cmd::Frame3Left, "sInsertFrame3Left", "3 Left", nullptr, &F::sInsert3LeftClick, E::Document},
    {Cmd::FrameV2Left, "sInsertFrameV2Left", "V2 Left", nullptr, &F::sInsertV2LeftClick, E::Document},
    {Cmd::FrameV2Right, "sInsertFrameV2Right", "V2 Right", nullptr, &F::sInsertV2RightClick, E::Document},
    {Cmd::FrameH2Top, "sInsertFrameH2Top", "H2 Top", nullptr, &F::sInsertH2TopClick, E::Document},
    {Cmd::FrameH2Bottom, "sInsertFrameH2Bottom", "H2 Bottom", nullptr, &F::sInsertH2BottomClick, E::Document},
    {Cmd::FeedbackForm, "sInsertFeedbackForm", "Feedback Form", nullptr, &F::sInsertFeedbackFormClick, E::Document},
    {Cmd::OrderForm, "sInsertOrderForm", "Order Form", nullptr, &F::sInsertOrderFormClick, E::Document},
    {Cmd::SurveyForm, "sInsertSurveyForm", "Survey Form", nullptr, &F::sInsertSurveyFormClick, E::Document},
    {Cmd::FieldsetForm, "sInsertFieldsetForm", "Fieldset Form", nullptr, &F::sInsertFieldsetFormClick, E::Document},
    {Cmd::Image, "InsertImageDefault", "Default...", nullptr, &F::InsertImageClick, E::Document},
    {Cmd::Color, "InsertColor", "Color...", nullptr, &F::InsertColorClick, E::Document},
    {Cmd::Hyperlink, "sInsertHyperlink", "Hyperlink...", nullptr, &F::sInsertHyperlinkClick, E::Document},
    {Cmd::SpecialCharacters, "InsertSpecialCharacters", "Special Characters", nullptr, &F::InsertSpecialCharactersClick, E::Document},

    {Cmd::TurfMode, "ViewEspace", "Turf View", "Ctrl+T", nullptr, E::Always},
    {Cmd::HtmlToolbar, "ViewHTMLToolbar1", "&HTML Toolbar", nullptr, nullptr, E::Always},
    {Cmd::TextToolbar, "ViewTextToolbar1", "Text Toolbar", nullptr, nullptr, E::Always},
    {Cmd::SynchroView, "ViewDesignView1", "Synchro View", "Ctrl+D", &F::ViewDesignView1Click, E::Always},
    {Cmd::PreviewDefault, "sViewDefault", "Default", "F11", &F::sViewDefaultClick, E::Always},
    {Cmd::PreviewIE, "sViewIE", "IE", "F12", &F::sViewIE1Click, E::Setting},
    {Cmd::PreviewMozilla, "sViewNetscape", "Mozilla", "F10", &F::sViewNetscape1Click, E::Setting},
    {Cmd::PreviewFirefox, "sViewFirefox", "Firefox", "F9", &F::sViewFirefoxClick, E::Setting},
    {Cmd::PreviewOpera, "sViewOpera", "Opera", "F7", &F::sViewOperaClick, E::Setting},
    {Cmd::LibrariesWindow, "ViewLibraryWindow1", "Libraries Window", "Ctrl+L", &F::ViewLibraryWindow1Click, E::Always},
    {Cmd::DirectoryWindow, "ViewDirectoryWindow1", "&Directory Window", nullptr, &F::ViewDirectoryWindow1Click, E::Always},

    {Cmd::MetaOptimizer, "InserrtMetaTags", "Optimizer...", nullptr, &F::InserrtMetaTagsClick, E::Always},
    {Cmd::PageProperties, "InsertPageProperties", "Properties...", nullptr, &F::InsertPagePropertiesClick, E::Always},
    {Cmd::Assignments, "ToolsAssignments", "Assignments", nullptr, &F::ToolsAssignmentsClick, E::Always},
    {Cmd::Preferences, "ToolsPreferences", "Preferences...", nullptr, &F::ToolsPreferencesClick, E::Always},

    {Cmd::HelpContents, "HelpContents", "Help Topics", "F1", &F::HelpContentsClick, E::Always},
    {Cmd::HelpTutorials, "HelpTutorials", "&Tutorials", nullptr, &F::HelpTutorialClick, E::Always},
    {Cmd::HelpQuickStart, "HelpQuickStart", "Quick Start Tutorial", nullptr, &F::HelpQuickStartTutorialClick, E::Always},
    {Cmd::HelpOnline, "HelpOnline", "Online Help", nullptr, &F::HelpOnlineHelpClick, E::Always},
    {Cmd::HelpSupportForum, "HelpSupportForum", "Support forum", nullptr, &F::HelpSupportforumClick, E::Always},
    {Cmd::HelpCheckUpdates, "HelpCheckUpdates", "Check for Updates", nullptr, &F::HelpUpdatesClick, E::Always},
    {Cmd::HelpPromote, "HelpPromote", "Promote your Site", nullptr, &F::HelpPromoteyourSiteClick, E::Always},
    {Cmd::HelpDonate, "HelpRegisterKestrovan", "Make a Donation", nullptr, &F::HelpRegisterKestrovanClick, E::Always},
    {Cmd::About, "HelpAbout", "&About Kestrovan...", nullptr, &F::HelpAboutClick, E::Always},

    {Cmd::RefreshSynchro, "RefreshSynchro1", "RefreshSynchro", "Ctrl+R", &F::RefreshSynchro1Click, E::Always},
    {Cmd::SynchroBack, "BackButton", "Go Back", nullptr, &F::BackButtonClick, E::HistoryBack},
    {Cmd::SynchroForward, "FwdButton", "Go Forward", nullptr, &F::BackButtonClick, E::HistoryForward},
    {Cmd::SwitchWindow, "SwitchWindow", "SwitchWindow", "Ctrl+Tab", &F::Tab1Click, E::Always},
    {Cmd::TurfEdit, "TurfEdit", "TurfEdit", "Ctrl+Shift+E", nullptr, E::Always},
    {Cmd::TurfCode, "TurfCode", "TurfCode", "Ctrl+Shift+C", nullptr, E::Always},
    {Cmd::TurfView, "TurfView", "TurfView", "Ctrl+Shift+V", nullptr, E::Always},
}};
// clang-format on

constexpr bool rowsFollowTheEnum() {
    for (int i = 0; i < kCommandCount; ++i)
        if (int(kCommands[i].id) != i)
            return false;
    return true;
}
static_assert(rowsFollowTheEnum(), "kCommands rows must follow the order of Cmd");

} // namespace

const Command& command(Cmd id) {
    return kCommands[std::size_t(id)];
}

} // namespace app
