// Turf mode: the compact layout with its bar at the bottom, the document area's menus of its
// three states, and the tool bar panes of the full layout.
#include "app/MainForm.h"

#include "app/DocumentTabs.h"
#include "app/MenuParts.h"
#include "markup/TagCommands.h"
#include "platform/core/Ui.h"
#include "platform/editor/PlusMemo.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

namespace {

// Where the Turf shortcuts pop their menu up, on the screen.
constexpr QPoint kTurfMenuPlace(500, 300);

// The items of the Turf layout's first menu are drawn this size at least.
QSize AllMeasureItem() {
    // Menu items smaller than this are raised to 40×20. Larger sizes are kept per dimension, so a
    // 60×18 item becomes 60×20.
    return {40, 20};
}

// Proxy style for the Turf first menu. Only its item sizes change; every other metric comes from
// the base style.
class MeasuredItems final : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        const QSize natural = QProxyStyle::sizeFromContents(type, option, size, widget);
        // expandedTo takes the larger width and the larger height separately. Separators and other
        // content types keep their natural size.
        return type == CT_MenuItem ? natural.expandedTo(AllMeasureItem()) : natural;
    }
};

} // namespace

bool TMainForm::inTurfMode() const {
    // Turf mode is read from PnlEspace being visible relative to the window. The answer holds even
    // while the window itself is hidden, and it changes only when setTurfLayout shows or hides
    // that panel.
    return PnlEspace->isVisibleTo(this);
}

void TMainForm::setTurfLayout(bool turf) {
    // All top-level menus are hidden in the Turf layout and shown again outside it, except Synchro
    // History and Tab1. Tab1 is skipped so its hidden entry, set when the menus are built, is
    // never shown here.
    for (QAction* menu : menuBar()->actions())
        if (menu != HistoryMenuItem->menuAction() && menu != Tab1->menuAction())
            menu->setVisible(!turf);
    statusBar()->setVisible(!turf);
    // ControlBar1 is hidden in both directions, so leaving Turf always returns to the HTML pane.
    // This matches HtmlToolbar checked and TextToolbar unchecked below.
    ControlBar1->hide();
    Panel1->setVisible(!turf);
    Panel2->setVisible(!turf);
    entry(app::Cmd::HtmlToolbar)->setChecked(!turf);
    entry(app::Cmd::TextToolbar)->setChecked(false);
    // In the Turf layout the document tabs move to the bottom; in the full layout they go back to
    // the top.
    tabs_->tabs()->setTabPosition(turf ? QTabWidget::South : QTabWidget::North);
    PnlEspace->setVisible(turf);
}

void TMainForm::ViewEspaceClick() {
    const bool turf = !inTurfMode();
    setTurfLayout(turf);
    // With a page open, the document area's popup becomes the Turf first menu on entering Turf,
    // and the editor menu on leaving it. With no page, pageControlPopup_ keeps its previous value.
    if (ActivePage())
        pageControlPopup_ = turf ? PopupMenuControlLine : PopupMenuEditor;
    focusActiveEditor();
}

// An active memo is required. Without one, neither the popup, the memo options nor the button's
// check change.
void TMainForm::chooseTurfMenu(QMenu* menu, app::Cmd state) {
    TPlusMemo* memo = ActiveMemo();
    if (!memo)
        return;
    pageControlPopup_ = menu;
    // pmoNoDefaultPopup is OR-ed in, so the memo's other option bits are kept.
    memo->SetOptions(memo->Options() | pmoNoDefaultPopup);
    // Chosen from a menu too, the state shows on the bar's button.
    entry(state)->setChecked(true);
}

void TMainForm::ToolButtonControlClick() {
    // The Control menu goes with the Edit state. Its own state items list Code and View, not Edit.
    chooseTurfMenu(PopupMenuControl, app::Cmd::TurfStateEdit);
}

void TMainForm::TBEspaceCodeClick() {
    chooseTurfMenu(PopupMenuCode, app::Cmd::TurfStateCode);
}

void TMainForm::TBEspaceVisualClick() {
    chooseTurfMenu(PopupMenuVisual, app::Cmd::TurfStateView);
}

