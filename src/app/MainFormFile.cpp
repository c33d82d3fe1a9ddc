// The File commands: open, save, save as, save all, close, close all and exit.
#include "app/MainForm.h"

#include "app/TabSheet.h"
#include "documents/FileDialogs.h"
#include "journal/JournalKeeper.h"
#include "platform/HtmlViewer.h"
#include "platform/IniFile.h"
#include "platform/PlusMemo.h"
#include "platform/TextFile.h"
#include "platform/Ui.h"
#include "settings/Defaults.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolBar>

using documents::isUntitled;

namespace {

const QString kAsk = QStringLiteral("Save ");

} // namespace

void TMainForm::FileOpen1Click() {
    int filterIndex = 1;
    const QStringList files =
        ui_.OpenFiles(this, QStringLiteral("Open"), QString(), documents::kOpenFilter, filterIndex);
    if (files.isEmpty())
        return;
    QDir::setCurrent(QFileInfo(files.constFirst()).absolutePath());
    for (const QString& file : files)
        openUnlessOpen(file);
    followCurrentFolder();
}

bool TMainForm::openUnlessOpen(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    if (CheckCaption(full)) {
        ui_.ShowMessage(this, full + QStringLiteral(" is already open!"));
        return false;
    }
    IniMemo(full);
    return true;
}

TTabSheet* TMainForm::pageOf(TPlusMemo* memo) const {
    return memo ? qobject_cast<TTabSheet*>(memo->parentWidget()) : nullptr;
}

bool TMainForm::writeDocument(TPlusMemo* memo, const QString& path) {
    TextFormat format = memo->FileFormat();
    if (!format.utf8 && !canEncode(memo->Lines.Text(), format)) {
        // Never drop characters silently: the user chooses the encoding that holds them all.
        const QString question =
            QStringLiteral("\"%1\" holds characters that the %2 encoding cannot hold.\n"
                           "Save it as UTF-8?")
                .arg(QDir::toNativeSeparators(path), QString::fromLatin1(format.codePage));
        if (ui_.MessageBox(this, kMessageTitle, question, MsgIcon::Warning, mbYes | mbNo, mbYes) !=
            mbYes)
            return false;
        format.utf8 = true;
        memo->SetFileFormat(format);
    }
    if (const IoResult saved = memo->Lines.SaveToFile(path); !saved) {
        ui_.MessageBox(this, kMessageTitle,
                       QStringLiteral("Cannot save \"%1\": %2")
                           .arg(QDir::toNativeSeparators(path), saved.message()),
                       MsgIcon::Warning, mbOK, mbOK);
        return false;
    }
    memo->SetModified(false);
    if (journal_)
        journal_->saved(memo);
    if (TTabSheet* page = pageOf(memo))
        page->SetImageIndex(0);
    return true;
}

QString TMainForm::askSaveName(const QString& caption, bool preselectByExtension) {
    if (preselectByExtension)
        saveFilterIndex_ = documents::saveFilterIndexFor(caption, saveFilterIndex_);
    return ui_.SaveFile(this, QStringLiteral("Save As"), caption, documents::kSaveFilter,
                        saveFilterIndex_);
}

void TMainForm::adoptFile(TTabSheet* page, const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    page->SetHint(full);
    page->SetCaption(QFileInfo(full).fileName());
    showPath(full);
    page->Memo()->SetTag(doFile);
}

void TMainForm::FileSaveAs1Click() {
    TTabSheet* page = ActivePage();
    TPlusMemo* memo = GetPageMemo(page);
    if (!memo)
        return;
    const QString path = askSaveName(page->Caption(), true);
    if (path.isEmpty() || !writeDocument(memo, path))
        return;
    adoptFile(page, path);
    clearShownSynchroHistory();
}

void TMainForm::FileSave1Click() {
    TTabSheet* page = ActivePage();
    TPlusMemo* memo = GetPageMemo(page);
    if (!memo)
        return;
    // A new document has no file of its own yet: only Save As may give it one, never a file
    // named after its caption in whatever folder happens to be current.
    if (isUntitled(page->Caption()) || memo->Tag() != doFile || page->Hint().isEmpty()) {
        FileSaveAs1Click();
        return;
    }
    if (writeDocument(memo, page->Hint()))
        clearShownSynchroHistory();
}

bool TMainForm::saveToChosenFile(TTabSheet* page, TPlusMemo* memo) {
    const QString path = askSaveName(page->Caption(), false);
    if (path.isEmpty() || !writeDocument(memo, path))
        return false;
    adoptFile(page, path);
    return true;
}

