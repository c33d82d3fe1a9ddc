/*
 * Tests crash-recovery journals. A journal::Keeper writes one .kvj file per watched memo, in a
 * run-* folder of the session folder. A form started with StartJournal offers, through
 * TRecoveryDialog, the journals left by runs that have ended. leaveJournal imitates such a run by
 * typing into a free-standing memo and flushing. start() queues the dialog's per-row choices and
 * its answer. The journal lookups return an empty string unless exactly one match exists.
 */
#include "MainFormFixture.h"

#include "TestSupport.h"
#include "app/TabSheet.h"
#include "journal/JournalKeeper.h"
#include "journal/Orphans.h"
#include "journal/RecoveryDialog.h"
#include "platform/editor/PlusMemo.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

using journal::Choice;

namespace {

class JournalTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        EXPECT_TRUE(settings().WriteBool("Options", "iIntroNoShow", true));
    }

    QString session() const { return dir.filePath(QStringLiteral("state/session")); }

    // A run that ended without closing its document: its journal holds `typed` after `text`.
    QString leaveJournal(const journal::Identity& identity, const QByteArray& text,
                         const QString& typed) {
        // This keeper is destroyed when the function returns, leaving its flushed journal behind
        // as an ended run would.
        journal::Keeper gone(session());
        TPlusMemo memo;
        // The caret goes to the end, so `typed` is appended after the loaded text. flushAll writes
        // at once instead of waiting.
        memo.Lines.Load(LoadedText{text, identity.format, {}});
        gone.watch(memo, [identity] { return identity; });
        memo.SetSelStart(int(text.size()));
        memo.SetSelText(typed);
        gone.flushAll();
        return gone.journalOf(&memo);
    }

    QString leaveFileJournal(const QString& path, const QString& typed) {
        // The identity's caption is the file name and its tag is doFile. The journal's text starts
        // from the file's bytes on disk.
        return leaveJournal({QFileInfo(path).fileName(), path, doFile, TextFormat{}},
                            testsupport::readBytes(path), typed);
    }

    // Starts the window with journals kept in the session's folder; the recovery dialog, when
    // shown, gets these choices and this answer.
    void start(std::vector<Choice> choices, int answer = QDialog::Accepted) {
        ui.dialogs.push_back([choices, answer](QDialog& dialog) {
            // A reference dynamic_cast throws std::bad_cast if a different dialog arrives. The
            // loop stops at the shorter of rows and choices, so a count mismatch fails only the
            // EXPECT.
            auto& recovery = dynamic_cast<journal::TRecoveryDialog&>(dialog);
            EXPECT_EQ(recovery.rowCount(), int(choices.size()));
            for (int row = 0; row < recovery.rowCount() && row < int(choices.size()); ++row)
                recovery.setChoice(row, choices[std::size_t(row)]);
            return answer;
        });
        startWithoutDialog();
    }
    void startWithoutDialog() {
        // Journals are set up before FormShow, which is when journals left by ended runs are
        // offered.
        form->StartJournal(session());
        form->FormShow({"kestrovan"});
    }

    QString ownJournalOfActive() const {
        const QDir run(journalRun());
        // "" covers both no journal and more than one journal.
        const QStringList files = run.entryList({"*.kvj"}, QDir::Files);
        return files.size() == 1 ? run.filePath(files.first()) : QString();
    }
    QString journalRun() const {
        const QStringList runs = QDir(session()).entryList({"run-*"}, QDir::Dirs);
        return runs.size() == 1 ? QDir(session()).filePath(runs.first()) : QString();
    }
};

} // namespace

