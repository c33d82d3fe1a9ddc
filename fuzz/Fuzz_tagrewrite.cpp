#include "FuzzInput.h"
#include "TagRewriteCheck.h"

#include <cstdio>
#include <cstdlib>

// Every dialog that rewrites a tag keeps its promises on any tag (see TagRewriteCheck.h).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString fault = tagRewriteFault(fuzzBytes(data, size));
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "%s\n", fault.toUtf8().constData());
        std::abort();
    }
    return 0;
}
