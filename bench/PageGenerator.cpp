/*
 * Builds benchmark HTML pages by writing a fixed header, then numbered sections until the file
 * holds at least the requested size, then the closing tags. Both public functions share one
 * writer; the one-line variant strips every CR LF from each piece before writing it.
 */
#include "PageGenerator.h"

#include <QFile>

namespace {

// Sections differ only in their number and row indices, so they are nearly the same length; each
// holds a six-row table, a paragraph and a two-line comment.
QByteArray section(int n) {
    const QByteArray num = QByteArray::number(n);
    QByteArray s;
    s += "<!-- section " + num + " -->\r\n";
    s += "<table width=\"100%\" border=\"0\" cellpadding=\"2\">\r\n";
    for (int row = 0; row < 6; ++row) {
        const QByteArray r = QByteArray::number(row);
        s += "  <tr class=\"row" + r + "\">\r\n";
        s += "    <td valign=top><b>Item " + num + "." + r +
             "</b> &amp; <i>caf\xc3\xa9</i> for 5&nbsp;\xe2\x82\xac</td>\r\n";
        s += "    <td><table><tr><td><a href=\"page" + num + ".html#r" + r +
             "\">link</a></td><td><img src=\"img/" + r +
             ".gif\" alt=\"picture\" width=16 height=16></td></tr></table></td>\r\n";
        s +=
            "    <td><?php echo htmlspecialchars($rows[" + r + "]['name']); /* cell */ ?></td>\r\n";
        s += "  </tr>\r\n";
    }
    s += "</table>\r\n";
    s += "<p>Some <span style=\"color:#336699\">running text</span> with &lt;entities&gt; "
         "and a <font face=\"Arial\">font</font> tag.<br>\r\n";
    s += "<!-- a comment\r\n     over two lines -->\r\n";
    return s;
}

bool writePage(const QString& path, qint64 bytes, bool lineBreaks) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The lambda takes its text by value, so replace edits a copy; without line breaks the
    // two-line comment joins into one line.
    auto write = [&](QByteArray text) { file.write(lineBreaks ? text : text.replace("\r\n", "")); };
    write("<html>\r\n<head>\r\n<title>Benchmark page</title>\r\n</head>\r\n<body>\r\n");
    // Size is checked only between sections, so the file overshoots `bytes` by up to one section
    // plus the closing tags.
    for (int n = 0; file.size() < bytes; ++n)
        write(section(n));
    write("</body>\r\n</html>\r\n");
    return file.error() == QFileDevice::NoError;
}

} // namespace

bool writeBenchPage(const QString& path, qint64 bytes) {
    return writePage(path, bytes, true);
}

bool writeOneLinePage(const QString& path, qint64 bytes) {
    return writePage(path, bytes, false);
}
