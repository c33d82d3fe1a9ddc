/*
 * Checks each of the window's menus entry by entry right after it starts, with no document open.
 * Every MenuCase names a menu and holds its expected tree as indented text. The parameterized test
 * turns that menu's QAction tree into the same form with walk() and compares the two strings
 * whole, so order, captions, shortcuts, states and commands are all checked at once. A command is
 * named through MainFormProbe::commandOf, by its own entry, or by its handler for a tag command.
 */
#include "MainFormFixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// What the window's menus hold as it starts, before a document is open: one line per entry, a
// submenu's entries indented under it; the caption, the shortcut in brackets, "(disabled)" or
// "(hidden)", and after "->" the command it runs, named by that command's own entry (a tag command
// by its handler). Entries that need a document start disabled, in the File and Tools menus too.
struct MenuCase {
    // Becomes the test instance's name, so it must be a valid identifier for gtest.
    const char* name;
    // Otherwise the object name of a QMenu child of the window.
    const char* menu; // empty: the menu bar
    // Expected walk() output; the raw string opens with a line break that the test skips, and
    // every line, the last included, ends with a line break.
    const char* entries;
};

// clang-format off
const MenuCase kMenus[] = {
    {"MainMenu", "", R"(
&File
  &New
    HTML Page -> ssInserMainPage
    Plain Text -> ssInserMainPage
    Style Sheet -> ssInserMainPage
    PHP Script -> ssInserMainPage
  &Open... [Ctrl+O] -> FileOpen1
  &Close [Ctrl+F4] (disabled) -> FileClose1
  Clos&e All (disabled) -> FileCloseAll1
  &Save [Ctrl+S] (disabled) -> FileSave1
  Save A&ll (disabled) -> FileSaveAll1
  Save &As... (disabled) -> FileSaveAs1
  &Print... [Ctrl+P] (disabled) -> FilePrint1
  P&rint Selected... (disabled) -> FilePrintSelected
  &FTP (disabled) -> FileFTP1
  E&xit [Alt+F4] -> FIleExit1
&Edit (disabled)
  &Undo [Ctrl+Z] (disabled) -> EditUndo1
  &Redo [Ctrl+Y] (disabled) -> EditRedo1
  Cu&t [Ctrl+X] (disabled) -> EditCut1
  &Copy [Ctrl+C] (disabled) -> EditCopy1
  &Paste [Ctrl+V] (disabled) -> EditPaste1
  Select &All [Ctrl+A] (disabled) -> EditSellectAll1
  &Find Next... [Ctrl+F] (disabled) -> EditFind1
  Find and &Replace... [Ctrl+H] (disabled) -> EditReplace1
  Select Case
    Tags to Upper Case (disabled) -> sEditTagstoUpperCase
    Tags to Lower Case (disabled) -> sEditTagstoLowerCase
    All Upper Case (disabled) -> EditAllUpperCase
    All Lower Case (disabled) -> EditAllLowerCase
    Select to Upper Case [Ctrl+Alt+U] (disabled) -> sEditSelectUpperCase1
    Select to Lower Case [Ctrl+Alt+L] (disabled) -> sEditSelectLowerCase
  C&lear All (disabled) -> EditClearAll1
  Resize Indent... (disabled) -> sEditIncreaseIndent1
  &WordWrap [Ctrl+W] (disabled) -> EditWordWrap1
Insert (disabled)
  HTML Tags
    HTML Library (disabled) -> HTMLLibrary1
    Font Sets (disabled) -> sInsertFontSets1
    Break [Ctrl+Return] (disabled) -> sInsertBreak1Click
    Non Breaking Space [Ctrl+Alt+Space] (disabled) -> sInsertNonBreakingSpace1Click
    Horizontal Rule (disabled) -> sInsertHR1Click
    Bold [Ctrl+B] (disabled) -> sInsertBold1Click
    Italic [Ctrl+I] (disabled) -> sInsertItalic1Click
    Paragraph (disabled) -> sInsertUnderline1Click
    Comment (disabled) -> sInsertComment1Click
    Horizontal Align
      Left [Ctrl+Shift+Left] (disabled) -> ssInsertLeftClick
      Center [Ctrl+Shift+Down] (disabled) -> ssInsertCenterClick
      Right [Ctrl+Shift+Right] (disabled) -> ssInsertRightClick
      Justify (disabled) -> Justify3Click
  PHP Tags
    PHP Library (disabled) -> ssInsertPHPLibrary
    PHP Scripts
      PHP Info -> ssInserMainPage
      Array -> ssInserMainPage
      Counter -> ssInserMainPage
      Date -> ssInserMainPage
      Email -> ssInserMainPage
      For Loop -> ssInserMainPage
      Form -> ssInserMainPage
      Length -> ssInserMainPage
      Math -> ssInserMainPage
      Metatags -> ssInserMainPage
      Open/Read -> ssInserMainPage
      Pattern Matching -> ssInserMainPage
      Replace -> ssInserMainPage
      Time -> ssInserMainPage
      Variable -> ssInserMainPage
    PHP Tags (disabled) -> ssInsertPHPTagsClick
    if (disabled) -> ssInsertPHPIfClick
    else (disabled) -> ssInsertPHPelseClick
    switch (disabled) -> ssInsertPHPswitchClick
    for (disabled) -> ssInsertPHPforClick
    while (disabled) -> ssInsertPHPwhileClick
    Include (disabled) -> ssInsertPHPIncludeClick
  CSS
    Style Sheet Wizard -> sToolsStyleSheet
    Remote Link (disabled) -> ssInsertRemoteLinkClick
    Class Selector (disabled) -> ssInsertClassTagClick
    Inline Style (disabled) -> ssInsertInlineStyleClick
  Tables
    Table Wizard [Ctrl+Alt+T] (disabled) -> sInsertTableWizard
    TR (disabled) -> sInsertTRClick
    TD (disabled) -> sInsertTDClick
    TH (disabled) -> sInsertTHClick
    Vertical Align
      Top (disabled) -> ssInsertTopClick
      Middle (disabled) -> ssInsertMiddleClick
      Bottom (disabled) -> ssInsertBottomClick
      Baseline (disabled) -> ssInsertBaselineClick
    Horizontal Align
      Left (disabled) -> ssInsertLeftClick
      Center (disabled) -> ssInsertCenterClick
      Right (disabled) -> ssInsertRightClick
  Forms
    Feedback Form (disabled) -> sInsertFeedbackForm
    Order Form (disabled) -> sInsertOrderForm
    Survey Form (disabled) -> sInsertSurveyForm
    Fieldset Form (disabled) -> sInsertFieldsetForm
    Form Action (disabled) -> sInsertFormAction1Click
    Text Field (disabled) -> sInsertTextField1Click
    Textarea (disabled) -> sInsertTextArea1Click
    Dropdown (disabled) -> sInsertListMenu1Click
    Fieldset (disabled) -> sInsertFieldsetClick
    Password (disabled) -> sInsertPasswordField1Click
    Radio Button (disabled) -> sInsertRadioButton1Click
    Checkbox (disabled) -> sInsertCheckBox1Click
    Submit Button (disabled) -> sInsertSubmitButton1Click
    Reset Button (disabled) -> sInsertResetButton1Click
    Image (disabled) -> sInsertImageClick
    Browse Button (disabled) -> sInsertBrowseButtonClick
    Hidden Field (disabled) -> sInsertHiddenField1Click
  Frames
    3 Top (disabled) -> sInsertFrame3Top
    3 Left (disabled) -> sInsertFrame3Left
    V2 Left (disabled) -> sInsertFrameV2Left
    V2 Right (disabled) -> sInsertFrameV2Right
    H2 Top (disabled) -> sInsertFrameH2Top
    H2 Bottom (disabled) -> sInsertFrameH2Bottom
    Frame Tag (disabled) -> sInsertFrameTagClick
    No Frames (disabled) -> sInsertNoFramesClick
    iFrame (disabled) -> sInsertiFrameClick
    Base Target (disabled) -> sInsertBaseTargetClick
  List
    Unordered List (disabled) -> sInsertUnorderedListClick
    Ordered List (disabled) -> sInsertOrderedListClick
    Add Line (disabled) -> sInsertAddLineClick
  Images
    Default... (disabled) -> InsertImageDefault
    Background... (disabled) -> InsertImageDefault
  Color... (disabled) -> InsertColor
  Hyperlink... (disabled) -> sInsertHyperlink
  Special Characters (disabled) -> InsertSpecialCharacters
&View
  Turf View [Ctrl+T] -> ViewEspace
  &HTML Toolbar -> ViewHTMLToolbar1
  Text Toolbar -> ViewTextToolbar1
  Synchro View [Ctrl+D] -> ViewDesignView1
  Preview in Browser
    Default [F11] -> sViewDefault
    IE [F12] (disabled) -> sViewIE
    Mozilla [F10] (disabled) -> sViewNetscape
    Firefox [F9] (disabled) -> sViewFirefox
    Opera [F7] (disabled) -> sViewOpera
  Toggle Fold [Ctrl+Alt+F] (disabled) -> ViewToggleFold
  Fold All [Ctrl+Alt+Shift+F] (disabled) -> ViewFoldAll
  Unfold All [Ctrl+Alt+Shift+U] (disabled) -> ViewUnfoldAll
  Libraries Window [Ctrl+L] -> ViewLibraryWindow1
  &Directory Window -> ViewDirectoryWindow1
Tools
  Style Sheet Wizard... -> sToolsStyleSheet
  Optimizer... -> InserrtMetaTags
  Properties... -> InsertPageProperties
  Table Wizard... (disabled) -> sInsertTableWizard
  Find in Folder... [Ctrl+Shift+F] -> FindInFolder
  Assignments -> ToolsAssignments
  Preferences... -> ToolsPreferences
Synchro History (hidden)
   (hidden)
   (hidden)
   (hidden)
   (hidden)
   (hidden)
   (hidden)
&Help
  Help Topics [F1] -> HelpContents
  &Tutorials -> HelpTutorials
  Quick Start Tutorial -> HelpQuickStart
  Online Help -> HelpOnline
  Support forum -> HelpSupportForum
  Check for Updates -> HelpCheckUpdates
  Promote your Site -> HelpPromote
  Make a Donation -> HelpRegisterKestrovan
  &About Kestrovan... -> HelpAbout
Invisible (hidden)
  RefreshSynchro [Ctrl+R] -> RefreshSynchro1
  SwitchWindow [Ctrl+Tab] -> SwitchWindow
  IntroHtmlPage -> ssInserMainPage
  TurfEdit [Ctrl+Shift+E] -> TurfEdit
  TurfCode [Ctrl+Shift+C] -> TurfCode
  TurfView [Ctrl+Shift+V] -> TurfView
)"},
    {"PopupMenuEditor", "PopupMenuEditor", R"(
Quick Edit (disabled) -> pQuickEdit
Undo (disabled) -> EditUndo1
Redo (disabled) -> EditRedo1
Cut (disabled) -> EditCut1
Copy (disabled) -> EditCopy1
Paste (disabled) -> EditPaste1
Save (disabled) -> FileSave1
Save As... (disabled) -> FileSaveAs1
Save All (disabled) -> FileSaveAll1
Close (disabled) -> FileClose1
Close All (disabled) -> FileCloseAll1
Replace (disabled) -> EditReplace1
Select All (disabled) -> EditSellectAll1
)"},
    {"PopupMenuControl", "PopupMenuControl", R"(
Code (disabled) -> TBEspaceCode
View (disabled) -> TBEspaceVisual
Quick Edit (disabled) -> pQuickEdit
Cut (disabled) -> EditCut1
Copy (disabled) -> EditCopy1
Paste (disabled) -> EditPaste1
Select All (disabled) -> EditSellectAll1
Undo (disabled) -> EditUndo1
Redo (disabled) -> EditRedo1
Close (disabled) -> FileClose1
Close All (disabled) -> FileCloseAll1
Save (disabled) -> FileSave1
Save All (disabled) -> FileSaveAll1
Save As... (disabled) -> FileSaveAs1
Print... (disabled) -> FilePrint1
Print Selected... (disabled) -> FilePrintSelected
Find Next... (disabled) -> EditFind1
Find and Replace... (disabled) -> EditReplace1
Find in Folder... -> FindInFolder
Select Case
  Tags to Upper Case (disabled) -> sEditTagstoUpperCase
  Tags to Lower Case (disabled) -> sEditTagstoLowerCase
  All Upper Case (disabled) -> EditAllUpperCase
  All Lower Case (disabled) -> EditAllLowerCase
  Select to Upper Case [Ctrl+Alt+U] (disabled) -> sEditSelectUpperCase1
  Select to Lower Case [Ctrl+Alt+L] (disabled) -> sEditSelectLowerCase
Resize Indent... (disabled) -> sEditIncreaseIndent1
Clear All (disabled) -> EditClearAll1
WordWrap (disabled) -> EditWordWrap1
Toggle Fold (disabled) -> ViewToggleFold
Fold All (disabled) -> ViewFoldAll
Unfold All (disabled) -> ViewUnfoldAll
FTP (disabled) -> FileFTP1
Exit -> FIleExit1
)"},
    {"PopupMenuCode", "PopupMenuCode", R"(
Edit (disabled) -> TBEspaceControl
View (disabled) -> TBEspaceVisual
Quick Edit (disabled) -> pQuickEdit
Font Sets (disabled) -> popCodeFontHTML32
Break [Ctrl+Return] (disabled) -> sInsertBreak1Click
Non Breaking Space [Ctrl+Alt+Space] (disabled) -> sInsertNonBreakingSpace1Click
Horizontal Rule (disabled) -> sInsertHR1Click
Bold [Ctrl+B] (disabled) -> sInsertBold1Click
Italic [Ctrl+I] (disabled) -> sInsertItalic1Click
Paragraph (disabled) -> sInsertUnderline1Click
Comment (disabled) -> sInsertComment1Click
Horizontal Align
  Left [Ctrl+Shift+Left] (disabled) -> ssInsertLeftClick
  Center [Ctrl+Shift+Down] (disabled) -> ssInsertCenterClick
  Right [Ctrl+Shift+Right] (disabled) -> ssInsertRightClick
  Justify (disabled) -> Justify3Click
Hyperlink... (disabled) -> sInsertHyperlink
PHP Scripts
  PHP Info -> ssInserMainPage
  Array -> ssInserMainPage
  Counter -> ssInserMainPage
  Date -> ssInserMainPage
  Email -> ssInserMainPage
  For Loop -> ssInserMainPage
  Form -> ssInserMainPage
  Length -> ssInserMainPage
  Math -> ssInserMainPage
  Metatags -> ssInserMainPage
  Open/Read -> ssInserMainPage
  Pattern Matching -> ssInserMainPage
  Replace -> ssInserMainPage
  Time -> ssInserMainPage
  Variable -> ssInserMainPage
PHP Tags (disabled) -> ssInsertPHPTagsClick
if (disabled) -> ssInsertPHPIfClick
else (disabled) -> ssInsertPHPelseClick
switch (disabled) -> ssInsertPHPswitchClick
for (disabled) -> ssInsertPHPforClick
while (disabled) -> ssInsertPHPwhileClick
include (disabled) -> ssInsertPHPIncludeClick
CSS
  Style Sheet Wizard -> sToolsStyleSheet
CSS Remote Link (disabled) -> ssInsertRemoteLinkClick
CSS Class Selector (disabled) -> ssInsertClassTagClick
Tables
  Table Wizard [Ctrl+Alt+T] (disabled) -> sInsertTableWizard
  TR (disabled) -> sInsertTRClick
  TD (disabled) -> sInsertTDClick
  TH (disabled) -> sInsertTHClick
  Vertical Align
    Top (disabled) -> ssInsertTopClick
    Middle (disabled) -> ssInsertMiddleClick
    Bottom (disabled) -> ssInsertBottomClick
    Baseline (disabled) -> ssInsertBaselineClick
  Horizontal Align
    Left (disabled) -> ssInsertLeftClick
    Center (disabled) -> ssInsertCenterClick
    Right (disabled) -> ssInsertRightClick
Forms
  Feedback Form (disabled) -> sInsertFeedbackForm
  Order Form (disabled) -> sInsertOrderForm
  Survey Form (disabled) -> sInsertSurveyForm
  Fieldset Form (disabled) -> sInsertFieldsetForm
  Form Action (disabled) -> sInsertFormAction1Click
  Text Field (disabled) -> sInsertTextField1Click
  Textarea (disabled) -> sInsertTextArea1Click
  Dropdown (disabled) -> sInsertListMenu1Click
  Fieldset (disabled) -> sInsertFieldsetClick
  Password (disabled) -> sInsertPasswordField1Click
  Radio Button (disabled) -> sInsertRadioButton1Click
  Checkbox (disabled) -> sInsertCheckBox1Click
  Submit Button (disabled) -> sInsertSubmitButton1Click
  Reset Button (disabled) -> sInsertResetButton1Click
  Image (disabled) -> sInsertImageClick
  Browse Button (disabled) -> sInsertBrowseButtonClick
  Hidden Field (disabled) -> sInsertHiddenField1Click
Frames
  3 Top (disabled) -> sInsertFrame3Top
  3 Left (disabled) -> sInsertFrame3Left
  V2 Left (disabled) -> sInsertFrameV2Left
  V2 Right (disabled) -> sInsertFrameV2Right
  H2 Top (disabled) -> sInsertFrameH2Top
  H2 Bottom (disabled) -> sInsertFrameH2Bottom
  Frame Tag (disabled) -> sInsertFrameTagClick
  No Frames (disabled) -> sInsertNoFramesClick
  iFrame (disabled) -> sInsertiFrameClick
  Base Target (disabled) -> sInsertBaseTargetClick
List
  Unordered List (disabled) -> sInsertUnorderedListClick
  Ordered List (disabled) -> sInsertOrderedListClick
  Add Line (disabled) -> sInsertAddLineClick
Images
  Default... (disabled) -> InsertImageDefault
  Background... (disabled) -> InsertImageDefault
Color... (disabled) -> InsertColor
)"},
    {"PopupMenuVisual", "PopupMenuVisual", R"(
Edit (disabled) -> TBEspaceControl
Code (disabled) -> TBEspaceCode
Quick Edit (disabled) -> pQuickEdit
Full Toolbar -> ViewEspace
Synchro View -> ViewDesignView1
Preview in Browser
  Default -> sViewDefault
  IE (disabled) -> sViewIE
  Netscape (disabled) -> sViewNetscape
  Opera (disabled) -> sViewOpera
Libraries Window -> ViewLibraryWindow1
Directory Window -> ViewDirectoryWindow1
Style Sheet Wizard -> sToolsStyleSheet
Table Wizard (disabled) -> sInsertTableWizard
Optimizer -> InserrtMetaTags
Properties -> InsertPageProperties
Preferences -> ToolsPreferences
Help -> HelpContents
)"},
    {"PopupMenuControlLine", "PopupMenuControlLine", R"(
Open
  Open... -> FileOpen1
  HTML Page -> ssInserMainPage
  Plain Text -> ssInserMainPage
  Style Sheet -> ssInserMainPage
  PHP Script -> ssInserMainPage
Edit (disabled) -> TBEspaceControl
Code (disabled) -> TBEspaceCode
View (disabled) -> TBEspaceVisual
Full -> ViewEspace
)"},
    {"PopupMenuControlNew", "PopupMenuControlNew", R"(
Open... -> FileOpen1
HTML Page -> ssInserMainPage
Plain Text -> ssInserMainPage
Style Sheet -> ssInserMainPage
PHP Script -> ssInserMainPage
)"},
    {"PopMenuNew", "PopMenuNew", R"(
HTML Page -> ssInserMainPage
Plain Text -> ssInserMainPage
Style Sheet -> ssInserMainPage
PHP Script -> ssInserMainPage
)"},
    {"PopMenuFrames", "PopMenuFrames", R"(
3 Top (disabled) -> sInsertFrame3Top
3 Left (disabled) -> sInsertFrame3Left
V2 Left (disabled) -> sInsertFrameV2Left
V2 Right (disabled) -> sInsertFrameV2Right
H2 Top (disabled) -> sInsertFrameH2Top
H2 Bottom (disabled) -> sInsertFrameH2Bottom
Frame Tag (disabled) -> sInsertFrameTagClick
No Frames (disabled) -> sInsertNoFramesClick
iFrame (disabled) -> sInsertiFrameClick
Base Target (disabled) -> sInsertBaseTargetClick
)"},
    {"PopupLists", "PopupLists", R"(
Unordered List (disabled) -> sInsertUnorderedListClick
Ordered List (disabled) -> sInsertOrderedListClick
Add Line (disabled) -> sInsertAddLineClick
)"},
    {"PopupMenuHorizon", "PopupMenuHorizon", R"(
Left [Ctrl+Left] (disabled) -> ssInsertLeftClick
Center [Ctrl+Down] (disabled) -> ssInsertCenterClick
Right [Ctrl+Right] (disabled) -> ssInsertRightClick
Justify (disabled) -> Justify3Click
)"},
    {"PopupMenuAlign", "PopupMenuAlign", R"(
Vertical Align
  Top (disabled) -> ssInsertTopClick
  Middle (disabled) -> ssInsertMiddleClick
  Bottom (disabled) -> ssInsertBottomClick
  Baseline (disabled) -> ssInsertBaselineClick
Horizontal Align
  Left (disabled) -> ssInsertLeftClick
  Center (disabled) -> ssInsertCenterClick
  Right (disabled) -> ssInsertRightClick
)"},
    {"PopupMenuImages", "PopupMenuImages", R"(
Default.. (disabled) -> InsertImageDefault
Background... (disabled) -> InsertImageDefault
)"},
    {"PopupMenuForms", "PopupMenuForms", R"(
FeedBack Form (disabled) -> sInsertFeedbackForm
Order Form (disabled) -> sInsertOrderForm
Survey Form (disabled) -> sInsertSurveyForm
Fieldset Form (disabled) -> sInsertFieldsetForm
)"},
    {"PopupMenuPHP", "PopupMenuPHP", R"(
PHP Info -> ssInserMainPage
Array -> ssInserMainPage
Counter -> ssInserMainPage
Date -> ssInserMainPage
Email -> ssInserMainPage
For Loop -> ssInserMainPage
Form -> ssInserMainPage
Length -> ssInserMainPage
Math -> ssInserMainPage
Metatags -> ssInserMainPage
Open/Read -> ssInserMainPage
Pattern Matching -> ssInserMainPage
Replace -> ssInserMainPage
Time -> ssInserMainPage
Variable -> ssInserMainPage
)"},
    {"PopupMenuDirectory", "PopupMenuDirectory", R"(
Open Selected -> DirOpenSelected
Find in Folder... [Ctrl+Shift+F] -> FindInFolder
)"},
};
// clang-format on