void TMainForm::TurfEdit1Click() {
    // Outside Turf mode the shortcut does nothing. In Turf mode the state's menu pops up at the
    // fixed screen point kTurfMenuPlace, not at the cursor.
    if (inTurfMode())
        ui_.PopupMenu(*PopupMenuControl, kTurfMenuPlace);
}

void TMainForm::TurfCode1Click() {
    if (inTurfMode())
        ui_.PopupMenu(*PopupMenuCode, kTurfMenuPlace);
}

void TMainForm::TurfView1Click() {
    if (inTurfMode())
        ui_.PopupMenu(*PopupMenuVisual, kTurfMenuPlace);
}

void TMainForm::showToolbarPane(bool text) {
    // Exactly one of the two panes is shown, and the two View check marks follow it. Turf's own
    // panes are not touched here.
    ControlBar1->setVisible(text);
    Panel2->setVisible(!text);
    entry(app::Cmd::TextToolbar)->setChecked(text);
    entry(app::Cmd::HtmlToolbar)->setChecked(!text);
}

void TMainForm::ViewHTMLToolbar1Click() {
    showToolbarPane(false);
}

void TMainForm::ViewTextToolbar1Click() {
    showToolbarPane(true);
}

// The command table's caption serves as both hint and text. The action is stored in commandItems_
// at the command's value, so cmd must be a valid index there. The stored entry then refers to this
// button's action.
QAction* TMainForm::commandButton(QToolBar* bar, app::Cmd cmd) {
    const app::Command& row = app::command(cmd);
    const QString caption = QString::fromLatin1(row.caption);
    QAction* action = button(bar, row.name, cmd, caption, caption);
    commandItems_[std::size_t(cmd)] = action;
    return action;
}

void TMainForm::buildTurfBar() {
    using S = QString;
    using app::Cmd;
    auto* ToolBar9 = new QToolBar(PnlEspace);
    ToolBar9->setObjectName(S("ToolBar9"));
    // Unlike the other bars, this one puts text beside each icon.
    ToolBar9->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBar9->setIconSize(QSize(16, 16));
    // The bar's Open button drops PopupMenuControlNew, the same menu that the Turf first menu's
    // Open entry carries.
    menuButton(ToolBar9, "TBEspaceOpen", S("Open"), S("Open"), PopupMenuControlNew)
        ->setIcon(themedIcon("document-open", "document-open"));
    // A QActionGroup is exclusive by default. Checking one state unchecks the other two, which
    // lets chooseTurfMenu's setChecked(true) move the mark.
    auto* states = new QActionGroup(ToolBar9);
    // Edit and Code come before the Full button and View after it, so the bar reads Open, Edit,
    // Code, Full, View.
    for (auto [state, icon] :
         {std::pair{Cmd::TurfStateEdit, "turf-edit"}, std::pair{Cmd::TurfStateCode, "turf-code"}}) {
        QAction* action = commandButton(ToolBar9, state);
        action->setIcon(ownIcon(icon));
        action->setCheckable(true);
        states->addAction(action);
    }
    button(ToolBar9, "TBControlFullHtml", Cmd::TurfMode, S("Toolbar (Ctrl+T)"), S("Full"))
        ->setIcon(ownIcon("html-toolbar"));
    QAction* view = commandButton(ToolBar9, Cmd::TurfStateView);
    view->setIcon(ownIcon("turf-view"));
    view->setCheckable(true);
    states->addAction(view);
    // PnlEspace must already have a QBoxLayout; the bar is appended after anything already in it.
    qobject_cast<QBoxLayout*>(PnlEspace->layout())->addWidget(ToolBar9);
}