TEST_F(JournalTest, RecoveredDocumentOpensChangedAndTheFileStaysAsItWas) {
    const QString page = makeFile("site/page.html", "<p>saved</p>\r\n");
    // The recovered text is the disk text with "typed ü" appended. It opens modified, with doFile
    // and the file's path as hint, while the file itself is left untouched.
    const QString old = leaveFileJournal(page, QStringLiteral("typed ü"));
    start({Choice::Open});

    ASSERT_EQ(form->PageCount(), 1);
    TTabSheet* sheet = form->Page(0);
    EXPECT_EQ(sheet->Caption(), "page.html");
    EXPECT_EQ(sheet->Hint(), page);
    EXPECT_EQ(sheet->ImageIndex(), 1);
    TPlusMemo* memo = sheet->Memo();
    EXPECT_EQ(memo->Lines.Text(), QStringLiteral("<p>saved</p>\r\ntyped ü"));
    EXPECT_TRUE(memo->Modified());
    EXPECT_EQ(memo->Tag(), doFile);
    EXPECT_EQ(testsupport::readBytes(page), "<p>saved</p>\r\n");
    // The old run's journal has given way to one of this run.
    EXPECT_FALSE(QFile::exists(old));
    // The old journal is deleted, and this run's journal holds the same text as UTF-8.
    EXPECT_EQ(journal::readJournal(testsupport::readBytes(ownJournalOfActive())).text,
              memo->Lines.Text().toUtf8());

    // Coming back to the program finds the file as it was when recovered: nothing to ask.
    form->CheckFilesChangedElsewhere();
    EXPECT_TRUE(ui.callsOf("MessageBox").isEmpty());

    // Saving writes the recovered text and ends its journal.
    form->FileSave1Click();
    // In the file's own encoding.
    EXPECT_EQ(testsupport::readBytes(page), "<p>saved</p>\r\ntyped \xfc");
    EXPECT_TRUE(ownJournalOfActive().isEmpty());
}

TEST_F(JournalTest, UntitledDocumentComesBackAsANewDocument) {
    // A doTemplate identity returns as a new document. Saving it asks for a name, answered from
    // ui.saveFiles.
    leaveJournal({"Untitled-1.html", dir.filePath("Untitled-1.html"), doTemplate, TextFormat{}},
                 "<html>\r\n</html>", QStringLiteral("x"));
    start({Choice::Open});
    ASSERT_EQ(form->PageCount(), 1);
    EXPECT_EQ(form->Page(0)->Caption(), "Untitled-1.html");
    EXPECT_EQ(form->Page(0)->Memo()->Tag(), doTemplate);
    EXPECT_EQ(form->Page(0)->Memo()->Lines.Text(), "<html>\r\n</html>x");
    // Saving asks for a name.
    ui.saveFiles.push_back(dir.filePath("named.html"));
    form->FileSave1Click();
    EXPECT_EQ(testsupport::readBytes(dir.filePath("named.html")), "<html>\r\n</html>x");
}

TEST_F(JournalTest, CompareOpensTheFileOnDiskBesideTheRecoveredText) {
    const QString page = makeFile("page.html", "disk\r\n");
    leaveFileJournal(page, QStringLiteral("more"));
    // Compare opens the disk copy first, as a template captioned "page (on disk).html", and makes
    // the recovered text the active tab.
    start({Choice::Compare});
    ASSERT_EQ(form->PageCount(), 2);
    EXPECT_EQ(form->Page(0)->Caption(), "page (on disk).html");
    EXPECT_EQ(form->Page(0)->Memo()->Lines.Text(), "disk\r\n");
    EXPECT_EQ(form->Page(0)->Memo()->Tag(), doTemplate);
    EXPECT_EQ(form->Page(1)->Memo()->Lines.Text(), "disk\r\nmore");
    EXPECT_EQ(form->ActivePage(), form->Page(1));
}

