#include "completion/Completer.h"

#include "documents/EditorSetup.h"
#include "platform/core/IniFile.h"
#include "platform/editor/PlusMemo.h"
#include "settings/Settings.h"

#include <algorithm>

namespace completion {
namespace {

bool isNameStart(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

// Names are ASCII, so only the byte before the typed one needs a look.
char byteBeforeTyped(const TPlusMemo& memo) {
    const long caret = memo.caretByte();
    if (caret < 2)
        return '\0';
    return memo.bytesAt(caret - 2, 1).front();
}

bool continuesName(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == ':' || c == '.' || c == '$';
}

} // namespace

Syntax syntaxFor(const QString& caption) {
    return documents::extensionOf(caption).compare(QStringLiteral(".css"), Qt::CaseInsensitive) == 0
               ? Syntax::Css
               : Syntax::Markup;
}

bool mayBeginName(const TPlusMemo& memo, QChar typed) {
    if (typed == u'<')
        return true;
    if (typed == u'/')
        return byteBeforeTyped(memo) == '<';
    return isNameStart(typed) && !continuesName(byteBeforeTyped(memo));
}

bool showCompletion(TPlusMemo& memo, Syntax syntax, const Vocabulary& words, bool upperCase) {
    const long caret = memo.caretByte();
    const long from = std::max(0L, caret - long(kLookBack));
    const CaretContext context = caretContext(memo.bytesAt(from, caret - from), syntax);
    // Attributes, properties and functions are offered once their name begins, not at every
    // blank or line start.
    if (context.place == Place::None ||
        (context.prefix.empty() && context.place != Place::ElementName &&
         context.place != Place::EndTagName))
        return false;
    const QStringList names = candidates(context, words, upperCase);
    if (names.isEmpty())
        return false;
    memo.ShowWordList(names, int(context.prefix.size()));
    return true;
}

const Vocabulary& Completer::words() {
    if (!words_)
        words_ = readVocabulary(folder_);
    return *words_;
}

void Completer::charTyped(TPlusMemo& memo, QChar typed, Syntax syntax,
                          const QString& settingsPath) {
    // A shown list filters itself as a name goes on; "<" and "</" begin a new one. The editor
    // tells of the character before it filters, so a list left over goes first.
    const bool shown = memo.WordListShown();
    if ((shown && isNameStart(typed)) || !mayBeginName(memo, typed))
        return;
    if (shown)
        memo.cancelList();
    const TIniFile ini = TIniFile::Snapshot(settingsPath);
    if (!settings::kCompletion.read(ini))
        return;
    showCompletion(memo, syntax, words(), settings::kUpperCase.read(ini));
}

} // namespace completion
