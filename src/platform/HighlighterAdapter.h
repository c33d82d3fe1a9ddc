#pragma once

#include <QObject>

#include <vector>

class TPlusMemo;
class THighlighter;

// Colours one editor with a highlighter that may be shared by many editors: it styles the lines
// that Scintilla asks for, keeps each line's end state in Scintilla's line state, and follows the
// highlighter's style changes.
class HighlighterAdapter final : public QObject {
    Q_OBJECT
public:
    HighlighterAdapter(TPlusMemo& memo, THighlighter& highlighter);

    // Writes every style item of the highlighter into the editor's style table.
    void applyStyles();
    // Styles from the end of the styled text up to the end of the line holding `position`.
    void styleTo(long position);

private:
    void applyStyle(int styleNumber);
    void onStyleChanged(int styleNumber);

    TPlusMemo& memo_;
    THighlighter& highlighter_;
    std::vector<char> text_;
    std::vector<char> styles_;
};
