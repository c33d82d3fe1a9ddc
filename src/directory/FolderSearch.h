#pragma once

#include "directory/FileFilters.h"
#include "directory/FolderSearchBytes.h"

#include <QByteArrayView>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

struct stat;

// Searching the files of a folder and its subfolders for a text, line by line. Pure functions
// and a synchronous walk: whoever runs it off the GUI thread owns the thread.
namespace directory {

// A file with a NUL byte in its first block is taken for binary and not searched.
inline constexpr qsizetype kBinaryProbeBytes = 8192;
// Larger files are skipped and said so.
inline constexpr qint64 kMaxSearchedFileBytes = 16 * 1024 * 1024;

struct SearchOptions {
    QString text;
    bool regularExpression = false;
    bool matchCase = false;
};

// A line holding a match: its number (from 0), the column of its first match, and its text as a
// list shows it (lineExcerpt).
struct LineMatch {
    int line = 0;
    qsizetype column = 0;
    QString text;
};

// Finds the lines of a decoded text (the editor's CR LF breaks) that hold a match. A match never
// spans a line break: each line is matched on its own.
class LineMatcher {
public:
    explicit LineMatcher(const SearchOptions& options);
    // Empty when the options can search; else why not (no text, a faulty expression).
    QString error() const { return error_; }
    // The lines of `text` holding a match, in order, each once: the first `keep` of them; `count`
    // receives how many there are in all.
    std::vector<LineMatch> matchingLines(QStringView text, qsizetype keep = kKeepAll,
                                         qsizetype* count = nullptr) const;
    static constexpr qsizetype kKeepAll = std::numeric_limits<qsizetype>::max();
    // The column of the first match in one line (without its break), or -1.
    qsizetype firstMatch(QStringView line) const;
    // False only when a file of these bytes, decoded as the editor decodes it, cannot hold a
    // match: a plain text's longest ASCII part is looked for in the bytes themselves (every
    // decoding keeps ASCII as it is), so that most files are never decoded.
    bool mayMatch(QByteArrayView bytes) const;

private:
    void findAsciiPart();
    void findNonAsciiNeed();
    // Calls `found(line start, line end, match position)` for each matching line in order.
    template <typename Found> void literalLines(QStringView text, Found&& found) const;
    template <typename Found> void expressionLines(QStringView text, Found&& found) const;

    SearchOptions options_;
    QString error_;
    // The longest ASCII part of a plain text; empty: none.
    ByteFinder asciiPart_;
    // Case ignored and the part holds "k" or "s", which the Kelvin sign and the long s match.
    bool asciiPartFoldsFromOthers_ = false;
    // The text holds a character that only a character beyond ASCII matches (with case ignored:
    // one whose case folding is beyond ASCII), so a file of ASCII bytes alone cannot match.
    bool needsNonAscii_ = false;
    QRegularExpression lineExpression_;
    // The same expression over a whole text, each CR LF ending a line, to find candidate lines
    // at once; unset when the expression names the subject's own ends (\A, \z, \Z, \G).
    std::optional<QRegularExpression> wholeTextExpression_;
};

// True when the bytes hold a NUL byte: what the first block of a binary file holds.
bool looksBinary(QByteArrayView firstBlock);

// What a line shows in a results list: without its leading blanks, and at most `width`
// characters around the match, cut ends marked with "…".
QString lineExcerpt(QStringView line, qsizetype column, qsizetype width = 200);

enum class FileOutcome { Searched, Binary, TooLarge, Unreadable };

struct FileSearch {
    FileOutcome outcome = FileOutcome::Searched;
    QString reason;                 // TooLarge, Unreadable: what the results say
    std::vector<LineMatch> matches; // the first `keep` matching lines
    qsizetype matchCount = 0;       // all of them
};

// A file a walk hands over, valid during the call: its names, and the open folder holding it,
// so that it is opened without its path being looked up again.
struct WalkedFile {
    const QString& relativeFolder; // "" or the folder's path relative to the root, with "/"
    const QString& absoluteFolder; // ending in "/"
    const QString& name;
    int folder;                   // descriptor of the open folder
    const QByteArray& systemName; // the name as the file system holds it
    QString relativePath() const { return relativeFolder + name; }
    QString absolutePath() const { return absoluteFolder + name; }
};

// Searches files one after another, reading each into one buffer that it keeps. A file is read
// only when it is a regular file (never blocking), and decoded, as the editor opens a file, only
// when its bytes may hold a match.
class FileSearcher {
public:
    explicit FileSearcher(const LineMatcher& matcher, qint64 maxBytes = kMaxSearchedFileBytes);
    FileSearch search(const QString& path, qsizetype keep = LineMatcher::kKeepAll);
    FileSearch search(const WalkedFile& file, qsizetype keep = LineMatcher::kKeepAll);

private:
    FileSearch searchOpen(int fd, const struct stat& info, const QString& path, qsizetype keep);

    const LineMatcher& matcher_;
    const qint64 maxBytes_;
    QByteArray buffer_;
};

// One file searched by a FileSearcher of its own.
FileSearch searchFile(const QString& path, const LineMatcher& matcher,
                      qsizetype keep = LineMatcher::kKeepAll,
                      qint64 maxBytes = kMaxSearchedFileBytes);

// What a walk reports. Called on the walking thread.
struct WalkVisitor {
    // A folder is about to be read (its path relative to the root, "" for the root).
    std::function<void(const QString& relativeFolder)> folder;
    // A file the filter takes.
    std::function<void(const WalkedFile& file)> file;
};

// Walks `root` and its subfolders in name order, a folder's files before its subfolders, handing
// each file whose name the masks take to the visitor. Names starting with "." are skipped, as
// the directory page hides them. A link to a folder is followed unless that folder was already
// walked (no loops); anything that is neither a folder nor, by its name, possibly a file (FIFOs,
// devices, sockets) is skipped without being opened. Stops early when `cancelled` is set.
void walkFolder(const QString& root, const MaskMatcher& masks, const WalkVisitor& visitor,
                const std::atomic<bool>& cancelled);

} // namespace directory
