#pragma once

#include <QWidget>

class QLineEdit;
class QListWidget;

// A text box over a list that is always open: choosing an entry puts it into the box, typing
// selects the entry of that text. Up and Down in the box move through the list.
class TOpenListBox final : public QWidget {
    Q_OBJECT
public:
    explicit TOpenListBox(QWidget* parent = nullptr);

    QString Text() const;
    // Sets the text as typing it would (Changed is emitted when it differs).
    void SetText(const QString& text);
    QStringList Items() const;
    void SetItems(const QStringList& items);
    // Chooses the entry as a click would.
    void Choose(const QString& entry);

    QLineEdit* Edit = nullptr;
    QListWidget* List = nullptr;

signals:
    // The text was typed or an entry chosen.
    void Changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void selectEntryOf(const QString& text);
};
