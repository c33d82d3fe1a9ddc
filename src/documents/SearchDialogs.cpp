/*
 * Builds the Find and Replace dialogs on a shared non-modal base. The base lays out the find
 * field, the option checkboxes and a column of buttons. The subclasses add their own widgets into
 * the fields_, options_ and buttons_ layouts after the base constructor has run. Each search and
 * replace acts on whichever editor the host reports as active at the moment of the click.
 * Finishing the dialog hands control back to the document.
 */
#include "documents/SearchDialogs.h"

#include "platform/core/Ui.h"
#include "platform/editor/DocumentHost.h"
#include "platform/editor/PlusMemo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using documents::SearchOptions;

TSearchDialog::TSearchDialog(DocumentHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    // Non-modal, so the user can work in the editor while the dialog stays open.
    setModal(false);

    EditFind = new QLineEdit(this);
    EditFind->setObjectName(QStringLiteral("EditFind"));
    auto* findLabel = new QLabel(tr("Fi&nd what:"), this);
    findLabel->setBuddy(EditFind);
    CBWholeWord = new QCheckBox(tr("Match &whole word only"), this);
    CBWholeWord->setObjectName(QStringLiteral("CBWholeWord"));
    CBMatchCase = new QCheckBox(tr("Match &case"), this);
    CBMatchCase->setObjectName(QStringLiteral("CBMatchCase"));
    BtnFindNext = new QPushButton(tr("&Find Next"), this);
    BtnFindNext->setObjectName(QStringLiteral("BtnFindNext"));
    BtnFindNext->setDefault(true);
    BtnCancel = new QPushButton(tr("Cancel"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));

    // These layouts are kept as members so the subclass constructors can add rows, options and
    // buttons to them.
    fields_ = new QGridLayout;
    fields_->addWidget(findLabel, 0, 0);
    fields_->addWidget(EditFind, 0, 1);
    options_ = new QVBoxLayout;
    options_->addWidget(CBWholeWord);
    options_->addWidget(CBMatchCase);
    auto* left = new QVBoxLayout;
    left->addLayout(fields_);
    left->addLayout(options_);
    left->addStretch();
    buttons_ = new QVBoxLayout;
    buttons_->addWidget(BtnFindNext);
    buttons_->addWidget(BtnCancel);
    buttons_->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons_);
    // The dialog takes its layout's size, so widgets added by a subclass enlarge it; the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    EditFind->setMinimumWidth(220);

    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::close);
    connect(EditFind, &QLineEdit::textChanged, this, &TSearchDialog::EnableButtons);
    // Runs once now for the empty field, so the search buttons start disabled. Buttons a subclass
    // creates later are not covered by this first call.
    EnableButtons();
}

QString TSearchDialog::FindText() const {
    return EditFind->text();
}

void TSearchDialog::SetFindText(const QString& text) {
    EditFind->setText(text);
}

bool TSearchDialog::WholeWord() const {
    return CBWholeWord->isChecked();
}

bool TSearchDialog::MatchCase() const {
    return CBMatchCase->isChecked();
}

// Nothing to search for: the buttons that search stay disabled.
void TSearchDialog::EnableButtons() {
    const bool any = !EditFind->text().isEmpty();
    // findChildren also finds buttons a subclass added, so every button except Cancel follows
    // whether the find field holds text.
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button != BtnCancel)
            button->setEnabled(any);
}

// Returns null and shows nothing when there is no active editor. Otherwise it seeds the field with
// the editor's selection and selects it, so typing replaces it.
TPlusMemo* TSearchDialog::Present() {
    TPlusMemo* memo = host_.ActiveMemo();
    if (!memo)
        return nullptr;
    SetFindText(memo->SelText());
    show();
    raise();
    activateWindow();
    EditFind->setFocus();
    EditFind->selectAll();
    return memo;
}

// The editor is looked up again on each search. When nothing is found, a message is shown and
// focus stays in the dialog; a hit is scrolled into view and the editor takes focus.
void TSearchDialog::SearchActiveEditor(const SearchOptions& options) {
    TPlusMemo* memo = host_.ActiveMemo();
    if (!memo)
        return;
    if (!documents::findNext(*memo, FindText(), options)) {
        host_.ui().ShowMessage(this, documents::kSearchNotFound);
        return;
    }
    memo->ScrollInView();
    memo->SetFocus();
}

void TSearchDialog::done(int result) {
    // The base class finishes the dialog first, then control returns to the document.
    QDialog::done(result);
    ReturnToDocument(host_);
}

