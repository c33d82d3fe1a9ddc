// The main menu tree: where each command's entries stand. The commands themselves (names,
// captions, shortcuts, handlers) are declared in Commands.cpp and the tag command table.
#include "app/Commands.h"
#include "app/MainForm.h"
#include "app/MenuParts.h"
#include "insertdialogs/ValueCommands.h"
#include "markup/TagCommands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// Builds the top-level menus in order: File, Edit, Insert, View, Tools, Synchro History, Help and
// a hidden Tab1. Shared submenus and action lists are recorded in parts, which buildTurfMenus uses
// at the end.
void TMainForm::buildMenus() {
    using S = QString;
    using app::Cmd;
    using insertdialogs::PictureUse;
    using markup::TagCommand;
    // parts is local. It is filled as the menus are built and handed to buildTurfMenus before this
    // method returns.
    TMainFormMenuParts parts;
    QMenu* file = subMenu(nullptr, "File1", S("&File"));
    QMenu* fileNew = subMenu(file, "FileNew1", S("&New"));
    // NewDocument takes its entry from the command table. The other three new-document kinds go
    // through newDocumentItem with their own names.
    item(fileNew, Cmd::NewDocument);
    newDocumentItem(fileNew, "ssInsertTextPage", S("Plain Text"));
    newDocumentItem(fileNew, "ssInsertStyleSheet", S("Style Sheet"));
    newDocumentItem(fileNew, "ssInsertPHPPage", S("PHP Script"));
    file->addSeparator();
    item(file, Cmd::FileOpen);
    item(file, Cmd::FileClose);
    item(file, Cmd::FileCloseAll);
    file->addSeparator();
    item(file, Cmd::FileSave);
    item(file, Cmd::FileSaveAll);
    item(file, Cmd::FileSaveAs);
    file->addSeparator();
    item(file, Cmd::FilePrint);
    item(file, Cmd::FilePrintSelected);
    file->addSeparator();
    item(file, Cmd::FileUpload);
    file->addSeparator();
    item(file, Cmd::FileExit);

    // Edit1 and Insert1 are kept in members, unlike the other top-level menus, and both start
    // disabled.
    Edit1 = subMenu(nullptr, "Edit1", S("&Edit"));
    Edit1->setEnabled(false);
    item(Edit1, Cmd::Undo);
    item(Edit1, Cmd::Redo);
    Edit1->addSeparator();
    item(Edit1, Cmd::Cut);
    item(Edit1, Cmd::Copy);
    item(Edit1, Cmd::Paste);
    item(Edit1, Cmd::SelectAll);
    Edit1->addSeparator();
    item(Edit1, Cmd::FindNext);
    item(Edit1, Cmd::Replace);
    Edit1->addSeparator();
    // Select Case is recorded so the Turf Control menu can add the same submenu.
    QMenu* selectCase = parts.selectCase = subMenu(Edit1, "SelectCase1", S("Select Case"));
    item(selectCase, Cmd::TagsUpper);
    item(selectCase, Cmd::TagsLower);
    item(selectCase, Cmd::AllUpper);
    item(selectCase, Cmd::AllLower);
    item(selectCase, Cmd::SelectUpper);
    item(selectCase, Cmd::SelectLower);
    Edit1->addSeparator();
    item(Edit1, Cmd::ClearAll);
    item(Edit1, Cmd::ResizeIndent);
    item(Edit1, Cmd::WordWrap);

    Insert1 = subMenu(nullptr, "Insert1", S("Insert"));
    Insert1->setEnabled(false);
    QMenu* htmlTags = subMenu(Insert1, "InsertHTMLTags1", S("HTML Tags"));
    item(htmlTags, Cmd::HtmlLibrary);
    item(htmlTags, Cmd::FontSets);
    htmlTags->addSeparator();
    // parts.htmlTags holds the seven actions tagItem returns, and the Code menu adds these very
    // actions. Horizontal Align is made afterwards and recorded apart, in parts.htmlAlign.
    parts.htmlTags = {
        tagItem(htmlTags, TagCommand::Break, S("Break"), "Ctrl+Return"),
        tagItem(htmlTags, TagCommand::NonBreakingSpace, S("Non Breaking Space"), "Ctrl+Alt+Space"),
        tagItem(htmlTags, TagCommand::HorizontalRule, S("Horizontal Rule")),
        tagItem(htmlTags, TagCommand::Bold, S("Bold"), "Ctrl+B"),
        tagItem(htmlTags, TagCommand::Italic, S("Italic"), "Ctrl+I"),
        tagItem(htmlTags, TagCommand::Paragraph, S("Paragraph")),
        tagItem(htmlTags, TagCommand::Comment, S("Comment")),
    };
    QMenu* htmlAlign = parts.htmlAlign =
        subMenu(htmlTags, "InsertHorizontalAlign1", S("Horizontal Align"));
    // The fourth argument is the shortcut text. Justify is given none.
    tagItem(htmlAlign, TagCommand::AlignLeft, S("Left"), "Ctrl+Shift+Left");
    tagItem(htmlAlign, TagCommand::AlignCenter, S("Center"), "Ctrl+Shift+Down");
    tagItem(htmlAlign, TagCommand::AlignRight, S("Right"), "Ctrl+Shift+Right");
    tagItem(htmlAlign, TagCommand::AlignJustify, S("Justify"));

    QMenu* phpTags = subMenu(Insert1, "InsertPHPTags1", S("PHP Tags"));
    item(phpTags, Cmd::PhpLibrary);
    parts.phpScripts = subMenu(phpTags, "sssInsertPHPScripts", S("PHP Scripts"));
    // addPhpSamples fills PHP Scripts, using sssInsertPHP as the start of the item names.
    addPhpSamples(parts.phpScripts, "sssInsertPHP");
    phpTags->addSeparator();
    // Include is made after this list, so it is not in parts.phpStatements, and the Code menu
    // creates its own include item.
    parts.phpStatements = {
        tagItem(phpTags, TagCommand::PhpTags, S("PHP Tags")),
        tagItem(phpTags, TagCommand::PhpIf, S("if")),
        tagItem(phpTags, TagCommand::PhpElse, S("else")),
        tagItem(phpTags, TagCommand::PhpSwitch, S("switch")),
        tagItem(phpTags, TagCommand::PhpFor, S("for")),
        tagItem(phpTags, TagCommand::PhpWhile, S("while")),
    };
    tagItem(phpTags, TagCommand::PhpInclude, S("Include"));

    QMenu* css = subMenu(Insert1, "InsertCSS1", S("CSS"));
    item(css, Cmd::StyleSheetWizard, "sInsertStyleSheetWizard", S("Style Sheet Wizard"));
    css->addSeparator();
    tagItem(css, TagCommand::RemoteLink, S("Remote Link"));
    tagItem(css, TagCommand::ClassSelector, S("Class Selector"));
    tagItem(css, TagCommand::InlineStyle, S("Inline Style"));

    QMenu* tables = parts.tables = subMenu(Insert1, "InsertTables1", S("Tables"));
    item(tables, Cmd::TableWizard);
    tables->addSeparator();
    tagItem(tables, TagCommand::TableRow, S("TR"));
    tagItem(tables, TagCommand::TableData, S("TD"));
    tagItem(tables, TagCommand::TableHeader, S("TH"));
    QMenu* vAlign = subMenu(tables, "InsertVerticalAlign1", S("Vertical Align"));
    tagItem(vAlign, TagCommand::VAlignTop, S("Top"));
    tagItem(vAlign, TagCommand::VAlignMiddle, S("Middle"));
    tagItem(vAlign, TagCommand::VAlignBottom, S("Bottom"));
    tagItem(vAlign, TagCommand::VAlignBaseline, S("Baseline"));
    QMenu* tableAlign = subMenu(tables, "InsertTableHorizontalAlign1", S("Horizontal Align"));
    // These use the same tag commands as the HTML Horizontal Align, with no shortcut and with
    // their own object names. Justify is not offered here.
    tagItem(tableAlign, TagCommand::AlignLeft, S("Left"), nullptr, "ssInsertLeft2");
    tagItem(tableAlign, TagCommand::AlignCenter, S("Center"), nullptr, "ssInsertCenter2");
    tagItem(tableAlign, TagCommand::AlignRight, S("Right"), nullptr, "ssInsertRight2");

    QMenu* forms = parts.forms = subMenu(Insert1, "InsertForms1", S("Forms"));
    item(forms, Cmd::FeedbackForm);
    item(forms, Cmd::OrderForm);
    item(forms, Cmd::SurveyForm);
    item(forms, Cmd::FieldsetForm);
    forms->addSeparator();
    tagItem(forms, TagCommand::Form, S("Form Action"));
    tagItem(forms, TagCommand::TextField, S("Text Field"));
    tagItem(forms, TagCommand::TextArea, S("Textarea"));
    tagItem(forms, TagCommand::DropDown, S("Dropdown"));
    tagItem(forms, TagCommand::FieldSet, S("Fieldset"));
    tagItem(forms, TagCommand::Password, S("Password"));
    tagItem(forms, TagCommand::RadioButton, S("Radio Button"));
    tagItem(forms, TagCommand::CheckBox, S("Checkbox"));
    tagItem(forms, TagCommand::SubmitButton, S("Submit Button"));
    tagItem(forms, TagCommand::ResetButton, S("Reset Button"));
    tagItem(forms, TagCommand::ImageButton, S("Image"));
    tagItem(forms, TagCommand::FileField, S("Browse Button"));
    tagItem(forms, TagCommand::HiddenField, S("Hidden Field"));

    QMenu* frames = parts.frames = subMenu(Insert1, "InsertFrames1", S("Frames"));
    item(frames, Cmd::Frame3Top);
    item(frames, Cmd::Frame3Left);
    item(frames, Cmd::FrameV2Left);
    item(frames, Cmd::FrameV2Right);
    item(frames, Cmd::FrameH2Top);
    item(frames, Cmd::FrameH2Bottom);
    frames->addSeparator();
    tagItem(frames, TagCommand::FrameTag, S("Frame Tag"));
    tagItem(frames, TagCommand::NoFrames, S("No Frames"));
    tagItem(frames, TagCommand::InlineFrame, S("iFrame"));
    tagItem(frames, TagCommand::BaseTarget, S("Base Target"));

    QMenu* lists = parts.lists = subMenu(Insert1, "InsertList1", S("List"));
    tagItem(lists, TagCommand::UnorderedList, S("Unordered List"));
    tagItem(lists, TagCommand::OrderedList, S("Ordered List"));
    tagItem(lists, TagCommand::ListLine, S("Add Line"));

    QMenu* images = parts.images = subMenu(Insert1, "InsertImages1", S("Images"));
    item(images, Cmd::Image);
    // The background picture goes through pictureItem with PictureUse::Background. The plain Image
    // entry is an ordinary command.
    pictureItem(images, "InsertImageBackground", S("Background..."), PictureUse::Background);
    item(Insert1, Cmd::Color);
    item(Insert1, Cmd::Hyperlink);
    item(Insert1, Cmd::SpecialCharacters);

    QMenu* view = subMenu(nullptr, "View1", S("&View"));
    item(view, Cmd::TurfMode);
    // These checks must be checkable, because QAction::setChecked has no effect otherwise.
    // setTurfLayout, showToolbarPane and the Synchro scope guard all set them.
    item(view, Cmd::HtmlToolbar)->setCheckable(true);
    item(view, Cmd::TextToolbar)->setCheckable(true);
    item(view, Cmd::SynchroView)->setCheckable(true);
    QMenu* preview = subMenu(view, "ViewPreview1", S("Preview in Browser"));
    item(preview, Cmd::PreviewDefault);
    item(preview, Cmd::PreviewIE);
    item(preview, Cmd::PreviewMozilla);
    item(preview, Cmd::PreviewFirefox);
    item(preview, Cmd::PreviewOpera);
    view->addSeparator();
    item(view, Cmd::ToggleFold);
    item(view, Cmd::FoldAll);
    item(view, Cmd::UnfoldAll);
    view->addSeparator();
    item(view, Cmd::LibrariesWindow)->setCheckable(true);
    item(view, Cmd::DirectoryWindow)->setCheckable(true);

    QMenu* tools = subMenu(nullptr, "Tools1", S("Tools"));
    item(tools, Cmd::StyleSheetWizard);
    item(tools, Cmd::MetaOptimizer);
    item(tools, Cmd::PageProperties);
    // Table Wizard gets an explicit name and caption here, unlike its entry under Insert › Tables.
    item(tools, Cmd::TableWizard, "sToolsTableWizard", S("Table Wizard..."));
    tools->addSeparator();
    item(tools, Cmd::FindInFolder);
    item(tools, Cmd::Assignments);
    item(tools, Cmd::Preferences);

    // The Synchro History menu is created empty and passed by reference to SynchroView in
    // buildSynchroPane. That call dereferences it, so this menu must exist before the Synchro pane
    // is built.
    HistoryMenuItem = subMenu(nullptr, "HistoryMenuItem", S("Synchro History"));

    QMenu* help = subMenu(nullptr, "Help1", S("&Help"));
    item(help, Cmd::HelpContents);
    item(help, Cmd::HelpTutorials);
    item(help, Cmd::HelpQuickStart);
    item(help, Cmd::HelpOnline);
    item(help, Cmd::HelpSupportForum);
    item(help, Cmd::HelpCheckUpdates);
    item(help, Cmd::HelpPromote);
    item(help, Cmd::HelpDonate);
    help->addSeparator();
    item(help, Cmd::About);

    // Hiding Tab1's menu action keeps it off the menu bar while its actions still exist.
    // setTurfLayout leaves it hidden in both layouts.
    Tab1 = subMenu(nullptr, "Tab1", S("Invisible"));
    Tab1->menuAction()->setVisible(false);
    item(Tab1, Cmd::RefreshSynchro);
    item(Tab1, Cmd::SwitchWindow);
    // The intro page item is kept in introPageItem_, the only Tab1 entry stored in a member.
    introPageItem_ = newDocumentItem(Tab1, "IntroHtmlPage", S("IntroHtmlPage"));
    item(Tab1, Cmd::TurfEdit);
    item(Tab1, Cmd::TurfCode);
    item(Tab1, Cmd::TurfView);

    // Runs last, once every part it reads is filled.
    buildTurfMenus(parts);
}
