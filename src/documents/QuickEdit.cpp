/*
 * Decides what Quick Edit opens for the tag at the caret. It finds the tag's "<" with tagOpenAt,
 * reads the tag with scanTag, lowers its name and looks it up in a fixed table. A meta tag counts
 * only when its name attribute says description or keywords. It also gives the enabled state of
 * the clipboard and undo commands from the editor.
 */
#include "documents/QuickEdit.h"

#include "documents/TagAtCaret.h"

#include "platform/core/AsciiCase.h"
#include "platform/editor/PlusMemo.h"

#include <iterator>

namespace documents {

namespace {

struct TagKind {
    QStringView name;
    QuickEditKind kind;
};

// Names are compared whole after lowering, so tbody or th never match table or tr.
constexpr TagKind kTagKinds[] = {
    {u"table", qekTable}, {u"tr", qekRow},     {u"td", qekCell},
    {u"body", qekBody},   {u"title", qekMeta},
};

// A meta tag the optimizer edits: its name attribute says description or keywords.
bool isOptimizedMeta(const ParsedTag& tag) {
    const TagAttribute* name = findAttribute(tag, u"name");
    return name && (equalsIgnoringAsciiCase(name->value, QStringLiteral("description")) ||
                    equalsIgnoringAsciiCase(name->value, QStringLiteral("keywords")));
}

} // namespace

QuickEditKind quickEditKindAt(const QString& text, int caret) {
    const qsizetype open = tagOpenAt(text, caret);
    if (open < 0)
        return qekNone;
    const ParsedTag tag = scanTag(text, open);
    const QString name = lowerAscii(tag.name);
    for (const TagKind& kind : kTagKinds)
        if (name == kind.name)
            return kind.kind;
    // Any other meta tag, such as a charset one, gives qekNone.
    if (name == u"meta" && isOptimizedMeta(tag))
        return qekMeta;
    return qekNone;
}

QuickEditKind quickEditKindAt(const TPlusMemo& memo) {
    return quickEditKindAt(memo.Lines.Text(), memo.SelStart());
}

EditCommandState editCommandState(const TPlusMemo& memo, bool clipboardHasText) {
    return {clipboardHasText, memo.SelLength() != 0, memo.Modified()};
}

} // namespace documents
