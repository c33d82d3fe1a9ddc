/*
 * Runs a quick tag editor from opening to closing. Execute captures the tag at the active memo's
 * caret and refuses it with a warning when capture failed or the caret is no longer in a tag of
 * this editor's kind. Otherwise it empties and reads the fields, shows the dialog through the
 * host's ui, and empties the fields afterwards. updateTag writes the subclass's rebuilt text over
 * the captured tag.
 */
#include "tables/QuickTagDialog.h"

#include "documents/QuickEdit.h"
#include "markup/InsertionCommands.h"
#include "platform/core/Ui.h"
#include "platform/editor/DocumentHost.h"
#include "platform/editor/PlusMemo.h"
#include "settings/Locations.h"

#include <QBoxLayout>
#include <QPushButton>

TQuickTagDialog::TQuickTagDialog(DocumentHost& host, QWidget* parent, int kind, const char* name,
                                 const QString& caption, const char* helpTopic)
    : QDialog(parent), host_(host), kind_(kind), helpTopic_(QString::fromLatin1(helpTopic)) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
}

void TQuickTagDialog::Execute() {
    TPlusMemo* memo = host_.ActiveMemo();
    if (!memo)
        return;
    tag_ = documents::captureTag(*memo);
    QString problem = documents::captureProblemText(tag_.status);
    // The caret may have left the tag the context menu found; another tag is not rewritten.
    if (problem.isEmpty() && documents::quickEditKindAt(*memo) != kind_)
        problem = QStringLiteral("The caret is no longer inside the tag Quick Edit found.");
    if (!problem.isEmpty()) {
        // Marking the capture as NoTag means CapturedTag() reports no tag after a refusal.
        tag_.status = documents::CapturedTag::NoTag;
        host_.ui().MessageBox(host_.Window(), kMessageTitle, problem, MsgIcon::Warning, mbOK, mbOK);
        return;
    }
    captureAndRead();
    host_.ui().ExecDialog(*this);
    closeFields();
}

void TQuickTagDialog::captureAndRead() {
    // The help path is looked up once per opening. A missing help file is therefore reported when
    // the dialog opens, not when Help is pressed.
    helpPath_ = settings::checkedHelpFilePath(host_, this);
    emptyFields();
    readFields(tag_.text);
}

void TQuickTagDialog::updateTag() {
    TPlusMemo* memo = host_.ActiveMemo();
    if (memo) {
        // The letter case follows the setting as it stands when Update is pressed, not when the
        // dialog opened.
        const bool upper = markup::upperCaseMode(host_);
        if (!documents::writeBackTag(*memo, tag_, newTagText(tag_.text, upper)))
            host_.ui().MessageBox(this, kMessageTitle,
                                  QStringLiteral("The tag is no longer where it was found; the "
                                                 "document was not changed."),
                                  MsgIcon::Warning, mbOK, mbOK);
    }
    // The dialog closes in both cases, including after the warning for a refused write-back.
    accept();
}

void TQuickTagDialog::showHelp() {
    // Forms the compiled-help form "file.chm::/topic" from the path found at opening.
    host_.ui().ShowHelpTopic(this, helpPath_ + QStringLiteral("::/") + helpTopic_);
}

void TQuickTagDialog::closeFields() {
    emptyFields();
}

QPushButton* TQuickTagDialog::addButton(QBoxLayout* row, const QString& caption, const char* name) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    // With autoDefault off, pressing Enter does not trigger one of these buttons just because it
    // has focus.
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}
