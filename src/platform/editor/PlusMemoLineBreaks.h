#pragma once

#include "platform/core/TextFile.h"

#include <unordered_map>
#include <vector>

class QsciScintillaBase;

// The line breaks of a document that are not of its own kind, while it is edited. The editor
// holds CR LF everywhere (positions count a break as two); a line whose break in the file is of
// another kind carries an invisible marker, which Scintilla keeps on the line as text is inserted
// and deleted around it. What Scintilla cannot know is mended here, one edit later (it tells us
// only before an edit): a break typed into a line is new, of the document's kind, while the
// line's own break goes on ending the rest of the line; where breaks are deleted, the line keeps
// the kind of the break that is left; undo gives deleted breaks their kinds back.
class PlusMemoLineBreaks final {
public:
    explicit PlusMemoLineBreaks(QsciScintillaBase& editor);

    // After a load: the file's other breaks; nothing from before is kept.
    void load(const OtherLineBreaks& others);
    // The lines whose break is not of the document's kind, in order.
    OtherLineBreaks others();

    // Scintilla's notices (the modification type as Scintilla tells it).
    void beforeInsert(long position, long length);
    void beforeDelete(long position, long length, int modificationType);
    void undoStep(long token, int modificationType);
    // Mends what the last edit left, once it is complete (also done at the next notice).
    void settle();

    // The breaks of the `count` lines from `first` (the breaks inside a text about to be replaced
    // by as many lines), and putting them back after it, also when the replacement is redone.
    struct Kept {
        long first = 0;
        std::vector<std::pair<long, int>> marks; // line, marker bits
    };
    Kept keep(long first, long count);
    void putBack(const Kept& kept);

private:
    struct Pending {
        enum class Edit { None, Inserted, Deleted } edit = Edit::None;
        long line = 0;
        long insertedEnd = 0; // where the inserted text ends
        int marks = 0;        // the marks the line keeps after a deletion
    };
    struct Restore {
        Kept kept;
        long last = 0;
        bool onUndo = true; // else on redo
    };

    long sci(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
    int marksOf(long line) const;
    void setMarks(long line, int marks);
    void apply(const Restore& restore);
    void remember(Restore restore);

    QsciScintillaBase& editor_;
    Pending pending_;
    std::unordered_map<long, Restore> restores_; // by undo token
    long nextToken_ = 1;
    bool groupOpen_ = false; // an undo step of ours holds the deletion that follows it
};
