#pragma once

#include <cstdint>

class TMainForm;

namespace app {

// When the entries of a command can be used. One function of the window computes every group
// from the active document and the clipboard, so no entry keeps a stale state.
enum class Enabling : std::uint8_t {
    Always,    // whatever the state
    Document,  // a document is open
    Selection, // the active document has a selection (cut, copy)
    Clipboard, // a document is open and the clipboard holds text (paste)
    Modified,  // the active document has unsaved changes (undo)
    Redo,      // the active document has an undone step to redo
    Setting,   // enabled by the settings, at start (named browsers, upload program)
    QuickEdit, // the context menu found a tag under the caret
    // The Synchro view has an older page to go back to, a newer one to go forward to.
    HistoryBack,
    HistoryForward,
};

// What a command runs: the window's handler of the command's name, or a function calling it with
// the argument of the command's own entry. Entries made with an argument of their own (a new
// document's template, a picture's use) have it bound when they are made.
using Handler = void (*)(TMainForm&);

// The handler that calls the window's member `Member`.
template <void (TMainForm::*Member)()> void call(TMainForm& window) {
    (window.*Member)();
}

// Every command of the window except the tag commands, which the markup table declares.
// Rows of the table in Commands.cpp follow this order.
enum class Cmd : std::uint8_t {
    NewDocument,
    FileOpen,
    FileClose,
    FileCloseAll,
    FileSave,
    FileSaveAll,
    FileSaveAs,
    FilePrint,
    FilePrintSelected,
    FileUpload,
    FileExit,

    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    SelectAll,
    FindNext,
    Replace,
    TagsUpper,
    TagsLower,
    AllUpper,
    AllLower,
    SelectUpper,
    SelectLower,
    ClearAll,
    ResizeIndent,
    WordWrap,
    QuickEdit,

    HtmlLibrary,
    FontSets,
    PhpLibrary,
    StyleSheetWizard,
    TableWizard,
    Frame3Top,
    Frame3Left,
    FrameV2Left,
    FrameV2Right,
    FrameH2Top,
    FrameH2Bottom,
    FeedbackForm,
    OrderForm,
    SurveyForm,
    FieldsetForm,
    Image,
    Color,
    Hyperlink,
    SpecialCharacters,
    FontSetHtml32,

    TurfMode,
    // The Turf bar's states: which menu the document area shows.
    TurfStateEdit,
    TurfStateCode,
    TurfStateView,
    HtmlToolbar,
    TextToolbar,
    SynchroView,
    ToggleFold,
    FoldAll,
    UnfoldAll,
    PreviewDefault,
    PreviewIE,
    PreviewMozilla,
    PreviewFirefox,
    PreviewOpera,
    LibrariesWindow,
    DirectoryWindow,
    DirOpenSelected,
    FindInFolder,

    MetaOptimizer,
    PageProperties,
    Assignments,
    Preferences,

    HelpContents,
    HelpTutorials,
    HelpQuickStart,
    HelpOnline,
    HelpSupportForum,
    HelpCheckUpdates,
    HelpPromote,
    HelpDonate,
    About,

    RefreshSynchro,
    SynchroBack,
    SynchroForward,
    SwitchWindow,
    TurfEdit,
    TurfCode,
    TurfView,
};
inline constexpr int kCommandCount = int(Cmd::TurfView) + 1;

// A command: the main menu item (or hidden item) that carries its shortcut, and what it runs.
// Other entries of the command (tool buttons, context and drop-down items) have names of their own.
struct Command {
    Cmd id;
    const char* name;
    const char* caption;
    const char* shortcut; // nullptr: none
    Handler handler;      // nullptr: its feature is not built yet
    Enabling enabling;
};

const Command& command(Cmd id);

} // namespace app
