/*
 * Runs the two commands that hand the active document to outside programs. The browser preview
 * takes the memo's text and rewrites it for the chosen browser. It then encodes the text in the
 * memo's own file format with CRLF line breaks, writes it beside the document, and opens it
 * through the desktop or a named browser program. The upload command reads its program from the
 * settings file and starts it without arguments.
 */
#include "preview/PreviewCommands.h"

#include "platform/core/IniFile.h"
#include "platform/core/TextFile.h"
#include "platform/core/Ui.h"
#include "platform/editor/DocumentHost.h"
#include "platform/editor/PlusMemo.h"
#include "preview/PreviewFile.h"
#include "settings/Settings.h"

#include <QDir>

namespace preview {

void showInBrowser(DocumentHost& host, Browser browser) {
    TPlusMemo* memo = host.ActiveMemo();
    if (!memo)
        return;
    const QString file = previewFilePath(host.ActivePath());
    // The browser reads the page in the document's own encoding, which its meta tag may name.
    TextFormat format = memo->FileFormat();
    // Only the line break is overridden; the rest of the document's format is kept.
    format.lineBreak = LineBreak::CrLf;
    const QByteArray bytes = encodeText(previewText(memo->Lines.Text(), browser).toUtf8(), format);
    // The document's path is passed so that the preview file gets the document's permissions.
    if (const IoResult written = writePreviewFile(file, bytes, host.ActivePath()); !written) {
        host.ui().MessageBox(host.Window(), kMessageTitle,
                             QStringLiteral("Cannot write the preview file \"%1\": %2")
                                 .arg(QDir::toNativeSeparators(file), written.message()),
                             MsgIcon::Warning, mbOK, mbOK);
        return;
    }
    if (browser == Browser::Default) {
        if (!host.ui().OpenWithDesktop(file))
            host.SetStatusText(QStringLiteral("No default web browser could open \"%1\"")
                                   .arg(QDir::toNativeSeparators(file)));
        return;
    }
    const Launch launch = browserLaunch(browser, file);
    if (!host.ui().StartProgram(launch.program, launch.arguments))
        host.SetStatusText(QStringLiteral("%1 could not be started: \"%2\" is not installed")
                               .arg(browserName(browser), launch.program));
}

void startUploadProgram(DocumentHost& host) {
    // The setting is read from the file on each call, so a change made in Preferences applies to
    // the next start.
    const QString program = settings::kFTP.read(TIniFile(host.SettingsPath()));
    if (program.isEmpty()) {
        host.SetStatusText(QStringLiteral("No upload program is set (Tools > Preferences)"));
        return;
    }
    if (!host.ui().StartProgram(program, {}))
        host.ui().MessageBox(host.Window(), kMessageTitle,
                             QStringLiteral("Cannot start the upload program \"%1\"")
                                 .arg(QDir::toNativeSeparators(program)),
                             MsgIcon::Warning, mbOK, mbOK);
}

} // namespace preview
