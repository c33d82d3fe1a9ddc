#pragma once

#include <QString>

class DocumentHost;
class QWidget;

namespace dialogs {

// The help file: "kestrovan.chm" in the executable's folder, as a full path.
QString helpFilePath(const DocumentHost& host);
// The same; when the file is missing, says "Help file not found" with the path, and goes on.
QString checkedHelpFilePath(DocumentHost& host, QWidget* parent);

} // namespace dialogs
