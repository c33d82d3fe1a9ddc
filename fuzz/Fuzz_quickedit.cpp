#include "FuzzInput.h"
#include "documents/QuickEdit.h"

#include <cstdlib>

// Quick Edit detection at every caret position of any text, including both ends.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = fuzzText(data, size);
    for (int caret = 0; caret <= text.size(); ++caret) {
        const auto kind = documents::quickEditKindAt(text, caret);
        if (kind < documents::qekNone || kind > documents::qekMeta)
            std::abort();
    }
    return 0;
}
