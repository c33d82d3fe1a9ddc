/*
 * Keeps visited pages newest first. index_ marks the current page, and currentInHistory_ records
 * whether that page was reached from the list. follow uses both: it drops entries newer than the
 * current one, and decides whether the shown page must be stored before the followed file.
 */
#include "platform/view/HtmlHistory.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// What the history keeps of a page: a file is read again when it is shown again.
HtmlHistoryEntry kept(HtmlHistoryEntry entry) {
    // A file's bytes are dropped; only a page handed in as text keeps its source.
    if (!entry.path.isEmpty())
        entry.source.clear();
    return entry;
}

} // namespace

void HtmlHistory::clear() {
    entries_.clear();
    index_ = -1;
    currentInHistory_ = false;
}

bool HtmlHistory::setMaxCount(int count) {
    max_ = std::max(0, count);
    // Entries past the new count are dropped from the oldest end. A count of 0 empties the list
    // and sets the index to -1.
    if (entries_.size() <= max_)
        return false;
    while (entries_.size() > max_)
        entries_.removeLast();
    if (index_ >= entries_.size())
        index_ = int(entries_.size()) - 1;
    return true;
}

QStringList HtmlHistory::names() const {
    QStringList names;
    for (const HtmlHistoryEntry& e : entries_)
        names << e.name;
    return names;
}

QStringList HtmlHistory::titles() const {
    QStringList titles;
    for (const HtmlHistoryEntry& e : entries_)
        titles << e.title;
    return titles;
}

std::optional<HtmlHistoryEntry> HtmlHistory::moveTo(int index) {
    if (index < 0 || index >= entries_.size() || index == index_)
        return std::nullopt;
    index_ = index;
    currentInHistory_ = true;
    return entries_[index];
}

void HtmlHistory::follow(const HtmlHistoryEntry& shown, const QString& followed) {
    // Entries before the current one are newer pages left by going back, and they are dropped.
    // Example: [C, B, A] with B current leaves [B, A], then X goes in front: [X, B, A].
    if (index_ > 0)
        entries_.erase(entries_.begin(), entries_.begin() + index_);
    if (!currentInHistory_ && !shown.name.isEmpty())
        entries_.prepend(kept(shown));
    HtmlHistoryEntry entry;
    entry.name = entry.path = followed;
    entry.base = QFileInfo(followed).absolutePath() + u'/';
    entries_.prepend(entry);
    // Trimming stops at one entry, so the followed page stays even when the maximum is 0.
    while (entries_.size() > std::max(1, max_))
        entries_.removeLast();
    index_ = 0;
    currentInHistory_ = true;
}

void HtmlHistory::setCurrentTitle(const QString& title) {
    if (index_ >= 0 && index_ < entries_.size())
        entries_[index_].title = title;
}
