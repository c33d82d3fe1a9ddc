#pragma once

#include "markup/TagCommands.h"

#include <QStringList>

namespace insertdialogs {

// The HTML 3.2 font set: `<font face="" size="" color="">` and `</font>` around the selection,
// or with the caret between them when nothing is selected; upper-cased as a whole in upper-case
// mode.
markup::TagEdit fontSet32Edit(const QString& selected, bool upperCase);
// The HTML 4.0 font set: a style attribute in place of the selection, the caret ready for the
// font family.
markup::TagEdit fontSet40Edit();

// The entries of the palette's drop-down, in order.
QStringList fontListKinds();
// What the palette's list shows for a drop-down index: the installed fonts, the HTML 3.2 sizes or
// the HTML 4.0 percentages; nothing for any other index.
QStringList fontListEntries(int kindIndex, const QStringList& installedFonts);
// The entry selected when the list is filled ("100%" for the percentages); -1 for none.
int fontListSelection(int kindIndex);

} // namespace insertdialogs
