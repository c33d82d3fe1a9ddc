#pragma once

#include <QString>

namespace documents {

// The filters of the open and save dialogs, in the "Name|patterns|Name|patterns" form.
extern const QString kOpenFilter;
extern const QString kSaveFilter;

// A document never saved to a file of its own: its caption holds "untitled-" in any letter case.
bool isUntitled(const QString& caption);

// The save dialog's filter entry for a caption's extension (case-sensitive); `lastIndex` when the
// extension has no entry of its own.
int saveFilterIndexFor(const QString& caption, int lastIndex);

} // namespace documents
