/*
 * Tests the six case commands through tagcase::run against a minimal DocumentHost. RecordingHost
 * hands out one memo (or none) and counts how often it is asked. It logs any document opening or
 * status text, and throws if the user would be asked anything. Each converting command must change
 * the text in one undo step and mark it modified. A command with nothing to convert must leave the
 * text, the modified flag and the undo history alone. With no document, no command may reach the
 * user or the host beyond asking for the memo.
 */
#include "tagcase/CaseCommands.h"

#include "platform/editor/DocumentHost.h"
#include "platform/editor/PlusMemo.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

using tagcase::CaseCommand;

namespace {

// The active document only; anything else the commands ask of the host is recorded.
class RecordingHost final : public DocumentHost {
public:
    // The memo is not owned. A null memo stands for having no open document.
    explicit RecordingHost(TPlusMemo* memo) : memo_(memo) {}
    TPlusMemo* ActiveMemo() override {
        ++memoAsked;
        return memo_;
    }
    QString ActiveCaption() const override { return {}; }
    QString ActivePath() const override { return {}; }
    bool OpenDocument(const QString& path, const QString&) override {
        others << QStringLiteral("open ") + path;
        return false;
    }
    // Matches the memo: one document if there is a memo, none otherwise.
    int DocumentCount() const override { return memo_ ? 1 : 0; }
    void SetStatusText(const QString& text) override { others << QStringLiteral("status ") + text; }
    QString SettingsPath() const override { return {}; }
    QString ExeDir() const override { return {}; }
    // Throwing here turns any attempt to prompt the user into a test failure.
    Ui& ui() override { throw std::logic_error("the case commands ask the user nothing"); }
    QWidget* Window() override { return nullptr; }

    // Counts ActiveMemo calls, so a test can tell that a command at least looked for a document.
    int memoAsked = 0;
    // Each OpenDocument or SetStatusText call, prefixed with its kind.
    QStringList others;

private:
    TPlusMemo* memo_;
};

// A saved document whose history holds one step: typing the text into an empty editor.
void prepare(TPlusMemo& memo, const char* utf8) {
    memo.Lines.SetText(QString::fromUtf8(utf8));
    // Clearing the modified flag lets the tests tell whether a command changed anything.
    memo.SetModified(false);
}

struct CommandCase {
    CaseCommand command;
    const char* before;
    int selStart;
    int selLength;
    const char* after;
};

TEST(CaseCommands, ConvertAndUndoInOneStep) {
    // The tag commands change only tag names: an attribute in mixed case such as Border and the
    // cell text stay. The All commands map ASCII letters only, so é and É stay. The Select
    // commands cover offsets 3 to 9, so "café au" becomes "CAFé AU" and "lait" is left alone.
    const CommandCase cases[] = {
        {CaseCommand::TagsUpper, "<table border=1><td>Café</td></table>\r\n", 0, 0,
         "<TABLE BORDER=1><TD>Café</TD></TABLE>\r\n"},
        {CaseCommand::TagsLower, "<TABLE Border=1><TD>CAFÉ</TD></TABLE>\r\n", 0, 0,
         "<table Border=1><td>CAFÉ</td></table>\r\n"},
        {CaseCommand::AllUpper, "<b>Café</b>\r\ndéjà vu\r\n", 0, 0, "<B>CAFé</B>\r\nDéJà VU\r\n"},
        {CaseCommand::AllLower, "<B>CAFÉ</B>\r\nVU\r\n", 0, 0, "<b>cafÉ</b>\r\nvu\r\n"},
        {CaseCommand::SelectUpper, "<b>café au lait</b>\r\n", 3, 7, "<b>CAFé AU lait</b>\r\n"},
        {CaseCommand::SelectLower, "<B>CAFÉ AU LAIT</B>\r\n", 3, 7, "<B>cafÉ au LAIT</B>\r\n"},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.before);
        TPlusMemo memo;
        RecordingHost host(&memo);
        prepare(memo, c.before);
        const QString before = memo.Lines.Text();
        memo.SetSelStart(c.selStart);
        memo.SetSelLength(c.selLength);

        tagcase::run(host, c.command);
        EXPECT_EQ(memo.Lines.Text().toStdString(), c.after);
        EXPECT_TRUE(memo.Modified());

        memo.Undo();
        // One Undo brings back the text as prepared, so the conversion was a single step.
        EXPECT_EQ(memo.Lines.Text(), before);
    }
}

TEST(CaseCommands, NothingToConvertLeavesTheDocumentUntouched) {
    // Every case here is already in the target case, is in mixed case as with Td and tD, or has an
    // empty selection. selLength is never set in this loop.
    const CommandCase cases[] = {
        {CaseCommand::TagsUpper, "<TABLE><Td>plain text</Td>\r\n", 0, 0, nullptr},
        {CaseCommand::TagsLower, "<table><tD>PLAIN TEXT</tD>\r\n", 0, 0, nullptr},
        {CaseCommand::AllUpper, "UPPER É 123\r\n", 0, 0, nullptr},
        {CaseCommand::AllLower, "lower é 123\r\n", 0, 0, nullptr},
        {CaseCommand::SelectUpper, "<b>café</b>\r\n", 4, 0, nullptr},
        {CaseCommand::SelectLower, "<B>CAFÉ</B>\r\n", 4, 0, nullptr},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.before);
        TPlusMemo memo;
        RecordingHost host(&memo);
        prepare(memo, c.before);
        const QString before = memo.Lines.Text();
        memo.SetSelStart(c.selStart);

        tagcase::run(host, c.command);
        EXPECT_EQ(memo.Lines.Text(), before);
        EXPECT_FALSE(memo.Modified());
        memo.Undo();
        // After one Undo the text is empty, so the only step in the history was the one prepare
        // added.
        EXPECT_TRUE(memo.Lines.Text().isEmpty()) << "the command left an undo step";
    }
}

TEST(CaseCommands, DoNothingWithoutADocument) {
    for (const CaseCommand command :
         {CaseCommand::TagsUpper, CaseCommand::TagsLower, CaseCommand::AllUpper,
          CaseCommand::AllLower, CaseCommand::SelectUpper, CaseCommand::SelectLower}) {
        SCOPED_TRACE(int(command));
        RecordingHost host(nullptr);
        // Without a memo, each command must return quietly instead of showing a message through
        // ui().
        EXPECT_NO_THROW(tagcase::run(host, command)); // asking the user would throw
        EXPECT_GT(host.memoAsked, 0) << "the command did not look for a document";
        EXPECT_TRUE(host.others.isEmpty()) << host.others.join(u'|').toStdString();
    }
}

} // namespace