// Builds the New menu, the three state menus and the first menu of the Turf layout. It reuses
// submenus and action lists that buildMenus placed in parts, so it must run after those exist.
void TMainForm::buildTurfMenus(const TMainFormMenuParts& parts) {
    using S = QString;
    using app::Cmd;
    using markup::TagCommand;
    // Each state menu lists the other states, then a Quick Edit entry, then a separator. Item
    // names join the prefix and the state, so "popControl" with "Code" gives popControlCode.
    const auto turfStates = [&](QMenu* menu, const char* prefix, bool edit, bool code, bool view) {
        const auto state = [&](Cmd cmd, const char* name) {
            item(menu, cmd, (QByteArray(prefix) + name).constData(),
                 S::fromLatin1(app::command(cmd).caption));
        };
        if (edit)
            state(Cmd::TurfStateEdit, "Edit");
        if (code)
            state(Cmd::TurfStateCode, "Code");
        if (view)
            state(Cmd::TurfStateView, "View");
        // Quick Edit starts disabled, and quickEditTableTag disables it again after each editor
        // run.
        item(menu, Cmd::QuickEdit, (QByteArray(prefix) + "QuickEdit").constData(), S("Quick Edit"))
            ->setEnabled(false);
        menu->addSeparator();
    };

    PopupMenuControlNew = dropDown("PopupMenuControlNew", this);
    item(PopupMenuControlNew, Cmd::FileOpen, "popCOpen", S("Open..."));
    PopupMenuControlNew->addSeparator();
    newDocumentItem(PopupMenuControlNew, "popCHTMLPage", S("HTML Page"));
    newDocumentItem(PopupMenuControlNew, "popCPlainText", S("Plain Text"));
    newDocumentItem(PopupMenuControlNew, "popCStyleSheet", S("Style Sheet"));
    newDocumentItem(PopupMenuControlNew, "popCPHPScript", S("PHP Script"));

    PopupMenuControl = dropDown("PopupMenuControl", this);
    QMenu* menu = PopupMenuControl;
    // The flags leave out the menu's own state: the Control menu gets Code and View.
    turfStates(menu, "popControl", false, true, true);
    for (const auto& [cmd, name, caption] :
         {std::tuple{Cmd::Cut, "popControlCut", "Cut"},
          {Cmd::Copy, "popControlCopy", "Copy"},
          {Cmd::Paste, "popControlPaste", "Paste"},
          {Cmd::SelectAll, "popControlSelectAll", "Select All"},
          {Cmd::Undo, "popControlUndo", "Undo"},
          {Cmd::Redo, "popControlRedo", "Redo"},
          {Cmd::FileClose, "popControlClose", "Close"},
          {Cmd::FileCloseAll, "popControlCloseAll", "Close All"},
          {Cmd::FileSave, "popControlSave", "Save"},
          {Cmd::FileSaveAll, "popControlSaveAll", "Save All"},
          {Cmd::FileSaveAs, "popControlSaveAs", "Save As..."},
          {Cmd::FilePrint, "popControlPrint", "Print..."},
          {Cmd::FilePrintSelected, "popControlPrintSelected", "Print Selected..."},
          {Cmd::FindNext, "popControlFind", "Find Next..."},
          {Cmd::Replace, "popControlReplace", "Find and Replace..."},
          {Cmd::FindInFolder, "popControlFindInFolder", "Find in Folder..."}})
        item(menu, cmd, name, S::fromLatin1(caption));
    // parts.selectCase is the same QMenu that sits under Edit1, so it shows in both places.
    menu->addMenu(parts.selectCase);
    item(menu, Cmd::ResizeIndent, "popControlResizeIndent", S("Resize Indent..."));
    item(menu, Cmd::ClearAll, "popControlClearAll", S("Clear All"));
    item(menu, Cmd::WordWrap, "popControlWordWrap", S("WordWrap"));
    item(menu, Cmd::ToggleFold, "popControlToggleFold", S("Toggle Fold"));
    item(menu, Cmd::FoldAll, "popControlFoldAll", S("Fold All"));
    item(menu, Cmd::UnfoldAll, "popControlUnfoldAll", S("Unfold All"));
    menu->addSeparator();
    item(menu, Cmd::FileUpload, "popControlFTP", S("FTP"));
    item(menu, Cmd::FileExit, "popControlExit", S("Exit"));

    PopupMenuCode = dropDown("PopupMenuCode", this);
    menu = PopupMenuCode;
    turfStates(menu, "popCode", true, false, true);
    item(menu, Cmd::FontSetHtml32);
    menu->addSeparator();
    // These are the same QAction objects as under Insert › HTML Tags, so their shortcuts and
    // enabled state are shared rather than duplicated.
    menu->addActions(parts.htmlTags);
    menu->addMenu(parts.htmlAlign);
    item(menu, Cmd::Hyperlink, "popCodeHyperlink", S("Hyperlink..."));
    menu->addSeparator();
    menu->addMenu(parts.phpScripts);
    menu->addActions(parts.phpStatements);
    // The include entry gets its own name, popCodeInclude, because it is not part of
    // parts.phpStatements.
    tagItem(menu, TagCommand::PhpInclude, S("include"), nullptr, "popCodeInclude");
    menu->addSeparator();
    // The CSS submenu holds only the wizard. Remote Link and Class Selector are added to the Code
    // menu itself.
    QMenu* css = subMenu(menu, "popCodeCSS", S("CSS"));
    item(css, Cmd::StyleSheetWizard, "popCodeStyleSheetWizard", S("Style Sheet Wizard"));
    tagItem(menu, TagCommand::RemoteLink, S("CSS Remote Link"), nullptr, "popCodeRemoteLink");
    tagItem(menu, TagCommand::ClassSelector, S("CSS Class Selector"), nullptr,
            "popCodeClassSelector");
    for (QMenu* group : {parts.tables, parts.forms, parts.frames, parts.lists, parts.images})
        menu->addMenu(group);
    item(menu, Cmd::Color, "popCodeColor", S("Color..."));

    PopupMenuVisual = dropDown("PopupMenuVisual", this);
    menu = PopupMenuVisual;
    // The Visual menu offers Edit and Code, then full-layout and Synchro commands.
    turfStates(menu, "popVisual", true, true, false);
    item(menu, Cmd::TurfMode, "popVisualFullToolbar", S("Full Toolbar"));
    item(menu, Cmd::SynchroView, "popVisualSynchroView", S("Synchro View"));
    QMenu* preview = subMenu(menu, "popVisualPreview", S("Preview in Browser"));
    item(preview, Cmd::PreviewDefault, "popVisualDefault", S("Default"));
    item(preview, Cmd::PreviewIE, "popVisualIE", S("IE"));
    item(preview, Cmd::PreviewMozilla, "popVisualNetscape", S("Netscape"));
    item(preview, Cmd::PreviewOpera, "popVisualOpera", S("Opera"));
    menu->addSeparator();
    for (const auto& [cmd, name, caption] :
         {std::tuple{Cmd::LibrariesWindow, "popVisualLibraries", "Libraries Window"},
          {Cmd::DirectoryWindow, "popVisualDirectory", "Directory Window"},
          {Cmd::StyleSheetWizard, "popVisualStyleSheet", "Style Sheet Wizard"},
          {Cmd::TableWizard, "popVisualTableWizard", "Table Wizard"},
          {Cmd::MetaOptimizer, "popVisualOptimizer", "Optimizer"},
          {Cmd::PageProperties, "popVisualProperties", "Properties"},
          {Cmd::Preferences, "popVisualPreferences", "Preferences"},
          {Cmd::HelpContents, "popVisualHelp", "Help"}})
        item(menu, cmd, name, S::fromLatin1(caption));

    // The first menu of the Turf layout, before a state is chosen.
    menu = PopupMenuControlLine = dropDown("PopupMenuControlLine", this);
    // The Open entry carries PopupMenuControlNew as its submenu, the same menu that the bar's Open
    // button drops.
    QAction* open = menu->addAction(S("Open"));
    open->setObjectName(S("popLineOpen"));
    open->setMenu(PopupMenuControlNew);
    item(menu, Cmd::TurfStateEdit, "popLineEdit", S("Edit"));
    item(menu, Cmd::TurfStateCode, "popLineCode", S("Code"));
    item(menu, Cmd::TurfStateView, "popLineView", S("View"));
    item(menu, Cmd::TurfMode, "popLineFull", S("Full"));
    // Parented to the menu, the proxy style is deleted with it, since QWidget::setStyle does not
    // take ownership.
    auto* measured = new MeasuredItems;
    measured->setParent(menu);
    menu->setStyle(measured);

    // Only the three state menus run PopupMenuEditorPopup before showing. The first menu and the
    // New menu are not connected.
    for (QMenu* turfMenu : {PopupMenuControl, PopupMenuCode, PopupMenuVisual})
        connect(turfMenu, &QMenu::aboutToShow, this, &TMainForm::PopupMenuEditorPopup);
}