TMainForm::NewDocumentAnswer TMainForm::offerToSaveNewDocument(TTabSheet* page, TPlusMemo* memo) {
    switch (ui_.MessageBox(this, kMessageTitle, kAsk + page->Caption() + QLatin1Char('?'),
                           MsgIcon::Warning, mbYes | mbNo | mbCancel, mbYes)) {
    case mbCancel:
        return NewDocumentAnswer::Stop;
    case mbYes:
        return saveToChosenFile(page, memo) ? NewDocumentAnswer::Saved
                                            : NewDocumentAnswer::NotSaved;
    default:
        return NewDocumentAnswer::Declined;
    }
}

bool TMainForm::SaveAllMemo(TPlusMemo* memo) {
    TTabSheet* page = pageOf(memo);
    if (!page)
        return false;
    if (isUntitled(page->Caption()))
        saveToChosenFile(page, memo);
    if (!memo->Modified())
        return true;
    if (memo->Tag() == doTemplate)
        return offerToSaveNewDocument(page, memo) != NewDocumentAnswer::Stop;
    if (memo->Tag() == doFile)
        writeDocument(memo, page->Hint());
    return true;
}

void TMainForm::FileSaveAll1Click() {
    for (int i = PageCount() - 1; i >= 0; --i)
        if (!SaveAllMemo(GetPageMemo(Page(i))))
            return;
}

bool TMainForm::SaveMemo(TPlusMemo* memo) {
    TTabSheet* page = pageOf(memo);
    if (!page)
        return false;
    if (!memo->Modified())
        return true;
    if (memo->Tag() == doTemplate) {
        // Cancelling the file dialog (or a failed write) keeps the document open: its text
        // would otherwise be lost with the tab.
        const NewDocumentAnswer answer = offerToSaveNewDocument(page, memo);
        return answer == NewDocumentAnswer::Saved || answer == NewDocumentAnswer::Declined;
    }
    if (memo->Tag() == doFile) {
        switch (ui_.MessageBox(this, kMessageTitle,
                               QStringLiteral("Save changes to ") + page->Hint() + QLatin1Char('?'),
                               MsgIcon::Warning, mbYes | mbNo | mbCancel, mbYes)) {
        case mbCancel:
            return false;
        case mbYes:
            return writeDocument(memo, page->Hint());
        default:
            return true;
        }
    }
    return true;
}

bool TMainForm::ClosePage(TTabSheet* page) {
    if (!SaveMemo(GetPageMemo(page)))
        return false;
    const QString preview =
        QDir(QFileInfo(page->Hint()).absolutePath()).filePath(documents::kPreviewFileName);
    if (!page->Hint().isEmpty() && QFile::exists(preview))
        QFile::remove(preview);
    if (journal_)
        journal_->closed(page->Memo());
    RemovePage(page);
    return true;
}

void TMainForm::RemovePage(TTabSheet* page) {
    const int index = PageControl1->indexOf(page);
    {
        const QScopedValueRollback<bool> quiet(activatingQuietly_, true);
        removeTab(page);
        if (PageCount() > 0)
            PageControl1->setCurrentIndex(qMin(index, PageCount() - 1));
    }
    focusActiveEditor();
}

void TMainForm::enterNoDocumentState() {
    htmlLite1->ClearHistory();
    showSynchroControls(false);
    updateCommandStates();
    showPath(QString());
    TIniFile ini(settingsPath_);
    const bool flat =
        ini.ReadBool(QStringLiteral("Options"), QStringLiteral("iFlatStyle"), settings::kFlatStyle);
    BlankPanel_->setStyleSheet(flat
                                   ? QStringLiteral("background:#F7F7F7;")
                                   : QStringLiteral("background:#F7F7F7; border: 1px inset gray;"));
    pageControlPopup_ = nullptr;
}

void TMainForm::FileClose1Click() {
    if (TTabSheet* page = ActivePage())
        ClosePage(page);
    if (!ActivePage())
        enterNoDocumentState();
}

void TMainForm::FileCloseAll1Click() {
    for (int i = PageCount() - 1; i >= 0; --i)
        if (!ClosePage(Page(i)))
            return;
    enterNoDocumentState();
    if (!PnlEspace->isVisibleTo(this)) {
        ControlBar1->show();
        Panel2->hide();
    }
}

void TMainForm::FIleExit1Click() {
    for (int i = PageCount() - 1; i >= 0; --i)
        if (!ClosePage(Page(i)))
            return;
    close();
}
