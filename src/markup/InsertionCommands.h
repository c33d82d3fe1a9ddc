#pragma once

#include "markup/NewDocuments.h"
#include "markup/PageStructures.h"
#include "markup/TagCommands.h"

#include <QString>

#include <functional>

class DocumentHost;
class TPlusMemo;

namespace markup {

// The whole-document conversion of tag words to upper case, run after a page structure is
// inserted in upper-case mode. It must keep the text's length.
using TagConversion = std::function<QString(const QString&)>;

// The Options/iUpperCase setting, read afresh (default true).
bool upperCaseMode(const DocumentHost& host);

// Puts an edit into the editor: its text in place of the selection, then the caret and focus it
// asks for.
void applyEdit(TPlusMemo& memo, const TagEdit& edit);

// Applies a tag command to the active document; nothing without one.
void run(DocumentHost& host, TagCommand command);

// Opens the new document or PHP sample in a tab of its own, marked as made from a template.
// Nothing when its data file is missing.
void newDocument(DocumentHost& host, const NewDocumentItem& item);

// Inserts a frame layout at the caret and closes its no-frames section before the page's end tags.
void insertFrameSet(DocumentHost& host, FrameLayout layout, const TagConversion& tagsToUpper);
// Inserts a form sample file at the caret; nothing when the file cannot be read.
void insertFormSample(DocumentHost& host, FormSample sample, const TagConversion& tagsToUpper);

} // namespace markup
