#pragma once

#include <QString>

class DocumentHost;
class QWidget;

// Where the program's own files are, for every feature that needs them.
namespace settings {

// The help file: "kestrovan.chm" in the executable's folder, as a full path.
QString helpFilePath(const DocumentHost& host);
// The same; when the file is missing, says "Help file not found" with the path, and goes on.
QString checkedHelpFilePath(DocumentHost& host, QWidget* parent);

// The tool bar icons: the "icons" folder in the executable's folder, as a full path.
QString iconsFolder(const DocumentHost& host);

// The page written for browser previews, beside the document (and removed at exit).
inline const QString kPreviewFileName = QStringLiteral("kestro77564536.html");

} // namespace settings
