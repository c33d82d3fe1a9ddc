/*
 * Shows and edits the named project folders, which are stored as key/value pairs in the
 * assignments section of the settings file. Each time the dialog is shown, it centres on its
 * owner's window, rereads the section into the list and refreshes the help path. Add checks the
 * name and folder with assignmentProblem, writes the pair and appends the name. Delete removes the
 * selected key. Both emit AssignmentsChanged only after the settings file has accepted the change.
 */
#include "directory/AssignForm.h"

#include "directory/Assignments.h"
#include "platform/core/IniFile.h"
#include "platform/core/Ui.h"
#include "platform/editor/DocumentHost.h"
#include "settings/Locations.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// The widgets are all children of the dialog, so Qt deletes them with it; host_ is a reference, so
// the host must outlive the form.
TAssignForm::TAssignForm(DocumentHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("AssignForm"));
    setWindowTitle(QStringLiteral("Assignments"));

    Panel1 = new QLabel(QStringLiteral(" Organize your projects for quick access."), this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    EditName = new QLineEdit(this);
    EditName->setObjectName(QStringLiteral("EditName"));
    EditPath = new QLineEdit(this);
    EditPath->setObjectName(QStringLiteral("EditPath"));
    auto* nameLabel = new QLabel(QStringLiteral("&Name:"), this);
    nameLabel->setBuddy(EditName);
    auto* pathLabel = new QLabel(QStringLiteral("&Path:"), this);
    pathLabel->setBuddy(EditPath);
    BtnOpenAssign = new QPushButton(QStringLiteral("...."), this);
    BtnOpenAssign->setObjectName(QStringLiteral("BtnOpenAssign"));
    BtnOpenAssign->setAccessibleName(QStringLiteral("Select a folder"));
    ListBoxNames = new QListWidget(this);
    ListBoxNames->setObjectName(QStringLiteral("ListBoxNames"));
    ListBoxNames->setAccessibleName(QStringLiteral("Assignments"));
    BtnAdd = new QPushButton(QStringLiteral("Add"), this);
    BtnAdd->setObjectName(QStringLiteral("BtnAdd"));
    BtnDelete = new QPushButton(QStringLiteral("Delete"), this);
    BtnDelete->setObjectName(QStringLiteral("BtnDelete"));
    BtnOKassign = new QPushButton(QStringLiteral("OK!"), this);
    BtnOKassign->setObjectName(QStringLiteral("BtnOKassign"));
    BtnHelp = new QPushButton(QStringLiteral("help"), this);
    BtnHelp->setObjectName(QStringLiteral("BtnHelp"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    // Label3 stays hidden; BtnDeleteClick writes each deleted name into it.
    Label3->hide();
    // Enter in the name or path boxes adds the pair, which is what one types them for.
    for (QPushButton* button : {BtnOpenAssign, BtnDelete, BtnOKassign, BtnHelp})
        button->setAutoDefault(false);
    // With autoDefault off, a focused Delete, OK or help button does not become the default, so
    // Enter keeps going to Add.
    BtnAdd->setDefault(true);

    auto* fields = new QGridLayout;
    fields->addWidget(nameLabel, 0, 0);
    // The name field spans two columns so it lines up with the path field and its folder button in
    // the row below.
    fields->addWidget(EditName, 0, 1, 1, 2);
    fields->addWidget(pathLabel, 1, 0);
    fields->addWidget(EditPath, 1, 1);
    fields->addWidget(BtnOpenAssign, 1, 2);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {BtnAdd, BtnDelete, BtnOKassign, BtnHelp})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* list = new QHBoxLayout;
    list->addWidget(ListBoxNames, 1);
    list->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addLayout(fields);
    layout->addLayout(list);
    setFixedSize(360, 300);

    connect(BtnOpenAssign, &QPushButton::clicked, this, &TAssignForm::BtnOpenAssignClick);
    connect(BtnAdd, &QPushButton::clicked, this, &TAssignForm::BtnAddClick);
    connect(BtnDelete, &QPushButton::clicked, this, &TAssignForm::BtnDeleteClick);
    connect(BtnOKassign, &QPushButton::clicked, this, &TAssignForm::BtnOKassignClick);
    connect(BtnHelp, &QPushButton::clicked, this, &TAssignForm::BtnHelpClick);
}

void TAssignForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred on each show on the owner's top-level window; a form without a parent keeps the
    // position Qt gives it.
    if (QWidget* owner = parentWidget())
        move(owner->window()->frameGeometry().center() - rect().center());
    FormShow();
}

void TAssignForm::FormShow() {
    // Refreshed on every show; BtnHelpClick appends the topic to this path.
    helpFilePath = settings::checkedHelpFilePath(host_, this);
    QStringList names;
    // The list is rebuilt from the file each time, so changes made elsewhere since the last
    // showing appear; ReadSection gives only the key names, not the folders.
    TIniFile(host_.SettingsPath()).ReadSection(directory::kAssignmentSection, names);
    ListBoxNames->clear();
    ListBoxNames->addItems(names);
    EditName->setFocus();
}

void TAssignForm::BtnOpenAssignClick() {
    const QString folder =
        host_.ui().PickFolder(this, QStringLiteral("Select a folder: "), EditPath->text());
    if (!folder.isEmpty())
        EditPath->setText(folder);
}

void TAssignForm::BtnAddClick() {
    // The name is trimmed before the check and the write, so " docs " is stored as the key "docs";
    // the folder is stored as typed.
    const QString name = EditName->text().trimmed();
    const QString folder = EditPath->text();
    if (const QString problem = directory::assignmentProblem(name, folder); !problem.isEmpty()) {
        // Nothing is written while there is a problem, and the dialog stays open so the fields can
        // be corrected.
        host_.ui().MessageBox(this, kMessageTitle, problem, MsgIcon::Warning, mbOK, mbOK);
        return;
    }
    // A refused write is told by the settings file; the list then still shows what is stored.
    if (!TIniFile(host_.SettingsPath()).WriteString(directory::kAssignmentSection, name, folder))
        return;
    // The list changes only after the write succeeded.
    ListBoxNames->addItem(name);
    emit AssignmentsChanged();
}

void TAssignForm::BtnDeleteClick() {
    QListWidgetItem* item = ListBoxNames->currentItem();
    // A current item can exist while nothing is selected, so both are required before a key is
    // deleted.
    if (!item || !item->isSelected())
        return;
    const QString name = item->text();
    // On a refused delete the item stays, keeping the list in line with the file.
    if (!TIniFile(host_.SettingsPath()).DeleteKey(directory::kAssignmentSection, name))
        return;
    // Deleting the QListWidgetItem removes its row from the list widget.
    delete item;
    Label3->setText(name);
    emit AssignmentsChanged();
}

void TAssignForm::BtnOKassignClick() {
    // Clearing the fields makes the next showing start with empty boxes; the list itself is
    // refilled by FormShow.
    EditName->clear();
    EditPath->clear();
    accept();
}

void TAssignForm::BtnHelpClick() {
    // "::/assignments.htm" names a topic inside the compiled help file at helpFilePath.
    host_.ui().ShowHelpTopic(this, helpFilePath + QStringLiteral("::/assignments.htm"));
}
