#pragma once

#include "platform/core/TextFile.h"

#include <QWidget>

#include <optional>

class TPlusGutter;
class TPlusMemo;

// One document tab page: the gutter (child 0) and the editor (child 1). The caption is the tab's
// text; the Hint is the document's full path; the image index is the modified marker.
class TTabSheet final : public QWidget {
    Q_OBJECT
public:
    explicit TTabSheet(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    QString Hint() const { return hint_; }
    void SetHint(const QString& hint);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    // The document's file as it was when last read or written, to notice other programs' changes;
    // none for a document without a file of its own.
    const FileStamp& Stamp() const { return stamp_; }
    void SetStamp(const FileStamp& stamp) { stamp_ = stamp; }
    // The file's state on disk that the user was last asked about, so that one change elsewhere
    // is put to the user once.
    const std::optional<FileStamp>& AskedAbout() const { return askedAbout_; }
    void SetAskedAbout(const FileStamp& stamp) { askedAbout_ = stamp; }

    // The controls of the page in creation order.
    QWidget* Control(int index) const;
    TPlusGutter* Gutter() const { return gutter_; }
    TPlusMemo* Memo() const { return memo_; }
    // Lays out the page's gutter and editor, which it then owns.
    void SetEditor(TPlusGutter* gutter, TPlusMemo* memo);

signals:
    void Changed(TTabSheet* sheet);

private:
    QString caption_;
    QString hint_;
    int imageIndex_ = 0;
    FileStamp stamp_;
    std::optional<FileStamp> askedAbout_;
    TPlusGutter* gutter_ = nullptr;
    TPlusMemo* memo_ = nullptr;
};
