/*
 * Runs the table wizard. Execute refuses to open without an active document, fills the lists
 * through FormShow, shows the dialog modally, and clears it again through FormClose. Insert turns
 * the fields into a TableSpec and refuses a table past the cell limit with a warning. Otherwise it
 * replaces the selection with the text tableText builds around it, then resets and closes. The two
 * colour panels are buttons whose colours live in bgPanel_ and borderPanel_, with clBtnFace
 * standing for no colour; picking a colour writes its HTML text into the box beside the panel.
 */
#include "tables/TableDialog.h"

#include "markup/InsertionCommands.h"
#include "platform/core/Ui.h"
#include "platform/editor/DocumentHost.h"
#include "platform/editor/PlusMemo.h"
#include "settings/Locations.h"
#include "tables/DialogFields.h"
#include "tables/QuickTags.h"
#include "tables/TableText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace tables;

namespace {

// Makes the "..." button that goes beside a box. It never becomes the auto-default, so pressing
// Enter after focusing it still runs Insert. It is made without a parent and gets one when it is
// added to the grid.
QPushButton* makeSmallButton(const char* name, const QString& accessibleName) {
    auto* button = new QPushButton(QStringLiteral("..."));
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(accessibleName);
    button->setAutoDefault(false);
    button->setFixedWidth(32);
    return button;
}

} // namespace

TTableDialog::TTableDialog(DocumentHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("TableDialog"));
    setWindowTitle(QStringLiteral("Tables"));

    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(QStringLiteral(" Table Generation"), this);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    layout->addWidget(header);

    auto* grid = new QGridLayout;
    Rows = addEditRow(grid, 0, QStringLiteral("Rows:"), "Rows");
    Cols = addEditRow(grid, 1, QStringLiteral("Columns:"), "Cols");
    CPadding = addEditRow(grid, 2, QStringLiteral("Cell Padding:"), "CPadding");
    CSpacing = addEditRow(grid, 3, QStringLiteral("Cell Spacing:"), "CSpacing");
    Border = addEditRow(grid, 4, QStringLiteral("Border:"), "Border");
    layout->addLayout(grid);

    auto* size = new QGroupBox(QStringLiteral("Size and Alignment"), this);
    auto* sizeGrid = new QGridLayout(size);
    TableWidth = addEditRow(sizeGrid, 0, QStringLiteral("Width:"), "TableWidth");
    PixelCombo = addUnitList(sizeGrid, 0, 2);
    PixelCombo->setObjectName(QStringLiteral("PixelCombo"));
    AlignCombo = addListRow(sizeGrid, 1, QStringLiteral("Alignment:"), "AlignCombo", true);
    layout->addWidget(size);

    auto* optionals = new QGroupBox(QStringLiteral("Optionals"), this);
    auto* optGrid = new QGridLayout(optionals);
    EditBgImage = addEditRow(optGrid, 0, QStringLiteral("Bg Image:"), "EditBgImage");
    BtnBgImage2 = makeSmallButton("BtnBgImage2", QStringLiteral("Choose background image"));
    optGrid->addWidget(BtnBgImage2, 0, 2);
    EditBgHexValue = addEditRow(optGrid, 1, QStringLiteral("Bg Color:"), "EditBgHexValue");
    PnlBgHexValue = makeSmallButton("PnlBgHexValue", QStringLiteral("Choose background colour"));
    optGrid->addWidget(PnlBgHexValue, 1, 2);
    EditBorderColor = addEditRow(optGrid, 2, QStringLiteral("Brdr Color:"), "EditBorderColor");
    PnlBorderColor = makeSmallButton("PnlBorderColor", QStringLiteral("Choose border colour"));
    optGrid->addWidget(PnlBorderColor, 2, 2);
    layout->addWidget(optionals);

    auto* buttons = new QHBoxLayout;
    InsertTable = new QPushButton(QStringLiteral("Insert"), this);
    InsertTable->setObjectName(QStringLiteral("InsertTable"));
    InsertTable->setDefault(true);
    ButtonReset = new QPushButton(QStringLiteral("Reset"), this);
    ButtonReset->setObjectName(QStringLiteral("ButtonReset"));
    ButtonHelp = new QPushButton(QStringLiteral("Help!"), this);
    ButtonHelp->setObjectName(QStringLiteral("ButtonHelp"));
    for (QPushButton* button : {InsertTable, ButtonReset, ButtonHelp})
        buttons->addWidget(button);
    // With Reset and Help off auto-default, Enter keeps going to Insert whichever button has
    // focus.
    ButtonReset->setAutoDefault(false);
    ButtonHelp->setAutoDefault(false);
    layout->addLayout(buttons);

    connect(InsertTable, &QPushButton::clicked, this, &TTableDialog::InsertTableClick);
    connect(ButtonReset, &QPushButton::clicked, this, &TTableDialog::ButtonResetClick);
    connect(ButtonHelp, &QPushButton::clicked, this, &TTableDialog::ButtonHelpClick);
    connect(PnlBgHexValue, &QPushButton::clicked, this, &TTableDialog::PnlBgHexValueClick);
    connect(PnlBorderColor, &QPushButton::clicked, this, &TTableDialog::PnlBorderColorClick);
    connect(BtnBgImage2, &QPushButton::clicked, this, &TTableDialog::BtnBgImage2Click);

    // The boxes start at the TableSpec defaults; the lists stay empty until FormShow fills them.
    resetBoxes();
}