TEST_F(JournalTest, DiscardAndLaterAreHonouredAndCancelKeepsEverything) {
    const QString a = leaveFileJournal(makeFile("a.html"), "1");
    const QString b = leaveFileJournal(makeFile("b.html"), "2");
    // Discard deletes a's journal. Later keeps b's journal for the next start.
    start({Choice::Discard, Choice::Later});
    EXPECT_EQ(form->PageCount(), 0);
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_TRUE(QFile::exists(b));

    // The journal left for later is offered at the next start; Cancel keeps it again.
    form = std::make_unique<TMainForm>(ui, dir.filePath("kestrovan"));
    // A fresh form over the same ui gets the dialog again. Rejected ignores the choices and keeps
    // b's journal.
    start({Choice::Open}, QDialog::Rejected);
    EXPECT_EQ(form->PageCount(), 0);
    EXPECT_TRUE(QFile::exists(b));
}

TEST_F(JournalTest, TruncatedJournalIsToldAndSetAsideAndTheStartIsClean) {
    const QString page = makeFile("page.html");
    const QString file = leaveFileJournal(page, "typed");
    const QByteArray whole = testsupport::readBytes(file);
    // Cutting off the last 3 bytes leaves a journal that cannot be read whole. It is reported by
    // name, removed from its place, and the recovery dialog never runs.
    testsupport::writeBytes(file, whole.left(whole.size() - 3));
    ui.answers.push_back(mbOK);
    startWithoutDialog();
    const auto messages = ui.callsOf("MessageBox");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].text.contains("\"page.html\": it was cut short"))
        << messages[0].text.toStdString();
    EXPECT_EQ(form->PageCount(), 0);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(ui.callsOf("ExecDialog").isEmpty());
}

TEST_F(JournalTest, TypingKeepsAJournalThatSaveAndCloseWithoutSavingRemove) {
    startWithoutDialog();
    const QString page = makeFile("page.html", "abc");
    form->IniMemo(page);
    form->ActiveMemo()->SetSelText("x");
    // The journal is written after a delay, not on the keystroke. qWaitFor runs the event loop for
    // up to 5000 ms until it appears.
    EXPECT_TRUE(ownJournalOfActive().isEmpty()); // not on the keystroke
    EXPECT_TRUE(QTest::qWaitFor([this] { return !ownJournalOfActive().isEmpty(); }, 5000));
    EXPECT_EQ(journal::readJournal(testsupport::readBytes(ownJournalOfActive())).text, "xabc");

    form->FileSave1Click();
    EXPECT_TRUE(ownJournalOfActive().isEmpty());

    form->ActiveMemo()->SetSelText("y");
    EXPECT_TRUE(QTest::qWaitFor([this] { return !ownJournalOfActive().isEmpty(); }, 5000));
    // Answers No to saving, so the tab closes without saving. The journal goes, and the file keeps
    // the "xabc" saved earlier.
    ui.answers.push_back(mbNo);
    form->FileClose1Click();
    EXPECT_TRUE(ownJournalOfActive().isEmpty());
    EXPECT_EQ(testsupport::readBytes(page), "xabc");
}

TEST_F(JournalTest, AJournalThatCannotBeWrittenIsToldInTheStatusBar) {
    startWithoutDialog();
    form->IniMemo(makeFile("page.html", "abc"));
    // While the run folder cannot be written, the failure to journal must reach the status bar.
    const testsupport::Unwritable locked(journalRun());
    form->ActiveMemo()->SetSelText("x");
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return form->StatusText().contains("cannot be journalled"); }, 5000))
        << form->StatusText().toStdString();
}

TEST_F(JournalTest, JournalsOfAnotherLiveRunAreNotOffered) {
    // This keeper is still alive in this process, so its run counts as live. Its journal is
    // neither offered nor removed.
    journal::Keeper alive(session());
    TPlusMemo memo;
    alive.watch(memo, [] { return journal::Identity{"a.html", "/a.html", doFile, {}}; });
    memo.SetSelText("typed");
    alive.flushAll();
    startWithoutDialog();
    EXPECT_TRUE(ui.callsOf("ExecDialog").isEmpty());
    EXPECT_TRUE(QFile::exists(alive.journalOf(&memo)));
}
