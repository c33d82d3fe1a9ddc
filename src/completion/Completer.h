#pragma once

#include "completion/CaretContext.h"
#include "completion/CompletionWords.h"

#include <QString>

#include <optional>
#include <utility>

class TPlusMemo;

namespace completion {

// The syntax a document begins in, by the extension of its tab's caption.
Syntax syntaxFor(const QString& caption);

// True when `typed`, just typed before the caret, may begin a name to complete: "<", the "/" of
// "</", or the first character of a name. Other keys never read the settings or the text.
bool mayBeginName(const TPlusMemo& memo, QChar typed);

// Offers the completion list in editors: the names are read from the libraries once, when first
// needed.
class Completer final {
public:
    explicit Completer(QString folder) : folder_(std::move(folder)) {}

    // After `typed` went in at the caret: shows the names for the caret's context when a name
    // begins there and the settings have completion on.
    void charTyped(TPlusMemo& memo, QChar typed, Syntax syntax, const QString& settingsPath);

    const Vocabulary& words();

private:
    QString folder_;
    std::optional<Vocabulary> words_;
};

// Shows the list for the editor's caret in the given tag case; false when there is nothing to
// offer there.
bool showCompletion(TPlusMemo& memo, Syntax syntax, const Vocabulary& words, bool upperCase);

} // namespace completion
