// The Insert commands: tags, new documents and PHP samples, frame sets and form samples, and the
// HTML tool bar pages that offer them.
#include "app/MainForm.h"

#include "insertion/InsertionCommands.h"
#include "insertion/NewDocuments.h"
#include "insertion/PageStructures.h"
#include "insertion/TagCommands.h"
#include "tagcase/TagCase.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <vector>

using insertion::FormSample;
using insertion::FrameLayout;
using insertion::TagCommand;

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

void TMainForm::ssInserMainPageClick() {
    if (const QObject* item = sender())
        insertion::newDocument(*this, item->objectName());
}

void TMainForm::sInsert3TopClick() {
    insertion::insertFrameSet(*this, FrameLayout::ThreeTop, tagcase::Convert);
}
void TMainForm::sInsert3LeftClick() {
    insertion::insertFrameSet(*this, FrameLayout::ThreeLeft, tagcase::Convert);
}
void TMainForm::sInsertV2LeftClick() {
    insertion::insertFrameSet(*this, FrameLayout::V2Left, tagcase::Convert);
}
void TMainForm::sInsertV2RightClick() {
    insertion::insertFrameSet(*this, FrameLayout::V2Right, tagcase::Convert);
}
void TMainForm::sInsertH2TopClick() {
    insertion::insertFrameSet(*this, FrameLayout::H2Top, tagcase::Convert);
}
void TMainForm::sInsertH2BottomClick() {
    insertion::insertFrameSet(*this, FrameLayout::H2Bottom, tagcase::Convert);
}
void TMainForm::sInsertFeedbackFormClick() {
    insertion::insertFormSample(*this, FormSample::Feedback, tagcase::Convert);
}
void TMainForm::sInsertOrderFormClick() {
    insertion::insertFormSample(*this, FormSample::Order, tagcase::Convert);
}
void TMainForm::sInsertSurveyFormClick() {
    insertion::insertFormSample(*this, FormSample::Survey, tagcase::Convert);
}
void TMainForm::sInsertFieldsetFormClick() {
    insertion::insertFormSample(*this, FormSample::Fieldset, tagcase::Convert);
}

void TMainForm::addPhpSamples(QMenu* menu, const char* prefix) {
    for (const auto& sample : kPhpSamples)
        addItem(menu, (QByteArray(prefix) + sample.suffix).constData(),
                QString::fromLatin1(sample.caption));
}

