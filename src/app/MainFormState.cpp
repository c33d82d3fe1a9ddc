// The main window at start and at exit: placement, caption and the documents it opens and records.
#include "app/LibraryPane.h"
#include "app/MainForm.h"

#include "app/DocumentTabs.h"

#include "app/SingleInstance.h"
#include "app/TabSheet.h"
#include "app/WindowPlacement.h"
#include "documents/FileDialogs.h"
#include "platform/core/IniFile.h"
#include "platform/core/IoResult.h"
#include "platform/core/TextFile.h"
#include "platform/core/Ui.h"
#include "settings/Locations.h"
#include "settings/Settings.h"
#include "settings/SettingsLocation.h"
#include "welcome/StartKestro.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QToolBar>

#include <unistd.h>

namespace {

// Below this a window fitted to a small screen would be too cramped to use.
constexpr QSize kSmallestFittedSize(480, 360);

} // namespace

void TMainForm::FormShow(const QStringList& arguments) {
    const IoFailureScope failures;
    helpFilePath = settings::checkedHelpFilePath(*this, this);

    // One reading serves every key below; the reopened documents' keys are deleted from the file.
    TIniFile ini = TIniFile::Snapshot(settingsPath_);
    storedPlacement_ = QPoint(settings::kFormLeft.read(ini), settings::kFormTop.read(ini));
    // A place on a screen that is gone (or a value edited by hand) must not hide the window.
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    shownPlacement_ = app::visiblePlacement(storedPlacement_, size(), screens);
    move(shownPlacement_);
    resize(app::fittedSize(shownPlacement_, size(), kSmallestFittedSize, screens));
    setWindowTitle(settings::kFormCaption.read(ini));
    if (settings::kFormInitMax.read(ini))
        showMaximized();
    else
        showNormal();

    followCurrentFolder();
    fillAssignments();
    const auto browser = [&](const settings::Setting<bool>& installed) {
        return installed.read(ini, settings::kBrowserEnabledAtStart);
    };
    enableBrowsers(browser(settings::kIe), browser(settings::kNetscape),
                   browser(settings::kFirefox), browser(settings::kOpera));
    enableBySetting(app::Cmd::FileUpload, !settings::kFTP.read(ini).isEmpty());

    const bool textMode = settings::kTextMode.read(ini);
    const bool htmlMode = settings::kHTMLMode.read(ini);
    const bool reload = settings::kReloadOpenDoc.read(ini);
    if (textMode) {
        ControlBar1->show();
        Panel2->hide();
    }
    if (htmlMode) {
        ControlBar1->hide();
        Panel2->show();
    }
    if (settings::kEspaceMode.read(ini))
        setTurfLayout(true);
    if (settings::kDisplayFileManager.read(ini))
        ViewDirectoryWindow1Click();
    else
        BntCloseUtilitiesClick();

    const QString saveOpen = QString::fromLatin1(settings::kSaveOpenSection);
    QStringList reopenNames, reopenLines;
    ini.ReadSection(saveOpen, reopenNames);
    ini.ReadSectionValues(saveOpen, reopenLines);
    const bool introNoShow = settings::kIntroNoShow.read(ini);

    if ((reload && !reopenNames.isEmpty()) || arguments.size() > 1) {
        if (reload) {
            for (const QString& name : std::as_const(reopenNames)) {
                const QString prefix = name + QLatin1Char('=');
                QString path;
                for (const QString& line : std::as_const(reopenLines))
                    if (line.startsWith(prefix, Qt::CaseInsensitive))
                        path = line.mid(prefix.size());
                IniMemo(path);
                IoFailureScope::Tell(ini.DeleteKey(saveOpen, name));
            }
        }
        if (arguments.size() > 1)
            openNamedFile(arguments.at(1));
    }
    recoverJournals();
    if (PageCount() == 0) {
        enterNoDocumentState();
        if (!introNoShow)
            showStartDialog();
    }
    entry(app::Cmd::TextToolbar)->setChecked(true);
    libraryPane_->fillLists();
    if (const QString warning = settings::sizeWarning(settingsPath_); !warning.isEmpty())
        SetStatusText(warning);
    activateWindow();
    focusActiveEditor();
}

void TMainForm::openNamedFile(const QString& path) {
    if (path.isEmpty())
        return;
    const QString full = QFileInfo(path).absoluteFilePath();
    if (TTabSheet* open = tabs_->pageWithPath(full)) {
        tabs_->show(open);
        return;
    }
    IoResult refused;
    const int fd = openRegularFile(full, refused);
    if (fd < 0) {
        ui_.MessageBox(this, kMessageTitle, refused.message(), MsgIcon::Warning, mbOK, mbOK);
        return;
    }
    ::close(fd);
    IniMemo(full);
}

void TMainForm::WMCopyData(quint32 dwData, const QByteArray& bytes) {
    if (dwData != app::kOpenFileRequest)
        return;
    runCommand([this, path = QFile::decodeName(bytes)] { openNamedFile(path); });
    // The user is looking at the start that handed the file over: bring the document to them.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    focusActiveEditor();
}

bool TMainForm::FormCloseQuery() {
    TIniFile ini(settingsPath_);
    const bool reload = settings::kReloadOpenDoc.read(ini);
    for (int i = PageCount() - 1; i >= 0; --i) {
        TTabSheet* page = Page(i);
        if (reload && !documents::isUntitled(page->Caption()) && !page->Hint().isEmpty())
            IoFailureScope::Tell(ini.WriteString(
                QString::fromLatin1(settings::kSaveOpenSection), page->Caption(),
                QString(page->Hint()).replace(QLatin1Char('\\'), QLatin1Char('/'))));
        if (!ClosePage(page))
            return false;
    }
    return true;
}

void TMainForm::FormClose() {
    ui_.CloseAllHelp();
    TIniFile ini(settingsPath_);
    QPoint placement = (isMaximized() ? normalGeometry() : frameGeometry()).topLeft();
    // Moved onto a screen at start and left there: the stored place may be on a screen that is
    // only away for now, so it is kept until the user moves the window.
    if (placement == shownPlacement_)
        placement = storedPlacement_;
    // A refusal is the user's to know; the window closes all the same.
    IoFailureScope::Tell(settings::kFormTop.write(ini, placement.y()));
    IoFailureScope::Tell(settings::kFormLeft.write(ini, placement.x()));
    IoFailureScope::Tell(settings::kFormCaption.write(ini, windowTitle()));
    IoFailureScope::Tell(settings::kFormInitMax.write(ini, isMaximized()));
    // On this platform the root of the executable's drive is the current folder.
    for (const QString& folder : {exeDir_, QDir::currentPath()}) {
        const QString preview = QDir(folder).filePath(settings::kPreviewFileName);
        if (QFile::exists(preview))
            QFile::remove(preview);
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    const IoFailureScope failures;
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    emit Closed();
}

void TMainForm::showStartDialog() {
    ui_.ExecDialog(*StartKestro);
}
