#pragma once

#include "journal/JournalFormat.h"

#include <QByteArray>
#include <QString>

#include <functional>

class DocumentHost;

namespace journal {

class Keeper;

// Makes a document tab of a recovered text, changed and not saved; false when none was made.
using OpenRecovered = std::function<bool(const Identity& identity, const QByteArray& text)>;

// At start: journals of runs that did not end properly are offered back, one line per document;
// bad ones are told and kept aside. The file on disk of a recovered document stays untouched.
void offerRecovery(DocumentHost& host, const Keeper& keeper, const OpenRecovered& open);

// The caption of the file's copy opened beside a recovered document to compare them.
QString onDiskCaption(const QString& caption);

} // namespace journal
