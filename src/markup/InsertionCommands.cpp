/*
 * Carries markup edits into the active editor. Tag commands and library entries go through
 * applyEdit, and new documents are opened from data files beside the executable. Page structures
 * are inserted and then rewritten over the whole text in one undo step. The upper-case setting is
 * read from the settings file on each command.
 */
#include "markup/InsertionCommands.h"

#include "markup/NewDocuments.h"
#include "platform/core/IniFile.h"
#include "platform/core/TextFile.h"
#include "platform/editor/DocumentHost.h"
#include "platform/editor/PlusMemo.h"
#include "settings/Settings.h"

#include <QDir>

namespace markup {
namespace {

QString dataPath(const DocumentHost& host, const QString& relative) {
    return QDir(host.ExeDir()).filePath(relative);
}

// Replaces the selection by `inserted`, then lets `rewrite` change the whole text, as one undo
// step; the caret ends after the inserted text, wherever the rewrite moved it.
void insertAndRewrite(TPlusMemo& memo, const QString& inserted,
                      const std::function<QString(const QString&)>& rewrite) {
    // Grouping the insertion with the rewrite lets a single undo restore the text as it was before
    // both.
    memo.beginUndoAction();
    memo.SetSelText(inserted);
    const int caret = memo.SelStart();
    const QString text = memo.Lines.Text();
    const QString rewritten = rewrite(text);
    if (rewritten != text) {
        // Running the rewrite on the text before the caret gives the caret's new place: if the
        // rewrite grows that prefix by 12 characters, the caret moves 12 further on.
        memo.Lines.SetText(rewritten);
        // The rewrites only ever grow the text before the caret by whole replacements.
        memo.SetSelStart(rewrite(text.left(caret)).size());
    }
    memo.endUndoAction();
}

} // namespace

bool upperCaseMode(const DocumentHost& host) {
    return settings::kUpperCase.read(TIniFile(host.SettingsPath()));
}

void applyEdit(TPlusMemo& memo, const TagEdit& edit) {
    // The start is taken before the replacement, so the caret offset counts from where the new
    // text begins: a selection at 100 with caret 3 ends at 103.
    const int start = memo.SelStart();
    memo.SetSelText(edit.text);
    if (edit.caret)
        memo.SetSelStart(start + *edit.caret);
    if (edit.focus)
        memo.SetFocus();
}

void run(DocumentHost& host, TagCommand command) {
    TPlusMemo* memo = host.ActiveMemo();
    if (!memo)
        return;
    const bool upper = honoursTagCase(command) && upperCaseMode(host);
    applyEdit(*memo, tagEdit(command, memo->SelText(), upper));
}

void newDocument(DocumentHost& host, const NewDocumentItem& item) {
    // The new document's name depends on how many documents are open.
    const QString name = newDocumentName(item, host.DocumentCount());
    if (!host.OpenDocument(dataPath(host, item.dataFile), name))
        return;
    if (TPlusMemo* memo = host.ActiveMemo())
        memo->SetTag(doTemplate);
}

void insertFrameSet(DocumentHost& host, FrameLayout layout, const TagConversion& tagsToUpper) {
    TPlusMemo* memo = host.ActiveMemo();
    if (!memo)
        return;
    const bool upper = upperCaseMode(host);
    insertAndRewrite(*memo, frameSetText(layout), [&](const QString& text) {
        // The no-frames section is closed first, on the whole text, and any case conversion runs
        // on that result.
        const QString closed = closeNoFrames(text);
        return upper ? tagsToUpper(closed) : closed;
    });
    memo->SetFocus();
}

void insertFormSample(DocumentHost& host, FormSample sample, const TagConversion& tagsToUpper) {
    TPlusMemo* memo = host.ActiveMemo();
    if (!memo)
        return;
    const bool upper = upperCaseMode(host);
    LoadedText loaded;
    if (!loadTextFile(dataPath(host, formSampleFile(sample)), loaded))
        return;
    insertAndRewrite(*memo, QString::fromUtf8(loaded.utf8Crlf),
                     [&](const QString& text) { return upper ? tagsToUpper(text) : text; });
}

} // namespace markup
