/*
 * Implements the Ui interface with Qt's standard dialogs, message boxes and desktop services. Each
 * message box and each file, colour or folder dialog is run under a GiveKeyboardBack, whose
 * destructor runs after the dialog closes and reactivates the window that was active before it,
 * together with its focus widget. Pipe-separated filter strings become Qt name filters through
 * qtNameFilters, and the chosen filter passes in and out as a 1-based index. Help goes through the
 * helpViewer and helpCloser functions the application sets, with a plain message shown when no
 * viewer is set.
 */
#include "platform/core/QtUi.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QUrl>

namespace {

// None and any value the switch does not list give NoIcon.
QMessageBox::Icon qtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Error:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Where no window manager hands the keyboard back, a window that was active while a question or
// dialog was shown over it stays inactive once that closes, and its shortcuts do nothing until a
// click. Every modal question and dialog ends by giving it back.
class GiveKeyboardBack final {
public:
    // Records the active window and focus widget before the dialog opens. When no window is
    // active, the parent's top-level window is used.
    explicit GiveKeyboardBack(QWidget* parent)
        : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {
        if (!window_ && parent)
            window_ = parent->window();
    }
    ~GiveKeyboardBack() {
        // QPointer makes a window or widget deleted while the dialog was open read as null, which
        // ends the work here.
        if (!window_ || !window_->isVisible())
            return;
        // A question asked over a modal dialog gives the keyboard back to that dialog only.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window_)
            return;
        // Focus goes back only to a widget that is still visible in that same window; otherwise
        // the window keeps its own focus.
        window_->activateWindow();
        if (focus_ && focus_->window() == window_ && focus_->isVisible())
            focus_->setFocus(Qt::OtherFocusReason);
    }
    GiveKeyboardBack(const GiveKeyboardBack&) = delete;
    GiveKeyboardBack& operator=(const GiveKeyboardBack&) = delete;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

// Maps each button in both directions; the order here is the order in which buttons are added to
// the box.
constexpr struct {
    MsgButton ours;
    QMessageBox::StandardButton qt;
} kButtons[] = {{mbYes, QMessageBox::Yes},
                {mbNo, QMessageBox::No},
                {mbOK, QMessageBox::Ok},
                {mbCancel, QMessageBox::Cancel}};

} // namespace

// Pairs are description then patterns, and a trailing description with no patterns is dropped;
// "Text|*.txt;*.log" gives "Text (*.txt *.log)", since ';' and ',' become spaces.
QStringList qtNameFilters(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '))
            .replace(QLatin1Char(','), QLatin1Char(' '));
        filters << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters;
}

MsgButton QtUi::MessageBox(QWidget* parent, const QString& title, const QString& text, MsgIcon icon,
                           MsgButtons buttons, MsgButton defaultButton) {
    const GiveKeyboardBack back(parent);
    // The box starts with no buttons, so only the requested ones are added.
    QMessageBox box(qtIcon(icon), title, text, QMessageBox::NoButton, parent);
    for (const auto& b : kButtons)
        if (buttons & b.ours)
            box.addButton(b.qt);
    for (const auto& b : kButtons)
        if (b.ours == defaultButton)
            box.setDefaultButton(b.qt);
    // exec returns the StandardButton value of the button that was pressed.
    const int answer = box.exec();
    for (const auto& b : kButtons)
        if (answer == b.qt)
            return b.ours;
    // An answer that matches no listed button, as when the box is closed some other way, counts as
    // Cancel when Cancel was offered and otherwise as the default button.
    return (buttons & mbCancel) ? mbCancel : defaultButton;
}

void QtUi::ShowMessage(QWidget* parent, const QString& text) {
    const GiveKeyboardBack back(parent);
    QMessageBox::information(parent, QApplication::applicationName(), text);
}

QStringList QtUi::OpenFiles(QWidget* parent, const QString& title, const QString& dir,
                            const QString& filter, int& filterIndex) {
    const GiveKeyboardBack back(parent);
    QFileDialog dialog(parent, title, dir);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    const QStringList filters = qtNameFilters(filter);
    dialog.setNameFilters(filters);
    // filterIndex is 1-based; a value out of range leaves the dialog's own choice of filter.
    if (filterIndex >= 1 && filterIndex <= filters.size())
        dialog.selectNameFilter(filters[filterIndex - 1]);
    // A cancel returns no files and leaves filterIndex unchanged.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // Written back 1-based; a selected filter that is not in the list gives 0.
    filterIndex = filters.indexOf(dialog.selectedNameFilter()) + 1;
    return dialog.selectedFiles();
}

QString QtUi::SaveFile(QWidget* parent, const QString& title, const QString& fileName,
                       const QString& filter, int& filterIndex) {
    const GiveKeyboardBack back(parent);
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(fileName);
    const QStringList filters = qtNameFilters(filter);
    dialog.setNameFilters(filters);
    if (filterIndex >= 1 && filterIndex <= filters.size())
        dialog.selectNameFilter(filters[filterIndex - 1]);
    // An accepted dialog that has no selected file counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    filterIndex = filters.indexOf(dialog.selectedNameFilter()) + 1;
    return dialog.selectedFiles().constFirst();
}

QString QtUi::OpenPicture(QWidget* parent, const QString& title, const QString& dir) {
    const GiveKeyboardBack back(parent);
    // This filter uses Qt's ";;" separator, not the pipe strings the other calls take.
    return QFileDialog::getOpenFileName(
        parent, title, dir,
        QStringLiteral(
            "Pictures (*.png *.jpg *.jpeg *.gif *.bmp *.ico *.svg *.webp);;All files (*)"));
}

std::optional<TColor> QtUi::PickColor(QWidget* parent, TColor initial) {
    const GiveKeyboardBack back(parent);
    const QColor color = QColorDialog::getColor(toQColor(initial), parent);
    // Qt returns an invalid colour when the dialog is cancelled.
    if (!color.isValid())
        return std::nullopt;
    return fromQColor(color);
}

QString QtUi::PickFolder(QWidget* parent, const QString& title, const QString& dir) {
    const GiveKeyboardBack back(parent);
    return QFileDialog::getExistingDirectory(parent, title, dir);
}

int QtUi::ExecDialog(QDialog& dialog) {
    // The dialog's parent stands in when no window is active.
    const GiveKeyboardBack back(dialog.parentWidget());
    return dialog.exec();
}

bool QtUi::OpenWithDesktop(const QString& fileOrUrl) {
    // An existing path becomes a file URL; anything else is read the way a user would type an
    // address.
    const QUrl url = QFileInfo::exists(fileOrUrl) ? QUrl::fromLocalFile(fileOrUrl)
                                                  : QUrl::fromUserInput(fileOrUrl);
    return QDesktopServices::openUrl(url);
}

bool QtUi::StartProgram(const QString& program, const QStringList& arguments) {
    // Runs the program apart from this process and reports only whether it started.
    return QProcess::startDetached(program, arguments);
}

void QtUi::ShowHelpTopic(QWidget* owner, const QString& topicPath) {
    if (helpViewer) {
        helpViewer(owner, topicPath);
        return;
    }
    // Without a viewer plugged in, the user still learns why no help appears.
    const GiveKeyboardBack back(owner);
    // The help file is the part of topicPath before "::/", so "guide::/intro" gives "guide". The
    // message tells a file that exists but cannot be shown apart from a file that is missing.
    const QString file = topicPath.section(QStringLiteral("::/"), 0, 0);
    QMessageBox::information(owner, QApplication::applicationName(),
                             QFileInfo::exists(file)
                                 ? QStringLiteral("No help viewer is available to show\n") +
                                       topicPath
                                 : QStringLiteral("Help file not found\n") + file);
}

void QtUi::CloseAllHelp() {
    // Does nothing when the application has set no closer.
    if (helpCloser)
        helpCloser();
}

bool QtUi::ClipboardHasText() {
    // mimeData can be null, hence the check.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

QStringList QtUi::FontFamilies() {
    return QFontDatabase::families();
}

QAction* QtUi::PopupMenu(QMenu& menu, const QPoint& globalPos) {
    // Blocks until the menu closes and returns the chosen action, or null when nothing was chosen.
    return menu.exec(globalPos);
}
