/*
 * Holds the open and save dialog filters and picks the save dialog's entry for a caption.
 */
#include "documents/FileDialogs.h"

#include "documents/EditorSetup.h"

namespace documents {

const QString kOpenFilter = QStringLiteral(
    "HTML (*.html;*.htm;*.shtml;*.shtm,*.stm,*phtml)|*.html;*.htm;*.shtml;*.shtm,*.stm,*phtml|"
    "Text (*.txt)|*.txt|inc (*.inc)|*.inc|Perl (*.cgi;*.pl;*.pm)|*.cgi;*.pl;*.pm|"
    "PHP (*.php;*.php3,*.php4,*.phtml)|*.php;*.php3,*.php4,*.phtml|CSS (*.css)|*.css|"
    "Javascript (*.js)|*.js|XUL(*.xul)|*.xul|XHTML (*.xhtml;*.xml)|*.xhtml;*.xml|"
    "All Files (*.*)|*.*");

const QString kSaveFilter = QStringLiteral(
    "All Files (*.*)|*.*|Text (*.txt)|*.txt|"
    "HTML (*.html;*.htm;*.shtml;*.shtm,*.stm,*phtml)|*.html;*.htm;*.shtml;*.shtm,*.stm,*phtml|"
    "XHTML (*.xhtml;*.xml)|*.xhtml;*.xml|Perl (*.cgi;*.pl;*.pm)|*.cgi;*.pl;*.pm|"
    "PHP (*.php;*.php3)|*.php;*.php3|CSS (*.css)|*.css|Javascript (*.js)|*.js|inc (*.inc)|*.inc");

bool isUntitled(const QString& caption) {
    // The caption is lowered first, so "Untitled-1" and "UNTITLED-2" both count, and the text may
    // stand anywhere in it.
    return caption.toLower().contains(QStringLiteral("untitled-"));
}

int saveFilterIndexFor(const QString& caption, int lastIndex) {
    // Each index counts the entries of kSaveFilter from 1: 2 is Text, 3 HTML, 4 XHTML, and so on
    // up to 9 for inc; All Files, at 1, is never chosen here.
    static const struct {
        const char* extension;
        int index;
    } entries[] = {{".html", 3},  {".htm", 3}, {".shtml", 3}, {".stm", 3},
                   {".phtml", 3}, {".txt", 2}, {".xhtml", 4}, {".xml", 4},
                   {".cgi", 5},   {".pl", 5},  {".pm", 5},    {".php", 6},
                   {".php3", 6},  {".css", 7}, {".js", 8},    {".inc", 9}};
    const QString extension = extensionOf(caption);
    for (const auto& entry : entries)
        if (extension == QLatin1String(entry.extension))
            return entry.index;
    return lastIndex;
}

} // namespace documents
