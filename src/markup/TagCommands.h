#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace markup {

// The one-click markup and script commands of the Insert menu, the HTML tool bar pane and the
// code context menu.
enum class TagCommand {
    // HTML tags
    Break,
    NonBreakingSpace,
    HorizontalRule,
    Bold,
    Italic,
    Paragraph,
    Comment,
    // alignment values
    VAlignTop,
    VAlignMiddle,
    VAlignBottom,
    VAlignBaseline,
    AlignLeft,
    AlignCenter,
    AlignRight,
    AlignJustify,
    // table cells
    TableRow,
    TableData,
    TableHeader,
    // frames
    FrameTag,
    NoFrames,
    InlineFrame,
    BaseTarget,
    // form fields
    Form,
    TextField,
    TextArea,
    DropDown,
    FieldSet,
    Password,
    RadioButton,
    CheckBox,
    SubmitButton,
    ResetButton,
    ImageButton,
    FileField,
    HiddenField,
    // style sheet references
    RemoteLink,
    ClassSelector,
    InlineStyle,
    // lists
    UnorderedList,
    OrderedList,
    ListLine,
    // PHP statements
    PhpTags,
    PhpIf,
    PhpElse,
    PhpFor,
    PhpWhile,
    PhpSwitch,
    PhpInclude,
};
inline constexpr int kTagCommandCount = int(TagCommand::PhpInclude) + 1;

// How a command puts its texts into the document.
enum class InsertMode {
    Wrap,       // opening + selection + closing; caret after the opening text; focus
    CasedWrap,  // as Wrap, the whole result upper-cased in upper-case mode
    Pair,       // opening + closing replace the selection; caret after the opening text; focus
    PairOrWrap, // Pair when nothing is selected, else wrap without moving the caret or focusing
    PlainInsert // one text replaces the selection; caret after it; no focus
};

// What a command does to the editor: `text` replaces the selection; `caret`, when set, is the new
// caret position relative to the former selection start (otherwise the caret stays after `text`).
struct TagEdit {
    QString text;
    std::optional<int> caret;
    bool focus = false;
};

// Opening + closing text with the caret between them when nothing is selected (focus to the
// editor), opening + selection + closing otherwise (caret and focus left alone); upper-cased as a
// whole in upper-case mode. Tag commands, library entries and the HTML 3.2 font set insert so.
TagEdit pairOrWrap(const QString& open, const QString& close, const QString& selected,
                   bool upperCase);

InsertMode insertMode(TagCommand command);
// False for the commands whose texts are the same in both tag cases (they skip the setting).
bool honoursTagCase(TagCommand command);
// The edit a command makes for the selected text; `upperCase` is the Options/iUpperCase setting.
TagEdit tagEdit(TagCommand command, const QString& selected, bool upperCase);

// The main window's handler serving the command ("sInsertBold1Click").
QString handlerName(TagCommand command);
// The command of a handler name, or of the main menu item it is named after ("sInsertBold1").
std::optional<TagCommand> tagCommandFor(QStringView handlerOrItemName);

} // namespace markup
