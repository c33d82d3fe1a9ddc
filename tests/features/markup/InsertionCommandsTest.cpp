/*
 * Checks the markup commands as they act on a DocumentHost: markup::run for each TagCommand,
 * newDocument, insertFrameSet and insertFormSample. TestHost stands in for the main window. Its
 * documents are editors in a list, the last one opened is active, and a temporary folder plays the
 * program folder that holds the settings file and data files. Tests lay out data with writeData,
 * set the tag case in the settings file, run a command, and then read the active editor's text,
 * caret, tag and modified flag. markConverted is passed as the case conversion, so a test can see
 * which text went through it.
 */
#include "markup/InsertionCommands.h"
#include "platform/core/AsciiCase.h"

#include "../../support/TestSupport.h"
#include "platform/core/IniFile.h"
#include "platform/editor/DocumentHost.h"
#include "platform/editor/PlusMemo.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using markup::FormSample;
using markup::FrameLayout;
using markup::TagCommand;

// A window-less host: documents are editors in a list, the last one opened is active, and the
// executable's folder is a temporary folder holding the data files a test lays out.
class TestHost final : public DocumentHost {
public:
    // Every data and settings path depends on the temporary folder, so a failure to create it
    // shows up here.
    TestHost() { EXPECT_TRUE(exeDir_.isValid()); }

    // The last document opened is active. With no documents there is no active editor, which the
    // commands must handle.
    TPlusMemo* ActiveMemo() override { return docs_.empty() ? nullptr : docs_.back().memo.get(); }
    QString ActiveCaption() const override {
        return docs_.empty() ? QString() : docs_.back().caption;
    }
    QString ActivePath() const override { return docs_.empty() ? QString() : docs_.back().path; }
    bool OpenDocument(const QString& path, const QString& caption) override {
        // Refuses anything that is not an existing file, or that fails to load, without adding a
        // document.
        if (!QFileInfo(path).isFile())
            return false;
        auto memo = std::make_unique<TPlusMemo>();
        if (!memo->Lines.LoadFromFile(path))
            return false;
        // Documents opened this way carry tag 1. The new-document tests compare this tag against
        // the one a template gets.
        memo->SetTag(1);
        docs_.push_back(
            {std::move(memo), caption.isEmpty() ? QFileInfo(path).fileName() : caption, path});
        return true;
    }
    int DocumentCount() const override { return int(docs_.size()); }
    void SetStatusText(const QString&) override {}
    QString SettingsPath() const override {
        return exeDir_.filePath(QStringLiteral("kestrovan.INI"));
    }
    QString ExeDir() const override { return exeDir_.path(); }
    // Ends the process if called, so any command that tries to ask the user something fails the
    // run.
    Ui& ui() override { std::terminate(); } // these commands ask the user nothing
    QWidget* Window() override { return nullptr; }

    // Opens a document holding `text`, with the caret at `caret` and `selected` characters
    // selected.
    TPlusMemo& openText(const QString& text, int caret = 0, int selected = 0) {
        // The file name takes the current document count, so each call gets a new file.
        const QString path = exeDir_.filePath(QStringLiteral("page%1.html").arg(docs_.size()));
        testsupport::writeBytes(path, text.toUtf8());
        EXPECT_TRUE(OpenDocument(path, {}));
        TPlusMemo& memo = *ActiveMemo();
        memo.SetSelStart(caret);
        memo.SetSelLength(selected);
        return memo;
    }
    // Writes Options/iUpperCase into the settings file, which the commands read again on every
    // run.
    void setUpperCase(bool upper) {
        EXPECT_TRUE(TIniFile(SettingsPath())
                        .WriteBool(QStringLiteral("Options"), QStringLiteral("iUpperCase"), upper));
    }
    void writeData(const QString& relative, const QByteArray& bytes) {
        // Creates the folders of `relative` below the program folder before writing the file.
        QDir(exeDir_.path()).mkpath(QFileInfo(relative).path());
        testsupport::writeBytes(exeDir_.filePath(relative), bytes);
    }
    const QString& caption(int index) const { return docs_[index].caption; }

private:
    // The list owns each editor, so references returned by openText stay valid as more documents
    // are added.
    struct Doc {
        std::unique_ptr<TPlusMemo> memo;
        QString caption;
        QString path;
    };
    QTemporaryDir exeDir_;
    std::vector<Doc> docs_;
};

