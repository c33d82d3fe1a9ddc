// The main menu tree: every entry with its component name, caption and shortcut. Handlers are
// connected by the files that hold them.
#include "app/MainForm.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

QKeySequence keys(const char* text) {
    return text ? QKeySequence(QString::fromLatin1(text)) : QKeySequence();
}

} // namespace

QMenu* TMainForm::subMenu(QMenu* parent, const char* name, const QString& caption) {
    QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* TMainForm::addItem(QMenu* menu, const char* name, const QString& caption,
                            const char* shortcut) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys(shortcut));
    menu->addAction(action);
    // Hidden menus still serve their shortcuts: the window holds the actions too.
    addAction(action);
    return action;
}

void TMainForm::buildMenus() {
    using S = QString;
    QMenu* file = subMenu(nullptr, "File1", S("&File"));
    QMenu* fileNew = subMenu(file, "FileNew1", S("&New"));
    addItem(fileNew, "ssInserMainPage", S("HTML Page"));
    addItem(fileNew, "ssInsertTextPage", S("Plain Text"));
    addItem(fileNew, "ssInsertStyleSheet", S("Style Sheet"));
    addItem(fileNew, "ssInsertPHPPage", S("PHP Script"));
    file->addSeparator();
    addItem(file, "FileOpen1", S("&Open..."), "Ctrl+O");
    addItem(file, "FileClose1", S("&Close"), "Ctrl+F4");
    addItem(file, "FileCloseAll1", S("Clos&e All"));
    file->addSeparator();
    addItem(file, "FileSave1", S("&Save"), "Ctrl+S");
    addItem(file, "FileSaveAll1", S("Save A&ll"));
    addItem(file, "FileSaveAs1", S("Save &As..."));
    file->addSeparator();
    addItem(file, "FilePrint1", S("&Print..."), "Ctrl+P");
    addItem(file, "FilePrintSelected", S("P&rint Selected..."));
    file->addSeparator();
    addItem(file, "FileFTP1", S("&FTP"))->setEnabled(false);
    file->addSeparator();
    addItem(file, "FIleExit1", S("E&xit"), "Alt+F4");

    Edit1 = subMenu(nullptr, "Edit1", S("&Edit"));
    Edit1->setEnabled(false);
    addItem(Edit1, "EditUndo1", S("&Undo"), "Ctrl+Z")->setEnabled(false);
    addItem(Edit1, "EditRedo1", S("&Redo"), "Ctrl+Y")->setEnabled(false);
    Edit1->addSeparator();
    addItem(Edit1, "EditCut1", S("Cu&t"), "Ctrl+X")->setEnabled(false);
    addItem(Edit1, "EditCopy1", S("&Copy"), "Ctrl+C")->setEnabled(false);
    addItem(Edit1, "EditPaste1", S("&Paste"), "Ctrl+V")->setEnabled(false);
    addItem(Edit1, "EditSellectAll1", S("Select &All"), "Ctrl+A");
    Edit1->addSeparator();
    addItem(Edit1, "EditFind1", S("&Find Next..."), "Ctrl+F");
    addItem(Edit1, "EditReplace1", S("Find and &Replace..."), "Ctrl+H");
    Edit1->addSeparator();
    QMenu* selectCase = subMenu(Edit1, "SelectCase1", S("Select Case"));
    addItem(selectCase, "sEditTagstoUpperCase", S("Tags to Upper Case"));
    addItem(selectCase, "sEditTagstoLowerCase", S("Tags to Lower Case"));
    addItem(selectCase, "EditAllUpperCase", S("All Upper Case"));
    addItem(selectCase, "EditAllLowerCase", S("All Lower Case"));
    addItem(selectCase, "sEditSelectUpperCase1", S("Select to Upper Case"), "Ctrl+Alt+U");
    addItem(selectCase, "sEditSelectLowerCase", S("Select to Lower Case"), "Ctrl+Alt+L");
    Edit1->addSeparator();
    addItem(Edit1, "EditClearAll1", S("C&lear All"));
    addItem(Edit1, "sEditIncreaseIndent1", S("Resize Indent..."));
    addItem(Edit1, "EditWordWrap1", S("&WordWrap"), "Ctrl+W");

    Insert1 = subMenu(nullptr, "Insert1", S("Insert"));
    Insert1->setEnabled(false);
    QMenu* htmlTags = subMenu(Insert1, "InsertHTMLTags1", S("HTML Tags"));
    addItem(htmlTags, "HTMLLibrary1", S("HTML Library"));
    addItem(htmlTags, "sInsertFontSets1", S("Font Sets"));
    htmlTags->addSeparator();
    addItem(htmlTags, "sInsertBreak1", S("Break"), "Ctrl+Return");
    addItem(htmlTags, "sInsertNonBreakingSpace1", S("Non Breaking Space"), "Ctrl+Alt+Space");
    addItem(htmlTags, "sInsertHR1", S("Horizontal Rule"));
    addItem(htmlTags, "sInsertBold1", S("Bold"), "Ctrl+B");
    addItem(htmlTags, "sInsertItalic1", S("Italic"), "Ctrl+I");
    addItem(htmlTags, "sInsertUnderline1", S("Paragraph"));
    addItem(htmlTags, "sInsertComment1", S("Comment"));
    QMenu* htmlAlign = subMenu(htmlTags, "InsertHorizontalAlign1", S("Horizontal Align"));
    addItem(htmlAlign, "ssInsertLeft", S("Left"), "Ctrl+Shift+Left");
    addItem(htmlAlign, "ssInsertCenter", S("Center"), "Ctrl+Shift+Down");
    addItem(htmlAlign, "ssInsertRight", S("Right"), "Ctrl+Shift+Right");
    addItem(htmlAlign, "Justify3", S("Justify"));

    QMenu* phpTags = subMenu(Insert1, "InsertPHPTags1", S("PHP Tags"));
    addItem(phpTags, "ssInsertPHPLibrary", S("PHP Library"));
    phpScriptsMenu_ = subMenu(phpTags, "sssInsertPHPScripts", S("PHP Scripts"));
    phpTags->addSeparator();
    addItem(phpTags, "ssInsertPHPTags", S("PHP Tags"));
    addItem(phpTags, "ssInsertPHPIf", S("if"));
    addItem(phpTags, "ssInsertPHPelse", S("else"));
    addItem(phpTags, "ssInsertPHPswitch", S("switch"));
    addItem(phpTags, "ssInsertPHPfor", S("for"));
    addItem(phpTags, "ssInsertPHPwhile", S("while"));
    addItem(phpTags, "ssInsertPHPInclude", S("Include"));

    QMenu* css = subMenu(Insert1, "InsertCSS1", S("CSS"));
    addItem(css, "sInsertStyleSheetWizard", S("Style Sheet Wizard"));
    css->addSeparator();
    addItem(css, "ssInsertRemoteLink", S("Remote Link"));
    addItem(css, "ssInsertClassTag", S("Class Selector"));
    addItem(css, "ssInsertInlineStyle", S("Inline Style"));

    QMenu* tables = subMenu(Insert1, "InsertTables1", S("Tables"));
    addItem(tables, "sInsertTableWizard", S("Table Wizard"), "Ctrl+Alt+T");
    tables->addSeparator();
    addItem(tables, "sInsertTR", S("TR"));
    addItem(tables, "sInsertTD", S("TD"));
    addItem(tables, "sInsertTH", S("TH"));
    QMenu* vAlign = subMenu(tables, "InsertVerticalAlign1", S("Vertical Align"));
    addItem(vAlign, "ssInsertTop", S("Top"));
    addItem(vAlign, "ssInsertMiddle", S("Middle"));
    addItem(vAlign, "ssInsertBottom", S("Bottom"));
    addItem(vAlign, "ssInsertBaseline", S("Baseline"));
    QMenu* tableAlign = subMenu(tables, "InsertTableHorizontalAlign1", S("Horizontal Align"));
    addItem(tableAlign, "ssInsertLeft2", S("Left"));
    addItem(tableAlign, "ssInsertCenter2", S("Center"));
    addItem(tableAlign, "ssInsertRight2", S("Right"));

    QMenu* forms = subMenu(Insert1, "InsertForms1", S("Forms"));
    addItem(forms, "sInsertFeedbackForm", S("Feedback Form"));
    addItem(forms, "sInsertOrderForm", S("Order Form"));
    addItem(forms, "sInsertSurveyForm", S("Survey Form"));
    addItem(forms, "sInsertFieldsetForm", S("Fieldset Form"));
    forms->addSeparator();
    addItem(forms, "sInsertFormAction1", S("Form Action"));
    addItem(forms, "sInsertTextField1", S("Text Field"));
    addItem(forms, "sInsertTextArea1", S("Textarea"));
    addItem(forms, "sInsertListMenu1", S("Dropdown"));
    addItem(forms, "sInsertFieldset", S("Fieldset"));
    addItem(forms, "sInsertPasswordField1", S("Password"));
    addItem(forms, "sInsertRadioButton1", S("Radio Button"));
    addItem(forms, "sInsertCheckBox1", S("Checkbox"));
    addItem(forms, "sInsertSubmitButton1", S("Submit Button"));
    addItem(forms, "sInsertResetButton1", S("Reset Button"));
    addItem(forms, "sInsertImage", S("Image"));
    addItem(forms, "sInsertBrowseButton", S("Browse Button"));
    addItem(forms, "sInsertHiddenField1", S("Hidden Field"));

    QMenu* frames = subMenu(Insert1, "InsertFrames1", S("Frames"));
    addItem(frames, "sInsertFrame3Top", S("3 Top"));
    addItem(frames, "sInsertFrame3Left", S("3 Left"));
    addItem(frames, "sInsertFrameV2Left", S("V2 Left"));
    addItem(frames, "sInsertFrameV2Right", S("V2 Right"));
    addItem(frames, "sInsertFrameH2Top", S("H2 Top"));
    addItem(frames, "sInsertFrameH2Bottom", S("H2 Bottom"));
    frames->addSeparator();
    addItem(frames, "sInsertFrameTag", S("Frame Tag"));
    addItem(frames, "sInsertNoFrames", S("No Frames"));
    addItem(frames, "sInsertiFrame", S("iFrame"));
    addItem(frames, "sInsertBaseTarget", S("Base Target"));

    QMenu* lists = subMenu(Insert1, "InsertList1", S("List"));
    addItem(lists, "sInsertUnorderedList", S("Unordered List"));
    addItem(lists, "sInsertOrderedList", S("Ordered List"));
    addItem(lists, "sInsertAddLine", S("Add Line"));

    QMenu* images = subMenu(Insert1, "InsertImages1", S("Images"));
    addItem(images, "InsertImageDefault", S("Default..."));
    addItem(images, "InsertImageBackground", S("Background..."));
    addItem(Insert1, "InsertColor", S("Color..."));
    addItem(Insert1, "sInsertHyperlink", S("Hyperlink..."));
    addItem(Insert1, "InsertSpecialCharacters", S("Special Characters"));

    QMenu* view = subMenu(nullptr, "View1", S("&View"));
    addItem(view, "ViewEspace", S("Turf View"), "Ctrl+T");
    addItem(view, "ViewHTMLToolbar1", S("&HTML Toolbar"))->setCheckable(true);
    addItem(view, "ViewTextToolbar1", S("Text Toolbar"))->setCheckable(true);
    addItem(view, "ViewDesignView1", S("Synchro View"), "Ctrl+D");
    QMenu* preview = subMenu(view, "ViewPreview1", S("Preview in Browser"));
    addItem(preview, "sViewDefault", S("Default"), "F11");
    addItem(preview, "sViewIE", S("IE"), "F12")->setEnabled(false);
    addItem(preview, "sViewNetscape", S("Mozilla"), "F10")->setEnabled(false);
    addItem(preview, "sViewFirefox", S("Firefox"), "F9")->setEnabled(false);
    addItem(preview, "sViewOpera", S("Opera"), "F7")->setEnabled(false);
    view->addSeparator();
    addItem(view, "ViewLibraryWindow1", S("Libraries Window"), "Ctrl+L")->setCheckable(true);
    addItem(view, "ViewDirectoryWindow1", S("&Directory Window"))->setCheckable(true);

    QMenu* tools = subMenu(nullptr, "Tools1", S("Tools"));
    addItem(tools, "sToolsStyleSheet", S("Style Sheet Wizard..."));
    addItem(tools, "InserrtMetaTags", S("Optimizer..."));
    addItem(tools, "InsertPageProperties", S("Properties..."));
    addItem(tools, "sToolsTableWizard", S("Table Wizard..."));
    tools->addSeparator();
    addItem(tools, "ToolsAssignments", S("Assignments"));
    addItem(tools, "ToolsPreferences", S("Preferences..."));

    HistoryMenuItem = subMenu(nullptr, "HistoryMenuItem", S("Synchro History"));
    HistoryMenuItem->menuAction()->setVisible(false);
    for (int position = 0; position < 6; ++position) {
        auto* item = new QAction(HistoryMenuItem);
        item->setVisible(false);
        item->setData(position);
        HistoryMenuItem->insertAction(nullptr, item);
        connect(item, &QAction::triggered, this, &TMainForm::HistoryClick);
        historyItems << item;
    }

    QMenu* help = subMenu(nullptr, "Help1", S("&Help"));
    addItem(help, "HelpContents", S("Help Topics"), "F1");
    addItem(help, "HelpTutorials", S("&Tutorials"));
    addItem(help, "HelpQuickStart", S("Quick Start Tutorial"));
    addItem(help, "HelpOnline", S("Online Help"));
    addItem(help, "HelpSupportForum", S("Support forum"));
    addItem(help, "HelpCheckUpdates", S("Check for Updates"));
    addItem(help, "HelpPromote", S("Promote your Site"));
    addItem(help, "HelpRegisterKestrovan", S("Make a Donation"));
    help->addSeparator();
    addItem(help, "HelpAbout", S("&About Kestrovan..."));

    Tab1 = subMenu(nullptr, "Tab1", S("Invisible"));
    Tab1->menuAction()->setVisible(false);
    addItem(Tab1, "RefreshSynchro1", S("RefreshSynchro"), "Ctrl+R");
    addItem(Tab1, "SwitchWindow", S("SwitchWindow"), "Ctrl+Tab");
    addItem(Tab1, "IntroHtmlPage", S("IntroHtmlPage"));
    addItem(Tab1, "TurfEdit", S("TurfEdit"), "Ctrl+Shift+E");
    addItem(Tab1, "TurfCode", S("TurfCode"), "Ctrl+Shift+C");
    addItem(Tab1, "TurfView", S("TurfView"), "Ctrl+Shift+V");
}

void TMainForm::onEach(void (TMainForm::*handler)(), const std::vector<const char*>& names) {
    for (const char* name : names)
        for (QAction* action : findChildren<QAction*>(QString::fromLatin1(name)))
            connect(action, &QAction::triggered, this, handler);
}
