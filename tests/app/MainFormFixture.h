#pragma once

#include "MainFormProbe.h"
#include "ScriptedUi.h"
#include "app/MainForm.h"
#include "platform/core/IniFile.h"

#include <QAction>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class QLabel;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class QWidget;
class TDirectoryPage;
class THTMLViewer;
class TLibraryPage;
class TSpecialCharsPanel;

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
    // The window's component of that name; the test fails when there is none.
    template <typename T> T* named(const char* name) const {
        T* found = form->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    MainFormProbe probe() const { return MainFormProbe(*form); }

    // The window's components.
    QTabWidget* PageControl1() const;
    QLabel* StatusBar1() const;
    QLabel* Panel10() const;
    QWidget* PnlEspace() const;
    QToolBar* ControlBar1() const;
    QWidget* Panel1() const;
    QWidget* Panel2() const;
    QSplitter* Splitter2() const;
    QWidget* Panel5() const;
    QTabWidget* PageControl2() const;
    TDirectoryPage* libTabManager() const;
    QWidget* TabSheetHTML() const;
    TSpecialCharsPanel* SpecialChars() const;
    TLibraryPage* LibraryHTML() const;
    TLibraryPage* LibraryPHP() const;
    TLibraryPage* LibraryCSS() const;
    QLabel* LabelDirectory() const;
    QMenu* Edit1() const;
    QMenu* Insert1() const;
    QMenu* HistoryMenuItem() const;
    QSplitter* Splitter3() const;
    QWidget* PanelHtmlViewer() const;
    QWidget* PanelSynchro() const;
    THTMLViewer* htmlLite1() const;
    QMenu* Tab1() const;
    QMenu* PopupMenuEditor() const;
    QMenu* PopupMenuControlLine() const;

    QTemporaryDir dir;
    ScriptedUi ui;
    std::unique_ptr<TMainForm> form;
};
