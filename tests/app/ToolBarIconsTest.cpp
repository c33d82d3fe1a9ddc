/*
 * Checks that the tool buttons get icons from an icons folder beside the executable and keep their
 * hints, texts and accessible names. ToolBarIconsTest links the data folder's icons into the
 * fixture's dir before the base SetUp builds the window, so the window finds them at startup. The
 * last test uses the plain fixture without the link and checks that the buttons fall back to short
 * texts.
 */
#include "MainFormFixture.h"

#include "directory/DirectoryPage.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString kIconsSource = QStringLiteral(KV_DATA_DIR "/icons");

// The window with the icons folder laid out beside its executable, as the build does.
class ToolBarIconsTest : public MainFormTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The link has to exist before MainFormTest::SetUp creates the window, which is why the
        // base SetUp is called last.
        ASSERT_TRUE(QFile::link(kIconsSource, dir.filePath(QStringLiteral("icons"))));
        MainFormTest::SetUp();
    }

    // Every tool button of every bar, the library pane's made first.
    std::vector<std::pair<QToolBar*, QAction*>> toolButtons() {
        // This is called for its side effect of building the library pane, so that the pane's bars
        // are among the form's children.
        libTabManager();
        std::vector<std::pair<QToolBar*, QAction*>> buttons;
        for (QToolBar* bar : form->findChildren<QToolBar*>())
            for (QAction* action : bar->actions())
                if (qobject_cast<QToolButton*>(bar->widgetForAction(action)))
                    buttons.emplace_back(bar, action);
        return buttons;
    }
};

TEST_F(ToolBarIconsTest, EveryToolButtonShowsAnIconAndKeepsItsHint) {
    const auto buttons = toolButtons();
    // The lower bound keeps an empty or truncated list from letting the loop pass with nothing
    // checked.
    ASSERT_GT(buttons.size(), 80u);
    for (const auto& [bar, action] : buttons) {
        SCOPED_TRACE((bar->objectName() + u' ' + action->objectName()).toStdString());
        // Painted, so the SVG plugins are there and the file reads.
        EXPECT_FALSE(action->icon().pixmap(QSize(16, 16)).isNull());
        EXPECT_FALSE(action->icon().pixmap(QSize(32, 32)).isNull());
        const auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
        EXPECT_FALSE(action->toolTip().isEmpty());
        // The button's tooltip and accessible name must both mirror the action's tooltip.
        EXPECT_EQ(button->toolTip(), action->toolTip());
        EXPECT_EQ(button->accessibleName(), action->toolTip());
        EXPECT_FALSE(action->text().isEmpty());
    }
    EXPECT_FALSE(libTabManager()->SpBtnAssign->icon().isNull());
    EXPECT_EQ(libTabManager()->SpBtnAssign->accessibleName(), QStringLiteral("Set Assignments"));
    EXPECT_FALSE(form->windowIcon().pixmap(QSize(32, 32)).isNull());
}

TEST_F(ToolBarIconsTest, EveryIconTheWindowNamesIsInTheIconsFolder) {
    toolButtons();
    const auto& named = probe().ownIcons();
    // The entry "kestrovan" must be among the icons the window names.
    ASSERT_TRUE(named.count(QStringLiteral("kestrovan")));
    for (const auto& [name, icon] : named) {
        // Every named icon needs a matching ".svg" in the source folder, as well as a loaded,
        // non-null icon.
        EXPECT_TRUE(QFileInfo::exists(kIconsSource + u'/' + name + QStringLiteral(".svg")))
            << name.toStdString();
        EXPECT_FALSE(icon.isNull()) << name.toStdString();
    }
}

// Without the icons folder the buttons keep their short texts and hints.
TEST_F(MainFormTest, ToolButtonsWithoutIconFilesShowTheirText) {
    // Each tuple holds an action name, its fallback text and its tooltip with the shortcut spelled
    // out.
    for (const auto& [name, text, hint] : {std::tuple{"TBBreak", "br", "Break (Ctrl+Enter)"},
                                           {"TBTableRow", "tr", "Table Row"},
                                           {"ToolButton19", "Wrap", "Wrap (Ctrl+W)"}}) {
        QAction* action = entryNamed(QString::fromLatin1(name));
        ASSERT_TRUE(action) << name;
        EXPECT_TRUE(action->icon().isNull()) << name;
        EXPECT_EQ(action->text(), QString::fromLatin1(text));
        EXPECT_EQ(action->toolTip(), QString::fromLatin1(hint));
    }
}

} // namespace
