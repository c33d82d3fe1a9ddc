// The Insert commands: tags, new documents and PHP samples, frame sets and form samples, and the
// HTML tool bar pages that offer them.
#include "app/MainForm.h"

#include "insertdialogs/ValueCommands.h"
#include "markup/InsertionCommands.h"
#include "markup/NewDocuments.h"
#include "markup/PageStructures.h"
#include "markup/TagCommands.h"
#include "tagcase/TagCase.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <vector>

using markup::FormSample;
using markup::FrameLayout;
using markup::TagCommand;

namespace {

// The PHP samples: the suffix of their menu item names and their captions.
const struct {
    // Appended to the prefix given to addPhpSamples to form the menu item's object name: prefix
    // "PopPHP" and "ForLoop" give "PopPHPForLoop".
    const char* suffix;
    // The text the menu item shows, read as Latin-1 when the item is made.
    const char* caption;
} kPhpSamples[] = {
    {"Info", "PHP Info"},     {"Array", "Array"},        {"Counter", "Counter"},
    {"Date", "Date"},         {"Email", "Email"},        {"ForLoop", "For Loop"},
    {"Form", "Form"},         {"Length", "Length"},      {"Math", "Math"},
    {"Metatags", "Metatags"}, {"OpenRead", "Open/Read"}, {"PatternMatching", "Pattern Matching"},
    {"Replace", "Replace"},   {"Time", "Time"},          {"Variable", "Variable"}};

} // namespace

// Passes the chosen new-document item, with this window as host, to markup::newDocument, which
// does all the work.
void TMainForm::ssInserMainPageClick(const markup::NewDocumentItem& document) {
    markup::newDocument(*this, document);
}

// The six frame-set handlers differ only in the FrameLayout they name, and each passes
// tagcase::Convert along with it. A change to how frame sets are inserted therefore belongs in
// markup::insertFrameSet, not here.
void TMainForm::sInsert3TopClick() {
    markup::insertFrameSet(*this, FrameLayout::ThreeTop, tagcase::Convert);
}
void TMainForm::sInsert3LeftClick() {
    markup::insertFrameSet(*this, FrameLayout::ThreeLeft, tagcase::Convert);
}
void TMainForm::sInsertV2LeftClick() {
    markup::insertFrameSet(*this, FrameLayout::V2Left, tagcase::Convert);
}
void TMainForm::sInsertV2RightClick() {
    markup::insertFrameSet(*this, FrameLayout::V2Right, tagcase::Convert);
}
void TMainForm::sInsertH2TopClick() {
    markup::insertFrameSet(*this, FrameLayout::H2Top, tagcase::Convert);
}
void TMainForm::sInsertH2BottomClick() {
    markup::insertFrameSet(*this, FrameLayout::H2Bottom, tagcase::Convert);
}
// Like the frame sets, the four form-sample handlers differ only in the FormSample value handed to
// markup::insertFormSample.
void TMainForm::sInsertFeedbackFormClick() {
    markup::insertFormSample(*this, FormSample::Feedback, tagcase::Convert);
}
void TMainForm::sInsertOrderFormClick() {
    markup::insertFormSample(*this, FormSample::Order, tagcase::Convert);
}
void TMainForm::sInsertSurveyFormClick() {
    markup::insertFormSample(*this, FormSample::Survey, tagcase::Convert);
}
void TMainForm::sInsertFieldsetFormClick() {
    markup::insertFormSample(*this, FormSample::Fieldset, tagcase::Convert);
}

// Adds one item per kPhpSamples entry, fifteen in all, in table order. The name is built in a
// temporary QByteArray that is destroyed at the end of the statement, so the pointer passed to
// newDocumentItem is valid only during that call.
void TMainForm::addPhpSamples(QMenu* menu, const char* prefix) {
    for (const auto& sample : kPhpSamples)
        newDocumentItem(menu, (QByteArray(prefix) + sample.suffix).constData(),
                        QString::fromLatin1(sample.caption));
}

