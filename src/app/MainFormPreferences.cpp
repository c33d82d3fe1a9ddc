/*
 * Builds the preferences dialog and hands it a PrefWindowLinks set of callbacks, through which it
 * reaches the active page's gutter, turns browser and upload commands on or off, recolors the open
 * documents and prints the active one. ToolsPreferencesClick then runs the dialog held in
 * PrefDialog.
 */
#include "app/MainForm.h"

#include "app/DocumentTabs.h"

#include "app/TabSheet.h"
#include "documents/EditorSetup.h"
#include "platform/editor/Highlighters.h"
#include "platform/editor/PlusGutter.h"
#include "platform/editor/PlusMemo.h"
#include "preferences/PrefDialog.h"
#include "preferences/SyntaxColors.h"
#include "preview/Printing.h"

#include <QTabWidget>

TPrefDialog* TMainForm::makePrefDialog(const TIniFile& settings) {
    PrefWindowLinks links;
    // Returns null when no page is active, so the dialog must allow for a missing gutter.
    links.activeGutter = [this]() -> TPlusGutter* {
        TTabSheet* page = ActivePage();
        return page ? page->Gutter() : nullptr;
    };
    links.enableBrowsers = [this](bool ie, bool mozilla, bool firefox, bool opera) {
        enableBrowsers(ie, mozilla, firefox, opera);
    };
    links.enableUpload = [this](bool enabled) { enableBySetting(app::Cmd::FileUpload, enabled); };
    links.refreshDocuments = [this] { tabs_->recolor(); };
    links.printActiveDocument = [this](const settings::PrintLayout& layout) {
        preview::printActiveDocument(*this, layout, preview::PrintScope::Document);
    };
    return new TPrefDialog(*this, tabs_->htmlHighlighter(), tabs_->phpHighlighter(),
                           std::move(links), settings, this);
}

void TMainForm::ToolsPreferencesClick() {
    PrefDialog->Execute();
}