// Stands in for the tag case conversion, so that a test sees where it ran.
QString markConverted(const QString& text) {
    return upperAscii(text);
}

TEST(TagCommandRun, EditsTheActiveDocumentAndPlacesTheCaret) {
    struct Case {
        TagCommand command;
        bool upper;
        int selectFrom;
        int selectLength;
        const char* text;
        int caret;
    };
    // The document is "x abc y"; "abc" starts at 2.
    const Case cases[] = {
        {TagCommand::Bold, true, 2, 3, "x <B>abc</B> y", 5},
        {TagCommand::Bold, false, 2, 0, "x <b></b>abc y", 5},
        {TagCommand::TableData, true, 2, 3, "x <TD>ABC</TD> y", 6},
        {TagCommand::UnorderedList, true, 2, 3, "x <UL>\r\n\t<LI>ABC</LI>\r\n</UL> y", 28},
        {TagCommand::ListLine, false, 2, 0, "x \r\n\t<li></li>abc y", 9},
        {TagCommand::AlignCenter, false, 2, 3, "x  align=\"center\" y", 17},
        {TagCommand::PhpIf, true, 2, 3, "x \tif (abc){\r\n\r\n\t} y", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(markup::handlerName(c.command).toStdString());
        // Each case gets a fresh host, so neither settings nor documents carry over.
        TestHost host;
        host.setUpperCase(c.upper);
        TPlusMemo& memo = host.openText(QStringLiteral("x abc y"), c.selectFrom, c.selectLength);
        markup::run(host, c.command);
        EXPECT_EQ(memo.Lines.Text(), QLatin1String(c.text));
        EXPECT_EQ(memo.SelStart(), c.caret);
        EXPECT_EQ(memo.SelLength(), 0);
        // A command that edits must leave the document marked as modified.
        EXPECT_TRUE(memo.Modified());
    }
}

TEST(TagCommandRun, FocusesTheEditorOnlyWhereTheModeSaysSo) {
    TestHost host;
    TPlusMemo& memo = host.openText(QStringLiteral("abc"), 0, 3);
    QLineEdit elsewhere(&memo); // another control of the same window
    // The window must be shown and active for focus changes to be seen.
    memo.show();
    memo.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&memo));
    elsewhere.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return elsewhere.hasFocus(); }));

    // The list wraps the selected "abc" and leaves the caret with no selection, so Bold then
    // inserts an empty pair. That mode takes the focus.
    markup::run(host, TagCommand::UnorderedList); // a wrapped list leaves the focus alone
    EXPECT_TRUE(elsewhere.hasFocus());
    markup::run(host, TagCommand::Bold);
    EXPECT_TRUE(memo.hasFocus());
}

TEST(TagCommandRun, ReadsTheTagCaseAtEveryRunWithUpperCaseByDefault) {
    TestHost host;
    TPlusMemo& memo = host.openText({});
    // With no settings file the tag comes out in upper case. The settings are read on each run,
    // not kept, so the three runs give "<BR><br><BR>".
    markup::run(host, TagCommand::Break); // no settings file yet
    host.setUpperCase(false);
    markup::run(host, TagCommand::Break);
    host.setUpperCase(true);
    markup::run(host, TagCommand::Break);
    EXPECT_EQ(memo.Lines.Text(), QStringLiteral("<BR><br><BR>"));
}

TEST(TagCommandRun, EveryCommandDoesNothingWithoutADocument) {
    TestHost host;
    // Runs every TagCommand from 0 to kTagCommandCount - 1 with no document open.
    for (int i = 0; i < markup::kTagCommandCount; ++i)
        markup::run(host, TagCommand(i));
    markup::insertFrameSet(host, FrameLayout::V2Left, markConverted);
    markup::insertFormSample(host, FormSample::Order, markConverted);
    EXPECT_EQ(host.DocumentCount(), 0);
    // No command may open a document or create the settings file when nothing is open.
    EXPECT_FALSE(QFileInfo::exists(host.SettingsPath()));
}

