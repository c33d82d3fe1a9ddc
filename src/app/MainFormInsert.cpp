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
    const char* suffix;
    const char* caption;
} kPhpSamples[] = {
    {"Info", "PHP Info"},     {"Array", "Array"},        {"Counter", "Counter"},
    {"Date", "Date"},         {"Email", "Email"},        {"ForLoop", "For Loop"},
    {"Form", "Form"},         {"Length", "Length"},      {"Math", "Math"},
    {"Metatags", "Metatags"}, {"OpenRead", "Open/Read"}, {"PatternMatching", "Pattern Matching"},
    {"Replace", "Replace"},   {"Time", "Time"},          {"Variable", "Variable"}};

} // namespace

void TMainForm::ssInserMainPageClick(const markup::NewDocumentItem& document) {
    markup::newDocument(*this, document);
}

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

void TMainForm::addPhpSamples(QMenu* menu, const char* prefix) {
    for (const auto& sample : kPhpSamples)
        newDocumentItem(menu, (QByteArray(prefix) + sample.suffix).constData(),
                        QString::fromLatin1(sample.caption));
}

QMenu* TMainForm::dropDown(const char* name, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

void TMainForm::buildInsertionPages(QTabWidget* pages) {
    using S = QString;
    using app::Cmd;
    using T = TagCommand;
    auto page = [&](const char* name, const char* caption) {
        auto* bar = new QToolBar(pages);
        bar->setObjectName(QString::fromLatin1(name));
        bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        pages->addTab(bar, QString::fromLatin1(caption));
        return bar;
    };

    popMenuNew_ = dropDown("PopMenuNew", this);
    newDocumentItem(popMenuNew_, "PopHTML", S("HTML Page"));
    newDocumentItem(popMenuNew_, "PopPlainText", S("Plain Text"));
    newDocumentItem(popMenuNew_, "PopStyleSheet", S("Style Sheet"));
    newDocumentItem(popMenuNew_, "PopPHPScript", S("PHP Script"));

    QToolBar* common = commonBar_ = page("ToolBar5", "Common");
    button(common, "TBOptimizer", Cmd::MetaOptimizer, S("Optimizer"), S("Meta"));
    button(common, "TBProperties", Cmd::PageProperties, S("Properties"), S("Body"));
    button(common, "TBColor", Cmd::Color, S("Color"), S("Color"));
    button(common, "TBHyperlink", Cmd::Hyperlink, S("Hyperlink"), S("Link"));
    QMenu* images = dropDown("PopupMenuImages", this);
    pictureItem(images, "PopImageDefault", S("Default.."), insertdialogs::PictureUse::Image);
    pictureItem(images, "PopImageBackground", S("Background..."),
                insertdialogs::PictureUse::Background);
    // The button only opens its drop-down, whose entries tell the picture's use; it is usable
    // when they are.
    QAction* imageButton = addToolButton(common, "TBImages", S("Images"), S("Img"), images);
    // Pressed from the keyboard or by assistive technology, it opens the drop-down under itself.
    auto* imageTool = qobject_cast<QToolButton*>(common->widgetForAction(imageButton));
    bind(
        imageButton, [imageTool] { imageTool->showMenu(); }, app::Enabling::Document);
    tagButton(common, "TBBreak", T::Break, S("Break (Ctrl+Enter)"), S("br"));
    tagButton(common, "TBNonBreakingSpace", T::NonBreakingSpace,
              S("Non Breaking Space (Ctrl+Alt+Space)"), S("nbsp"));
    tagButton(common, "TBHorizontalRule", T::HorizontalRule, S("Horizontal Rule"), S("hr"));
    tagButton(common, "TBBold", T::Bold, S("Bold (Ctrl+B)"), S("B"));
    tagButton(common, "TBItalic", T::Italic, S("Italic (Ctrl+I)"), S("I"));
    tagButton(common, "TBParagraph", T::Paragraph, S("Paragraph"), S("P"));
    tagButton(common, "TBComment", T::Comment, S("Comment"), S("<!--"));
    fontButton_ = button(common, "ToolButton64", Cmd::FontSets, S("Font"), S("Font"));
    button(common, "TBSpecialCharacter", Cmd::SpecialCharacters, S("Special Character"), S("&&"));
    QMenu* horizon = dropDown("PopupMenuHorizon", this);
    // Ctrl+arrows act only while the drop-down is open: in the editor they keep moving the caret
    // by words and lines (the main menu's Ctrl+Shift+arrows insert the alignments).
    for (const auto& [name, command, caption, keys] :
         {std::tuple{"PopHorizonLeft", T::AlignLeft, "Left", "Ctrl+Left"},
          {"PopHorizonCenter", T::AlignCenter, "Center", "Ctrl+Down"},
          {"PopHorizonRight", T::AlignRight, "Right", "Ctrl+Right"},
          {"PopHorizonJustify", T::AlignJustify, "Justify", nullptr}}) {
        QAction* entry = tagItem(horizon, command, QString::fromLatin1(caption), nullptr, name);
        entry->setShortcut(keys ? QKeySequence(QString::fromLatin1(keys)) : QKeySequence());
        entry->setShortcutContext(Qt::WidgetShortcut);
    }
    menuButton(common, "TBHorizontalAlignment", S("Horizontal Alignment"), S("Align"), horizon);
    QMenu* lists = dropDown("PopupLists", this);
    tagItem(lists, T::UnorderedList, S("Unordered List"), nullptr, "PopUnorderedList");
    tagItem(lists, T::OrderedList, S("Ordered List"), nullptr, "PopOrderedList");
    tagItem(lists, T::ListLine, S("Add Line"), nullptr, "PopAddLine");
    menuButton(common, "TBList", S("List"), S("List"), lists);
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
    menuButton(common, "TBFrame", S("Frame"), S("Frame"), frames);

    QToolBar* tables = page("ToolBar6", "Tables");
    button(tables, "TBTableWizard", Cmd::TableWizard, S("Table Wizard"), S("Table"));
    tagButton(tables, "TBTableRow", T::TableRow, S("Table Row"), S("tr"));
    tagButton(tables, "TBTableData", T::TableData, S("Table Data"), S("td"));
    tagButton(tables, "TBTableHeader", T::TableHeader, S("Table Header"), S("th"));
    QMenu* align = dropDown("PopupMenuAlign", this);
    QMenu* vertical = align->addMenu(S("Vertical Align"));
    tagItem(vertical, T::VAlignTop, S("Top"), nullptr, "PopAlignTop");
    tagItem(vertical, T::VAlignMiddle, S("Middle"), nullptr, "PopAlignMiddle");
    tagItem(vertical, T::VAlignBottom, S("Bottom"), nullptr, "PopAlignBottom");
    tagItem(vertical, T::VAlignBaseline, S("Baseline"), nullptr, "PopAlignBaseline");
    QMenu* horizontal = align->addMenu(S("Horizontal Align"));
    tagItem(horizontal, T::AlignLeft, S("Left"), nullptr, "PopAlignLeft");
    tagItem(horizontal, T::AlignCenter, S("Center"), nullptr, "PopAlignCenter");
    tagItem(horizontal, T::AlignRight, S("Right"), nullptr, "PopAlignRight");
    menuButton(tables, "TBAlignmentValues", S("Alignment Values"), S("Align"), align);

    QToolBar* forms = page("ToolBar7", "Forms");
    QMenu* samples = dropDown("PopupMenuForms", this);
    item(samples, Cmd::FeedbackForm, "PopFeedbackForm", S("FeedBack Form"));
    item(samples, Cmd::OrderForm, "PopOrderForm", S("Order Form"));
    item(samples, Cmd::SurveyForm, "PopSurveyForm", S("Survey Form"));
    item(samples, Cmd::FieldsetForm, "PopFieldsetForm", S("Fieldset Form"));
    menuButton(forms, "TBFormSamples", S("Form Samples"), S("Samples"), samples);
    for (const auto& [name, command, hint] : {std::tuple{"TBForm", T::Form, "Insert Form"},
                                              {"TBTextField", T::TextField, "Text"},
                                              {"TBTextArea", T::TextArea, "Textarea"},
                                              {"TBDropDown", T::DropDown, "Dropdown"},
                                              {"TBFieldSet", T::FieldSet, "Fieldset"},
                                              {"TBPassword", T::Password, "Password"},
                                              {"TBRadio", T::RadioButton, "Radio"},
                                              {"TBCheckBox", T::CheckBox, "Checkbox"},
                                              {"TBSubmit", T::SubmitButton, "Submit"},
                                              {"TBReset", T::ResetButton, "Reset"},
                                              {"TBImageButton", T::ImageButton, "Image"},
                                              {"TBFile", T::FileField, "File"},
                                              {"TBHidden", T::HiddenField, "Hidden"}})
        tagButton(forms, name, command, QString::fromLatin1(hint), QString::fromLatin1(hint));

    QToolBar* css = page("ToolBar10", "CSS");
    button(css, "TBStyleSheetWizard", Cmd::StyleSheetWizard, S("Style Sheet Wizard"), S("Wizard"));
    tagButton(css, "TBClassSelector", T::ClassSelector, S("Class Selector"), S("class"));
    tagButton(css, "TBRemoteLink", T::RemoteLink, S("Remote Link"), S("link"));
    tagButton(css, "TBInlineStyle", T::InlineStyle, S("Inline Style"), S("style"));

    QToolBar* php = page("ToolBar8", "PHP");
    QMenu* phpSamples = dropDown("PopupMenuPHP", this);
    addPhpSamples(phpSamples, "PopPHP");
    menuButton(php, "TBPhpScripts", S("PHP Scripts"), S("Scripts"), phpSamples);
    for (const auto& [name, command, hint, text] :
         {std::tuple{"TBPhpTags", T::PhpTags, "Tags", "<?php"},
          {"TBPhpIf", T::PhpIf, "if Statement", "if"},
          {"TBPhpElse", T::PhpElse, "else Statement", "else"},
          {"TBPhpSwitch", T::PhpSwitch, "switch Statement", "switch"},
          {"TBPhpFor", T::PhpFor, "for Loop", "for"},
          {"TBPhpWhile", T::PhpWhile, "while Loop", "while"},
          {"TBPhpInclude", T::PhpInclude, "Include", "include"}})
        tagButton(php, name, command, QString::fromLatin1(hint), QString::fromLatin1(text));
}
