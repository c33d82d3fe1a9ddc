/*
 * Searches a folder tree for lines matching a text, in three layers. LineMatcher turns the options
 * into either a literal search or two regular expressions: one applied to a single line and one
 * applied to the whole text to jump to likely lines. It also offers a cheap byte test before any
 * decoding. FileSearcher reads a file into a reused buffer within a size limit, skips files that
 * look binary, decodes the rest and asks the matcher for lines. FolderWalk goes depth first in
 * sorted order and walks each folder once. For each file whose name matches the masks, it calls
 * the visitor while the file's folder is still open, and it stops early once the shared cancel
 * flag is set.
 */
#include "directory/FolderSearch.h"

#include "platform/core/TextFile.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <set>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace directory {
namespace {

struct LineSpan {
    qsizetype start;
    qsizetype end; // before the line's break
};

// For example, in "ab\r\ncd" position 1 gives start 0 and end 2 (the \r is dropped), and position
// 4 gives start 4 and end 6 because no break follows.
LineSpan lineAround(QStringView text, qsizetype position) {
    // The check on position is needed because QStringView::lastIndexOf with a negative start
    // counts from the end of the text, and that would find a later break.
    const qsizetype start = position > 0 ? text.lastIndexOf(u'\n', position - 1) + 1 : 0;
    qsizetype end = text.indexOf(u'\n', position);
    if (end < 0)
        end = text.size();
    else if (end > start && text[end - 1] == u'\r')
        --end;
    return {start, end};
}

// Counts line breaks as the search moves on, so each match's line number costs only the text
// between it and the last one.
class LineCounter {
public:
    explicit LineCounter(QStringView text) : text_(text) {}
    // Positions must not go backwards. Each call counts only the \n characters between the last
    // position and this one; for example, calls at 10 and then 25 scan [0,10) and then [10,25).
    int lineAt(qsizetype position) {
        line_ += int(std::count(text_.begin() + counted_, text_.begin() + position, u'\n'));
        counted_ = position;
        return line_;
    }

private:
    QStringView text_;
    qsizetype counted_ = 0;
    int line_ = 0;
};

// Expressions that name the ends of their subject match differently in a line than in a whole
// text; those are matched line by line only.
bool namesSubjectEnds(const QString& pattern) {
    // Stopping before the last character means a trailing backslash with nothing after it is
    // ignored.
    for (qsizetype i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] != u'\\')
            continue;
        const QChar next = pattern[i + 1];
        if (next == u'A' || next == u'z' || next == u'Z' || next == u'G')
            return true;
        // Skips the escaped character, so in \\A the A follows an escaped backslash and is not
        // read as \A.
        ++i;
    }
    return false;
}

} // namespace

LineMatcher::LineMatcher(const SearchOptions& options) : options_(options) {
    if (options_.text.isEmpty()) {
        // With this error set, mayMatch, firstMatch and matchingLines all report no match.
        error_ = QStringLiteral("There is no text to find.");
        return;
    }
    if (!options_.regularExpression) {
        findAsciiPart();
        return;
    }
    QRegularExpression::PatternOptions flags = QRegularExpression::NoPatternOption;
    if (!options_.matchCase)
        flags |= QRegularExpression::CaseInsensitiveOption;
    lineExpression_ = QRegularExpression(options_.text, flags);
    if (!lineExpression_.isValid()) {
        error_ = QStringLiteral("The regular expression is not valid: %1 (at character %2).")
                     .arg(lineExpression_.errorString())
                     .arg(lineExpression_.patternErrorOffset() + 1);
        return;
    }
    lineExpression_.optimize();
    // For such patterns wholeTextExpression_ stays empty, and expressionLines then tries every
    // line on its own.
    if (namesSubjectEnds(options_.text))
        return;
    // CR LF ends a line for "^", "$" and ".", as in a line matched alone.
    QRegularExpression whole(QStringLiteral("(*CRLF)") + options_.text,
                             flags | QRegularExpression::MultilineOption);
    // If the combined pattern is not valid, the matcher silently falls back to trying each line.
    if (whole.isValid()) {
        whole.optimize();
        wholeTextExpression_ = std::move(whole);
    }
}

// Finds the longest run of characters below 0x80; a tie keeps the earlier run. For example, "héllo
// wörld" has the runs "h", "llo w" and "rld", so "llo w" is chosen.
void LineMatcher::findAsciiPart() {
    const QString& text = options_.text;
    qsizetype bestStart = 0;
    qsizetype bestLength = 0;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start;
        while (end < text.size() && text[end].unicode() < 0x80)
            ++end;
        if (end - start > bestLength) {
            bestStart = start;
            bestLength = end - start;
        }
        // Adding one steps over the non-ASCII character that ended the run.
        start = end + 1;
    }
    // Every character in the part is below 0x80, so the Latin-1 conversion loses nothing.
    const QByteArray part = text.sliced(bestStart, bestLength).toLatin1();
    asciiPart_ = ByteFinder(part, options_.matchCase);
    if (!options_.matchCase) {
        const QByteArray lower = part.toLower();
        // Without case matching, a non-ASCII character such as the Kelvin sign folds to k and the
        // long s folds to s. So a file lacking the ASCII bytes may still match when it holds
        // non-ASCII bytes.
        asciiPartFoldsFromOthers_ = lower.contains('k') || lower.contains('s');
    }
    findNonAsciiNeed();
}

