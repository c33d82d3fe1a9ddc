/*
 * Helpers behind the Fonts palette, with no state. They give the two font set edits, the entries
 * of the drop-down, and the list contents and initial selection for each drop-down index.
 */
#include "insertdialogs/FontSets.h"

namespace insertdialogs {

markup::TagEdit fontSet32Edit(const QString& selected, bool upperCase) {
    return markup::pairOrWrap(QStringLiteral("<font face=\"\" size=\"\" color=\"\">"),
                              QStringLiteral("</font>"), selected, upperCase);
}

markup::TagEdit fontSet40Edit() {
    const QString open = QStringLiteral(" style=\"font-family:");
    // open is 20 characters long, so the offset lands right after "font-family:", inside the
    // attribute value.
    return {open + QStringLiteral(";font-size:;color:;\""), int(open.size()), true};
}

QStringList fontListKinds() {
    return {QStringLiteral("Font Family"), QStringLiteral("Font Size 3.2"),
            QStringLiteral("Font Size 4.0")};
}

QStringList fontListEntries(int kindIndex, const QStringList& installedFonts) {
    switch (kindIndex) {
    case 0:
        return installedFonts;
    case 1:
        return {QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
    case 2: {
        QStringList percentages;
        // This gives fifteen entries, from 60% to 200% in steps of 10.
        for (int percent = 60; percent <= 200; percent += 10)
            percentages << QString::number(percent) + QLatin1Char('%');
        return percentages;
    }
    default:
        return {};
    }
}

int fontListSelection(int kindIndex) {
    // The percentage list runs 60, 70, 80, 90, 100, so index 4 is "100%". The other kinds start
    // with no row selected.
    return kindIndex == 2 ? 4 : -1; // "100%"
}

} // namespace insertdialogs
