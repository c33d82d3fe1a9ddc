#pragma once

#include "ScriptedUi.h"
#include "app/MainForm.h"
#include "platform/IniFile.h"

#include <QAction>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A main window whose executable folder (settings file, data) is a fresh temporary folder.
class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file in the temporary folder and returns its path.
    QString makeFile(const QString& relativePath, const QByteArray& bytes = "text\r\n");
    TIniFile settings() const { return TIniFile(form->SettingsPath()); }
    // The window's entry (menu item, tool button or context item) of that component name.
    QAction* entryNamed(const QString& name) const { return form->findChild<QAction*>(name); }

    QTemporaryDir dir;
    ScriptedUi ui;
    std::unique_ptr<TMainForm> form;
};
