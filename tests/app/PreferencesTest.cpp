/*
 * Tests the preferences dialog through the main form fixture: each test opens the dialog from a
 * window entry, works its controls, then checks the "Options" section of the settings and the
 * state of the window and editors. showPrefs queues a handler on ui.dialogs, triggers the menu
 * entry and reports how the dialog ended, so every test body runs inside that handler. The same
 * dialog object is reused across showings within one form, which is why control state can be
 * checked between calls. The parameterised PageOkTest checks, for each page, that its OK button
 * writes exactly its own keys and closes the dialog.
 */
#include "MainFormFixture.h"

#include "app/TabSheet.h"
#include "platform/editor/Highlighters.h"
#include "platform/editor/PlusGutter.h"
#include "platform/editor/PlusMemo.h"
#include "preferences/OpenListBox.h"
#include "preferences/PrefDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <map>
#include <string>

namespace {

using Keys = std::map<QString, QString>;

class PreferencesTest : public MainFormTest {
protected:
    // Opens the dialog from Tools > "Preferences..." and works it as `act` says; returns how the
    // dialog ended (Accepted, Rejected), or -1 when it was left open.
    int showPrefs(const std::function<void(TPrefDialog&)>& act) {
        // Stays -1 unless the finished signal fires, which lets tests tell a dialog left open
        // apart from one that was cancelled.
        int result = -1;
        // The handler writes result through a reference, so it has to run inside the trigger()
        // call below, before this frame returns.
        ui.dialogs.push_back([&](QDialog& dialog) {
            auto& prefs = static_cast<TPrefDialog&>(dialog);
            // Only the first finished code counts; a later finish during the same showing does not
            // overwrite it.
            bool ended = false;
            const QMetaObject::Connection done =
                QObject::connect(&prefs, &QDialog::finished, [&](int code) {
                    if (!ended)
                        result = code;
                    ended = true;
                });
            act(prefs);
            // The dialog outlives this showing, so the connection must go before the captured
            // locals do, or a finish in a later showing would write into a dead frame.
            QObject::disconnect(done);
            // This is the value the dialog runner sees as the exec result: a dialog left open is
            // reported to it as cancelled, while showPrefs itself still returns -1.
            return ended ? result : int(QDialog::Rejected);
        });
        entryNamed(QStringLiteral("ToolsPreferences"))->trigger();
        return result;
    }
    // "<absent>" is the fallback so a key that was never written can be told from one written as
    // an empty string (see iFTP below).
    QString stored(const QString& key) const {
        return settings().ReadString(QStringLiteral("Options"), key, QStringLiteral("<absent>"));
    }
    // makeFile writes the file and IniMemo opens it; the default body is one CRLF-ended HTML line,
    // and the new document becomes the active memo.
    TPlusMemo* open(const QString& name, const QByteArray& text = "<b>x</b>\r\n") {
        form->IniMemo(makeFile(name, text));
        return form->ActiveMemo();
    }
    // The gutter is taken to be the page's first control; qobject_cast gives null if that control
    // is something else.
    static TPlusGutter* gutterOf(TTabSheet* page) {
        return qobject_cast<TPlusGutter*>(page->Control(0));
    }
};

// One page of the dialog: the name becomes the test name suffix, and keys is the whole expected
// Options section after OK.
struct PageCase {
    const char* name;
    std::function<void(TPrefDialog&)> change; // changes the page's controls and clicks "OK!"
    // Every key the page's OK writes, with its stored text; a key left out here fails the test as
    // an extra write.
    Keys keys;
};

class PageOkTest : public PreferencesTest, public ::testing::WithParamInterface<PageCase> {};

} // namespace

