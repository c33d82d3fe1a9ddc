#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

struct chmFile;

// A compiled help file, read with chmlib. Paths inside it start with "/" ("/home.htm").
class ChmFile final {
public:
    explicit ChmFile(const QString& path);
    ~ChmFile();
    ChmFile(const ChmFile&) = delete;
    ChmFile& operator=(const ChmFile&) = delete;

    bool IsOpen() const { return file_ != nullptr; }
    QString Path() const { return path_; }
    bool Contains(const QString& name) const;
    // The object's bytes; empty when it is missing.
    QByteArray Read(const QString& name) const;
    // Every file stored (no folders, no internal objects), sorted.
    QStringList Files() const;
    // The first stored file whose name ends in `suffix` (".hhc", ".hhk"), or empty.
    QString FirstWithSuffix(const QString& suffix) const;

private:
    QString path_;
    chmFile* file_ = nullptr;
};

// One entry of a table of contents or an index: its name, its topic, and the entries under it.
struct ChmEntry {
    QString name;
    QString local;
    std::vector<ChmEntry> children;
};

// The entries of a sitemap file (.hhc contents, .hhk index), nested as the file nests its lists.
std::vector<ChmEntry> parseSitemap(const QString& html);

// A topic's title (its TITLE element, else its first heading) and its plain text.
QString topicTitle(const QString& html);
QString topicText(const QString& html);

// A topic name as stored: "home.htm", "/home.htm", "./home.htm" all give "/home.htm"; any "#part"
// is dropped.
QString chmObjectName(const QString& topic);
