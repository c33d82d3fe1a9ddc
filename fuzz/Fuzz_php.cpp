#include "FuzzInput.h"
#include "platform/editor/Highlighters.h"

#include <cstdlib>
#include <vector>

// Styling any text line by line, each line starting in the state the previous one ended in:
// every byte gets a known style and the highlighter never reads past the line.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TPhpHighlighter highlighter;
    const QByteArray bytes = fuzzBytes(data, size);
    int state = 0;
    for (const QByteArray& line : bytes.split('\n')) {
        // An exact-size copy lets AddressSanitizer see a read past the line.
        std::vector<char> text(line.begin(), line.end());
        std::vector<char> styles(text.size(), char(-1));
        state = highlighter.StyleLine(text.data(), int(text.size()), state, styles.data());
        for (char style : styles)
            if (style < 0 || style > highlighter.StyleCount())
                std::abort();
    }
    return 0;
}
