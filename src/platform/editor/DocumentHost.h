#pragma once

#include <QString>

class QWidget;
class TPlusMemo;
class Ui;

// Where a document came from, kept as its editor's Tag: a document from a file saves back to it;
// one made from a template or sample asks for a name first.
enum DocumentOrigin : int { doFile = 1, doTemplate = 2 };

// What features and dialogs may reach of the program: the active document and a few services.
class DocumentHost {
public:
    virtual ~DocumentHost() = default;

    // The active document's editor, or nullptr when no document is open.
    virtual TPlusMemo* ActiveMemo() = 0;
    virtual QString ActiveCaption() const = 0;
    virtual QString ActivePath() const = 0;
    // Opens a file in a new document tab, which becomes the active one; a non-empty caption makes
    // it a new document so named. False when nothing was opened (no such file, or it cannot be
    // read).
    virtual bool OpenDocument(const QString& path, const QString& caption = {}) = 0;
    virtual int DocumentCount() const = 0;
    virtual void SetStatusText(const QString& text) = 0;

    virtual QString SettingsPath() const = 0;
    virtual QString ExeDir() const = 0; // data files: beside the executable or in share/kestrovan/
    virtual Ui& ui() = 0;
    // The window dialogs are owned by.
    virtual QWidget* Window() = 0;
};

// After a dialog that leaves the window usable (find, replace, meta tags, fonts) is closed: the
// window is made active and the keyboard goes back to the document, so that the window's shortcuts
// work again even where no window manager hands the focus back.
void ReturnToDocument(DocumentHost& host);
