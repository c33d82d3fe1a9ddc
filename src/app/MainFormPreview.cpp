// Preview in web browsers and the upload program.
#include "app/MainForm.h"

#include "preview/PreviewCommands.h"

using preview::Browser;

// The five preview handlers differ only in the Browser value; the Netscape item asks for
// Browser::Mozilla.
void TMainForm::sViewDefaultClick() {
    preview::showInBrowser(*this, Browser::Default);
}

void TMainForm::sViewIE1Click() {
    preview::showInBrowser(*this, Browser::IE);
}

void TMainForm::sViewNetscape1Click() {
    preview::showInBrowser(*this, Browser::Mozilla);
}

void TMainForm::sViewFirefoxClick() {
    preview::showInBrowser(*this, Browser::Firefox);
}

void TMainForm::sViewOperaClick() {
    preview::showInBrowser(*this, Browser::Opera);
}

// Upload also goes through the preview module, which starts the separate upload program.
void TMainForm::FileFTP1Click() {
    preview::startUploadProgram(*this);
}
