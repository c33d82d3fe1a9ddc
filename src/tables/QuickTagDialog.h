#pragma once

#include "documents/TagAtCaret.h"

#include <QDialog>

class DocumentHost;
class QBoxLayout;
class QPushButton;

// What the TABLE, TR and TD quick editors share: the tag at the caret is captured when the dialog
// opens, the editor's fields are read from it, "Update" writes the rebuilt tag over it as one
// undo step, and every closing empties the fields.
class TQuickTagDialog : public QDialog {
    Q_OBJECT
public:
    // Opens the editor on the tag at the caret of the active document; a tag that cannot be
    // edited in place is refused with the reason.
    void Execute();
    // The tag as captured when the dialog opened.
    const documents::CapturedTag& CapturedTag() const { return tag_; }

protected:
    // `kind` is the Quick Edit kind of the tags the editor edits.
    TQuickTagDialog(DocumentHost& host, QWidget* parent, int kind, const char* name,
                    const QString& caption, const char* helpTopic);

    // The fields from the captured tag (after they were emptied).
    virtual void readFields(QStringView tagText) = 0;
    // The rebuilt tag text, from the fields.
    virtual QString newTagText(QStringView tagText, bool upper) const = 0;
    // Empties the boxes and lists.
    virtual void emptyFields() = 0;

    // The steps each editor's own handlers run.
    void captureAndRead();
    void updateTag();
    void showHelp();
    void closeFields();

    QPushButton* addButton(QBoxLayout* row, const QString& caption, const char* name);

    DocumentHost& host_;

private:
    documents::CapturedTag tag_;
    int kind_;
    QString helpTopic_;
    QString helpPath_;
};
