#pragma once

#include "app/Commands.h"
#include "app/LibraryPane.h"
#include "app/SynchroView.h"
#include "completion/Completer.h"
#include "platform/core/Colors.h"
#include "platform/core/MadeOnFirstUse.h"
#include "platform/editor/DocumentHost.h"

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QStringList>
#include <QUrl>

#include <array>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QBoxLayout;
class QLabel;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class DocumentTabs;
class TAboutDialog;
class TAssignForm;
class TFindDialog;
class TFindInFolderDialog;
class TFindResultsPane;
class TIniFile;
class TIndentDialog;
class TFontStyleDialog;
class TLinkDialog;
class TMetaDialog;
class TPrefDialog;
class TPlusGutter;
class TPagePropDialog;
class TPlusLines;
class TPlusMemo;
class TReplaceDialog;
class TStartKestro;
class TTableDialog;
class TTableTag;
class TStyleSheetDialog;
class TTabSheet;
class TTDTag;
class TTRTag;
class Ui;
class IoResult;
namespace markup {
enum class TagCommand;
struct NewDocumentItem;
} // namespace markup
namespace insertdialogs {
enum class PictureUse;
}
namespace journal {
class Keeper;
struct Identity;
} // namespace journal

// The one frame of the program: menus, tool bars, document tabs and the handlers of every command.
// Handlers are thin: they pick the document or dialog concerned and hand the work to a feature.
class TMainForm final : public QMainWindow, public DocumentHost {
    Q_OBJECT
public:
    // `exePath` is the executable's path: its folder holds the data files and the settings file.
    TMainForm(Ui& ui, const QString& exePath, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Document tabs.
    // Opens the file in a new tab; the new page, or nullptr when nothing was opened.
    // `caption` names a new document (its path is then the current folder and that name).
    TTabSheet* IniMemo(const QString& path, const QString& caption = {});
    TPlusMemo* GetPageMemo(QWidget* page) const;
    bool CheckCaption(const QString& path) const;
    TTabSheet* ActivePage() const;
    TTabSheet* Page(int index) const;
    int PageCount() const;

    // Shows the window as the start-up does, with the command-line arguments (argument 1 is
    // opened).
    void FormShow(const QStringList& arguments);
    // Files dropped from the desktop's file manager.
    void OpenDroppedFiles(const QList<QUrl>& urls);
    // Keeps a journal of every changed document in the session's folder, and offers at start
    // those of runs that did not end properly.
    void StartJournal(const QString& sessionFolder);
    // A hand-over from a second start: an open-file request opens its path.
    void WMCopyData(quint32 dwData, const QByteArray& bytes);

    // DocumentHost
    TPlusMemo* ActiveMemo() override;
    QString ActiveCaption() const override;
    QString ActivePath() const override;
    bool OpenDocument(const QString& path, const QString& caption = {}) override;
    int DocumentCount() const override { return PageCount(); }
    void SetStatusText(const QString& text) override;
    QString SettingsPath() const override { return settingsPath_; }
    QString ExeDir() const override { return exeDir_; }
    Ui& ui() override { return ui_; }
    QWidget* Window() override { return this; }

    QString StatusText() const;
    // True when the entry runs a command (false for entries of features not built yet).
    bool RunsCommand(const QAction* action) const;

    // File commands.
    // Opens the file unless it is open already, which is told; false when nothing was opened.
    bool openUnlessOpen(const QString& path);
    bool ClosePage(TTabSheet* page);
    bool SaveMemo(TPlusMemo* memo);
    bool SaveAllMemo(TPlusMemo* memo);
    void RemovePage(TTabSheet* page);
    // Looks at every document's file (as when the window is activated): one another program
    // changed is read again when the document holds no edits, and the user chooses otherwise;
    // one deleted keeps its text, marked unsaved.
    void CheckFilesChangedElsewhere();

public slots:
    void FileOpen1Click();
    void FileClose1Click();
    void FileCloseAll1Click();
    void FileSave1Click();
    void FileSaveAs1Click();
    void FileSaveAll1Click();
    void FIleExit1Click();
    void FilePrint1Click();
    void FilePrintSelectedClick();
    void ssInserMainPageClick(const markup::NewDocumentItem& document);
    void sInsert3TopClick();
    void sInsert3LeftClick();
    void sInsertV2LeftClick();
    void sInsertV2RightClick();
    void sInsertH2TopClick();
    void sInsertH2BottomClick();
    void sInsertFeedbackFormClick();
    void sInsertOrderFormClick();
    void sInsertSurveyFormClick();
    void sInsertFieldsetFormClick();
    void sEditTagstoUpperCaseClick();
    void sEditTagstoLowerCaseClick();
    void EditAllUpperCaseClick();
    void EditAllLowerCaseClick();
    void sEditSelectUpperCase1Click();
    void sEditSelectLowerCaseClick();
    void EditUndo1Click();
    void EditRedo1Click();
    void EditCut1Click();
    void EditCopy1Click();
    void EditPaste1Click();
    void EditSellectAll1Click();
    void EditClearAll1Click();
    void EditWordWrap1Click();
    void ViewToggleFoldClick();
    void ViewFoldAllClick();
    void ViewUnfoldAllClick();
    void EditFind1Click();
    void EditReplace1Click();
    void sEditIncreaseIndent1Click();
    void Edit1Click();
    void PopupMenuEditorPopup();
    void pQuickEditClick();
    void sInsertTableWizardClick();
    void HelpAboutClick();
    void ViewDirectoryWindow1Click();
    void BntCloseUtilitiesClick();
    void FileListBox1DblClick();
    void DirOpenSelectedClick();
    // Find in Folder: asks what to find, then lists the matching lines in the results pane.
    void FindInFolderClick();
    // Opens a file (or brings its open document forward) with the caret at the start of `line`
    // (from 0), scrolled into view, and gives the editor the keyboard.
    void openFoundLine(const QString& path, int line);
    void DirectoryListBox1Change();
    void FilterComboBox1Change();
    void CBAssignClick();
    void ToolsAssignmentsClick();
    void InsertPagePropertiesClick();
    void sInsertHyperlinkClick();
    void InserrtMetaTagsClick();
    void InsertSpecialCharactersClick();
    void BtnSpecialCharClick();
    void StringGrid1DblClick();
    void HTMLLibrary1Click();
    void ssInsertPHPLibraryClick();
    void ViewLibraryWindow1Click();
    void CBLibHTMLChange();
    void CBLibPHPChange();
    void ListBoxLibHTMLDblClick();
    void ListBoxLibPHPDblClick();
    void ListBoxCSSDblClick();
    void InsertColorClick();
    void InsertImageClick(insertdialogs::PictureUse use);
    void ToolButton64Click();
    void popCodeFontHTML32Click();
    void ssInsertFontSetClick();
    void popFontSet4Click();
    void sToolsStyleSheetClick();
    void ToolsPreferencesClick();
    void sViewDefaultClick();
    void sViewIE1Click();
    void sViewNetscape1Click();
    void sViewFirefoxClick();
    void sViewOperaClick();
    void FileFTP1Click();
    void HelpContentsClick();
    void HelpTutorialClick();
    void HelpQuickStartTutorialClick();
    void HelpOnlineHelpClick();
    void HelpSupportforumClick();
    void HelpUpdatesClick();
    void HelpPromoteyourSiteClick();
    void HelpRegisterKestrovanClick();
    void memoChange();
    void memoClick();
    void memoDblClick();
    void memoSelMove();
    void PageControl1Change();
    void Tab1Click();
    void HistoryClick(int position);
    void ViewDesignView1Click();
    // Turf mode: the compact layout, its bar's menu states and their shortcuts.
    void ViewEspaceClick();
    void ToolButtonControlClick();
    void TBEspaceCodeClick();
    void TBEspaceVisualClick();
    void TurfEdit1Click();
    void TurfCode1Click();
    void TurfView1Click();
    void ViewHTMLToolbar1Click();
    void ViewTextToolbar1Click();
    void RefreshSynchro1Click();
    void BackButtonClick(HistoryStep step);
    void htmlLite1MouseUp();
    void htmlLite1HistoryChange();

    // The close request: every tab is closed with its questions; false when the user cancelled.
    bool FormCloseQuery();
    // The window closes: its state is written and the preview files are deleted.
    void FormClose();

signals:
    // The window has closed for good (its state written): the program may end.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Tests look at what the window holds through this; only the tests define it.
    friend class MainFormProbe;

    // The window's components; tests reach them by their component names.
    QLabel* StatusBar1 = nullptr;
    QLabel* Panel10 = nullptr;
    QWidget* PnlEspace = nullptr;
    QToolBar* ControlBar1 = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    QMenu* Edit1 = nullptr;
    QMenu* Insert1 = nullptr;
    QMenu* HistoryMenuItem = nullptr;
    QMenu* Tab1 = nullptr;
    // Splitter3 holds the code and the Synchro view's pane, above or below it.
    QSplitter* Splitter3 = nullptr;
    // SplitterFind holds Splitter3 and, below it once a search is made, the results pane.
    QSplitter* SplitterFind = nullptr;
    TFindResultsPane* findResults_ = nullptr;
    TFindResultsPane& findResults();
    // The document tabs, in the code area.
    DocumentTabs* tabs_ = nullptr;
    SynchroView* synchro_ = nullptr;
    // The library pane at the left.
    LibraryPane* libraryPane_ = nullptr;
    QSplitter* Splitter2 = nullptr;
    QMenu* PopupMenuEditor = nullptr;
    QMenu* PopupMenuControlLine = nullptr;
    // The document area's menus of the Turf states Edit, Code and View, and the Turf Open button's.
    QMenu* PopupMenuControl = nullptr;
    QMenu* PopupMenuCode = nullptr;
    QMenu* PopupMenuVisual = nullptr;
    QMenu* PopupMenuControlNew = nullptr;
    // The program's dialogs, each made when it is first shown.
    MadeOnFirstUse<TFindDialog> FindDialog;
    MadeOnFirstUse<TReplaceDialog> ReplaceDialog;
    MadeOnFirstUse<TPagePropDialog> PagePropDialog;
    MadeOnFirstUse<TPrefDialog> PrefDialog;
    MadeOnFirstUse<TMetaDialog> MetaDialog;
    MadeOnFirstUse<TLinkDialog> LinkDialog;
    MadeOnFirstUse<TIndentDialog> IndentDialog;
    MadeOnFirstUse<TFontStyleDialog> FontStyleDialog;
    MadeOnFirstUse<TStyleSheetDialog> StyleSheetDialog;
    MadeOnFirstUse<TAboutDialog> AboutDialog;
    MadeOnFirstUse<TAssignForm> AssignForm;
    MadeOnFirstUse<TFindInFolderDialog> FindInFolderDialog;
    MadeOnFirstUse<TStartKestro> StartKestro;
    MadeOnFirstUse<TTableDialog> TableDialog;
    MadeOnFirstUse<TTableTag> TableTag;
    MadeOnFirstUse<TTRTag> TRTag;
    MadeOnFirstUse<TTDTag> TDTag;

    // The tag kind the editor's context menu found last, for Quick Edit (kept until it finds
    // another).
    int quickEditKind_ = 0;

    // Fields held for the whole run.
    QString helpFilePath;

    void buildWindow();
    void buildMenus();
    void buildInsertionPages(QTabWidget* pages);
    void addPhpSamples(QMenu* menu, const char* prefix);
    QMenu* dropDown(const char* name, QWidget* parent);
    QMenu* subMenu(QMenu* parent, const char* name, const QString& caption);

    // Entries of commands. `item(menu, cmd)` is the command's own main menu item, which carries
    // its shortcut (with no menu: one placed on a menu made later); the other forms make further
    // entries of a command under names of their own.
    QAction* item(QMenu* menu, app::Cmd cmd);
    QAction* item(QMenu* menu, app::Cmd cmd, const char* name, const QString& caption);
    // An entry of the command that runs `run`, the command's handler with the entry's own
    // argument bound.
    QAction* item(QMenu* menu, app::Cmd cmd, const char* name, const QString& caption,
                  std::function<void()> run);
    // The new document or PHP sample of the component `name`.
    QAction* newDocumentItem(QMenu* menu, const char* name, const QString& caption);
    QAction* pictureItem(QMenu* menu, const char* name, const QString& caption,
                         insertdialogs::PictureUse use);
    // The command's own main menu item (or hidden item), which carries its shortcut.
    QAction* entry(app::Cmd cmd) const;
    QAction* tagItem(QMenu* menu, markup::TagCommand command, const QString& caption,
                     const char* shortcut = nullptr, const char* name = nullptr);
    QAction* button(QToolBar* bar, const char* name, app::Cmd cmd, const QString& hint,
                    const QString& text);
    QAction* tagButton(QToolBar* bar, const char* name, markup::TagCommand command,
                       const QString& hint, const QString& text);
    // The style's icon (a QStyle::StandardPixmap), read once however many buttons show it:
    // reading one decodes several pictures.
    QIcon standardIcon(int pixmap);
    // Our own icon "<name>.svg" from the icons folder; none (the button shows its text) when the
    // file is missing. The file is read only when the icon is first painted.
    QIcon ownIcon(const char* name);
    // The desktop theme's icon of that freedesktop name, else our own, else the style's `pixmap`
    // (a QStyle::StandardPixmap) when one is named.
    QIcon themedIcon(const char* themeName, const char* own, int pixmap = -1);
    // A tool button that only opens a drop-down menu.
    QAction* menuButton(QToolBar* bar, const char* name, const QString& hint, const QString& text,
                        QMenu* dropDownMenu);
    QAction* newEntry(QObject* owner, const char* name, const QString& caption);
    QAction* addToolButton(QToolBar* bar, const char* name, const QString& hint,
                           const QString& text, QMenu* dropDownMenu = nullptr);
    // A tool button's entry, not yet on a bar; and its button on a bar.
    QAction* toolEntry(QObject* owner, const char* name, const QString& hint, const QString& text);
    void placeToolButton(QToolBar* bar, QAction* action, QMenu* dropDownMenu = nullptr);
    void giveShortcut(QAction* action, const char* shortcut);
    // `cmd` is the app::Cmd the entry runs, or `tag` the markup::TagCommand; -1 for neither.
    void bind(QAction* action, std::function<void()> run, app::Enabling enabling, int cmd = -1,
              int tag = -1);
    void bindCommand(QAction* action, app::Cmd cmd);
    void bindTag(QAction* action, markup::TagCommand command);
    void runCommand(const std::function<void()>& run);
    // Enables every entry by its group, from the active document and the clipboard.
    void updateCommandStates();
    void setQuickEditEnabled(bool enabled);
    // Quick Edit of a TABLE, TR or TD tag (the kind found by the context menu).
    void quickEditTableTag(int kind);
    void enableBySetting(app::Cmd cmd, bool enabled);
    // The named browsers' preview entries, as the settings choose them.
    void enableBrowsers(bool ie, bool mozilla, bool firefox, bool opera);
    void buildEditorPopup();
    void buildTurfMenus(const struct TMainFormMenuParts& parts);
    void buildTurfBar();
    bool inTurfMode() const;
    // Shows the Turf layout, or the full one.
    void setTurfLayout(bool turf);
    // A Turf state: the document area's menu becomes `menu`.
    void chooseTurfMenu(QMenu* menu, app::Cmd state);
    // An entry of the command under a name of its own, with the command's handler.
    QAction* commandButton(QToolBar* bar, app::Cmd cmd);
    void buildToolBars(QBoxLayout* htmlPane);
    // Shows the library pane on one of its library pages, ticking "Libraries Window".
    void showLibrariesWindow(LibraryPane::Page page);
    // Refills the assignments list and its name=folder lines from the settings.
    void fillAssignments();
    // The library pane: its folder label on the Common bar, its close button; its pages, once
    // made, run what they ask for as the window's commands.
    void wireLibraryPane();
    void wireLibraryPages();
    void buildDirectoryPage();
    // Points the directory page at the process's current folder.
    void followCurrentFolder();
    void setDialogMakers();
    TPrefDialog* makePrefDialog(const TIniFile& settings);
    void showPath(const QString& path);
    void useTextToolbar(bool text);
    // The text tool bar or the HTML tool bar pane, with the View menu's check marks.
    void showToolbarPane(bool text);
    // A new tab for `path` whose editor gets its text from `load`; nullptr when that fails.
    TTabSheet* openTab(const QString& path, const QString& caption,
                       const std::function<IoResult(TPlusLines&)>& load);
    void watchForJournal(TPlusMemo* memo);
    void recoverJournals();
    bool openRecovered(const journal::Identity& identity, const QByteArray& text);
    void enterNoDocumentState();
    void buildSynchroPane();
    // The keyboard goes to the active document, so typing lands in it.
    void focusActiveEditor();
    void showStartDialog();
    // A file named on the command line or handed over by a second start: its tab is brought
    // forward when it is open already; a name that is no file to open is told.
    void openNamedFile(const QString& path);
    // Opens the help viewer on a topic of the help file.
    void showHelpFileTopic(const QString& topic);
    // Writes the document to `path`; on failure says why and leaves it modified.
    bool writeDocument(TPlusMemo* memo, const QString& path);
    // Asks for a file name; empty when cancelled.
    QString askSaveName(const QString& caption, bool preselectByExtension);
    // Asks for a file and saves the document there, which then becomes its file.
    bool saveToChosenFile(TTabSheet* page, TPlusMemo* memo);
    // "Save <caption>?" for a document that has no file of its own yet.
    enum class NewDocumentAnswer { Saved, NotSaved, Declined, Stop };
    NewDocumentAnswer offerToSaveNewDocument(TTabSheet* page, TPlusMemo* memo);
    // Gives the page the file it was saved to, as Save As does.
    void adoptFile(TTabSheet* page, const QString& path);
    // The page's document has its own file, which other programs may change.
    bool hasOwnFile(const TTabSheet* page) const;
    // False when the page's file was changed by another program since it was read or written
    // and the user does not want it overwritten.
    bool mayOverwrite(TTabSheet* page, const QString& path);
    // Reads the page's file again, keeping the caret and the scroll position.
    bool reloadDocument(TTabSheet* page);
    void checkFileChangedElsewhere(TTabSheet* page);

    struct CommandEntry {
        QAction* action;
        app::Enabling enabling;
        bool runnable;
        int cmd; // app::Cmd, or -1
        int tag; // markup::TagCommand, or -1
    };
    std::vector<CommandEntry> entries_;
    std::array<QAction*, app::kCommandCount> commandItems_{};
    QAction* introPageItem_ = nullptr;
    QAction* fontButton_ = nullptr;
    // The Common page of the insertion tool bars, which also shows the directory page's folder.
    QToolBar* commonBar_ = nullptr;

    Ui& ui_;
    QString exeDir_;
    QString settingsPath_;
    completion::Completer completer_{exeDir_};
    QMenu* pageControlPopup_ = nullptr;
    QMenu* popMenuNew_ = nullptr;
    QTabWidget* insertionPages_ = nullptr;
    std::map<int, QIcon> standardIcons_;
    std::map<QString, QIcon> ownIcons_;
    // Where the stored placement put the window at start, and where it was shown (on a screen).
    QPoint storedPlacement_, shownPlacement_;
    bool checkingFiles_ = false;
    // Changed only by the Synchro View command; the no-document state hides the view without it.
    bool synchroShown_ = false;
    int saveFilterIndex_ = 1;
    journal::Keeper* journal_ = nullptr; // none while journals are not kept (tests)
    // The colour dialog starts with red, then with the colour chosen last.
    TColor lastColor_ = clRed;
};
