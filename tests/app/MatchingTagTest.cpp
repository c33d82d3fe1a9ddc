#include "MainFormFixture.h"

#include "documents/MatchingTag.h"
#include "platform/editor/PlusMemo.h"

#include <QAction>
#include <QCoreApplication>
#include <QTest>

#include <utility>
#include <vector>

using documents::kMatchedTagIndicator;
using documents::kUnmatchedTagIndicator;

namespace {

using Ranges = std::vector<std::pair<long, long>>;

class MatchingTagWindowTest : public MainFormTest {
protected:
    // The byte range of the `n`th occurrence of `tag` in the editor's text.
    std::pair<long, long> bytesOf(const QByteArray& tag, int n = 0) const {
        const QByteArray text = memo->Lines.Text().toUtf8();
        qsizetype at = -1;
        for (int i = 0; i <= n; ++i)
            at = text.indexOf(tag, at + 1);
        return {long(at), long(at + tag.size())};
    }
    Ranges marked(int indicator) const {
        QCoreApplication::processEvents(); // the marks follow once the move is handled
        return memo->indicatorRanges(indicator);
    }

    TPlusMemo* memo = nullptr;
};

} // namespace

TEST_F(MatchingTagWindowTest, MarksFollowTheCaretAndTheTyping) {
    form->IniMemo(makeFile("page.html", "<p>caf\xc3\xa9 <em class=x>word</em> text</p>\r\n"));
    memo = form->ActiveMemo();
    ASSERT_NE(memo, nullptr);

    memo->SetSelStart(memo->Lines.Text().indexOf(QStringLiteral("em class")));
    const Ranges emPair{bytesOf("<em class=x>"), bytesOf("</em>")};
    EXPECT_EQ(marked(kMatchedTagIndicator), emPair);
    EXPECT_EQ(marked(kUnmatchedTagIndicator), Ranges{});

    // Into the text: nothing is marked; into the end tag by keys: the same pair again.
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_End);
    EXPECT_EQ(marked(kMatchedTagIndicator), Ranges{});
    memo->SetSelStart(memo->Lines.Text().indexOf(QStringLiteral("</em>")));
    QTest::keyClick(memo, Qt::Key_Right);
    EXPECT_EQ(marked(kMatchedTagIndicator), emPair);
    QTest::keyClick(memo, Qt::Key_Home);
    QTest::keyClick(memo, Qt::Key_Right);
    EXPECT_EQ(marked(kMatchedTagIndicator), (Ranges{bytesOf("<p>"), bytesOf("</p>")}));

    // The marks are no edit.
    EXPECT_FALSE(memo->Modified());
    EXPECT_FALSE(memo->CanUndo());

    // Typing in the start tag's name leaves it without a partner, marked apart; undo pairs it.
    memo->SetSelStart(memo->Lines.Text().indexOf(QStringLiteral(" class")));
    QTest::keyClicks(memo, "x");
    EXPECT_EQ(marked(kMatchedTagIndicator), Ranges{});
    EXPECT_EQ(marked(kUnmatchedTagIndicator), Ranges{bytesOf("<emx class=x>")});
    entryNamed("EditUndo1")->trigger();
    EXPECT_EQ(memo->Lines.Text(),
              QStringLiteral("<p>caf\u00e9 <em class=x>word</em> text</p>\r\n"));
    EXPECT_EQ(marked(kUnmatchedTagIndicator), Ranges{});
    EXPECT_EQ(marked(kMatchedTagIndicator), emPair);
    EXPECT_FALSE(memo->CanUndo());
}
