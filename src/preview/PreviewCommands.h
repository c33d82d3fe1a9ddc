#pragma once

#include "preview/BrowserPreview.h"

class DocumentHost;

namespace preview {

// Writes the active document's text, references rewritten, to the preview file beside it and
// opens that in the browser. Nothing happens without a document; a file that cannot be written
// is told and starts no browser; a browser that does not start is told in the status bar.
void showInBrowser(DocumentHost& host, Browser browser);

// Starts the upload program named in the settings; says so when none is set or it does not start.
void startUploadProgram(DocumentHost& host);

} // namespace preview
