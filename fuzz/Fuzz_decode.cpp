#include "FuzzInput.h"
#include "platform/core/TextFile.h"

#include <cstdlib>

// Any bytes as a file: the editor's text has CR LF breaks only and is valid UTF-8 (except after a
// byte order mark, where the bytes are kept as they are), and a file with one line break style is
// written back byte for byte.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const LoadedText loaded = decodeText(bytes);
    const QByteArray& text = loaded.utf8Crlf;
    if (!loaded.format.bom && QString::fromUtf8(text).toUtf8() != text)
        std::abort();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool cr = text[i] == '\r';
        const bool lf = text[i] == '\n';
        if ((cr && (i + 1 >= text.size() || text[i + 1] != '\n')) ||
            (lf && (i == 0 || text[i - 1] != '\r')))
            std::abort();
    }
    const qsizetype crLf = bytes.count("\r\n");
    const bool pureCrLf = crLf == bytes.count('\r') && crLf == bytes.count('\n');
    const bool oneStyle = pureCrLf || !bytes.contains('\r') || !bytes.contains('\n');
    if (oneStyle && encodeText(text, loaded.format) != bytes)
        std::abort();
    return 0;
}