QMenu* TMainForm::dropDown(const char* name, QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// A tool button that carries the command of a menu item (same handler, same enabling).
QAction* TMainForm::toolButton(QToolBar* bar, const char* name, const QString& hint,
                               const QString& text, QMenu* dropDownMenu) {
    auto* action = new QAction(text, bar);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(hint);
    bar->addAction(action);
    if (dropDownMenu) {
        action->setMenu(dropDownMenu);
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
            button->setPopupMode(QToolButton::InstantPopup);
    }
    return action;
}

void TMainForm::buildInsertionPages(QTabWidget* pages) {
    using S = QString;
    auto page = [&](const char* name, const char* caption) {
        auto* bar = new QToolBar(pages);
        bar->setObjectName(QString::fromLatin1(name));
        bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        pages->addTab(bar, QString::fromLatin1(caption));
        return bar;
    };

    popMenuNew_ = dropDown("PopMenuNew", this);
    addItem(popMenuNew_, "PopHTML", S("HTML Page"));
    addItem(popMenuNew_, "PopPlainText", S("Plain Text"));
    addItem(popMenuNew_, "PopStyleSheet", S("Style Sheet"));
    addItem(popMenuNew_, "PopPHPScript", S("PHP Script"));

    QToolBar* common = page("ToolBar5", "Common");
    toolButton(common, "TBBreak", S("Break (Ctrl+Enter)"), S("br"));
    toolButton(common, "TBNonBreakingSpace", S("Non Breaking Space (Ctrl+Alt+Space)"), S("nbsp"));
    toolButton(common, "TBHorizontalRule", S("Horizontal Rule"), S("hr"));
    toolButton(common, "TBBold", S("Bold (Ctrl+B)"), S("B"));
    toolButton(common, "TBItalic", S("Italic (Ctrl+I)"), S("I"));
    toolButton(common, "TBParagraph", S("Paragraph"), S("P"));
    toolButton(common, "TBComment", S("Comment"), S("<!--"));
    QMenu* horizon = dropDown("PopupMenuHorizon", this);
    // Ctrl+arrows act only while the drop-down is open: in the editor they keep moving the caret
    // by words and lines (the main menu's Ctrl+Shift+arrows insert the alignments).
    for (const auto& [name, caption, keys] : {std::tuple{"PopHorizonLeft", "Left", "Ctrl+Left"},
                                              {"PopHorizonCenter", "Center", "Ctrl+Down"},
                                              {"PopHorizonRight", "Right", "Ctrl+Right"},
                                              {"PopHorizonJustify", "Justify", nullptr}}) {
        QAction* item = addItem(horizon, name, QString::fromLatin1(caption));
        removeAction(item);
        item->setShortcut(keys ? QKeySequence(QString::fromLatin1(keys)) : QKeySequence());
        item->setShortcutContext(Qt::WidgetShortcut);
    }
    toolButton(common, "TBHorizontalAlignment", S("Horizontal Alignment"), S("Align"), horizon);
    QMenu* lists = dropDown("PopupLists", this);
    addItem(lists, "PopUnorderedList", S("Unordered List"));
    addItem(lists, "PopOrderedList", S("Ordered List"));
    addItem(lists, "PopAddLine", S("Add Line"));
    toolButton(common, "TBList", S("List"), S("List"), lists);
    QMenu* frames = dropDown("PopMenuFrames", this);
    for (const auto& [name, caption] : {std::pair{"PopFrame3Top", "3 Top"},
                                        {"PopFrame3Left", "3 Left"},
                                        {"PopFrameV2Left", "V2 Left"},
                                        {"PopFrameV2Right", "V2 Right"},
                                        {"PopFrameH2Top", "H2 Top"},
                                        {"PopFrameH2Bottom", "H2 Bottom"},
                                        {"PopFrameTag", "Frame tag"},
                                        {"PopNoFrames", "No Frames"},
                                        {"PopiFrame", "iFrames"},
                                        {"PopBaseTarget", "Base Target"}})
        addItem(frames, name, QString::fromLatin1(caption));
    toolButton(common, "TBFrame", S("Frame"), S("Frame"), frames);

    QToolBar* tables = page("ToolBar6", "Tables");
    toolButton(tables, "TBTableRow", S("Table Row"), S("tr"));
    toolButton(tables, "TBTableData", S("Table Data"), S("td"));
    toolButton(tables, "TBTableHeader", S("Table Header"), S("th"));
    QMenu* align = dropDown("PopupMenuAlign", this);
    QMenu* vertical = align->addMenu(S("Vertical Align"));
    addItem(vertical, "PopAlignTop", S("Top"));
    addItem(vertical, "PopAlignMiddle", S("Middle"));
    addItem(vertical, "PopAlignBottom", S("Bottom"));
    addItem(vertical, "PopAlignBaseline", S("Baseline"));
    QMenu* horizontal = align->addMenu(S("Horizontal Align"));
    addItem(horizontal, "PopAlignLeft", S("Left"));
    addItem(horizontal, "PopAlignCenter", S("Center"));
    addItem(horizontal, "PopAlignRight", S("Right"));
    toolButton(tables, "TBAlignmentValues", S("Alignment Values"), S("Align"), align);

    QToolBar* forms = page("ToolBar7", "Forms");
    QMenu* samples = dropDown("PopupMenuForms", this);
    addItem(samples, "PopFeedbackForm", S("FeedBack Form"));
    addItem(samples, "PopOrderForm", S("Order Form"));
    addItem(samples, "PopSurveyForm", S("Survey Form"));
    addItem(samples, "PopFieldsetForm", S("Fieldset Form"));
    toolButton(forms, "TBFormSamples", S("Form Samples"), S("Samples"), samples);
    for (const auto& [name, hint] : {std::pair{"TBForm", "Insert Form"},
                                     {"TBTextField", "Text"},
                                     {"TBTextArea", "Textarea"},
                                     {"TBDropDown", "Dropdown"},
                                     {"TBFieldSet", "Fieldset"},
                                     {"TBPassword", "Password"},
                                     {"TBRadio", "Radio"},
                                     {"TBCheckBox", "Checkbox"},
                                     {"TBSubmit", "Submit"},
                                     {"TBReset", "Reset"},
                                     {"TBImageButton", "Image"},
                                     {"TBFile", "File"},
                                     {"TBHidden", "Hidden"}})
        toolButton(forms, name, QString::fromLatin1(hint), QString::fromLatin1(hint));

    QToolBar* css = page("ToolBar10", "CSS");
    toolButton(css, "TBClassSelector", S("Class Selector"), S("class"));
    toolButton(css, "TBRemoteLink", S("Remote Link"), S("link"));
    toolButton(css, "TBInlineStyle", S("Inline Style"), S("style"));

    QToolBar* php = page("ToolBar8", "PHP");
    QMenu* phpSamples = dropDown("PopupMenuPHP", this);
    addPhpSamples(phpSamples, "PopPHP");
    toolButton(php, "TBPhpScripts", S("PHP Scripts"), S("Scripts"), phpSamples);
    for (const auto& [name, hint, text] : {std::tuple{"TBPhpTags", "Tags", "<?php"},
                                           {"TBPhpIf", "if Statement", "if"},
                                           {"TBPhpElse", "else Statement", "else"},
                                           {"TBPhpSwitch", "switch Statement", "switch"},
                                           {"TBPhpFor", "for Loop", "for"},
                                           {"TBPhpWhile", "while Loop", "while"},
                                           {"TBPhpInclude", "Include", "include"}})
        toolButton(php, name, QString::fromLatin1(hint), QString::fromLatin1(text));
}

void TMainForm::connectInsertCommands() {
    addPhpSamples(phpScriptsMenu_, "sssInsertPHP");
    for (const QString& name : insertion::newDocumentComponentNames())
        onEach(&TMainForm::ssInserMainPageClick, {name.toLatin1().constData()});

    // Every entry of a tag command: its main menu item(s), tool button and drop-down item.
    // Vectors, not initializer lists: a list inside a pair would outlive its elements.
    const std::pair<TagCommand, std::vector<const char*>> entries[] = {
        {TagCommand::Break, {"TBBreak"}},
        {TagCommand::NonBreakingSpace, {"TBNonBreakingSpace"}},
        {TagCommand::HorizontalRule, {"TBHorizontalRule"}},
        {TagCommand::Bold, {"TBBold"}},
        {TagCommand::Italic, {"TBItalic"}},
        {TagCommand::Paragraph, {"TBParagraph"}},
        {TagCommand::Comment, {"TBComment"}},
        {TagCommand::VAlignTop, {"PopAlignTop"}},
        {TagCommand::VAlignMiddle, {"PopAlignMiddle"}},
        {TagCommand::VAlignBottom, {"PopAlignBottom"}},
        {TagCommand::VAlignBaseline, {"PopAlignBaseline"}},
        {TagCommand::AlignLeft, {"ssInsertLeft2", "PopAlignLeft", "PopHorizonLeft"}},
        {TagCommand::AlignCenter, {"ssInsertCenter2", "PopAlignCenter", "PopHorizonCenter"}},
        {TagCommand::AlignRight, {"ssInsertRight2", "PopAlignRight", "PopHorizonRight"}},
        {TagCommand::AlignJustify, {"PopHorizonJustify"}},
        {TagCommand::TableRow, {"TBTableRow"}},
        {TagCommand::TableData, {"TBTableData"}},
        {TagCommand::TableHeader, {"TBTableHeader"}},
        {TagCommand::FrameTag, {"PopFrameTag"}},
        {TagCommand::NoFrames, {"PopNoFrames"}},
        {TagCommand::InlineFrame, {"PopiFrame"}},
        {TagCommand::BaseTarget, {"PopBaseTarget"}},
        {TagCommand::Form, {"TBForm"}},
        {TagCommand::TextField, {"TBTextField"}},
        {TagCommand::TextArea, {"TBTextArea"}},
        {TagCommand::DropDown, {"TBDropDown"}},
        {TagCommand::FieldSet, {"TBFieldSet"}},
        {TagCommand::Password, {"TBPassword"}},
        {TagCommand::RadioButton, {"TBRadio"}},
        {TagCommand::CheckBox, {"TBCheckBox"}},
        {TagCommand::SubmitButton, {"TBSubmit"}},
        {TagCommand::ResetButton, {"TBReset"}},
        {TagCommand::ImageButton, {"TBImageButton"}},
        {TagCommand::FileField, {"TBFile"}},
        {TagCommand::HiddenField, {"TBHidden"}},
        {TagCommand::RemoteLink, {"TBRemoteLink"}},
        {TagCommand::ClassSelector, {"TBClassSelector"}},
        {TagCommand::InlineStyle, {"TBInlineStyle"}},
        {TagCommand::UnorderedList, {"PopUnorderedList"}},
        {TagCommand::OrderedList, {"PopOrderedList"}},
        {TagCommand::ListLine, {"PopAddLine"}},
        {TagCommand::PhpTags, {"TBPhpTags"}},
        {TagCommand::PhpIf, {"TBPhpIf"}},
        {TagCommand::PhpElse, {"TBPhpElse"}},
        {TagCommand::PhpFor, {"TBPhpFor"}},
        {TagCommand::PhpWhile, {"TBPhpWhile"}},
        {TagCommand::PhpSwitch, {"TBPhpSwitch"}},
        {TagCommand::PhpInclude, {"TBPhpInclude"}},
    };
    for (const auto& [command, others] : entries) {
        const QString handler = insertion::handlerName(command);
        QStringList names{handler.left(handler.size() - int(qstrlen("Click")))};
        for (const char* other : others)
            names << QString::fromLatin1(other);
        for (const QString& name : names)
            for (QAction* action : findChildren<QAction*>(name))
                connect(action, &QAction::triggered, this,
                        [this, command = command] { insertion::run(*this, command); });
    }

    const std::pair<void (TMainForm::*)(), std::vector<const char*>> structures[] = {
        {&TMainForm::sInsert3TopClick, {"sInsertFrame3Top", "PopFrame3Top"}},
        {&TMainForm::sInsert3LeftClick, {"sInsertFrame3Left", "PopFrame3Left"}},
        {&TMainForm::sInsertV2LeftClick, {"sInsertFrameV2Left", "PopFrameV2Left"}},
        {&TMainForm::sInsertV2RightClick, {"sInsertFrameV2Right", "PopFrameV2Right"}},
        {&TMainForm::sInsertH2TopClick, {"sInsertFrameH2Top", "PopFrameH2Top"}},
        {&TMainForm::sInsertH2BottomClick, {"sInsertFrameH2Bottom", "PopFrameH2Bottom"}},
        {&TMainForm::sInsertFeedbackFormClick, {"sInsertFeedbackForm", "PopFeedbackForm"}},
        {&TMainForm::sInsertOrderFormClick, {"sInsertOrderForm", "PopOrderForm"}},
        {&TMainForm::sInsertSurveyFormClick, {"sInsertSurveyForm", "PopSurveyForm"}},
        {&TMainForm::sInsertFieldsetFormClick, {"sInsertFieldsetForm", "PopFieldsetForm"}},
    };
    for (const auto& [handler, names] : structures)
        onEach(handler, names);
}
