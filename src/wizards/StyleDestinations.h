#pragma once

#include <QString>

namespace wizards {

// The style block of an HTML page as the wizard writes it.
inline const QString kStyleOpener = QStringLiteral("<style type=\"text/css\">\r\n<!--\r\n");
inline const QString kStyleCloser = QStringLiteral("\r\n-->\r\n</style>");

// The text of a tab name from its last "." (empty when there is none).
QString captionExtension(const QString& caption);
// Option 1 needs a page whose name ends exactly in ".html" or ".htm"; option 3 one in ".css".
bool isHtmlPageCaption(const QString& caption);
bool isStyleSheetCaption(const QString& caption);

// The page with the rule added as the last line of every block that ends in the wizard's closer,
// when the page holds the wizard's opener (any letter case); else with a new block before every
// "</head>". Matched end tags keep their letter case.
QString addRuleToHtmlPage(const QString& page, const QString& rule);
// A style sheet with the rule after a line break at its very end.
QString appendRule(const QString& sheet, const QString& rule);

} // namespace wizards
