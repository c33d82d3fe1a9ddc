#pragma once

#include "ScriptedUi.h"
#include "platform/editor/DocumentHost.h"
#include "platform/editor/PlusMemo.h"

#include <QTemporaryDir>
#include <QWidget>

namespace documents_test {

// A host with one editor, a scripted Ui and a settings file in a temporary folder.
class MemoHost final : public DocumentHost {
public:
    MemoHost();

    // Sets the text and places the caret where the text holds "|" (which is removed).
    void SetTextWithCaret(const QString& textWithCaret);

    TPlusMemo* ActiveMemo() override { return hasDocument ? memo : nullptr; }
    QString ActiveCaption() const override { return QStringLiteral("Untitled-1.html"); }
    QString ActivePath() const override { return dir.filePath(ActiveCaption()); }
    bool OpenDocument(const QString&, const QString&) override { return false; }
    int DocumentCount() const override { return hasDocument ? 1 : 0; }
    void SetStatusText(const QString& text) override { status = text; }
    QString SettingsPath() const override { return dir.filePath(QStringLiteral("kestrovan.INI")); }
    QString ExeDir() const override { return dir.path(); }
    Ui& ui() override { return scripted; }
    QWidget* Window() override { return &window; }

    QTemporaryDir dir;
    QWidget window;
    TPlusMemo* memo = nullptr; // owned by the window
    ScriptedUi scripted;
    bool hasDocument = true;
    QString status;
};

} // namespace documents_test
