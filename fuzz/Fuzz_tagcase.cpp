#include "FuzzInput.h"
#include "tagcase/TagCase.h"

#include <cstdlib>

// Case conversion of any text changes letters only: the length stays, converting twice changes
// nothing more. (The two directions need not undo each other: "<Src=" lowers to "<src=", a whole
// word that then raises to "<SRC=".)
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = fuzzText(data, size);
    const QString upper = tagcase::Convert(text);
    const QString lower = tagcase::ConvertLower(text);
    if (upper.size() != text.size() || lower.size() != text.size())
        std::abort();
    if (tagcase::Convert(upper) != upper || tagcase::ConvertLower(lower) != lower)
        std::abort();
    // Only ASCII letters of the chosen case change, and only to the other case.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if ((upper[i] != text[i] && (c < u'a' || c > u'z' || upper[i] != QChar(c - 32))) ||
            (lower[i] != text[i] && (c < u'A' || c > u'Z' || lower[i] != QChar(c + 32))))
            std::abort();
    }
    return 0;
}
