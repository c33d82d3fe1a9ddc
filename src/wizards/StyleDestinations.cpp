/*
 * Decides from a tab name's extension where a finished style rule may go, then adds the rule
 * either to an HTML page's style block or to the end of a style sheet. Matching in the page
 * ignores ASCII case. The matched text keeps the case it was written in, because positions found
 * in a lowered copy are reused on the original.
 */
#include "wizards/StyleDestinations.h"

#include "platform/core/AsciiCase.h"

namespace wizards {
namespace {

// `before` put in front of every occurrence of `pattern` (ASCII letters of any case), which keeps
// its case as written.
QString insertBeforeEach(const QString& text, const QString& pattern, const QString& before) {
    // Positions found in the lowered copies are applied to the original text, so this relies on
    // lowerAscii keeping the length unchanged. Example: text "a</HEAD>b", pattern "</head>",
    // before "X" gives "aX</HEAD>b".
    const QString lower = lowerAscii(text);
    const QString needle = lowerAscii(pattern);
    QString out;
    qsizetype from = 0;
    for (qsizetype at = lower.indexOf(needle); at >= 0; at = lower.indexOf(needle, from)) {
        out += QStringView(text).mid(from, at - from);
        out += before;
        out += QStringView(text).mid(at, needle.size());
        from = at + needle.size();
    }
    out += QStringView(text).mid(from);
    return out;
}

} // namespace

QString captionExtension(const QString& caption) {
    const qsizetype dot = caption.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : caption.mid(dot);
}

bool isHtmlPageCaption(const QString& caption) {
    const QString extension = captionExtension(caption);
    return extension == QLatin1String(".html") || extension == QLatin1String(".htm");
}

bool isStyleSheetCaption(const QString& caption) {
    return captionExtension(caption) == QLatin1String(".css");
}

// Example: "<head></head>" holds no opener, so with rule "p { }" it becomes "<head>", then the
// opener, "\tp { }", the closer and "\r\n", then "</head>".
QString addRuleToHtmlPage(const QString& page, const QString& rule) {
    if (lowerAscii(page).contains(lowerAscii(kStyleOpener)))
        return insertBeforeEach(page, QStringLiteral("-->\r\n</style>"), "\t" + rule + "\r\n");
    return insertBeforeEach(page, QStringLiteral("</head>"),
                            kStyleOpener + "\t" + rule + kStyleCloser + "\r\n");
}

QString appendRule(const QString& sheet, const QString& rule) {
    return sheet + "\r\n" + rule;
}

} // namespace wizards
