// The File commands: open, save, save as, save all, close, close all and exit.
#include "app/MainForm.h"

#include "app/DocumentTabs.h"
#include "app/SynchroView.h"

#include "app/TabSheet.h"
#include "documents/FileDialogs.h"
#include "journal/JournalKeeper.h"
#include "platform/core/IniFile.h"
#include "platform/core/TextFile.h"
#include "platform/core/Ui.h"
#include "platform/editor/PlusMemo.h"
#include "platform/view/HtmlViewer.h"
#include "settings/Locations.h"
#include "settings/Settings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QToolBar>

#include <algorithm>

using documents::isUntitled;

namespace {

// The question for an unsaved new document is this prefix, then the caption, then a question mark,
// for example "Save page.html?".
const QString kAsk = QStringLiteral("Save ");

} // namespace

// The filter index is local, so the dialog's choice is not remembered between opens. An empty
// list, meaning the dialog was cancelled, changes nothing. The current directory becomes the first
// file's folder, and the directory page follows it after the files are opened.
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

// Open tabs are compared by absolute path. A return of true means an open was attempted, not that
// a tab now exists; IniMemo returns nullptr for anything that is not a file.
bool TMainForm::openUnlessOpen(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    if (CheckCaption(full)) {
        ui_.ShowMessage(this, full + QStringLiteral(" is already open!"));
        return false;
    }
    IniMemo(full);
    return true;
}

// A page has a file of its own only if its memo is tagged doFile, its Hint holds a path and its
// caption is not untitled. A null page or memo gives false.
bool TMainForm::hasOwnFile(const TTabSheet* page) const {
    return page && page->Memo() && page->Memo()->Tag() == doFile && !page->Hint().isEmpty() &&
           !isUntitled(page->Caption());
}

// The user is asked only when writing back to the page's own file and the recorded stamp says that
// file existed. Saving elsewhere proceeds without asking, as does a file that is now gone or
// unchanged since that stamp. The stamp asked about is recorded with SetAskedAbout, so
// checkFileChangedElsewhere does not raise the same change again. The default answer is No.
bool TMainForm::mayOverwrite(TTabSheet* page, const QString& path) {
    if (!hasOwnFile(page) || page->Hint() != path || !page->Stamp().exists)
        return true;
    const FileStamp now = fileStamp(path);
    if (!now.exists || now == page->Stamp())
        return true;
    const QString question =
        QStringLiteral("%1\nhas been changed by another program since it was opened or saved.\n"
                       "Overwrite it with the text in the editor?")
            .arg(QDir::toNativeSeparators(path));
    page->SetAskedAbout(now);
    return ui_.MessageBox(this, kMessageTitle, question, MsgIcon::Warning, mbYes | mbNo, mbNo) ==
           mbYes;
}

bool TMainForm::writeDocument(TPlusMemo* memo, const QString& path) {
    TTabSheet* page = tabs_->pageOf(memo);
    if (!mayOverwrite(page, path))
        return false;
    // When the page's encoding cannot hold the text, declining UTF-8 aborts the save. Accepting
    // stores the new format on the memo, so later saves also use UTF-8.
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
    // After a successful write the memo is marked unmodified, the journal is told and the tab's
    // image index is reset. The stamp is refreshed only for the page's own path; a Save As to a
    // new path gets its stamp from adoptFile.
    memo->SetModified(false);
    if (journal_)
        journal_->saved(memo);
    if (page) {
        page->SetImageIndex(0);
        if (page->Hint() == path)
            page->SetStamp(fileStamp(path));
    }
    return true;
}

// With preselection, the filter index is derived from the caption's extension, falling back to the
// last index. saveFilterIndex_ keeps the choice across calls. An empty result means the dialog was
// cancelled.
QString TMainForm::askSaveName(const QString& caption, bool preselectByExtension) {
    if (preselectByExtension)
        saveFilterIndex_ = documents::saveFilterIndexFor(caption, saveFilterIndex_);
    return ui_.SaveFile(this, QStringLiteral("Save As"), caption, documents::kSaveFilter,
                        saveFilterIndex_);
}

