#include "tagcase/CaseCommands.h"
#include "platform/core/AsciiCase.h"

#include "platform/editor/DocumentHost.h"
#include "platform/editor/PlusMemo.h"
#include "tagcase/TagCase.h"

namespace tagcase {
namespace {

using Mapping = QString (*)(const QString&);

// One replacement of the whole text keeps the conversion a single undo step. Writing back an
// unchanged text would only add an empty undo step and mark the document modified.
void convertDocument(TPlusMemo& memo, Mapping mapping) {
    const QString text = memo.Lines.Text();
    const QString converted = mapping(text);
    if (converted != text)
        memo.Lines.SetText(converted);
}

void convertSelection(TPlusMemo& memo, Mapping mapping) {
    const QString selected = memo.SelText();
    if (!selected.isEmpty())
        memo.SetSelText(mapping(selected));
}

} // namespace

void run(TPlusMemo& memo, CaseCommand command) {
    switch (command) {
    case CaseCommand::TagsUpper:
        return convertDocument(memo, Convert);
    case CaseCommand::TagsLower:
        return convertDocument(memo, ConvertLower);
    case CaseCommand::AllUpper:
        return convertDocument(memo, upperAscii);
    case CaseCommand::AllLower:
        return convertDocument(memo, lowerAscii);
    case CaseCommand::SelectUpper:
        return convertSelection(memo, upperAscii);
    case CaseCommand::SelectLower:
        return convertSelection(memo, lowerAscii);
    }
}

void run(DocumentHost& host, CaseCommand command) {
    if (TPlusMemo* memo = host.ActiveMemo())
        run(*memo, command);
}

} // namespace tagcase
