/*
 * Prepares a document for viewing in a chosen browser. Its text passes through a fixed list of
 * case-insensitive rewrites, and the result's file goes beside the document. A per-browser table
 * gives the program to start and the menu name. Browser::Default has no row in that table, so
 * lookups for it find nothing.
 */
#include "preview/BrowserPreview.h"

#include "platform/core/AsciiCase.h"
#include "settings/Locations.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace preview {

namespace {

// Scans left to right and jumps past each match, so matches never overlap and an inserted
// replacement is not scanned again; unmatched stretches are copied unchanged.
QString replaceAllIgnoringCase(const QString& text, QStringView find, const QString& replacement) {
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype i = 0; i + find.size() <= text.size();) {
        if (equalsIgnoringAsciiCase(QStringView(text).mid(i, find.size()), find)) {
            result += QStringView(text).mid(from, i - from);
            // The replacement is inserted as written, so SRC="/a.png" becomes src="a.png" in
            // lowercase.
            result += replacement;
            i += find.size();
            from = i;
        } else {
            ++i;
        }
    }
    result += QStringView(text).mid(from);
    return result;
}

struct Rewrite {
    const char16_t* find;
    const char16_t* replacement;
    bool operaOnly;
};

// In this order: Opera's drive rules come before the background step.
constexpr Rewrite kRewrites[] = {
    {u"href=\"/", u"href=\"", false},
    {u"src=\"/", u"src=\"", false},
    {u"src=\"c:/", u"src=\"file://localhost/c:/", true},
    {u"src=\"d:/", u"src=\"file://localhost/d:/", true},
    {u"src=\"e:/", u"src=\"file://localhost/e:/", true},
    {u"src=\"f:/", u"src=\"file://localhost/f:/", true},
    {u"background=\"/", u"background=\"", false},
};

struct BrowserProgram {
    Browser browser;
    const char* name;
    const char* program;
};

// The program names differ per platform; each is looked up on the search path when started.
constexpr BrowserProgram kPrograms[] = {
#ifdef Q_OS_WIN
    {Browser::IE, "IE", "Iexplore.exe"},
    {Browser::Mozilla, "Mozilla", "mozilla.exe"},
    {Browser::Firefox, "Firefox", "firefox.exe"},
    {Browser::Opera, "Opera", "opera.exe"},
#else
    {Browser::IE, "IE", "iexplore"},
    {Browser::Mozilla, "Mozilla", "mozilla"},
    {Browser::Firefox, "Firefox", "firefox"},
    {Browser::Opera, "Opera", "opera"},
#endif
};

// A linear search of kPrograms that returns nullptr for any browser without a row, which is
// Default.
const BrowserProgram* programOf(Browser browser) {
    for (const BrowserProgram& row : kPrograms)
        if (row.browser == browser)
            return &row;
    return nullptr;
}

} // namespace

QString previewText(const QString& text, Browser browser) {
    QString result = text;
    for (const Rewrite& step : kRewrites)
        if (!step.operaOnly || browser == Browser::Opera)
            result = replaceAllIgnoringCase(result, QStringView(step.find),
                                            QString::fromUtf16(step.replacement));
    return result;
}

QString previewFilePath(const QString& documentPath) {
    return QDir(QFileInfo(documentPath).absolutePath()).filePath(settings::kPreviewFileName);
}

Launch browserLaunch(Browser browser, const QString& previewFile) {
    const BrowserProgram* row = programOf(browser);
    // Default, or any browser without a row, gets an empty program and no arguments.
    if (!row)
        return {};
    // IE is handed the plain path; the others a file URL, encoded so that a folder name holding
    // "#", "%" or "?" still names the file.
    const QString argument = browser == Browser::IE
                                 ? QDir::toNativeSeparators(QDir::cleanPath(previewFile))
                                 : QUrl::fromLocalFile(previewFile).toString(QUrl::FullyEncoded);
    return {QString::fromLatin1(row->program), {argument}};
}

QString browserName(Browser browser) {
    const BrowserProgram* row = programOf(browser);
    return row ? QString::fromLatin1(row->name) : QStringLiteral("Default");
}

} // namespace preview