// The menu is given a parent, so Qt deletes it along with that parent. The object name is taken as
// Latin-1.
QMenu* TMainForm::dropDown(const char* name, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// Builds five tool bar pages, in this order: Common, Tables, Forms, CSS and PHP. The tab order
// follows the order of the page calls, not the ToolBarN object names. This must run before
// wireLibraryPane, which adds the folder label to the commonBar_ set here.
void TMainForm::buildInsertionPages(QTabWidget* pages) {
    using S = QString;
    using app::Cmd;
    using T = TagCommand;
    // Each call makes a tool bar owned by pages, appends it as the next tab and returns it for the
    // buttons that follow.
    auto page = [&](const char* name, const char* caption) {
        auto* bar = new QToolBar(pages);
        bar->setObjectName(QString::fromLatin1(name));
        // The short texts ("br", "td", "if") tell these buttons apart as much as their icons do;
        // under the icon they keep the Common page within a 1280-pixel window.
        bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // Sixteen-pixel icons leave room for the row of text under them.
        bar->setIconSize(QSize(16, 16));
        pages->addTab(bar, QString::fromLatin1(caption));
        return bar;
    };

    // The New drop-down is kept in popMenuNew_ rather than placed on any page here.
    popMenuNew_ = dropDown("PopMenuNew", this);
    newDocumentItem(popMenuNew_, "PopHTML", S("HTML Page"));
    newDocumentItem(popMenuNew_, "PopPlainText", S("Plain Text"));
    newDocumentItem(popMenuNew_, "PopStyleSheet", S("Style Sheet"));
    newDocumentItem(popMenuNew_, "PopPHPScript", S("PHP Script"));

    // Kept in commonBar_ because the library pane's folder label is later added to this bar.
    QToolBar* common = commonBar_ = page("ToolBar5", "Common");
    // For button and tagButton, the fourth argument is the full description and the fifth is the
    // short text shown under the icon.
    button(common, "TBOptimizer", Cmd::MetaOptimizer, S("Optimizer"), S("Meta"))
        ->setIcon(ownIcon("meta-optimizer"));
    button(common, "TBProperties", Cmd::PageProperties, S("Properties"), S("Body"))
        ->setIcon(ownIcon("page-properties"));
    button(common, "TBColor", Cmd::Color, S("Color"), S("Color"))->setIcon(ownIcon("colour"));
    button(common, "TBHyperlink", Cmd::Hyperlink, S("Hyperlink"), S("Link"))
        ->setIcon(ownIcon("link"));
    QMenu* images = dropDown("PopupMenuImages", this);
    // The two entries differ only in the PictureUse they pass, Image or Background.
    pictureItem(images, "PopImageDefault", S("Default.."), insertdialogs::PictureUse::Image);
    pictureItem(images, "PopImageBackground", S("Background..."),
                insertdialogs::PictureUse::Background);
    // The button only opens its drop-down, whose entries tell the picture's use; it is usable
    // when they are.
    QAction* imageButton = addToolButton(common, "TBImages", S("Images"), S("Img"), images);
    imageButton->setIcon(ownIcon("picture"));
    // Pressed from the keyboard or by assistive technology, it opens the drop-down under itself.
    auto* imageTool = qobject_cast<QToolButton*>(common->widgetForAction(imageButton));
    // The lambda captures the tool button found once here, at build time. The action follows the
    // app::Enabling::Document rule.
    bind(
        imageButton, [imageTool] { imageTool->showMenu(); }, app::Enabling::Document);
    tagButton(common, "TBBreak", T::Break, S("Break (Ctrl+Enter)"), S("br"))
        ->setIcon(ownIcon("break"));
    tagButton(common, "TBNonBreakingSpace", T::NonBreakingSpace,
              S("Non Breaking Space (Ctrl+Alt+Space)"), S("nbsp"))
        ->setIcon(ownIcon("nbsp"));
    tagButton(common, "TBHorizontalRule", T::HorizontalRule, S("Horizontal Rule"), S("hr"))
        ->setIcon(ownIcon("horizontal-rule"));
    tagButton(common, "TBBold", T::Bold, S("Bold (Ctrl+B)"), S("B"))->setIcon(ownIcon("bold"));
    tagButton(common, "TBItalic", T::Italic, S("Italic (Ctrl+I)"), S("I"))
        ->setIcon(ownIcon("italic"));
    tagButton(common, "TBParagraph", T::Paragraph, S("Paragraph"), S("P"))
        ->setIcon(ownIcon("paragraph"));
    tagButton(common, "TBComment", T::Comment, S("Comment"), S("<!--"))
        ->setIcon(ownIcon("comment"));
    // The Font button is also kept in fontButton_, besides being placed on the page.
    fontButton_ = button(common, "ToolButton64", Cmd::FontSets, S("Font"), S("Font"));
    fontButton_->setIcon(ownIcon("font"));
    // A single & in a button text marks a keyboard mnemonic in Qt, so "&&" is needed to show one
    // ampersand.
    button(common, "TBSpecialCharacter", Cmd::SpecialCharacters, S("Special Character"), S("&&"))
        ->setIcon(ownIcon("character-entity"));
    QMenu* horizon = dropDown("PopupMenuHorizon", this);
    // Ctrl+arrows act only while the drop-down is open: in the editor they keep moving the caret
    // by words and lines (the main menu's Ctrl+Shift+arrows insert the alignments).
    for (const auto& [name, command, caption, keys] :
         {std::tuple{"PopHorizonLeft", T::AlignLeft, "Left", "Ctrl+Left"},
          {"PopHorizonCenter", T::AlignCenter, "Center", "Ctrl+Down"},
          {"PopHorizonRight", T::AlignRight, "Right", "Ctrl+Right"},
          {"PopHorizonJustify", T::AlignJustify, "Justify", nullptr}}) {
        // tagItem takes the menu, the tag command, the caption, a null fourth argument and the
        // object name last.
        QAction* entry = tagItem(horizon, command, QString::fromLatin1(caption), nullptr, name);
        // Justify has no keys: its null pointer gives an empty QKeySequence, so it gets no
        // shortcut at all.
        entry->setShortcut(keys ? QKeySequence(QString::fromLatin1(keys)) : QKeySequence());
        entry->setShortcutContext(Qt::WidgetShortcut);
    }
    // For menuButton, the third argument is the description and the fourth is the short text; the
    // button carries the drop-down.
    menuButton(common, "TBHorizontalAlignment", S("Horizontal Alignment"), S("Align"), horizon)
        ->setIcon(ownIcon("align"));
    QMenu* lists = dropDown("PopupLists", this);
    tagItem(lists, T::UnorderedList, S("Unordered List"), nullptr, "PopUnorderedList");
    tagItem(lists, T::OrderedList, S("Ordered List"), nullptr, "PopOrderedList");
    tagItem(lists, T::ListLine, S("Add Line"), nullptr, "PopAddLine");
    menuButton(common, "TBList", S("List"), S("List"), lists)->setIcon(ownIcon("list"));
    // The first six entries are app commands, one per frame layout; the last four insert single
    // tags through tagItem.
    QMenu* frames = dropDown("PopMenuFrames", this);
    item(frames, Cmd::Frame3Top, "PopFrame3Top", S("3 Top"));
    item(frames, Cmd::Frame3Left, "PopFrame3Left", S("3 Left"));
    item(frames, Cmd::FrameV2Left, "PopFrameV2Left", S("V2 Left"));
    item(frames, Cmd::FrameV2Right, "PopFrameV2Right", S("V2 Right"));
    item(frames, Cmd::FrameH2Top, "PopFrameH2Top", S("H2 Top"));
    item(frames, Cmd::FrameH2Bottom, "PopFrameH2Bottom", S("H2 Bottom"));
    tagItem(frames, T::FrameTag, S("Frame Tag"), nullptr, "PopFrameTag");
    tagItem(frames, T::NoFrames, S("No Frames"), nullptr, "PopNoFrames");
    tagItem(frames, T::InlineFrame, S("iFrame"), nullptr, "PopiFrame");
    tagItem(frames, T::BaseTarget, S("Base Target"), nullptr, "PopBaseTarget");
    menuButton(common, "TBFrame", S("Frame"), S("Frame"), frames)->setIcon(ownIcon("frame"));

    QToolBar* tables = page("ToolBar6", "Tables");
    button(tables, "TBTableWizard", Cmd::TableWizard, S("Table Wizard"), S("Table"))
        ->setIcon(ownIcon("table-wizard"));
    tagButton(tables, "TBTableRow", T::TableRow, S("Table Row"), S("tr"))
        ->setIcon(ownIcon("table-row"));
    tagButton(tables, "TBTableData", T::TableData, S("Table Data"), S("td"))
        ->setIcon(ownIcon("table-data"));
    tagButton(tables, "TBTableHeader", T::TableHeader, S("Table Header"), S("th"))
        ->setIcon(ownIcon("table-header"));
    QMenu* align = dropDown("PopupMenuAlign", this);
    // Here alignment sits in two submenus. The horizontal entries reuse the tag commands of the
    // Common page's Align drop-down, under other object names and without its Ctrl+arrow
    // shortcuts.
    QMenu* vertical = align->addMenu(S("Vertical Align"));
    tagItem(vertical, T::VAlignTop, S("Top"), nullptr, "PopAlignTop");
    tagItem(vertical, T::VAlignMiddle, S("Middle"), nullptr, "PopAlignMiddle");
    tagItem(vertical, T::VAlignBottom, S("Bottom"), nullptr, "PopAlignBottom");
    tagItem(vertical, T::VAlignBaseline, S("Baseline"), nullptr, "PopAlignBaseline");
    QMenu* horizontal = align->addMenu(S("Horizontal Align"));
    tagItem(horizontal, T::AlignLeft, S("Left"), nullptr, "PopAlignLeft");
    tagItem(horizontal, T::AlignCenter, S("Center"), nullptr, "PopAlignCenter");
    tagItem(horizontal, T::AlignRight, S("Right"), nullptr, "PopAlignRight");
    menuButton(tables, "TBAlignmentValues", S("Alignment Values"), S("Align"), align)
        ->setIcon(ownIcon("table-align"));

    QToolBar* forms = page("ToolBar7", "Forms");
    QMenu* samples = dropDown("PopupMenuForms", this);
    item(samples, Cmd::FeedbackForm, "PopFeedbackForm", S("FeedBack Form"));
    item(samples, Cmd::OrderForm, "PopOrderForm", S("Order Form"));
    item(samples, Cmd::SurveyForm, "PopSurveyForm", S("Survey Form"));
    item(samples, Cmd::FieldsetForm, "PopFieldsetForm", S("Fieldset Form"));
    menuButton(forms, "TBFormSamples", S("Form Samples"), S("Samples"), samples)
        ->setIcon(ownIcon("form-samples"));
    // For these thirteen form controls, one hint string serves as both description and short text,
    // so "Text" is what shows under the text-field icon.
    for (const auto& [name, command, hint, icon] :
         {std::tuple{"TBForm", T::Form, "Insert Form", "form"},
          {"TBTextField", T::TextField, "Text", "text-field"},
          {"TBTextArea", T::TextArea, "Textarea", "textarea"},
          {"TBDropDown", T::DropDown, "Dropdown", "dropdown"},
          {"TBFieldSet", T::FieldSet, "Fieldset", "fieldset"},
          {"TBPassword", T::Password, "Password", "password"},
          {"TBRadio", T::RadioButton, "Radio", "radio"},
          {"TBCheckBox", T::CheckBox, "Checkbox", "checkbox"},
          {"TBSubmit", T::SubmitButton, "Submit", "submit"},
          {"TBReset", T::ResetButton, "Reset", "reset"},
          {"TBImageButton", T::ImageButton, "Image", "image-button"},
          {"TBFile", T::FileField, "File", "file-field"},
          {"TBHidden", T::HiddenField, "Hidden", "hidden-field"}})
        tagButton(forms, name, command, QString::fromLatin1(hint), QString::fromLatin1(hint))
            ->setIcon(ownIcon(icon));

    QToolBar* css = page("ToolBar10", "CSS");
    button(css, "TBStyleSheetWizard", Cmd::StyleSheetWizard, S("Style Sheet Wizard"), S("Wizard"))
        ->setIcon(ownIcon("css-wizard"));
    tagButton(css, "TBClassSelector", T::ClassSelector, S("Class Selector"), S("class"))
        ->setIcon(ownIcon("css-class"));
    tagButton(css, "TBRemoteLink", T::RemoteLink, S("Remote Link"), S("link"))
        ->setIcon(ownIcon("css-link"));
    tagButton(css, "TBInlineStyle", T::InlineStyle, S("Inline Style"), S("style"))
        ->setIcon(ownIcon("css-style"));

    QToolBar* php = page("ToolBar8", "PHP");
    QMenu* phpSamples = dropDown("PopupMenuPHP", this);
    // With the prefix "PopPHP", the Info sample becomes the item "PopPHPInfo", and likewise for
    // all fifteen.
    addPhpSamples(phpSamples, "PopPHP");
    menuButton(php, "TBPhpScripts", S("PHP Scripts"), S("Scripts"), phpSamples)
        ->setIcon(ownIcon("php-scripts"));
    // Unlike the Forms loop, the short text here differs from the hint, and several buttons share
    // an icon: if, else and switch all use php-statement.
    for (const auto& [name, command, hint, text, icon] :
         {std::tuple{"TBPhpTags", T::PhpTags, "Tags", "<?php", "php-tags"},
          {"TBPhpIf", T::PhpIf, "if Statement", "if", "php-statement"},
          {"TBPhpElse", T::PhpElse, "else Statement", "else", "php-statement"},
          {"TBPhpSwitch", T::PhpSwitch, "switch Statement", "switch", "php-statement"},
          {"TBPhpFor", T::PhpFor, "for Loop", "for", "php-loop"},
          {"TBPhpWhile", T::PhpWhile, "while Loop", "while", "php-loop"},
          {"TBPhpInclude", T::PhpInclude, "Include", "include", "php-include"}})
        tagButton(php, name, command, QString::fromLatin1(hint), QString::fromLatin1(text))
            ->setIcon(ownIcon(icon));
}
