// The page properties dialog and the style sheet wizard.
#include "app/MainForm.h"

#include "wizards/PagePropDialog.h"
#include "wizards/StyleSheetDialog.h"

void TMainForm::InsertPagePropertiesClick() {
    PagePropDialog->Execute();
}

void TMainForm::sToolsStyleSheetClick() {
    StyleSheetDialog->Execute();
}
