// The hyperlink dialog and the meta tags optimizer.
#include "app/MainForm.h"

#include "insertdialogs/LinkDialog.h"
#include "insertdialogs/MetaDialog.h"

void TMainForm::sInsertHyperlinkClick() {
    LinkDialog->Execute();
}

void TMainForm::InserrtMetaTagsClick() {
    MetaDialog->ExecuteModeless();
}