class MenuTreeTest : public MainFormTest, public ::testing::WithParamInterface<MenuCase> {
protected:
    // Writes one line per non-separator action and recurses into a submenu right after the line of
    // the entry that opens it, two spaces deeper per level.
    QString walk(const QList<QAction*>& actions, int depth = 0) const {
        QString text;
        for (const QAction* action : actions) {
            // Separators leave no line, so the expected text never shows them.
            if (action->isSeparator())
                continue;
            // The caption keeps its & mnemonic markers, as in "&File"; an empty caption leaves
            // only the indent.
            QString line = QString(depth * 2, QLatin1Char(' ')) + action->text();
            // QKeySequence::toString gives the portable form, such as Ctrl+Shift+F.
            if (!action->shortcut().isEmpty())
                line += QStringLiteral(" [%1]").arg(action->shortcut().toString());
            // Hidden wins over disabled. An entry counts as disabled when it or the submenu it
            // opens is disabled, which is how "&Edit (disabled)" arises. A hidden, captionless
            // entry at depth one reads as two spaces followed by " (hidden)", as in the Synchro
            // History items.
            if (!action->isVisible())
                line += QStringLiteral(" (hidden)");
            else if (!action->isEnabled() || (action->menu() && !action->menu()->isEnabled()))
                line += QStringLiteral(" (disabled)");
            // Submenu headers and entries that run no command get no arrow.
            if (const QString command = probe().commandOf(action); !command.isEmpty())
                line += QStringLiteral(" -> ") + command;
            // Each line ends with a line break, so the whole text matches the expected strings,
            // which end with one too.
            text += line + QLatin1Char('\n');
            // Hidden submenus are still walked, which is why Invisible's entries are listed
            // beneath it.
            if (action->menu())
                text += walk(action->menu()->actions(), depth + 1);
        }
        // An empty list of actions gives an empty string.
        return text;
    }
};

} // namespace

// A difference anywhere in a menu shows up as one mismatch of the whole tree text.
TEST_P(MenuTreeTest, HoldsItsEntriesInOrderWithTheirShortcutsStatesAndCommands) {
    const MenuCase& c = GetParam();
    probe().makeLibraryPages(); // the directory page's menu is made with the library pane's pages
    // An empty menu name selects the menu bar's actions; named<QMenu> fails the test if the menu
    // is missing.
    const QList<QAction*> top =
        *c.menu ? named<QMenu>(c.menu)->actions() : form->menuBar()->actions();
    // Comparing as std::string lets a failure print both trees in full.
    EXPECT_EQ(walk(top).toStdString(), std::string(c.entries + 1)); // past the first line break
}

// Each case runs as its own test, named after MenuCase::name.
INSTANTIATE_TEST_SUITE_P(Menus, MenuTreeTest, ::testing::ValuesIn(kMenus),
                         [](const auto& info) { return std::string(info.param.name); });
