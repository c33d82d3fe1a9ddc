// Help menu: topics of the help file and the maker's web pages.
#include "app/MainForm.h"

#include "platform/core/Ui.h"
#include "settings/Locations.h"
#include "welcome/AboutInfo.h"

namespace {

// The help window belongs to the main window, which stays on top of it.
QWidget* helpOwner(TMainForm& form) {
    return &form;
}

void openWebPage(DocumentHost& host, const QString& url) {
    if (!host.ui().OpenWithDesktop(url))
        host.SetStatusText(QStringLiteral("No web browser could open %1").arg(url));
}

} // namespace

// The path is formed anew (not the one told about at start), so help works before the first show.
void TMainForm::showHelpFileTopic(const QString& topic) {
    ui_.ShowHelpTopic(helpOwner(*this),
                      settings::helpFilePath(*this) + QStringLiteral("::/") + topic);
}

void TMainForm::HelpContentsClick() {
    showHelpFileTopic(QStringLiteral("home.htm"));
}

void TMainForm::HelpTutorialClick() {
    showHelpFileTopic(QStringLiteral("tutorials.htm"));
}

void TMainForm::HelpQuickStartTutorialClick() {
    showHelpFileTopic(QStringLiteral("tutorQSbuild.htm"));
}

void TMainForm::HelpOnlineHelpClick() {
    openWebPage(*this, about::kOnlineHelpUrl);
}

void TMainForm::HelpSupportforumClick() {
    openWebPage(*this, about::kSupportForumUrl);
}

void TMainForm::HelpUpdatesClick() {
    openWebPage(*this, about::kUpdatesUrl);
}

void TMainForm::HelpPromoteyourSiteClick() {
    openWebPage(*this, about::kPromoteUrl);
}

void TMainForm::HelpRegisterKestrovanClick() {
    openWebPage(*this, about::kDonationUrl);
}
