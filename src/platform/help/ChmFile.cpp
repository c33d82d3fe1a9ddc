/*
 * Reads a compiled help file through chmlib and pulls topics, sitemaps and text out of its HTML.
 * The constructor opens the file, and every lookup after that goes through file_, which stays null
 * when opening fails, so each reader then returns an empty result. Contains and Read look a name
 * up after chmObjectName has put it into stored form, Files lists stored objects through
 * collectFile, and FirstWithSuffix scans that sorted list. The free functions work on HTML text
 * with regular expressions and use QTextDocument to decode entities.
 */
#include "platform/help/ChmFile.h"

#include "platform/core/TextFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>

#include <chm_lib.h>
#include <unistd.h>

namespace {

// Folders (names ending in "/") and names starting with "/#" or "/$" are skipped, and the rest go
// into the QStringList passed as context; returning continue lets the enumeration visit every
// object.
int collectFile(chmFile*, chmUnitInfo* info, void* context) {
    const QString name = QString::fromUtf8(info->path);
    if (!name.endsWith(QLatin1Char('/')) && !name.startsWith(QLatin1String("/#")) &&
        !name.startsWith(QLatin1String("/$")))
        static_cast<QStringList*>(context)->append(name);
    return CHM_ENUMERATOR_CONTINUE;
}

// Takes a double-quoted, a single-quoted or a bare value, and returns whichever group took part in
// the match, so value="" gives an empty string. For example, `name="Local" value='a.htm'` asked
// for "value" gives "a.htm".
QString attribute(const QString& tag, const QString& name) {
    const QRegularExpression re(
        QStringLiteral("\\b%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))").arg(name),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = re.match(tag);
    if (!match.hasMatch())
        return {};
    for (int group = 1; group <= 3; ++group)
        if (match.capturedStart(group) >= 0)
            return match.captured(group);
    return {};
}

// Text without '&' skips the document round trip; otherwise setHtml parses the entities and
// toPlainText gives them back decoded.
QString decodeEntities(const QString& text) {
    if (!text.contains(QLatin1Char('&')))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

} // namespace

ChmFile::ChmFile(const QString& path) : path_(path) {
    if (path.isEmpty())
        return;
    // chmlib opens the file by name and would wait for ever on a FIFO: it is given the regular
    // file already opened here, by its descriptor's name.
    IoResult failure;
    // A negative descriptor leaves file_ null, so IsOpen is false.
    const int fd = openRegularFile(path, failure);
    if (fd < 0)
        return;
    // The /proc name refers to the descriptor already opened; when it is not readable, chmlib gets
    // the plain path instead. The descriptor can be closed afterwards because chm_open opens the
    // file again by itself.
    const QByteArray byDescriptor = "/proc/self/fd/" + QByteArray::number(fd);
    file_ = chm_open(::access(byDescriptor.constData(), R_OK) == 0
                         ? byDescriptor.constData()
                         : QFile::encodeName(path).constData());
    ::close(fd);
}

ChmFile::~ChmFile() {
    if (file_)
        chm_close(file_);
}

bool ChmFile::Contains(const QString& name) const {
    chmUnitInfo info;
    return file_ && chm_resolve_object(file_, chmObjectName(name).toUtf8().constData(), &info) ==
                        CHM_RESOLVE_SUCCESS;
}

QByteArray ChmFile::Read(const QString& name) const {
    chmUnitInfo info;
    if (!file_ || chm_resolve_object(file_, chmObjectName(name).toUtf8().constData(), &info) !=
                      CHM_RESOLVE_SUCCESS)
        return {};
    // Help topics are small; anything absurdly large is a damaged file, not a topic.
    if (info.length > 64u * 1024 * 1024)
        return {};
    // The buffer is cut to the bytes actually retrieved, so a failed or short read gives fewer
    // bytes, or none, instead of uninitialized ones.
    QByteArray bytes(static_cast<qsizetype>(info.length), Qt::Uninitialized);
    const auto got =
        chm_retrieve_object(file_, &info, reinterpret_cast<unsigned char*>(bytes.data()), 0,
                            static_cast<LONGINT64>(info.length));
    bytes.truncate(got > 0 ? static_cast<qsizetype>(got) : 0);
    return bytes;
}

QStringList ChmFile::Files() const {
    QStringList files;
    if (file_)
        chm_enumerate(file_, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, collectFile, &files);
    // Sorting ignores case, so FirstWithSuffix picks "/A.hhc" before "/b.hhc".
    files.sort(Qt::CaseInsensitive);
    return files;
}

QString ChmFile::FirstWithSuffix(const QString& suffix) const {
    for (const QString& name : Files())
        if (name.endsWith(suffix, Qt::CaseInsensitive))
            return name;
    return {};
}

std::vector<ChmEntry> parseSitemap(const QString& html) {
    static const QRegularExpression tagRe(QStringLiteral("<(/?)(ul|object|param)\\b([^>]*)>"),
                                          QRegularExpression::CaseInsensitiveOption);
    std::vector<ChmEntry> roots;
    // The list each open <ul> adds to; an entry's own <ul> holds its children.
    std::vector<std::vector<ChmEntry>*> lists{&roots};
    ChmEntry current;
    bool inObject = false;
    int opened = 0;
    for (auto it = tagRe.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        const bool closing = !match.captured(1).isEmpty();
        const QString tag = match.captured(2).toLower();
        if (tag == QLatin1String("ul")) {
            if (closing) {
                // The bottom list (roots) is never popped, so a stray </ul> cannot empty the
                // stack.
                if (lists.size() > 1)
                    lists.pop_back();
            } else {
                // The outermost list is the roots; a nested one belongs to the entry before it.
                std::vector<ChmEntry>* list = lists.back();
                // Example: <ul><object>A</object><ul><object>B</object></ul></ul> pushes roots for
                // the first list and A's children for the second, giving roots [A{children [B]}].
                // A nested list with no entry before it adds to the same list.
                lists.push_back(opened++ == 0 || list->empty() ? list : &list->back().children);
            }
        } else if (tag == QLatin1String("object")) {
            if (!closing) {
                // Only objects of type text/sitemap count, and current is reset at each opening
                // tag so params do not carry over from an earlier object.
                inObject = attribute(match.captured(3), QStringLiteral("type"))
                               .compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive) == 0;
                current = {};
            } else if (inObject) {
                inObject = false;
                // Objects with neither a name nor a topic are dropped.
                if (!current.name.isEmpty() || !current.local.isEmpty())
                    lists.back()->push_back(std::move(current));
            }
        } else if (inObject && !closing) {
            const QString name = attribute(match.captured(3), QStringLiteral("name")).toLower();
            const QString value =
                decodeEntities(attribute(match.captured(3), QStringLiteral("value")));
            // Only the first Name and the first Local param are kept; any later ones are ignored.
            if (name == QLatin1String("name") && current.name.isEmpty())
                current.name = value;
            else if (name == QLatin1String("local") && current.local.isEmpty())
                current.local = value;
        }
    }
    return roots;
}

QString topicTitle(const QString& html) {
    static const QRegularExpression titleRe(QStringLiteral("<title[^>]*>(.*?)</title>"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression headingRe(QStringLiteral("<h1[^>]*>(.*?)</h1>"),
                                              QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    auto match = titleRe.match(html);
    // The title is preferred; the first h1 is the fallback, and with neither the result is empty.
    if (!match.hasMatch())
        match = headingRe.match(html);
    if (!match.hasMatch())
        return {};
    // Inner tags are removed, entities decoded and whitespace collapsed: "<title> A &amp;\n
    // B</title>" gives "A & B".
    return decodeEntities(match.captured(1).remove(tags)).simplified();
}

QString topicText(const QString& html) {
    static const QRegularExpression head(QStringLiteral("<head\\b.*?</head>"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
    QTextDocument document;
    // The head is removed before parsing so nothing in it reaches the text.
    document.setHtml(QString(html).remove(head));
    return document.toPlainText();
}

QString chmObjectName(const QString& topic) {
    // "././a.htm#x" loses "#x", both "./" prefixes are stripped, and a "/" is added in front,
    // giving "/a.htm".
    QString name = topic.section(QLatin1Char('#'), 0, 0);
    while (name.startsWith(QLatin1String("./")))
        name.remove(0, 2);
    if (!name.startsWith(QLatin1Char('/')))
        name.prepend(QLatin1Char('/'));
    return name;
}
