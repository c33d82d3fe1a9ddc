#pragma once

#include <QString>

// Writes an HTML page of about `bytes` bytes: nested tables, inline tags, entities, comments, PHP
// blocks and some non-ASCII text, with CR LF line breaks. Returns false when it cannot be written.
bool writeBenchPage(const QString& path, qint64 bytes);

// The same page with no line break at all: one line of about `bytes` bytes.
bool writeOneLinePage(const QString& path, qint64 bytes);