// The page is made to belong to the path: the absolute path becomes its Hint, the file name its
// caption, the memo is tagged doFile and the stamp is taken fresh. Callers do this only after a
// successful write.
void TMainForm::adoptFile(TTabSheet* page, const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    page->SetHint(full);
    page->SetCaption(QFileInfo(full).fileName());
    showPath(full);
    page->Memo()->SetTag(doFile);
    page->SetStamp(fileStamp(full));
}

// The stamp is taken before loading, so it describes the file that is read. The caret is restored
// but clamped to the new length: a caret at 500 in text now 300 characters long lands at 300. The
// first visible line is restored as it was.
bool TMainForm::reloadDocument(TTabSheet* page) {
    TPlusMemo* memo = page->Memo();
    const int caret = memo->SelStart();
    const int top = memo->firstVisibleLine();
    const FileStamp stamp = fileStamp(page->Hint());
    if (const IoResult loaded = memo->Lines.LoadFromFile(page->Hint()); !loaded) {
        page->SetStamp(stamp); // told once, not at every activation
        ui_.MessageBox(this, kMessageTitle, loaded.message(), MsgIcon::Warning, mbOK, mbOK);
        return false;
    }
    page->SetStamp(stamp);
    memo->SetModified(false);
    page->SetImageIndex(0);
    memo->SetSelStart(std::min(caret, memo->GetTextLen()));
    memo->setFirstVisibleLine(top);
    return true;
}

// Nothing happens when the file still matches the recorded stamp or the change already asked
// about. A deleted file keeps its text, marked modified. Unmodified text is reloaded without a
// question; modified text is reloaded only if the user agrees, and the default answer is No.
void TMainForm::checkFileChangedElsewhere(TTabSheet* page) {
    const FileStamp now = fileStamp(page->Hint());
    if (now == page->Stamp() || now == page->AskedAbout())
        return;
    TPlusMemo* memo = page->Memo();
    const QString shown = QDir::toNativeSeparators(page->Hint());
    if (!now.exists) {
        // Its text is all there is left of it: closing asks to save it.
        page->SetStamp(now);
        memo->SetModified(true);
        page->SetImageIndex(1);
        SetStatusText(shown + QStringLiteral(" was deleted by another program; its text is kept."));
        return;
    }
    if (memo->Modified()) {
        const QString question =
            QStringLiteral("%1\nhas been changed by another program.\n"
                           "Reload it and lose the changes made in the editor?")
                .arg(shown);
        if (ui_.MessageBox(this, kMessageTitle, question, MsgIcon::Warning, mbYes | mbNo, mbNo) !=
            mbYes) {
            // The user keeps the edits, knowing: a later save does not ask again.
            page->SetStamp(now);
            return;
        }
    }
    if (reloadDocument(page))
        SetStatusText(shown +
                      QStringLiteral(" was changed by another program and has been reloaded."));
}

void TMainForm::CheckFilesChangedElsewhere() {
    // A question asked here takes the activation away and gives it back.
    if (checkingFiles_)
        return;
    // The rollback clears checkingFiles_ again on every return from this method.
    const QScopedValueRollback<bool> checking(checkingFiles_, true);
    for (int i = 0; i < PageCount(); ++i)
        if (TTabSheet* page = Page(i); hasOwnFile(page))
            checkFileChangedElsewhere(page);
}

// A cancelled dialog or a failed write leaves the page as it was. Only after success does the page
// adopt the new path and the rendered view's history get cleared.
void TMainForm::FileSaveAs1Click() {
    TTabSheet* page = ActivePage();
    TPlusMemo* memo = GetPageMemo(page);
    if (!memo)
        return;
    const QString path = askSaveName(page->Caption(), true);
    if (path.isEmpty() || !writeDocument(memo, path))
        return;
    adoptFile(page, path);
    synchro_->clearShownHistory();
}

void TMainForm::FileSave1Click() {
    TTabSheet* page = ActivePage();
    TPlusMemo* memo = GetPageMemo(page);
    if (!memo)
        return;
    // A new document has no file of its own yet: only Save As may give it one, never a file
    // named after its caption in whatever folder happens to be current.
    if (!hasOwnFile(page)) {
        FileSaveAs1Click();
        return;
    }
    if (writeDocument(memo, page->Hint()))
        synchro_->clearShownHistory();
}