void LineMatcher::findNonAsciiNeed() {
    for (const char32_t c : options_.text.toUcs4()) {
        // Case folding first stops a character whose folded form is ASCII from demanding non-ASCII
        // bytes in the file.
        if ((options_.matchCase ? c : QChar::toCaseFolded(c)) >= 0x80) {
            needsNonAscii_ = true;
            return;
        }
    }
}

// Tests the raw file bytes before decoding: false means no match is possible, while true only
// means the file is worth decoding.
bool LineMatcher::mayMatch(QByteArrayView bytes) const {
    if (!error_.isEmpty())
        return false;
    // asciiPart_ is empty for a regular expression, or when the text has no ASCII character, and
    // then only the non-ASCII test applies.
    if (!asciiPart_.isEmpty() && asciiPart_.indexIn(bytes) < 0 &&
        !(asciiPartFoldsFromOthers_ && holdsNonAscii(bytes)))
        return false;
    // Bytes below 0x80 decode to themselves in every encoding read.
    return !needsNonAscii_ || holdsNonAscii(bytes);
}

qsizetype LineMatcher::firstMatch(QStringView line) const {
    if (!error_.isEmpty())
        return -1;
    if (!options_.regularExpression)
        return line.indexOf(options_.text, 0,
                            options_.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
    const QRegularExpressionMatch match = lineExpression_.match(line);
    return match.hasMatch() ? match.capturedStart() : -1;
}

// Stores at most keep lines but counts every matching line; for example, keep 2 with 5 matching
// lines returns 2 entries and sets *count to 5.
std::vector<LineMatch> LineMatcher::matchingLines(QStringView text, qsizetype keep,
                                                  qsizetype* count) const {
    std::vector<LineMatch> lines;
    qsizetype found = 0;
    if (error_.isEmpty()) {
        LineCounter counter(text);
        const auto take = [&](qsizetype start, qsizetype end, qsizetype at) {
            if (qsizetype(lines.size()) < keep)
                lines.push_back({counter.lineAt(start), at - start,
                                 lineExcerpt(text.sliced(start, end - start), at - start)});
            ++found;
        };
        if (options_.regularExpression)
            expressionLines(text, take);
        else
            literalLines(text, take);
    }
    if (count)
        *count = found;
    return lines;
}

template <typename Found> void LineMatcher::literalLines(QStringView text, Found&& found) const {
    // A line never holds a break.
    if (options_.text.contains(u'\n') || options_.text.contains(u'\r'))
        return;
    const Qt::CaseSensitivity cs = options_.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // After each match the search jumps to the next line, so a line with several occurrences is
    // reported once.
    for (qsizetype at = text.indexOf(options_.text, 0, cs); at >= 0;) {
        const LineSpan span = lineAround(text, at);
        found(span.start, span.end, at);
        // span.end may sit before a \r, and searching for \n from there still finds that line's
        // break.
        const qsizetype next = text.indexOf(u'\n', span.end);
        if (next < 0)
            break;
        at = text.indexOf(options_.text, next + 1, cs);
    }
}

template <typename Found> void LineMatcher::expressionLines(QStringView text, Found&& found) const {
    qsizetype from = 0;
    // Using <= lets the empty line after a final break be tried too, for example for "^$".
    while (from <= text.size()) {
        qsizetype candidate = from;
        if (wholeTextExpression_) {
            // The whole text's next match starts on the first line that may hold one of its own.
            const QRegularExpressionMatch match = wholeTextExpression_->match(text, from);
            if (!match.hasMatch())
                break;
            candidate = match.capturedStart();
        }
        const LineSpan span = lineAround(text, candidate);
        const qsizetype column = firstMatch(text.sliced(span.start, span.end - span.start));
        if (column >= 0)
            found(span.start, span.end, span.start + column);
        const qsizetype next = text.indexOf(u'\n', span.end);
        if (next < 0)
            break;
        from = next + 1;
    }
}

// A NUL byte in the first block is taken as the sign of a binary file.
bool looksBinary(QByteArrayView firstBlock) {
    return firstBlock.contains('\0');
}

// Drops leading blanks before the match, then keeps up to width characters. For example, with
// width 80, lead is 20, and a match at column 100 in a line of 300 characters makes start 80,
// giving "…" plus characters 80 to 159 plus "…".
QString lineExcerpt(QStringView line, qsizetype column, qsizetype width) {
    qsizetype start = 0;
    while (start < line.size() && start < column && (line[start] == u' ' || line[start] == u'\t'))
        ++start;
    QString prefix;
    // Enough text before the match to read it in its place.
    const qsizetype lead = width / 4;
    if (column - start > width - lead) {
        start = column - lead;
        if (start > 0 && line[start].isLowSurrogate())
            --start;
        prefix = QStringLiteral("…");
    }
    if (line.size() - start <= width)
        return prefix + line.sliced(start).toString();
    qsizetype end = start + width;
    // Here more than width characters follow start, so line[end] is inside the line.
    if (line[end].isLowSurrogate())
        --end;
    return prefix + line.sliced(start, end - start).toString() + QStringLiteral("…");
}

namespace {

// Closes a descriptor when the search of its file ends.
struct FileCloser {
    int fd;
    // Closes the descriptor on every return path of the search that created it.
    ~FileCloser() { ::close(fd); }
};

FileSearch failedSearch(FileOutcome outcome, QString reason) {
    FileSearch result;
    result.outcome = outcome;
    result.reason = std::move(reason);
    return result;
}

FileSearch unreadable(const QString& path) {
    return failedSearch(FileOutcome::Unreadable,
                        QStringLiteral("Unable to read %1").arg(QDir::toNativeSeparators(path)));
}

FileSearch tooLarge(qint64 maxBytes) {
    return failedSearch(
        FileOutcome::TooLarge,
        QStringLiteral("Skipped: larger than %1 MiB").arg(maxBytes / (1024 * 1024)));
}

} // namespace

FileSearcher::FileSearcher(const LineMatcher& matcher, qint64 maxBytes)
    : matcher_(matcher), maxBytes_(maxBytes) {}

FileSearch FileSearcher::search(const QString& path, qsizetype keep) {
    IoResult failure;
    const int fd = openRegularFile(path, failure);
    if (fd < 0)
        return failedSearch(FileOutcome::Unreadable, failure.message());
    const FileCloser closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return unreadable(path);
    return searchOpen(fd, info, path, keep);
}

// Opens the file relative to the walk's open folder descriptor, using the name's original bytes.
FileSearch FileSearcher::search(const WalkedFile& file, qsizetype keep) {
    // The walk saw a regular file (or a link to one); O_NONBLOCK and the check once open keep a
    // FIFO put there meanwhile from holding the search up.
    const int fd = ::openat(file.folder, file.systemName.constData(),
                            O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat info {};
    // Only a regular file is searched through this descriptor; anything else falls through to the
    // path-based search below.
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        const FileCloser closer{fd};
        return searchOpen(fd, info, file.absolutePath(), keep);
    }
    if (fd >= 0)
        ::close(fd);
    // Rare: the path way says why it cannot be read.
    return search(file.absolutePath(), keep);
}

FileSearch FileSearcher::searchOpen(int fd, const struct stat& info, const QString& path,
                                    qsizetype keep) {
    // A file already over the limit is skipped without reading any of it.
    if (info.st_size > maxBytes_)
        return tooLarge(maxBytes_);
    // Room for the whole file and a byte more, to see that it grew while read; never past the
    // bound.
    const qsizetype room = qsizetype(std::min<qint64>(info.st_size, maxBytes_)) + 1;
    if (buffer_.size() < room)
        buffer_ = QByteArray(std::max<qsizetype>(room, 64 * 1024), Qt::Uninitialized);
    qsizetype filled = 0;
    while (true) {
        if (filled == buffer_.size())
            buffer_.resize(std::min<qsizetype>(buffer_.size() * 2, qsizetype(maxBytes_) + 1));
        const qsizetype wanted = buffer_.size() - filled;
        const ssize_t got = ::read(fd, buffer_.data() + filled, size_t(wanted));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return unreadable(path);
        if (got == 0)
            break;
        filled += got;
        // The file grew past the limit while it was being read.
        if (filled > maxBytes_)
            return tooLarge(maxBytes_);
        // A short read reaching the size the file had when opened is its end; files whose size is
        // not known ahead (0) are read until a read gives nothing.
        if (got < wanted && filled == info.st_size)
            break;
    }
    const QByteArrayView bytes(buffer_.constData(), filled);
    // Only the first kBinaryProbeBytes, or the whole file if shorter, are checked for binary
    // content.
    if (looksBinary(bytes.first(std::min(filled, kBinaryProbeBytes))))
        return failedSearch(FileOutcome::Binary, QString());
    FileSearch result;
    // When the byte test rules out a match, the result stays empty and the file is never decoded.
    if (!matcher_.mayMatch(bytes))
        return result;
    // The bytes are decoded with a default TextFormat's code page, and the lines are matched in
    // the decoded text.
    const LoadedText loaded = decodeText(bytes.toByteArray(), TextFormat{}.codePage);
    result.matches =
        matcher_.matchingLines(QString::fromUtf8(loaded.utf8Crlf), keep, &result.matchCount);
    return result;
}

FileSearch searchFile(const QString& path, const LineMatcher& matcher, qsizetype keep,
                      qint64 maxBytes) {
    // Each call makes its own FileSearcher, so no buffer is reused between calls.
    return FileSearcher(matcher, maxBytes).search(path, keep);
}

namespace {

// Identifies a folder by device and inode, so a folder reached twice, for example through a link
// loop, is walked once.
struct FolderIdentity {
    dev_t device;
    ino_t inode;
    friend auto operator<=>(const FolderIdentity&, const FolderIdentity&) = default;
};

// A folder entry the walk goes on with.
struct FolderEntry {
    QString name;
    QByteArray systemName;
};

class FolderWalk {
public:
    FolderWalk(const MaskMatcher& masks, const WalkVisitor& visitor,
               const std::atomic<bool>& cancelled)
        : masks_(masks), visitor_(visitor), cancelled_(cancelled) {}

    void walk(const QString& absolute, const QString& relative) {
        struct stat info {};
        // stat follows links, so a link to a folder is walked like a folder; one already in
        // walked_ is skipped.
        if (cancelled_ || ::stat(QFile::encodeName(absolute).constData(), &info) != 0 ||
            !S_ISDIR(info.st_mode) || !walked_.insert({info.st_dev, info.st_ino}).second)
            return;
        if (visitor_.folder)
            visitor_.folder(relative);
        DIR* folder = ::opendir(QFile::encodeName(absolute).constData());
        if (!folder)
            return;
        std::vector<FolderEntry> files;
        std::vector<FolderEntry> folders;
        read(folder, files, folders);
        // The root's relative path is empty, so its files get no leading "/".
        const QString prefix = relative.isEmpty() ? QString() : relative + u'/';
        const QString absolutePrefix = absolute.endsWith(u'/') ? absolute : absolute + u'/';
        // The folder stays open while its files are searched, each opened within it; it is
        // closed before the subfolders, so that a deep tree holds one folder open at a time.
        for (const FolderEntry& file : files) {
            if (cancelled_)
                break;
            if (visitor_.file)
                visitor_.file(
                    WalkedFile{prefix, absolutePrefix, file.name, dirfd(folder), file.systemName});
        }
        ::closedir(folder);
        for (const FolderEntry& entry : folders)
            walk(absolutePrefix + entry.name, prefix + entry.name);
    }

private:
    void read(DIR* folder, std::vector<FolderEntry>& files,
              std::vector<FolderEntry>& folders) const {
        while (const dirent* entry = ::readdir(folder)) {
            // Skips every name starting with a dot, including "." and ".." and hidden entries.
            if (entry->d_name[0] == '.')
                continue;
            unsigned char type = entry->d_type;
            // A link, or a type the filesystem does not report, is resolved with fstatat. With
            // flags 0 it follows the link.
            if (type == DT_LNK || type == DT_UNKNOWN) {
                // What the name leads to; stat opens nothing, so a FIFO cannot hold it up.
                struct stat info {};
                if (::fstatat(dirfd(folder), entry->d_name, &info, 0) != 0)
                    continue;
                // Anything that is neither a folder nor a regular file is marked DT_FIFO so that
                // the next check drops it.
                type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_FIFO;
            }
            if (type != DT_DIR && type != DT_REG)
                continue;
            QString name = QFile::decodeName(entry->d_name);
            if (type == DT_DIR)
                folders.push_back({std::move(name), QByteArray(entry->d_name)});
            else if (masks_.matches(name))
                files.push_back({std::move(name), QByteArray(entry->d_name)});
        }
        // Sorts case-insensitively and breaks ties case-sensitively, so "B" and "b" always come in
        // the same order.
        const auto byName = [](const FolderEntry& a, const FolderEntry& b) {
            const int order = a.name.compare(b.name, Qt::CaseInsensitive);
            return order != 0 ? order < 0 : a.name < b.name;
        };
        std::sort(files.begin(), files.end(), byName);
        std::sort(folders.begin(), folders.end(), byName);
    }

    const MaskMatcher& masks_;
    const WalkVisitor& visitor_;
    const std::atomic<bool>& cancelled_;
    std::set<FolderIdentity> walked_;
};

} // namespace

void walkFolder(const QString& root, const MaskMatcher& masks, const WalkVisitor& visitor,
                const std::atomic<bool>& cancelled) {
    // cleanPath removes doubled and trailing separators, so the paths built from the root are
    // joined consistently.
    FolderWalk(masks, visitor, cancelled).walk(QDir::cleanPath(root), QString());
}

} // namespace directory
