#pragma once

#include <QString>
#include <QStringList>

// What a preview in a web browser needs besides the window: the text the browser gets, where it is
// written, and how each browser is started.
namespace preview {

enum class Browser { Default, IE, Mozilla, Firefox, Opera };

// The document's text with root-relative references made relative to its folder (and, for Opera,
// drive paths of pictures made file URLs). Each step replaces every occurrence, ignoring ASCII
// case.
QString previewText(const QString& text, Browser browser);

// The temporary preview file beside the document whose full path is given.
QString previewFilePath(const QString& documentPath);

// A program started with its arguments as a list.
struct Launch {
    QString program;
    QStringList arguments;
};

// The program of a named browser and the arguments that make it open the preview file (not used
// for Default, which the desktop opens with its own handler).
Launch browserLaunch(Browser browser, const QString& previewFile);

// The browser's name as its menu entry shows it.
QString browserName(Browser browser);

} // namespace preview