// Values are checked one by one, then the sorted key lists are compared, so a page writing a key
// of another page also fails; the FTP case, for example, must leave iFTP as the only key.
TEST_P(PageOkTest, OkWritesExactlyThePageKeysAndCloses) {
    open(QStringLiteral("page.htm"));
    EXPECT_EQ(showPrefs(GetParam().change), QDialog::Accepted);
    QStringList written;
    settings().ReadSection(QStringLiteral("Options"), written);
    QStringList expected;
    for (const auto& [key, value] : GetParam().keys) {
        expected << key;
        EXPECT_EQ(stored(key), value) << key.toStdString();
    }
    written.sort();
    expected.sort();
    EXPECT_EQ(written, expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pages, PageOkTest, ::testing::Values(
    PageCase{"General", [](TPrefDialog& d) {
        // Each click toggles a default, so every expected value here is the default flipped or
        // left as it was.
        d.RBEspaceMode->click();
        d.CBSynchroTop->click();
        d.CBSynchroLive->click();
        d.CBWhatDoYouWant->click();
        d.ButtonGeneral->click();
    }, {{"iDisplayFileManager", "0"}, {"iReloadOpenDoc", "0"}, {"iIntroNoShow", "1"},
        {"iTextMode", "0"}, {"iHTMLMode", "0"}, {"iEspaceMode", "1"}, {"iSynchroTop", "0"},
        {"iSynchroLive", "0"}}},
    PageCase{"Browsers", [](TPrefDialog& d) {
        // Both clicks turn checked defaults off, so iIe and iOpera read 0 while the untouched
        // iNetscape and iFirefox stay 1.
        d.CBie->click();
        d.CBOpera->click();
        d.ButtonBrowsers->click();
    }, {{"iIe", "0"}, {"iNetscape", "1"}, {"iFirefox", "1"}, {"iOpera", "0"}}},
    PageCase{"Printer", [](TPrefDialog& d) {
        d.CBPlainText->click();
        // "0.7" comes back as 0.699999988079071: the margin passes through single precision and is
        // printed in full, while the untouched 0.75 is exact in that precision and keeps its short
        // form.
        d.EditMargLeft->setText(QStringLiteral("0.7"));
        d.EditMargTop->setText(QStringLiteral("0.5"));
        d.ButtonPrinter->click();
    }, {{"LnNumbers", "1"}, {"PrPlainText", "0"}, {"PrWordWrap", "1"}, {"LnSpacing", "-1"},
        {"PrMargLeft", "0.699999988079071"}, {"PrMargRight", "0.75"}, {"PrMargTop", "0.5"},
        {"PrMargBottom", "0.75"}}},
    PageCase{"FTP", [](TPrefDialog& d) {
        d.EditFTPBrowse->setText(QStringLiteral("/usr/bin/ftp"));
        d.ButtonFTP->click();
    }, {{"iFTP", "/usr/bin/ftp"}}},
    PageCase{"Editor", [](TPrefDialog& d) {
        // The indent text is stored as typed; the two clicks flip iUpperCase and iWordWrap, and
        // the other keys keep their defaults.
        d.EditIndent->setText(QStringLiteral("4"));
        d.CheckEnableApplyTagsUpper->click();
        d.cbWordWrap->click();
        d.ButtonEditor->click();
    }, {{"IndentSpacing", "4"}, {"iLineNumbers", "1"}, {"iWordWrap", "0"}, {"iAutoIndent", "1"},
        {"iUpperCase", "0"}, {"iFlatStyle", "0"}, {"iCompletion", "1"},
        {"iFoldMargin", "1"}}},
    PageCase{"ScreenFont", [](TPrefDialog& d) {
        // Choose picks an existing list item; the italic click flips iItalFont to 0 while bold
        // keeps its default.
        d.CBFont->Choose(QStringLiteral("Courier New"));
        d.CBFontSize->Choose(QStringLiteral("14"));
        d.ChBoxItal->click();
        d.ButtonFonts->click();
    }, {{"iFontName", "Courier New"}, {"iFontSize", "14"}, {"iBoldFont", "1"},
        {"iItalFont", "0"}}},
    PageCase{"SyntaxHighlighting", [](TPrefDialog& d) {
        // Colours come out either by name or as hex text, depending on the colour, as the expected
        // list shows.
        d.CBXMLSyntaxOn->click();
        d.ButtonSyntaxHighlight->click();
    }, {{"iXMLSyntax", "0"}, {"iBoldTag", "1"}, {"iBracketColor", "clBlack"},
        {"iKeywordColor", "0x004080FF"}, {"iAttributeColor", "clBlack"},
        {"iAttributeValueColor", "0x00FF8000"}, {"iCommentColor", "clGray"},
        {"iFunctionsPhp", "clFuchsia"}, {"iKeywordsPhp", "clRed"}, {"iStringsPhp", "clBlue"},
        {"iVariablesPhp", "clPurple"}, {"iCommentsPhp", "clGray"}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(PreferencesTest, MenuItemAndBothToolButtonsShowTheDialog) {
    // Each of the three entries gets its own queued handler that cancels at once, so three
    // ExecDialog calls are expected.
    for (const char* name : {"ToolsPreferences", "ToolButton24", "ToolButton36"}) {
        ui.dialogs.push_back([](QDialog&) { return int(QDialog::Rejected); });
        ASSERT_TRUE(form->RunsCommand(entryNamed(QString::fromLatin1(name)))) << name;
        entryNamed(QString::fromLatin1(name))->trigger();
    }
    EXPECT_EQ(ui.callsOf(QStringLiteral("ExecDialog")).size(), 3);
}

TEST_F(PreferencesTest, ControlsAreLoadedOnceAtStartAndKeepTheirStateAcrossShowings) {
    // These writes come after the form has built the dialog.
    EXPECT_TRUE(settings().WriteBool(QStringLiteral("Options"), QStringLiteral("iOpera"), false));
    EXPECT_TRUE(settings().WriteFloat(QStringLiteral("Options"), QStringLiteral("PrMargLeft"),
                                      0.699999988079071));
    // The dialog was built before these keys were written: it does not read them again.
    showPrefs([](TPrefDialog& d) {
        EXPECT_TRUE(d.CBOpera->isChecked());
        EXPECT_EQ(d.EditMargLeft->text(), "0.75");
        // Cancel does not restore the controls: the box stays unchecked on the next showing even
        // though iIe was never stored.
        d.CBie->click(); // toggled, then cancelled
        d.findChild<QPushButton*>(QStringLiteral("ButtonCancel"))->click();
    });
    EXPECT_EQ(stored(QStringLiteral("iIe")), "<absent>");
    showPrefs([](TPrefDialog& d) {
        EXPECT_FALSE(d.CBie->isChecked());
        d.reject();
    });

    // A window started after the writes shows them.
    form.reset();
    // A fresh form on the same settings name builds a new dialog, which does read the values
    // written above.
    form = std::make_unique<TMainForm>(ui, dir.filePath(QStringLiteral("kestrovan")));
    showPrefs([](TPrefDialog& d) {
        EXPECT_FALSE(d.CBOpera->isChecked());
        EXPECT_EQ(d.EditMargLeft->text(), "0.699999988079071");
        d.reject();
    });
}

TEST_F(PreferencesTest, ThreeShowingsKeepSevenSizesAndTheLastPage) {
    // Repeated showings must not add items to the lists again; the index shows that the first
    // showing starts on page 0 and later ones reopen the page picked last.
    for (int i = 0; i < 3; ++i)
        showPrefs([i](TPrefDialog& d) {
            EXPECT_EQ(d.CBFontSize->Items(), QStringList({"8", "9", "10", "11", "12", "14", "16"}));
            EXPECT_EQ(d.CBFont->Items(), QStringList({"Arial", "Courier New"}));
            EXPECT_EQ(d.PageIndex(), i == 0 ? 0 : 5);
            EXPECT_EQ(d.ComBoHtmlTags->count(), 5);
            EXPECT_EQ(d.ComBoHtmlTags->currentText(), "Bracket");
            EXPECT_EQ(d.ComBoPHPTags->currentText(), "Functions");
            // Selecting the first child of the second tree item is what moves the next showing to
            // page 5.
            d.TreeView->setCurrentItem(d.TreeView->topLevelItem(1)->child(0));
            d.reject();
        });
}

TEST_F(PreferencesTest, BrowsersOkEnablesOnlyTheCheckedBrowsersAtOnce) {
    showPrefs([](TPrefDialog& d) {
        // All three boxes start checked, so these clicks leave only Firefox on.
        for (QCheckBox* box : {d.CBie, d.CBNetscape, d.CBOpera})
            box->click();
        d.ButtonBrowsers->click();
    });
    EXPECT_EQ(stored(QStringLiteral("iFirefox")), "1");
    // Entries whose command is not built stay disabled whatever the settings say.
    for (const char* name : {"sViewIE", "sViewNetscape", "sViewFirefox", "sViewOpera"}) {
        const QAction* entry = entryNamed(QString::fromLatin1(name));
        // An entry is enabled only when its browser is checked and RunsCommand says its command
        // exists, which in this set holds at most for Firefox.
        EXPECT_EQ(entry->isEnabled(),
                  name == std::string("sViewFirefox") && form->RunsCommand(entry))
            << name;
    }
}

TEST_F(PreferencesTest, FtpOkSetsTheUploadCommandsAndBrowseTurnsBackslashes) {
    // The queued answer is what the file-open prompt returns to the Browse button.
    ui.openFiles.push_back({QStringLiteral("C:\\Tools\\Ftp\\ftp.exe")});
    showPrefs([](TPrefDialog& d) {
        // The chosen path is shown with forward slashes in place of backslashes.
        d.BitBtnFTPBrowse->click();
        EXPECT_EQ(d.EditFTPBrowse->text(), "C:/Tools/Ftp/ftp.exe");
        d.ButtonFTP->click();
    });
    const QAction* upload = entryNamed(QStringLiteral("FileFTP1"));
    // The upload entry follows whether its command can run, not merely whether a path is stored.
    EXPECT_EQ(upload->isEnabled(), form->RunsCommand(upload));
    showPrefs([](TPrefDialog& d) {
        // An empty path is still stored, as an empty string rather than a missing key, and it
        // disables upload.
        d.EditFTPBrowse->clear();
        d.ButtonFTP->click();
    });
    EXPECT_EQ(stored(QStringLiteral("iFTP")), "");
    EXPECT_FALSE(upload->isEnabled());
}

TEST_F(PreferencesTest, EditorOkTurnsCompletionOff) {
    TPlusMemo* memo = open(QStringLiteral("page.html"), "");
    // The library file supplies a "table" entry, which is what lets "<ta" offer a completion list.
    makeFile(QStringLiteral("Libraries/html41.kvn"), "[table]\r\nST=<table>\r\nET=</table>\r\n");
    memo->SetSelStart(0);
    QTest::keyClicks(memo, "<ta");
    EXPECT_TRUE(memo->WordListShown());
    // Escape closes the list without inserting, so the memo holds only "<ta".
    QTest::keyClick(memo, Qt::Key_Escape);

    showPrefs([](TPrefDialog& d) {
        EXPECT_TRUE(d.CheckCompletion->isChecked()); // on by default
        d.CheckCompletion->click();
        d.ButtonEditor->click();
    });
    EXPECT_EQ(stored(QStringLiteral("iCompletion")), "0");
    // With completion off the same keys insert plain text, giving "<ta <ta" with no list shown.
    QTest::keyClicks(memo, " <ta");
    EXPECT_FALSE(memo->WordListShown());
    EXPECT_EQ(memo->Lines.Text(), "<ta <ta");
}

TEST_F(PreferencesTest, EditorApplyChangesTheActiveDocumentOnlyAndStoresNothing) {
    open(QStringLiteral("first.htm"));
    TPlusMemo* memo = open(QStringLiteral("second.htm"));
    showPrefs([](TPrefDialog& d) {
        // Apply starts disabled and is enabled only after one of the page's controls changes.
        EXPECT_FALSE(d.ButtonApplyEditor->isEnabled());
        d.CheckBoxShowLineNumbers->click();
        d.cbWordWrap->click();
        d.cbEnableAutoIndent->click();
        d.EditIndent->setText(QStringLiteral("3"));
        ASSERT_TRUE(d.ButtonApplyEditor->isEnabled());
        d.ButtonApplyEditor->click();
        d.reject();
    });
    // Page(1) holds the active document, second.htm; Page(0) must keep line numbers and word wrap.
    EXPECT_TRUE(gutterOf(form->Page(1))->isHidden());
    EXPECT_FALSE(gutterOf(form->Page(1))->LineNumbers());
    EXPECT_FALSE(memo->WordWrap());
    EXPECT_EQ(memo->TabStops(), 3);
    EXPECT_FALSE(memo->Options() & pmoAutoIndent);
    EXPECT_FALSE(gutterOf(form->Page(0))->isHidden());
    EXPECT_TRUE(form->GetPageMemo(form->Page(0))->WordWrap());
    // Apply changes only the active editor and writes nothing to the settings.
    EXPECT_EQ(stored(QStringLiteral("iLineNumbers")), "<absent>");
    // A document opened afterwards follows the settings, not the applied state.
    open(QStringLiteral("third.htm"));
    // A new document gets line numbers from the stored defaults, not from the state applied to
    // second.htm.
    EXPECT_TRUE(gutterOf(form->Page(2))->LineNumbers());
}

TEST_F(PreferencesTest, FontApplySetsTheActiveEditorsFont) {
    TPlusMemo* memo = open(QStringLiteral("page.htm"));
    showPrefs([](TPrefDialog& d) {
        d.CBFontSize->Choose(QStringLiteral("16"));
        d.ChBoxBold->setChecked(false);
        // The preview font follows the size and bold controls before anything is applied.
        EXPECT_EQ(d.MemoFont->font().pointSize(), 16);
        EXPECT_FALSE(d.MemoFont->font().bold());
        d.ButtonApplyFonts->click();
        d.reject();
    });
    EXPECT_EQ(memo->font().pointSize(), 16);
    EXPECT_FALSE(memo->font().bold());
    EXPECT_EQ(stored(QStringLiteral("iFontSize")), "<absent>");

    // A giant size typed in is shown at the largest usable one, as a stored one is.
    showPrefs([](TPrefDialog& d) {
        // A size of 10000 is limited to 96 both in the preview and in the editor after Apply.
        d.CBFontSize->SetText(QStringLiteral("10000"));
        EXPECT_EQ(d.MemoFont->font().pointSize(), 96);
        d.ButtonApplyFonts->click();
        d.reject();
    });
    EXPECT_EQ(memo->font().pointSize(), 96);
}

TEST_F(PreferencesTest, ABoxWithoutANumberStopsTheHandlerNamingTheField) {
    // Each case names a numeric box, the OK button that validates it, and the field label the
    // error message must name.
    const struct {
        std::function<QLineEdit*(TPrefDialog&)> box;
        std::function<QPushButton*(TPrefDialog&)> ok;
        const char* field;
    } cases[] = {
        {[](TPrefDialog& d) { return d.EditIndent; }, [](TPrefDialog& d) { return d.ButtonEditor; },
         "Space:"},
        {[](TPrefDialog& d) { return d.EditMargBottom; },
         [](TPrefDialog& d) { return d.ButtonPrinter; }, "Bottom:"},
        {[](TPrefDialog& d) { return d.CBFontSize->Edit; },
         [](TPrefDialog& d) { return d.ButtonFonts; }, "Size"},
    };
    for (const auto& c : cases) {
        // Queued answer for the error message box the invalid text brings up.
        ui.answers.push_back(mbOK);
        const int result = showPrefs([&](TPrefDialog& d) {
            c.box(d)->setText(QStringLiteral("abc"));
            c.ok(d)->click();
            // The handler stops without clearing the box, and the dialog stays open, so the test
            // cancels it itself.
            EXPECT_EQ(c.box(d)->text(), "abc");
            d.reject();
        });
        EXPECT_EQ(result, QDialog::Rejected); // left open until the test cancelled
        const auto boxes = ui.callsOf(QStringLiteral("MessageBox"));
        ASSERT_FALSE(boxes.isEmpty());
        EXPECT_TRUE(boxes.last().text.contains(QLatin1String(c.field))) << c.field;
        EXPECT_TRUE(boxes.last().text.contains(QLatin1String("'abc'")));
    }
    // None of the three refused OKs wrote any key.
    QStringList written;
    settings().ReadSection(QStringLiteral("Options"), written);
    EXPECT_TRUE(written.isEmpty());
}

TEST_F(PreferencesTest, ARefusedWriteIsToldOnceAndTheChoicesStayForTheNextShowing) {
    // A folder where the settings file should be refuses every write.
    ASSERT_TRUE(QDir().mkpath(form->SettingsPath()));
    ui.answers.push_back(mbOK);
    const int result = showPrefs([](TPrefDialog& d) {
        d.CBFirefox->click();
        d.ButtonBrowsers->click();
    });
    // After the failed write the user is told once and the dialog ends as cancelled.
    EXPECT_EQ(result, QDialog::Rejected);
    const auto boxes = ui.callsOf(QStringLiteral("MessageBox"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().text.startsWith(QLatin1String("Unable to write to")));
    // Nothing in the window changed, and the dialog still holds the user's choice.
    EXPECT_FALSE(entryNamed(QStringLiteral("sViewIE"))->isEnabled());
    showPrefs([](TPrefDialog& d) {
        EXPECT_FALSE(d.CBFirefox->isChecked());
        d.reject();
    });
}

TEST_F(PreferencesTest, FourthPanelsStoreOrangeAsHexAndYellowByName) {
    open(QStringLiteral("page.htm"));
    showPrefs([](TPrefDialog& d) {
        // A colour panel applies to the item chosen in the combo box beside it, so the combo box
        // is set first.
        d.ComBoHtmlTags->setCurrentText(QStringLiteral("Keyword"));
        d.findChild<QPushButton*>(QStringLiteral("PnlYellow"))->click();
        d.ComBoPHPTags->setCurrentText(QStringLiteral("Strings"));
        d.findChild<QPushButton*>(QStringLiteral("PnlYellowPhp"))->click();
        d.ButtonSyntaxHighlight->click();
    });
    EXPECT_EQ(stored(QStringLiteral("iKeywordColor")), "0x000080FF");
    EXPECT_EQ(stored(QStringLiteral("iStringsPhp")), "clYellow");
}

TEST_F(PreferencesTest, PanelColoursHoldForTheRunAfterCancelWithoutBeingStored) {
    showPrefs([](TPrefDialog& d) {
        d.ComBoHtmlTags->setCurrentText(QStringLiteral("Comment"));
        d.findChild<QPushButton*>(QStringLiteral("PnlNavy"))->click();
        d.ComBoHtmlTags->setCurrentText(QStringLiteral("Nothing"));
        d.findChild<QPushButton*>(QStringLiteral("PnlRed"))->click();
        d.reject();
    });
    // Clicking a panel recolours the highlighter at once, and cancel does not undo it; only OK
    // stores the colour.
    EXPECT_EQ(probe().HtmlHighlighter1()->HtmlComment.Foreground(), clNavy);
    EXPECT_EQ(stored(QStringLiteral("iCommentColor")), "<absent>");
}

TEST_F(PreferencesTest, BoldTagsOffTakesBoldAtOnceAndIsStoredByOk) {
    open(QStringLiteral("page.php"));
    showPrefs([this](TPrefDialog& d) {
        d.CBBoldTagsOn->click();
        // Unchecking bold tags takes bold off the HTML and PHP highlighters before OK is pressed.
        EXPECT_FALSE(probe().HtmlHighlighter1()->Bracket.Style() & fsBold);
        EXPECT_FALSE(probe().PhpHighlighter1()->PhpVariables.Style() & fsBold);
        d.ButtonSyntaxHighlight->click();
    });
    EXPECT_EQ(stored(QStringLiteral("iBoldTag")), "0");
}

TEST_F(PreferencesTest, SyntaxOkWithoutADocumentLeavesTheDialogOpenAndStoresNothing) {
    // With no document open the syntax OK does nothing: the dialog stays open and no key is
    // written.
    const int result = showPrefs([](TPrefDialog& d) { d.ButtonSyntaxHighlight->click(); });
    EXPECT_EQ(result, -1);
    EXPECT_EQ(stored(QStringLiteral("iBoldTag")), "<absent>");
}

TEST_F(PreferencesTest, SyntaxOkRecoloursDocumentsKeepingMarkersTextAndUndo) {
    TPlusMemo* saved = open(QStringLiteral("saved.htm"));
    TPlusMemo* edited = open(QStringLiteral("page.HTM"));
    edited->SetSelText(QStringLiteral("new "));
    // An image index of 1 marks an edited page, 0 a saved one.
    ASSERT_EQ(form->Page(1)->ImageIndex(), 1);
    const QString text = edited->Lines.Text();
    // Recolouring must leave each document's modified marker, its text and its undo history as
    // they were.
    showPrefs([](TPrefDialog& d) { d.ButtonSyntaxHighlight->click(); });
    EXPECT_EQ(form->Page(0)->ImageIndex(), 0);
    EXPECT_FALSE(saved->Modified());
    EXPECT_EQ(form->Page(1)->ImageIndex(), 1);
    EXPECT_TRUE(edited->Modified());
    EXPECT_EQ(edited->Lines.Text(), text);
    EXPECT_TRUE(edited->CanUndo());
    EXPECT_EQ(saved->Highlighter(), probe().HtmlHighlighter1());
    // The extension test counts letter case: page.HTM keeps the highlighter it had.
    EXPECT_EQ(edited->Highlighter(), nullptr);
}

// The default button follows the page shown: the second tree item shows page 4, whose OK becomes
// the default.
TEST_F(PreferencesTest, EnterConfirmsThePageShownAndTheTreeFollowsTheKeyboard) {
    showPrefs([](TPrefDialog& d) {
        EXPECT_TRUE(d.ButtonGeneral->isDefault());
        d.TreeView->setCurrentItem(d.TreeView->topLevelItem(1));
        EXPECT_EQ(d.PageIndex(), 4);
        EXPECT_TRUE(d.ButtonEditor->isDefault());
        EXPECT_FALSE(d.ButtonGeneral->isDefault());
        d.reject();
    });
}

TEST_F(PreferencesTest, TabReachesAPagesControlsThenItsButtons) {
    showPrefs([](TPrefDialog& d) {
        QStringList order;
        const QWidget* editorPage = d.ButtonEditor->parentWidget();
        // Walks the whole focus chain from the tree back to itself, keeping only tab-reachable
        // widgets on the Editor page, in chain order.
        for (QWidget* w = d.TreeView->nextInFocusChain(); w != d.TreeView;
             w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && editorPage->isAncestorOf(w))
                order << w->objectName();
        EXPECT_EQ(order, QStringList({"CheckEnableApplyTagsUpper", "CheckBoxShowLineNumbers",
                                      "cbWordWrap", "CBStyle", "CheckCompletion", "CheckFoldMargin",
                                      "EditIndent", "cbEnableAutoIndent", "ButtonEditor",
                                      "ButtonApplyEditor", "ButtonCancel", "ButtonHelp"}));
        d.reject();
    });
}

TEST_F(PreferencesTest, HelpOfAPageOpensItsTopicAndTheDialogStays) {
    const int result = showPrefs([](TPrefDialog& d) {
        // The second child of the second tree item shows the syntax page, whose own Help button is
        // clicked.
        d.TreeView->setCurrentItem(d.TreeView->topLevelItem(1)->child(1));
        d.ButtonSyntaxHighlight->parentWidget()->findChild<QPushButton*>("ButtonHelp")->click();
    });
    // Help does not close the dialog, so result stays -1.
    EXPECT_EQ(result, -1);
    ASSERT_EQ(ui.helpTopics.size(), 1);
    // The topic is the page's file inside the help file next to the settings, joined by "::/".
    EXPECT_EQ(ui.helpTopics.first(),
              QDir::cleanPath(dir.filePath("kestrovan.chm")) + "::/prefsyntax.htm");
    // The help file is missing here, and each showing says so.
    EXPECT_EQ(ui.callsOf(QStringLiteral("ShowMessage")).size(), 1);
}
