#pragma once

#include <QObject>

#include <utility>
#include <vector>

class TPlusMemo;
class THighlighter;

// Colours one editor with a highlighter that may be shared by many editors: it styles the lines
// that Scintilla asks for, keeps each line's end state in Scintilla's line state and its fold
// level (from the fold depths of the states at its start and end), and follows the highlighter's
// style changes.
//
// Scintilla asks again from the place of every edit up to the end of the lines shown, which for a
// line of megabytes is the whole rest of it. Long lines therefore keep places inside them where
// styling may resume, with the highlighter's state there: an edit is styled from the last such
// place before it, and only until styling meets one of the places after it in the state it had
// there, past which nothing changed.
class HighlighterAdapter final : public QObject {
    Q_OBJECT
public:
    HighlighterAdapter(TPlusMemo& memo, THighlighter& highlighter);

    // Writes every style item of the highlighter into the editor's style table.
    void applyStyles();
    // Styles from the end of the styled text up to the end of the line holding `position`.
    void styleTo(long position);
    // Called before the editor changes its text (byte positions).
    void beforeInsert(long position, long length);
    void beforeDelete(long position, long length);
    // The styles no longer hold (new rules, a new text): everything is styled anew.
    void forget();

private:
    struct Resume {
        long pos;
        int state;
    };
    long send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
    void applyStyle(int styleNumber);
    void onStyleChanged(int styleNumber);
    void catchUp();
    bool styleFrom(long from, long lastLine);
    void eraseResumes(long from, long to);
    void setFoldLevel(long line, int level);

    TPlusMemo& memo_;
    THighlighter& highlighter_;
    std::vector<char> styles_;
    std::vector<Resume> resumes_; // sorted by position, all before styledTo_
    // The styles before styledTo_ hold for the text as it is, except from Scintilla's end of
    // styling to holeEnd_, where it was edited.
    long styledTo_ = 0;
    long holeEnd_ = -1;         // none
    bool linesChanged_ = false; // an edit in the hole added or removed line breaks
    long length_ = 0;           // of the text these positions follow
    long lines_ = 1;
    bool styling_ = false;
    std::vector<std::pair<long, int>> levels_; // fold levels of the lines styled, to be set
};
