#pragma once

#include "ScriptedUi.h"
#include "app/MainForm.h"
#include "platform/IniFile.h"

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

    QTemporaryDir dir;
    ScriptedUi ui;
    std::unique_ptr<TMainForm> form;
};
