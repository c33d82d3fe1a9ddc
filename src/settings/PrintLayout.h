#pragma once

#include "platform/core/IoResult.h"
#include "settings/Settings.h"

class TIniFile;

namespace settings {

// How printed pages are laid out, as the Printer page of the Preferences keeps it; read by every
// print and by that page, written by that page.
struct PrintLayout {
    bool lineNumbers = kPrintLineNumbers.fallback;
    bool plainText = kPrintPlainText.fallback;
    bool wordWrap = kPrintWordWrap.fallback;
    double lineSpacing = kPrintLineSpacing.fallback;
    double marginLeft = kPrintMarginLeft.fallback;
    double marginRight = kPrintMarginRight.fallback;
    double marginTop = kPrintMarginTop.fallback;
    double marginBottom = kPrintMarginBottom.fallback;

    bool operator==(const PrintLayout&) const = default;

    static PrintLayout read(const TIniFile& ini);
    // Every key in the page's order; the first refusal stops the rest (the file refuses them all
    // alike) and is returned.
    [[nodiscard]] IoResult write(TIniFile& ini) const;
};

} // namespace settings
