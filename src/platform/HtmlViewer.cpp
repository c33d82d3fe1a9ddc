/*
 * THTMLViewer keeps its history lists and selection in Impl and answers everything else with fixed
 * results. Loading emits Loaded at once, position lookups return -1 or false, the scroll position
 * reads 0, and the text getters return empty strings.
 */
#include "platform/HtmlViewer.h"

// Placeholder until the rendering engine lands: shows nothing, maps nothing.
struct THTMLViewer::Impl {
    QStringList history, titles;
    // -1 means no history entry is current.
    int historyIndex = -1;
    int historyMax = 6;
    int selStart = 0, selLength = 0;
};

THTMLViewer::THTMLViewer(QWidget* parent)
    : QAbstractScrollArea(parent), d(std::make_unique<Impl>()) {}
THTMLViewer::~THTMLViewer() = default;

void THTMLViewer::LoadFromFile(const QString&) {
    emit Loaded();
}
void THTMLViewer::LoadStrings(const QStringList&, const QString&) {
    emit Loaded();
}
// Both lists and the index are reset together before HistoryChange is emitted.
void THTMLViewer::ClearHistory() {
    d->history.clear();
    d->titles.clear();
    d->historyIndex = -1;
    emit HistoryChange();
}
int THTMLViewer::HistoryMaxCount() const {
    return d->historyMax;
}
// The count is only stored and read back; nothing shown here trims the lists to it.
void THTMLViewer::SetHistoryMaxCount(int count) {
    d->historyMax = count;
}
QStringList THTMLViewer::History() const {
    return d->history;
}
QStringList THTMLViewer::TitleHistory() const {
    return d->titles;
}
int THTMLViewer::HistoryIndex() const {
    return d->historyIndex;
}
// Stored as given, with no check against the length of the history.
void THTMLViewer::SetHistoryIndex(int index) {
    d->historyIndex = index;
}
int THTMLViewer::FindDisplayPos(int, bool) const {
    return -1;
}
int THTMLViewer::FindSourcePos(int) const {
    return -1;
}
bool THTMLViewer::DisplayPosToXy(int, int&, int&) const {
    return false;
}
int THTMLViewer::GetScrollPos() const {
    return 0;
}
void THTMLViewer::SetScrollPos(int) {}
int THTMLViewer::SelStart() const {
    return d->selStart;
}
int THTMLViewer::SelLength() const {
    return d->selLength;
}
void THTMLViewer::SetSelStart(int pos) {
    d->selStart = pos;
}
void THTMLViewer::SetSelLength(int length) {
    d->selLength = length;
}
// The caret sits at the selection's end: a selection starting at 10 with length 5 puts it at 15.
int THTMLViewer::CaretPos() const {
    return d->selStart + d->selLength;
}
QString THTMLViewer::DocumentText() const {
    return {};
}
QString THTMLViewer::SelText() const {
    return {};
}
void THTMLViewer::CopyToClipboard() const {}
void THTMLViewer::WaitForLoad() {}
