/*
 * Runs the <head></head> dialog, which edits the title, description and keywords meta texts of the
 * active document. It can run modally through Execute or modelessly through ExecuteModeless.
 * FormShow reads each section from the document with readMetaText, and every edit of a box
 * recounts that section against kMetaTags. Each Insert button writes its section back through
 * writeMetaText and writeChangedText. A MetaSection value selects the box, the counter and the
 * kMetaTags entry, so the three sections share one code path, and done empties the boxes.
 */
#include "insertdialogs/MetaDialog.h"

#include "documents/TagAtCaret.h"
#include "platform/core/Ui.h"
#include "platform/core/WidgetNames.h"
#include "platform/editor/DocumentHost.h"
#include "platform/editor/PlusMemo.h"
#include "settings/Locations.h"

#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace insertdialogs;

TMetaDialog::TMetaDialog(DocumentHost& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("MetaDialog"));
    setWindowTitle(QStringLiteral("<head></head>"));

    auto* heading = new QLabel(tr(" Meta Content Optimizer"), this);
    heading->setFrameShape(QFrame::StyledPanel);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    // Builds one section and stores its widgets through the reference parameters; the three calls
    // below set the members this way. In the grid, the text box spans rows 0–1 of column 0, and
    // the counter and maximum label stack in column 1. The Insert button spans both rows of column
    // 2, and the clear button sits below the text.
    auto section = [&](const QString& caption, QPlainTextEdit*& text, const char* textName,
                       QLineEdit*& count, const char* countName, const QString& maximum,
                       QPushButton*& insert, const char* insertName, const QString& word,
                       QPushButton*& clear, const char* clearName, const QString& clearCaption) {
        auto* group = new QGroupBox(caption, this);
        text = named(new QPlainTextEdit(group), textName);
        text->setFont(QFont(QStringLiteral("Arial")));
        text->setTabChangesFocus(true);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text->setAccessibleName(caption);
        text->setFixedHeight(64);
        count = named(new QLineEdit(QStringLiteral("0"), group), countName);
        count->setReadOnly(true);
        count->setFocusPolicy(Qt::NoFocus);
        count->setMaximumWidth(64);
        count->setAccessibleName(caption + tr(" length"));
        count->setStyleSheet(QStringLiteral("background-color: rgb(255, 252, 242);"));
        insert = named(new QPushButton(tr("Insert") + u'\n' + word, group), insertName);
        clear = named(new QPushButton(clearCaption, group), clearName);
        auto* grid = new QGridLayout(group);
        grid->addWidget(text, 0, 0, 2, 1);
        grid->addWidget(count, 0, 1);
        grid->addWidget(new QLabel(maximum, group), 1, 1);
        grid->addWidget(insert, 0, 2, 2, 1);
        grid->addWidget(clear, 2, 0, Qt::AlignLeft);
        grid->setColumnStretch(0, 1);
        layout->addWidget(group);
    };
    // There are three calls, one per MetaSection, in the order the sections appear.
    section(tr("Title Tags"), Title, "Title", TitleLength, "TitleLength", tr("80 characters max"),
            BtnTitle, "BtnTitle", tr("Title"), BitBtnClrTitle, "BitBtnClrTitle", tr("Clear Title"));
    section(tr("Description Tags"), Description, "Description", DescLength, "DescLength",
            tr("256\ncharacters max"), BtnDesc, "BtnDesc", tr("Description"), BitBtnClrDesc,
            "BitBtnClrDesc", tr("Clear Desc"));
    section(tr("Meta Keywords"), Keywords, "Keywords", KeyLength, "KeyLength",
            tr("1024\ncharacters max"), BtnKey, "BtnKey", tr("Keywords"), BitBtnClrKeys,
            "BitBtnClrKeys", tr("Clear Keys"));

    BtnClearAll = named(new QPushButton(tr("Clear All"), this), "BtnClearAll");
    BtnHelp = named(new QPushButton(tr("Help!"), this), "BtnHelp");
    BtnClose = named(new QPushButton(tr("Close"), this), "BtnClose");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnClearAll);
    buttons->addStretch();
    buttons->addWidget(BtnHelp);
    buttons->addWidget(BtnClose);
    layout->addLayout(buttons);
    // This covers every section button as well as the three at the foot.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setAutoDefault(false);
    // Enter in a box types a line break; elsewhere it closes, which changes nothing.
    BtnClose->setDefault(true);

    connect(Title, &QPlainTextEdit::textChanged, this, &TMetaDialog::TitleChange);
    connect(Description, &QPlainTextEdit::textChanged, this, &TMetaDialog::DescriptionChange);
    connect(Keywords, &QPlainTextEdit::textChanged, this, &TMetaDialog::KeywordsChange);
    connect(BtnTitle, &QPushButton::clicked, this, &TMetaDialog::BtnTitleClick);
    connect(BtnDesc, &QPushButton::clicked, this, &TMetaDialog::BtnDescClick);
    connect(BtnKey, &QPushButton::clicked, this, &TMetaDialog::BtnKeyClick);
    connect(BitBtnClrTitle, &QPushButton::clicked, this, &TMetaDialog::BitBtnClrTitleClick);
    connect(BitBtnClrDesc, &QPushButton::clicked, this, &TMetaDialog::BitBtnClrDescClick);
    connect(BitBtnClrKeys, &QPushButton::clicked, this, &TMetaDialog::BitBtnClrKeysClick);
    connect(BtnClearAll, &QPushButton::clicked, this, &TMetaDialog::BtnClearAllClick);
    connect(BtnHelp, &QPushButton::clicked, this, &TMetaDialog::BtnHelpClick);
    connect(BtnClose, &QPushButton::clicked, this, &TMetaDialog::BtnCloseClick);
    // The counters get their first value and colour here, before any text is typed.
    for (MetaSection s : {msTitle, msDescription, msKeywords})
        recount(s);
}

