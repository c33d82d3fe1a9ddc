/*
 * Tests the accessibility interface Qt returns for a THTMLViewer, through which the rendered page
 * is read. The first test loads a titled list and checks the name, the full text, selection in
 * both directions, the caret, character rectangles and hit testing. The second checks that a page
 * without a title takes its name from the widget's accessible name.
 */
#include "platform/view/HtmlViewer.h"

#include "TestSupport.h"

#include <QAccessible>
#include <QAccessibleTextInterface>

#include <gtest/gtest.h>

namespace {

TEST(HtmlViewerAccessible, ReadsTheRenderedTextCaretSelectionAndCharacterPlaces) {
    THTMLViewer view;
    view.resize(400, 300);
    // The view is sized and shown before loading, because the checks on character rectangles need
    // laid-out text on screen.
    view.show();
    view.LoadStrings({QStringLiteral("<title>Shop</title><ul><li>one<li>two &amp; more</ul>")},
                     QStringLiteral("/tmp/"));
    testsupport::waitForLoad(view);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(iface, nullptr);
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Shop"));
    view.setAccessibleName(QStringLiteral("Rendered page"));
    // An accessible name set later does not override a page title.
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Shop")) << "the title comes first";
    // Each list item reads on a line of its own, as the page shows it.
    const QString all = text->text(0, text->characterCount());
    // The entity is decoded and each list item becomes its own line, with no bullet text.
    EXPECT_EQ(all, QStringLiteral("one\ntwo & more"));

    // Selecting "two" through the interface selects it in the view, and back.
    const int two = int(all.indexOf(u"two"));
    // Selection 0 runs from two to two + 3, end exclusive, which covers exactly "two".
    text->setSelection(0, two, two + 3);
    EXPECT_EQ(view.SelText(), QStringLiteral("two"));
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, two);
    EXPECT_EQ(end, two + 3);
    // After setting a selection, the caret sits at its end.
    EXPECT_EQ(text->cursorPosition(), two + 3);

    // Character rectangles are on the screen, in reading order, and hit back.
    const QRect o = text->characterRect(0), t = text->characterRect(two);
    ASSERT_FALSE(o.isEmpty());
    ASSERT_FALSE(t.isEmpty());
    EXPECT_GT(t.top(), o.top()) << "the second item is below the first";
    // A point a quarter of the glyph's width left of its centre still lies inside the "t", so it
    // maps back to the same offset.
    EXPECT_EQ(text->offsetAtPoint(t.center() - QPoint(t.width() / 4, 0)), two);
}

TEST(HtmlViewerAccessible, AnUntitledPageIsKnownByTheViewsName) {
    THTMLViewer view;
    view.setAccessibleName(QStringLiteral("Rendered page"));
    // The view is never shown here: only the name is read.
    view.LoadStrings({QStringLiteral("<p>no title</p>")}, QStringLiteral("/tmp/"));
    testsupport::waitForLoad(view);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Rendered page"));
}

} // namespace
