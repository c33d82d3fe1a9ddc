#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A page the view shows or showed.
struct HtmlHistoryEntry {
    QString name;  // the file, or the base folder of a text handed in
    QString title; // the page's title
    QString path;  // the file shown; empty for a text handed in
    QByteArray source;
    QString base;
};

// Visited pages, newest first (index 0), with their titles, up to a maximum count. Following a
// link drops the pages ahead of the current one, as browsers do.
class HtmlHistory {
public:
    void clear();
    int maxCount() const { return max_; }
    // False when the history already fitted, so nothing changed.
    bool setMaxCount(int count);
    QStringList names() const;
    QStringList titles() const;
    int index() const { return index_; }

    // The page at `index`, which becomes the current one; none when out of range or current.
    std::optional<HtmlHistoryEntry> moveTo(int index);
    // The page shown next was not reached through the history: following a link from it adds it.
    void leftHistory() { currentInHistory_ = false; }
    // `followed` (a file) becomes the newest page, after `shown` unless the history has it.
    void follow(const HtmlHistoryEntry& shown, const QString& followed);
    // The current page's title, once it is known.
    void setCurrentTitle(const QString& title);

private:
    QList<HtmlHistoryEntry> entries_;
    int index_ = -1;
    int max_ = 6;
    bool currentInHistory_ = false;
};
