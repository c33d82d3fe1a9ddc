#pragma once

#include "app/DocumentTabs.h"
#include "app/MainForm.h"
#include "markup/TagCommands.h"

#include <array>

// What the window holds and shows by no component name, as the tests look at it.
class MainFormProbe {
public:
    explicit MainFormProbe(TMainForm& form) : form_(form) {}

    MadeOnFirstUse<TFindDialog>& FindDialog() { return form_.FindDialog; }
    MadeOnFirstUse<TReplaceDialog>& ReplaceDialog() { return form_.ReplaceDialog; }
    MadeOnFirstUse<TPagePropDialog>& PagePropDialog() { return form_.PagePropDialog; }
    MadeOnFirstUse<TMetaDialog>& MetaDialog() { return form_.MetaDialog; }
    MadeOnFirstUse<TLinkDialog>& LinkDialog() { return form_.LinkDialog; }
    MadeOnFirstUse<TFontStyleDialog>& FontStyleDialog() { return form_.FontStyleDialog; }
    MadeOnFirstUse<TStyleSheetDialog>& StyleSheetDialog() { return form_.StyleSheetDialog; }
    MadeOnFirstUse<TStartKestro>& StartKestro() { return form_.StartKestro; }
    MadeOnFirstUse<TTableDialog>& TableDialog() { return form_.TableDialog; }
    THtmlHighlighter* HtmlHighlighter1() { return &form_.tabs_->htmlHighlighter(); }
    TPhpHighlighter* PhpHighlighter1() { return &form_.tabs_->phpHighlighter(); }
    // The Synchro view, its pane made (hidden) if it has not been shown yet.
    THTMLViewer& synchroView() { return form_.synchro_->view(); }
    // The "Synchro History" items.
    const std::array<QAction*, 6>& historyItems() { return form_.synchro_->historyItems(); }
    bool synchroRebuildPending() const { return form_.synchro_->rebuildPending(); }
    // Our own icons the window has asked for, by file name without ".svg".
    const std::map<QString, QIcon>& ownIcons() { return form_.ownIcons_; }
    // The tag kind Quick Edit acts on.
    int& quickEditKind() { return form_.quickEditKind_; }
    // The library pane's pages, made if they have not been needed yet.
    void makeLibraryPages() { form_.libraryPane_->directory(); }
    // The file focused in the directory page's list.
    const QString& focusedFileName() {
        makeLibraryPages();
        return form_.libraryPane_->focusedFileName();
    }
    // The assignments' name=folder lines.
    const QStringList& assignmentLines() { return form_.libraryPane_->assignmentLines(); }

    // The command an entry runs, by the component name of the command's own entry (a tag command
    // by its handler's name); empty for an entry that runs none.
    QString commandOf(const QAction* action) const {
        for (const TMainForm::CommandEntry& entry : form_.entries_) {
            if (entry.action != action)
                continue;
            if (entry.cmd >= 0)
                return QString::fromLatin1(app::command(app::Cmd(entry.cmd)).name);
            if (entry.tag >= 0)
                return markup::handlerName(markup::TagCommand(entry.tag));
        }
        return {};
    }

private:
    TMainForm& form_;
};