// Any value other than the first two maps to Keywords; counter below uses the same mapping.
QPlainTextEdit* TMetaDialog::box(MetaSection section) const {
    return section == msTitle ? Title : section == msDescription ? Description : Keywords;
}

QLineEdit* TMetaDialog::counter(MetaSection section) const {
    return section == msTitle ? TitleLength : section == msDescription ? DescLength : KeyLength;
}

void TMetaDialog::ExecuteModeless() {
    if (!host_.ActiveMemo())
        return;
    // A dialog that is already visible is only brought forward, and what has been typed in it is
    // kept.
    if (!isVisible()) {
        FormShow();
        show();
    }
    raise();
    activateWindow();
}

void TMetaDialog::Execute() {
    if (!host_.ActiveMemo())
        return;
    if (isVisible())
        hide(); // a modeless showing becomes this modal one, read afresh
    FormShow();
    host_.ui().ExecDialog(*this);
    FormClose();
}

void TMetaDialog::FormShow() {
    settings::checkedHelpFilePath(host_, this);
    // The boxes are cleared first, so a section the document lacks, for which readMetaText gives
    // no value, shows empty.
    BtnClearAllClick();
    if (TPlusMemo* memo = host_.ActiveMemo()) {
        // The document text is taken once and read for all three sections.
        const QString document = memo->Lines.Text();
        for (MetaSection s : {msTitle, msDescription, msKeywords})
            if (const std::optional<QString> text = readMetaText(document, s))
                box(s)->setPlainText(*text);
    }
    Title->setFocus();
}

void TMetaDialog::FormClose() {
    BtnClearAllClick();
}

void TMetaDialog::done(int result) {
    QDialog::done(result);
    // Clearing after the base call empties the boxes once the dialog has hidden, and their
    // textChanged signals recount each section.
    FormClose();
    ReturnToDocument(host_);
}

void TMetaDialog::recount(MetaSection section) {
    // metaLength decides what counts, not the raw box length. The colour is dark green up to
    // kMetaTags[section].maximum and red above it; the figures in the labels play no part.
    const int length = metaLength(box(section)->toPlainText());
    QLineEdit* count = counter(section);
    count->setText(QString::number(length));
    QPalette palette = count->palette();
    palette.setColor(QPalette::Text,
                     length <= kMetaTags[section].maximum ? Qt::darkGreen : Qt::red);
    count->setPalette(palette);
}

void TMetaDialog::TitleChange() {
    recount(msTitle);
}
void TMetaDialog::DescriptionChange() {
    recount(msDescription);
}
void TMetaDialog::KeywordsChange() {
    recount(msKeywords);
}

void TMetaDialog::write(MetaSection section) {
    TPlusMemo* memo = host_.ActiveMemo();
    if (!memo)
        return;
    QString text = box(section)->toPlainText();
    // The box holds bare line feeds, and they are written as CR LF pairs, so the lines a and b
    // become "a\r\nb".
    text.replace(u'\n', QStringLiteral("\r\n"));
    const MetaWritten written = writeMetaText(memo->Lines.Text(), section, text);
    // A non-empty problem leaves the document untouched and is shown as a warning instead.
    if (!written.problem.isEmpty()) {
        host_.ui().MessageBox(this, kMessageTitle, written.problem, MsgIcon::Warning, mbOK, mbOK);
        return;
    }
    documents::writeChangedText(*memo, written.document); // one undo step, the caret kept
}

void TMetaDialog::BtnTitleClick() {
    write(msTitle);
}
void TMetaDialog::BtnDescClick() {
    write(msDescription);
}
void TMetaDialog::BtnKeyClick() {
    write(msKeywords);
}

void TMetaDialog::BitBtnClrTitleClick() {
    // Clearing a box fires textChanged, so its counter is recounted too.
    Title->clear();
}
void TMetaDialog::BitBtnClrDescClick() {
    Description->clear();
}
void TMetaDialog::BitBtnClrKeysClick() {
    Keywords->clear();
}
void TMetaDialog::BtnClearAllClick() {
    for (MetaSection s : {msTitle, msDescription, msKeywords})
        box(s)->clear();
}

void TMetaDialog::BtnCloseClick() {
    // reject goes through done, which empties the boxes and returns to the document.
    reject();
}

void TMetaDialog::BtnHelpClick() {
    host_.ui().ShowHelpTopic(this,
                             settings::helpFilePath(host_) + QStringLiteral("::/optimizer.htm"));
}