void TTableDialog::Execute() {
    if (!host_.ActiveMemo())
        return;
    // FormShow and FormClose bracket the modal run. The lists are filled only while the dialog is
    // up, and the boxes are back at their defaults once it ends, whichever way it was left.
    FormShow();
    host_.ui().ExecDialog(*this);
    FormClose();
}

void TTableDialog::FormShow() {
    fillList(PixelCombo, widthUnits());
    fillAlignments(AlignCombo, tableAlignments());
    // The help path is looked up on every showing; ButtonHelpClick uses the one from the latest
    // showing.
    helpPath_ = settings::checkedHelpFilePath(host_, this);
    Rows->setFocus();
    Rows->selectAll();
}

TableSpec TTableDialog::Spec() const {
    TableSpec spec;
    spec.rows = Rows->text();
    spec.cols = Cols->text();
    spec.padding = CPadding->text();
    spec.spacing = CSpacing->text();
    spec.border = Border->text();
    spec.width = TableWidth->text();
    spec.unit = PixelCombo->currentText();
    spec.align = AlignCombo->currentText();
    spec.bgImage = EditBgImage->text();
    spec.bgColor = EditBgHexValue->text();
    spec.borderColor = EditBorderColor->text();
    return spec;
}

void TTableDialog::InsertTableClick() {
    if (TPlusMemo* memo = host_.ActiveMemo()) {
        const TableSpec spec = Spec();
        // Counts that are not integers become 0 first. For example, 500 rows by 300 columns is
        // 150000 cells, which is beyond kMaxTableCells, so the warning is shown and the dialog
        // stays open with focus on Rows.
        const QString tooLarge =
            tableSizeProblem(countFromText(spec.rows), countFromText(spec.cols));
        if (!tooLarge.isEmpty()) {
            host_.ui().MessageBox(this, kMessageTitle, tooLarge, MsgIcon::Warning, mbOK, mbOK);
            Rows->setFocus();
            return;
        }
        // The table replaces the selection, and the selected text goes into its first cell; the
        // host's upper-case mode decides the case of the markup.
        memo->SetSelText(tableText(spec, memo->SelText(), markup::upperCaseMode(host_)));
    }
    // This is reached also when no document is active, so the dialog then closes without inserting
    // anything.
    ButtonResetClick();
    accept();
}

void TTableDialog::ButtonResetClick() {
    resetBoxes();
    fillList(PixelCombo, widthUnits());
    fillAlignments(AlignCombo, tableAlignments());
}

void TTableDialog::FormClose() {
    resetBoxes();
    // The lists are emptied on close and filled anew by the next FormShow.
    emptyList(PixelCombo);
    emptyList(AlignCombo);
}

void TTableDialog::resetBoxes() {
    // A default-built TableSpec supplies the starting values, so its initialisers are the only
    // place they are set. The colour and image boxes are cleared and both panels return to the
    // no-colour state; the lists are left as they are.
    const TableSpec initial;
    Rows->setText(initial.rows);
    Cols->setText(initial.cols);
    CPadding->setText(initial.padding);
    CSpacing->setText(initial.spacing);
    Border->setText(initial.border);
    TableWidth->setText(initial.width);
    EditBgImage->clear();
    EditBgHexValue->clear();
    EditBorderColor->clear();
    setPanelColor(PnlBgHexValue, clBtnFace);
    setPanelColor(PnlBorderColor, clBtnFace);
}

void TTableDialog::PnlBgHexValueClick() {
    chooseColor(PnlBgHexValue, EditBgHexValue);
}

void TTableDialog::PnlBorderColorClick() {
    chooseColor(PnlBorderColor, EditBorderColor);
}

// Confirmed or not, the box shows the panel's colour; a panel still neutral leaves it alone.
void TTableDialog::chooseColor(QPushButton* panel, QLineEdit* box) {
    // An empty result means the colour dialog was cancelled; only a confirmed colour becomes the
    // panel's colour and the next starting colour.
    if (const std::optional<TColor> chosen = host_.ui().PickColor(this, lastColor_)) {
        lastColor_ = *chosen;
        setPanelColor(panel, *chosen);
    }
    const TColor color = PanelColor(panel);
    if (color != clBtnFace)
        box->setText(htmlColorText(color));
}

TColor TTableDialog::PanelColor(const QPushButton* panel) const {
    // Any panel other than the background one answers with the border colour.
    return panel == PnlBgHexValue ? bgPanel_ : borderPanel_;
}

void TTableDialog::setPanelColor(QPushButton* panel, TColor color) {
    (panel == PnlBgHexValue ? bgPanel_ : borderPanel_) = color;
    // The no-colour state clears the style sheet so the button shows its normal face; any other
    // colour is drawn as its #rrggbb name.
    panel->setStyleSheet(color == clBtnFace
                             ? QString()
                             : QStringLiteral("background-color: %1;").arg(toQColor(color).name()));
}

void TTableDialog::BtnBgImage2Click() {
    const QString path = host_.ui().OpenPicture(this, QString(), QString());
    // A cancelled picker gives an empty path, which leaves the box as it was.
    if (!path.isEmpty())
        EditBgImage->setText(backgroundRoute(path));
}

void TTableDialog::ButtonHelpClick() {
    host_.ui().ShowHelpTopic(this, helpPath_ + QStringLiteral("::/tablewizard.htm"));
}
