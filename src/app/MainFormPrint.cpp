// File > Print and Print Selected: straight to the default printer with the Preferences' layout.
#include "app/MainForm.h"

#include "platform/core/IniFile.h"
#include "preview/Printing.h"

void TMainForm::FilePrint1Click() {
    if (!ActiveMemo())
        return;
    const int pages =
        preview::printActiveDocument(*this, settings::PrintLayout::read(TIniFile(SettingsPath())),
                                     preview::PrintScope::Document);
    if (pages > 0)
        SetStatusText(QStringLiteral("Printing page %1").arg(pages));
}

void TMainForm::FilePrintSelectedClick() {
    if (!ActiveMemo())
        return;
    preview::printActiveDocument(*this, settings::PrintLayout::read(TIniFile(SettingsPath())),
                                 preview::PrintScope::Selection);
}
