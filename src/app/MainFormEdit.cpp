// The Edit commands.
#include "app/MainForm.h"

#include "tagcase/CaseCommands.h"

using tagcase::CaseCommand;

void TMainForm::sEditTagstoUpperCaseClick() {
    tagcase::run(*this, CaseCommand::TagsUpper);
}
void TMainForm::sEditTagstoLowerCaseClick() {
    tagcase::run(*this, CaseCommand::TagsLower);
}
void TMainForm::EditAllUpperCaseClick() {
    tagcase::run(*this, CaseCommand::AllUpper);
}
void TMainForm::EditAllLowerCaseClick() {
    tagcase::run(*this, CaseCommand::AllLower);
}
void TMainForm::sEditSelectUpperCase1Click() {
    tagcase::run(*this, CaseCommand::SelectUpper);
}
void TMainForm::sEditSelectLowerCaseClick() {
    tagcase::run(*this, CaseCommand::SelectLower);
}

void TMainForm::connectEditCommands() {
    on("sEditTagstoUpperCase", &TMainForm::sEditTagstoUpperCaseClick);
    on("sEditTagstoLowerCase", &TMainForm::sEditTagstoLowerCaseClick);
    on("EditAllUpperCase", &TMainForm::EditAllUpperCaseClick);
    on("EditAllLowerCase", &TMainForm::EditAllLowerCaseClick);
    on("sEditSelectUpperCase1", &TMainForm::sEditSelectUpperCase1Click);
    on("sEditSelectLowerCase", &TMainForm::sEditSelectLowerCaseClick);
}
