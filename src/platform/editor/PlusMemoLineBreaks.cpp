#include "platform/editor/PlusMemoLineBreaks.h"

#include <Qsci/qsciscintillabase.h>

#include <array>
#include <utility>

using Sci = QsciScintillaBase;

namespace {

// Markers no one else uses, one per kind; a line without one has the document's kind.
constexpr std::array<std::pair<int, LineBreak>, 3> kMarkers = {
    {{21, LineBreak::Lf}, {22, LineBreak::Cr}, {23, LineBreak::CrLf}}};
constexpr int kMask = (1 << 21) | (1 << 22) | (1 << 23);

int markOf(LineBreak kind) {
    for (const auto& [marker, markerKind] : kMarkers)
        if (markerKind == kind)
            return 1 << marker;
    return 0;
}

LineBreak kindOf(int marks) {
    for (const auto& [marker, kind] : kMarkers)
        if (marks & (1 << marker))
            return kind;
    return LineBreak::CrLf;
}

bool byUser(int modificationType) {
    return (modificationType & Sci::SC_PERFORMED_USER) &&
           !(modificationType & (Sci::SC_PERFORMED_UNDO | Sci::SC_PERFORMED_REDO));
}

} // namespace

PlusMemoLineBreaks::PlusMemoLineBreaks(QsciScintillaBase& editor) : editor_(editor) {
    for (const auto& [marker, kind] : kMarkers)
        sci(Sci::SCI_MARKERDEFINE, static_cast<unsigned long>(marker), Sci::SC_MARK_EMPTY);
}

long PlusMemoLineBreaks::sci(unsigned int message, unsigned long wParam, long lParam) const {
    return editor_.SendScintilla(message, wParam, lParam);
}

int PlusMemoLineBreaks::marksOf(long line) const {
    return static_cast<int>(sci(Sci::SCI_MARKERGET, static_cast<unsigned long>(line))) & kMask;
}

void PlusMemoLineBreaks::setMarks(long line, int marks) {
    const int now = marksOf(line);
    if (now == marks)
        return;
    for (const auto& [marker, kind] : kMarkers) {
        const int bit = 1 << marker;
        if ((now & bit) && !(marks & bit))
            sci(Sci::SCI_MARKERDELETE, static_cast<unsigned long>(line), marker);
        else if (!(now & bit) && (marks & bit))
            sci(Sci::SCI_MARKERADD, static_cast<unsigned long>(line), marker);
    }
}

void PlusMemoLineBreaks::load(const OtherLineBreaks& others) {
    settle();
    pending_ = {};
    restores_.clear();
    for (const auto& [marker, kind] : kMarkers)
        sci(Sci::SCI_MARKERDELETEALL, static_cast<unsigned long>(marker));
    for (const OtherLineBreak& other : others)
        setMarks(static_cast<long>(other.line), markOf(other.kind));
}

OtherLineBreaks PlusMemoLineBreaks::others() {
    settle();
    OtherLineBreaks others;
    for (long line = sci(Sci::SCI_MARKERNEXT, 0, kMask); line >= 0;
         line = sci(Sci::SCI_MARKERNEXT, static_cast<unsigned long>(line + 1), kMask))
        others.push_back({line, kindOf(marksOf(line))});
    return others;
}

// Runs once the edit told before is done: Scintilla has moved the markers by then.
void PlusMemoLineBreaks::settle() {
    if (std::exchange(groupOpen_, false))
        sci(Sci::SCI_ENDUNDOACTION);
    const Pending pending = std::exchange(pending_, {});
    switch (pending.edit) {
    case Pending::Edit::None:
        break;
    case Pending::Edit::Inserted: {
        // The line's own break now ends the last of the lines the insertion made (Scintilla does
        // not show the inserted text before the edit, so its breaks are counted after it).
        const long last =
            sci(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(pending.insertedEnd));
        if (const int marks = marksOf(pending.line); marks && last > pending.line) {
            setMarks(pending.line, 0);
            setMarks(last, marks);
        }
        break;
    }
    case Pending::Edit::Deleted:
        setMarks(pending.line, pending.marks);
        break;
    }
}

void PlusMemoLineBreaks::beforeInsert(long position, long length) {
    settle();
    const long line = sci(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    // Text put before a line's first character pushes the whole line, marker and all, down.
    if (sci(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)) != position)
        pending_ = {Pending::Edit::Inserted, line, position + length, 0};
}

void PlusMemoLineBreaks::beforeDelete(long position, long length, int modificationType) {
    settle();
    const long first = sci(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const long last = sci(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position + length));
    if (first == last)
        return;
    // The deleted breaks' kinds come back with an undo; a redo deletes them as before.
    const long marked = sci(Sci::SCI_MARKERNEXT, static_cast<unsigned long>(first), kMask);
    if (byUser(modificationType) && marked >= 0 && marked <= last &&
        sci(Sci::SCI_GETUNDOCOLLECTION)) {
        // One undo step with the deletion, before it, so that undoing it comes after the text is
        // back. A lone key's deletion is in no step of its own yet: one is opened until it ends.
        sci(Sci::SCI_BEGINUNDOACTION);
        groupOpen_ = true;
        remember({keep(first, last - first + 1), last, true});
    }
    // Scintilla gathers the removed lines' markers on the first; its break is now the last one's.
    pending_ = {Pending::Edit::Deleted, first, 0, marksOf(last)};
}

PlusMemoLineBreaks::Kept PlusMemoLineBreaks::keep(long first, long count) {
    Kept kept{first, {}};
    for (long line = sci(Sci::SCI_MARKERNEXT, static_cast<unsigned long>(first), kMask);
         line >= 0 && line < first + count;
         line = sci(Sci::SCI_MARKERNEXT, static_cast<unsigned long>(line + 1), kMask))
        kept.marks.emplace_back(line, marksOf(line));
    return kept;
}

void PlusMemoLineBreaks::putBack(const Kept& kept) {
    settle();
    const long last = kept.marks.empty() ? kept.first : kept.marks.back().first;
    Restore restore{kept, last, false};
    apply(restore);
    if (!kept.marks.empty() && sci(Sci::SCI_GETUNDOCOLLECTION))
        remember(std::move(restore));
}

void PlusMemoLineBreaks::remember(Restore restore) {
    const long token = nextToken_++;
    restores_.emplace(token, std::move(restore));
    sci(Sci::SCI_ADDUNDOACTION, static_cast<unsigned long>(token), Sci::UNDO_MAY_COALESCE);
}

void PlusMemoLineBreaks::undoStep(long token, int modificationType) {
    settle();
    const auto found = restores_.find(token);
    if (found == restores_.end())
        return;
    const bool undo = modificationType & Sci::SC_PERFORMED_UNDO;
    if (found->second.onUndo == undo)
        apply(found->second);
}

void PlusMemoLineBreaks::apply(const Restore& restore) {
    const long first = restore.kept.first;
    for (long line = sci(Sci::SCI_MARKERNEXT, static_cast<unsigned long>(first), kMask);
         line >= 0 && line <= restore.last;
         line = sci(Sci::SCI_MARKERNEXT, static_cast<unsigned long>(line + 1), kMask))
        setMarks(line, 0);
    for (const auto& [line, marks] : restore.kept.marks)
        setMarks(line, marks);
}