// Opens the new document of the menu component `component`.
void openNew(DocumentHost& host, const char* component) {
    const auto item = markup::newDocumentItem(QString::fromLatin1(component));
    // ASSERT only leaves this helper, so the caller keeps going after a failure.
    ASSERT_TRUE(item) << component;
    markup::newDocument(host, *item);
}

TEST(NewDocument, OpensTheTemplateNamedAfterTheOpenTabsAndMarkedAsNew) {
    TestHost host;
    host.writeData(QStringLiteral("Templates/temp.html"), "<!DOCTYPE html>\r\n<p>t</p>");
    host.writeData(QStringLiteral("Templates/temp.txt"), "plain");
    host.openText(QStringLiteral("one"));
    host.openText(QStringLiteral("two"));

    openNew(host, "PopHTML");
    ASSERT_EQ(host.DocumentCount(), 3);
    // The caption counts the documents including the new one: two are open, so the new one is
    // "Untitled-3".
    EXPECT_EQ(host.ActiveCaption(), QStringLiteral("Untitled-3.html"));
    EXPECT_EQ(host.ActiveMemo()->Lines.Text(), QStringLiteral("<!DOCTYPE html>\r\n<p>t</p>"));
    EXPECT_EQ(host.ActiveMemo()->Tag(), doTemplate);

    // A new style sheet takes its text from temp.txt but gets a ".css" caption.
    openNew(host, "ssInsertStyleSheet");
    EXPECT_EQ(host.ActiveCaption(), QStringLiteral("Untitled-4.css"));
    EXPECT_EQ(host.ActiveMemo()->Lines.Text(), QStringLiteral("plain"));
}

TEST(NewDocument, SamplesOpenUnderTheirOwnNameFromEachMenu) {
    TestHost host;
    host.writeData(QStringLiteral("Php/date.php"), "<?php echo 1;");
    TPlusMemo& page = host.openText(QStringLiteral("page"));
    // Each of the three menu components opens the sample Php/date.php under its own file name, as
    // a new document.
    for (const char* item : {"sssInsertPHPDate", "PopPHPDate", "sPopCodeDate"}) {
        openNew(host, item);
        EXPECT_EQ(host.ActiveCaption(), QStringLiteral("date.php")) << item;
        EXPECT_EQ(host.ActiveMemo()->Lines.Text(), QStringLiteral("<?php echo 1;")) << item;
    }
    EXPECT_EQ(host.DocumentCount(), 4);
    EXPECT_EQ(page.Lines.Text(), QStringLiteral("page"));
    // Opening samples must leave the page's text and tag as they were.
    EXPECT_EQ(page.Tag(), doFile);
}

TEST(NewDocument, AMissingTemplateOpensNothing) {
    TestHost host;
    TPlusMemo& page = host.openText(QStringLiteral("page"));
    // Without a template nothing opens, and the current document keeps its text, tag and caption.
    openNew(host, "ssInsertPHPPage"); // no Templates/temp.php
    EXPECT_EQ(host.DocumentCount(), 1);
    EXPECT_EQ(page.Tag(), doFile);
    EXPECT_EQ(host.caption(0), QStringLiteral("page0.html"));
}

TEST(FrameSetCommand, InsertsTheLayoutAndClosesNoFramesBeforeEachEndTag) {
    TestHost host;
    host.setUpperCase(false);
    const QString page = QStringLiteral("<html><body>\r\n\r\n</body></HTML>\r\n</html>");
    // Caret 14 is just after "<html><body>\r\n".
    TPlusMemo& memo = host.openText(page, 14);
    markup::insertFrameSet(host, FrameLayout::V2Left, markConverted);
    const QString layout = markup::frameSetText(FrameLayout::V2Left);
    // The layout goes in at the caret. "</noframes>" goes before every "</html>" after the caret,
    // matched in any case; here "</HTML>" comes back as "</html>".
    EXPECT_EQ(memo.Lines.Text(),
              QStringLiteral("<html><body>\r\n") + layout +
                  QStringLiteral("\r\n</body></noframes>\r\n</html>\r\n</noframes>\r\n</html>"));
    // The insertions after the caret do not move it, so it stays right after the layout.
    EXPECT_EQ(memo.SelStart(), 14 + layout.size());
    EXPECT_EQ(memo.SelLength(), 0);
}

