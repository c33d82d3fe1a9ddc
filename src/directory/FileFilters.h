#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace directory {

// The filter list of the directory page, as the user sees it.
inline const QString kDirectoryFilter = QStringLiteral(
    "All files (*.*)|*.*|HTML (*.htm;*.shtml;*.stm)|*.htm;*.shtml;*.stm|Text (*.txt)|*.txt|"
    "XHTML (*.xhtml;*.xml)|*.xhtml;*.xml|Perl (*.cgi;*.pl;*.pm)|*.cgi;*.pl;*.pm|"
    "PHP (*.php;*.php3,*.php4,*.phtml)|*.php;*.php3,*.php4,*.phtml|CSS (*.css)|*.css|"
    "Javascript (*.js)|*.js|inc (*.inc)|*.inc");

struct FileFilter {
    QString caption;
    QStringList masks;
};

// Splits "Caption|masks|Caption|masks". Masks are separated by ";" or ",": a comma between two
// masks would otherwise make one mask that matches no file.
QList<FileFilter> parseFileFilters(const QString& text);

// File name masks as the desktop's file lists apply them: "*" and "?" wildcards, letter case
// ignored, "*.*" matching every name, and a three-letter extension also matching the longer
// extensions it begins ("*.htm" lists "page.html").
class MaskMatcher {
public:
    explicit MaskMatcher(const QStringList& masks);
    bool matches(const QString& fileName) const;

private:
    bool all_ = false;
    QList<QRegularExpression> patterns_;
    QStringList extensionStarts_;
};

} // namespace directory