// Works like Save As without preselecting a filter. It returns whether the page now belongs to the
// chosen file.
bool TMainForm::saveToChosenFile(TTabSheet* page, TPlusMemo* memo) {
    const QString path = askSaveName(page->Caption(), false);
    if (path.isEmpty() || !writeDocument(memo, path))
        return false;
    adoptFile(page, path);
    return true;
}

// Cancel maps to Stop. Yes maps to Saved or NotSaved, depending on whether choosing and writing a
// file succeeded. Any other answer maps to Declined.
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

// An untitled page is offered the file dialog first, even when unmodified. Then unmodified memos
// are done. For a modified template only Cancel stops Save All. A doFile memo is written without
// asking, and a failed write does not stop the loop. A memo with no page returns false.
bool TMainForm::SaveAllMemo(TPlusMemo* memo) {
    TTabSheet* page = tabs_->pageOf(memo);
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

// Goes from the last tab to the first and stops at the first page that returns false.
void TMainForm::FileSaveAll1Click() {
    for (int i = PageCount() - 1; i >= 0; --i)
        if (!SaveAllMemo(GetPageMemo(Page(i))))
            return;
}

// Returns whether closing may go on. Unmodified gives true. A template gives true only if it was
// saved or the save was declined. A file gives false on Cancel, the write's result on Yes and true
// on No. Any other tag gives true, and a memo with no page gives false.
bool TMainForm::SaveMemo(TPlusMemo* memo) {
    TTabSheet* page = tabs_->pageOf(memo);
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

// The preview file named settings::kPreviewFileName in the document's folder is removed only for
// pages with a path. The journal is told before the tab goes, while the memo still exists.
bool TMainForm::ClosePage(TTabSheet* page) {
    if (!SaveMemo(GetPageMemo(page)))
        return false;
    const QString preview =
        QDir(QFileInfo(page->Hint()).absolutePath()).filePath(settings::kPreviewFileName);
    if (!page->Hint().isEmpty() && QFile::exists(preview))
        QFile::remove(preview);
    if (journal_)
        journal_->closed(page->Memo());
    RemovePage(page);
    return true;
}

void TMainForm::RemovePage(TTabSheet* page) {
    tabs_->close(page);
    focusActiveEditor();
}

// The rendered view is hidden, the status shows no path and the blank area is styled by the
// flat-style setting. pageControlPopup_ is cleared because no editor remains.
void TMainForm::enterNoDocumentState() {
    synchro_->hideWithoutDocument();
    updateCommandStates();
    showPath(QString());
    const bool flat = settings::kFlatStyle.read(TIniFile(settingsPath_));
    tabs_->blank()->setStyleSheet(
        flat ? QStringLiteral("background:#F7F7F7;")
             : QStringLiteral("background:#F7F7F7; border: 1px inset gray;"));
    pageControlPopup_ = nullptr;
}

// The no-document state is entered only when no tab remains, which includes the case where no tab
// was active to begin with.
void TMainForm::FileClose1Click() {
    if (TTabSheet* page = ActivePage())
        ClosePage(page);
    if (!ActivePage())
        enterNoDocumentState();
}

// Closing from the last tab backwards keeps the indexes of tabs not yet visited valid. Any refusal
// stops the loop, leaves the remaining tabs open and skips the no-document state.
void TMainForm::FileCloseAll1Click() {
    for (int i = PageCount() - 1; i >= 0; --i)
        if (!ClosePage(Page(i)))
            return;
    enterNoDocumentState();
    if (!inTurfMode()) {
        ControlBar1->show();
        Panel2->hide();
    }
}

// The window closes only when every tab closed. A single refusal keeps the application running
// with the remaining tabs.
void TMainForm::FIleExit1Click() {
    for (int i = PageCount() - 1; i >= 0; --i)
        if (!ClosePage(Page(i)))
            return;
    close();
}