TEST(FrameSetCommand, UpperCaseModeConvertsTheWholeDocument) {
    TestHost host;
    TPlusMemo& memo = host.openText(QStringLiteral("<p>old</p>\r\n</html>"), 12);
    // No settings file means upper-case mode, so the whole document goes through the conversion,
    // not just the new text.
    markup::insertFrameSet(host, FrameLayout::H2Top, markConverted);
    const QString layout = markup::frameSetText(FrameLayout::H2Top);
    EXPECT_EQ(memo.Lines.Text(), upperAscii(QStringLiteral("<p>old</p>\r\n") + layout +
                                            QStringLiteral("</noframes>\r\n</html>")));
    // The end tag after the caret grew, the text before it did not.
    EXPECT_EQ(memo.SelStart(), 12 + layout.size());
}

TEST(FrameSetCommand, OneUndoRestoresThePage) {
    TestHost host;
    host.setUpperCase(false);
    TPlusMemo& memo = host.openText(QStringLiteral("<body></body></html>"), 6);
    markup::insertFrameSet(host, FrameLayout::ThreeTop, markConverted);
    // The layout and the end-tag edits must make up a single undo step.
    memo.Undo();
    EXPECT_EQ(memo.Lines.Text(), QStringLiteral("<body></body></html>"));
}

TEST(FormSampleCommand, ReplacesTheSelectionByTheFileAndConvertsInUpperCaseMode) {
    TestHost host;
    host.writeData(QStringLiteral("Forms/survey.inc"), "<form>\r\n<label>Q</label>\r\n</form>");
    host.setUpperCase(false);
    TPlusMemo& memo = host.openText(QStringLiteral("a SEL b"), 2, 3);
    // Replaces the selected "SEL" with the file's text as it stands in lower-case mode.
    markup::insertFormSample(host, FormSample::Survey, markConverted);
    EXPECT_EQ(memo.Lines.Text(), QStringLiteral("a <form>\r\n<label>Q</label>\r\n</form> b"));

    // Second run: caret at 0, with nothing selected after the first insertion. Upper-case mode
    // converts the whole document, so "a" and "b" become capitals too.
    host.setUpperCase(true);
    memo.SetSelStart(0);
    markup::insertFormSample(host, FormSample::Survey, markConverted);
    EXPECT_EQ(memo.Lines.Text(), QStringLiteral("<FORM>\r\n<LABEL>Q</LABEL>\r\n</FORM>A <FORM>\r\n"
                                                "<LABEL>Q</LABEL>\r\n</FORM> B"));
    // 33 is the length of the inserted sample, 6 + 2 + 16 + 2 + 7, and the caret ends right after
    // it.
    EXPECT_EQ(memo.SelStart(), 33);
}

TEST(FormSampleCommand, AMissingFileInsertsNothing) {
    TestHost host;
    TPlusMemo& memo = host.openText(QStringLiteral("<p>keep</p>"), 3, 4);
    // Clears the modified flag so the check below shows that nothing was touched.
    memo.SetModified(false);
    markup::insertFormSample(host, FormSample::Feedback, markConverted);
    EXPECT_EQ(memo.Lines.Text(), QStringLiteral("<p>keep</p>"));
    EXPECT_FALSE(memo.Modified());
}

TEST(FormSampleCommand, TheShippedSamplesInsertWhole) {
    TestHost host;
    for (const char* file : {"feedback.inc", "order.inc", "survey.inc", "fieldset.inc"})
        host.writeData(
            QStringLiteral("Forms/") + QLatin1String(file),
            testsupport::readBytes(QStringLiteral(KV_DATA_DIR "/Forms/") + QLatin1String(file)));
    host.setUpperCase(false);
    TPlusMemo& memo = host.openText({});
    markup::insertFormSample(host, FormSample::Order, markConverted);
    // In lower-case mode, with an empty document, the result must match the file byte for byte.
    EXPECT_EQ(memo.Lines.Text().toUtf8(),
              testsupport::readBytes(QStringLiteral(KV_DATA_DIR "/Forms/order.inc")));
}

} // namespace
