#include "FuzzInput.h"
#include "tagcase/TagCase.h"

#include <cstdlib>

// Case conversion of any text changes letters only: the length stays, converting twice changes
// nothing more, and the two directions undo each other on the converted words.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = fuzzText(data, size);
    const QString upper = tagcase::Convert(text);
    const QString lower = tagcase::ConvertLower(text);
    if (upper.size() != text.size() || lower.size() != text.size())
        std::abort();
    if (tagcase::Convert(upper) != upper || tagcase::ConvertLower(lower) != lower)
        std::abort();
    if (tagcase::Convert(lower) != upper || tagcase::ConvertLower(upper) != lower)
        std::abort();
    return 0;
}
