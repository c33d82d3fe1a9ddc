#include "FuzzInput.h"
#include "platform/TextFile.h"

#include <cstdlib>

// Any bytes as a file: the editor's text is valid UTF-8 with CR LF breaks only, and an 8-bit
// file with one line break style is written back byte for byte.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const LoadedText loaded = decodeText(bytes);
    const QByteArray& text = loaded.utf8Crlf;
    if (QString::fromUtf8(text).toUtf8() != text)
        std::abort();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool cr = text[i] == '\r';
        const bool lf = text[i] == '\n';
        if ((cr && (i + 1 >= text.size() || text[i + 1] != '\n')) ||
            (lf && (i == 0 || text[i - 1] != '\r')))
            std::abort();
    }
    const bool pureCrLf =
        bytes.count("\r\n") == bytes.count('\r') && bytes.count("\r\n") == bytes.count('\n');
    const bool pureLf = !bytes.contains('\r');
    const bool pureCr = !bytes.contains('\n');
    if (!loaded.format.utf8 && (pureCrLf || pureLf || pureCr) &&
        encodeText(text, loaded.format) != bytes)
        std::abort();
    return 0;
}