TFindDialog::TFindDialog(DocumentHost& host, QWidget* parent) : TSearchDialog(host, parent) {
    setObjectName(QStringLiteral("FindDialog"));
    setWindowTitle(tr("Find"));

    RadioUp = new QRadioButton(tr("&Up"), this);
    RadioUp->setObjectName(QStringLiteral("RadioUp"));
    RadioDown = new QRadioButton(tr("&Down"), this);
    RadioDown->setObjectName(QStringLiteral("RadioDown"));
    // Searching downward is the default.
    RadioDown->setChecked(true);
    auto* direction = new QGroupBox(tr("Direction"), this);
    auto* directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(RadioUp);
    directionLayout->addWidget(RadioDown);
    // The direction group sits below the base's checkboxes.
    options_->addWidget(direction);

    // Find Next is wired here, not in the base, because each subclass builds its own
    // SearchOptions.
    connect(BtnFindNext, &QPushButton::clicked, this, &TFindDialog::FindDialogFind);
}

void TFindDialog::Execute() {
    Present();
}

void TFindDialog::FindDialogFind() {
    SearchActiveEditor({Down(), WholeWord(), MatchCase()});
}

bool TFindDialog::Down() const {
    return RadioDown->isChecked();
}

void TFindDialog::SetDown(bool down) {
    (down ? RadioDown : RadioUp)->setChecked(true);
}

TReplaceDialog::TReplaceDialog(DocumentHost& host, QWidget* parent) : TSearchDialog(host, parent) {
    setObjectName(QStringLiteral("ReplaceDialog"));
    setWindowTitle(tr("Replace"));

    EditReplace = new QLineEdit(this);
    EditReplace->setObjectName(QStringLiteral("EditReplace"));
    auto* replaceLabel = new QLabel(tr("Re&place with:"), this);
    replaceLabel->setBuddy(EditReplace);
    fields_->addWidget(replaceLabel, 1, 0);
    fields_->addWidget(EditReplace, 1, 1);
    // The replace field is created after the base widgets, so the tab order is set to follow the
    // find field.
    setTabOrder(EditFind, EditReplace);

    BtnReplace = new QPushButton(tr("&Replace"), this);
    BtnReplace->setObjectName(QStringLiteral("BtnReplace"));
    BtnReplaceAll = new QPushButton(tr("Replace &All"), this);
    BtnReplaceAll->setObjectName(QStringLiteral("BtnReplaceAll"));
    // Positions 1 and 2 place the new buttons between Find Next and Cancel, above the stretch.
    buttons_->insertWidget(1, BtnReplace);
    buttons_->insertWidget(2, BtnReplaceAll);
    // These buttons exist only after the base's first EnableButtons, so they copy Find Next's
    // state; later text changes update all of them.
    BtnReplace->setEnabled(BtnFindNext->isEnabled());
    BtnReplaceAll->setEnabled(BtnFindNext->isEnabled());

    connect(BtnFindNext, &QPushButton::clicked, this, &TReplaceDialog::FindDialogFind);
    connect(BtnReplace, &QPushButton::clicked, this, [this] { ReplaceDialogReplace(false); });
    connect(BtnReplaceAll, &QPushButton::clicked, this, [this] { ReplaceDialogReplace(true); });
}

void TReplaceDialog::Execute() {
    // Moves the caret to the start, since replacing always searches downward (see Options).
    if (TPlusMemo* memo = Present())
        memo->SetSelStart(0);
}

void TReplaceDialog::FindDialogFind() {
    SearchActiveEditor(Options());
}

void TReplaceDialog::ReplaceDialogReplace(bool all) {
    TPlusMemo* memo = host_.ActiveMemo();
    if (!memo)
        return;
    // A single replace is turned into a count of 0 or 1, so both paths share the not-found message
    // and the report.
    const int replaced =
        all ? documents::replaceAll(*memo, FindText(), ReplaceText(), Options())
            : int(documents::replaceNext(*memo, FindText(), ReplaceText(), Options()));
    if (replaced == 0)
        host_.ui().ShowMessage(this, documents::kSearchNotFound);
    else
        host_.ui().MessageBox(this, documents::kReplaceTitle,
                              documents::replacementReport(replaced), MsgIcon::Information, mbOK,
                              mbOK);
    // The dialog closes after either message.
    close();
}

QString TReplaceDialog::ReplaceText() const {
    return EditReplace->text();
}

void TReplaceDialog::SetReplaceText(const QString& text) {
    EditReplace->setText(text);
}

SearchOptions TReplaceDialog::Options() const {
    // The first field is the direction: Replace always searches down, while Find passes the chosen
    // direction.
    return {true, WholeWord(), MatchCase()};
}
