/*
 * Builds the Find in Folder dialog and turns its fields into a directory::FolderSearchRequest.
 * Prepare is called before each showing: it puts in the folder and the filter and may take the
 * active editor's selection as the text. accept checks the request before closing. If the text or
 * expression is refused by LineMatcher, or the folder cannot be read, the reason shows in
 * LabelProblem and the dialog stays open. Request() resolves the folder to an absolute path and
 * maps the combo's index to masks from filters_, which is parsed once in the constructor.
 */
#include "directory/FindInFolderDialog.h"

#include "platform/core/Ui.h"
#include "platform/core/WidgetNames.h"
#include "platform/editor/DocumentHost.h"
#include "platform/editor/PlusMemo.h"
#include "settings/Locations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// filters_ is parsed here and the combo gets its captions in the same order, so combo index i
// stands for filters_[i]; Request() relies on that match.
TFindInFolderDialog::TFindInFolderDialog(DocumentHost& host, QWidget* parent)
    : QDialog(parent), host_(host),
      filters_(directory::parseFileFilters(directory::kDirectoryFilter)) {
    setObjectName(QStringLiteral("FindInFolderDialog"));
    setWindowTitle(QStringLiteral("Find in Folder"));

    EditFindText = named(new QLineEdit(this), "EditFindText");
    CheckRegExp = named(new QCheckBox(QStringLiteral("&Regular expression"), this), "CheckRegExp");
    CheckMatchCase = named(new QCheckBox(QStringLiteral("Match &case"), this), "CheckMatchCase");
    EditFolder = named(new QLineEdit(this), "EditFolder");
    BtnBrowseFolder = named(new QPushButton(QStringLiteral("&Browse..."), this), "BtnBrowseFolder");
    // Keeps Browse from becoming the default button when it has focus, so Enter still goes to
    // Find.
    BtnBrowseFolder->setAutoDefault(false);
    ComboFilter = named(new QComboBox(this), "ComboFilter");
    for (const directory::FileFilter& filter : std::as_const(filters_))
        ComboFilter->addItem(filter.caption);
    LabelProblem = named(new QLabel(this), "LabelProblem");
    LabelProblem->setWordWrap(true);
    // Stays hidden until accept refuses the request; Prepare hides it again for the next showing.
    LabelProblem->hide();

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(EditFolder, 1);
    folderRow->addWidget(BtnBrowseFolder);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Fi&nd what:"), EditFindText);
    fields->addRow(QString(), CheckRegExp);
    fields->addRow(QString(), CheckMatchCase);
    // A row holding a layout gets a label without a buddy, whose "&" would show as text.
    auto* folderLabel = new QLabel(QStringLiteral("In &folder:"), this);
    folderLabel->setBuddy(EditFolder);
    fields->addRow(folderLabel, folderRow);
    fields->addRow(QStringLiteral("F&iles:"), ComboFilter);

    auto* buttons = new QDialogButtonBox(this);
    BtnFind =
        named(buttons->addButton(QStringLiteral("Find"), QDialogButtonBox::AcceptRole), "BtnFind");
    BtnFind->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    BtnHelp = named(buttons->addButton(QDialogButtonBox::Help), "BtnHelp");
    // accepted goes to the overridden accept below, which may refuse and keep the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &TFindInFolderDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TFindInFolderDialog::reject);
    connect(BtnHelp, &QPushButton::clicked, this, &TFindInFolderDialog::BtnHelpClick);
    connect(BtnBrowseFolder, &QPushButton::clicked, this,
            &TFindInFolderDialog::BtnBrowseFolderClick);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(LabelProblem);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

void TFindInFolderDialog::Prepare(const QString& folder, int filterIndex) {
    EditFolder->setText(QDir::toNativeSeparators(folder));
    // An index outside the list, such as -1, falls back to the first filter rather than leaving
    // the combo empty.
    ComboFilter->setCurrentIndex(
        filterIndex >= 0 && filterIndex < ComboFilter->count() ? filterIndex : 0);
    LabelProblem->hide();
    // A selection within a line is most likely what is looked for; else the last text stays.
    if (const TPlusMemo* memo = host_.ActiveMemo()) {
        const QString selected = memo->SelText();
        // A selection holding either kind of line break could never match a single line, so it is
        // left out and the previous text is kept.
        if (!selected.isEmpty() && !selected.contains(u'\n') && !selected.contains(u'\r'))
            EditFindText->setText(selected);
    }
    // Selecting the text lets typing replace it at once.
    EditFindText->selectAll();
    EditFindText->setFocus();
}

directory::FolderSearchRequest TFindInFolderDialog::Request() const {
    // currentIndex() is -1 when the combo is empty; the fallback below then searches every file
    // with "*.*".
    const int filter = ComboFilter->currentIndex();
    // Absolute: the directory page may change the process's folder while the search runs.
    const QString folder = EditFolder->text().trimmed();
    // An empty folder is kept empty so that accept refuses it. Any other folder is made absolute
    // now: for example, "src" becomes the current folder plus "/src" at the moment Find is
    // pressed.
    return {folder.isEmpty() ? QString() : QFileInfo(folder).absoluteFilePath(),
            filter >= 0 && filter < filters_.size() ? filters_.at(filter).masks
                                                    : QStringList{QStringLiteral("*.*")},
            {EditFindText->text(), CheckRegExp->isChecked(), CheckMatchCase->isChecked()}};
}

void TFindInFolderDialog::accept() {
    // Each refusal leaves the dialog open, with the reason shown and focus on the field to change.
    const auto refuse = [this](const QString& problem, QWidget* field) {
        LabelProblem->setText(problem);
        LabelProblem->show();
        field->setFocus();
    };
    const directory::FolderSearchRequest request = Request();
    // Constructing a LineMatcher reports an empty text or an invalid expression through error(),
    // so this one check covers both cases.
    if (const QString problem = directory::LineMatcher(request.options).error(); !problem.isEmpty())
        return refuse(problem, EditFindText);
    const QFileInfo folder(request.folder);
    // Checking for an empty folder first avoids testing QFileInfo on an empty path.
    if (request.folder.isEmpty() || !folder.isDir() || !folder.isReadable())
        return refuse(QStringLiteral("%1 is not a folder that can be read.")
                          .arg(QDir::toNativeSeparators(request.folder)),
                      EditFolder);
    // Reached only when the text and the folder have both passed.
    QDialog::accept();
}

void TFindInFolderDialog::BtnBrowseFolderClick() {
    const QString folder =
        host_.ui().PickFolder(this, QStringLiteral("Select a folder: "), EditFolder->text());
    if (!folder.isEmpty())
        EditFolder->setText(QDir::toNativeSeparators(folder));
}

void TFindInFolderDialog::BtnHelpClick() {
    // The help file path is followed by "::/findinfolder.htm", which names the topic inside that
    // file.
    host_.ui().ShowHelpTopic(this, settings::checkedHelpFilePath(host_, this) +
                                       QStringLiteral("::/findinfolder.htm"));
}
