// The hyperlink dialog and the meta tags optimizer.
#include "app/MainForm.h"

#include "inserts/LinkDialog.h"
#include "inserts/MetaDialog.h"

void TMainForm::sInsertHyperlinkClick() {
    LinkDialog->Execute();
}

void TMainForm::InserrtMetaTagsClick() {
    MetaDialog->ExecuteModeless();
}
