/*
 * Reads and writes the print layout through one shared list of key and member pairs, so both
 * directions visit the same keys in the same order.
 */
#include "settings/PrintLayout.h"

#include "platform/core/IniFile.h"

namespace settings {

namespace {

// Each key beside the member it fills, so that reading and writing cannot drift apart.
template <typename Visit> void eachKey(Visit&& visit, auto& layout) {
    visit(kPrintLineNumbers, layout.lineNumbers);
    visit(kPrintPlainText, layout.plainText);
    visit(kPrintWordWrap, layout.wordWrap);
    visit(kPrintLineSpacing, layout.lineSpacing);
    visit(kPrintMarginLeft, layout.marginLeft);
    visit(kPrintMarginRight, layout.marginRight);
    visit(kPrintMarginTop, layout.marginTop);
    visit(kPrintMarginBottom, layout.marginBottom);
}

} // namespace

PrintLayout PrintLayout::read(const TIniFile& ini) {
    PrintLayout layout;
    // Each member takes its key's stored value. An absent key gives the key's fallback, which is
    // the same value the struct's member initializers use.
    eachKey([&](const auto& setting, auto& value) { value = setting.read(ini); }, layout);
    return layout;
}

IoResult PrintLayout::write(TIniFile& ini) const {
    IoResult result;
    eachKey(
        [&](const auto& setting, const auto& value) {
            // Starts from a default-constructed IoResult. Once a write's result tests false, the
            // later keys are not written, and that result is returned.
            if (result)
                result = setting.write(ini, value);
        },
        *this);
    return result;
}

} // namespace settings
