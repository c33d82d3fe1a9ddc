#include "MainFormFixture.h"

#include "app/TabSheet.h"

#include <QDialog>

namespace {

class StartAndExitTest : public MainFormTest {
protected:
    void expectNoStartDialog() { EXPECT_TRUE(ui.callsOf("ExecDialog").isEmpty()); }
};

} // namespace

TEST_F(StartAndExitTest, RecordedDocumentsReopenInTheirOrderThenTheArgument) {
    TIniFile ini = settings();
    ini.WriteBool("Options", "iReloadOpenDoc", true);
    const QString three = makeFile("c/three.html");
    const QString one = makeFile("a/one.html");
    ini.WriteString("SaveOpen", "three.html", three);
    ini.WriteString("SaveOpen", "gone.html", dir.filePath("gone.html"));
    ini.WriteString("SaveOpen", "one.html", one);
    const QString argument = makeFile("arg.html");

    form->FormShow({"kestrovan", argument});

    ASSERT_EQ(form->PageCount(), 3);
    EXPECT_EQ(form->Page(0)->Hint(), three);
    EXPECT_EQ(form->Page(1)->Hint(), one);
    EXPECT_EQ(form->Page(2)->Hint(), argument);
    QStringList left;
    settings().ReadSection("SaveOpen", left);
    EXPECT_TRUE(left.isEmpty());
    expectNoStartDialog();
}

TEST_F(StartAndExitTest, ClosingAndStartingAgainReopensInReverseTabOrder) {
    settings().WriteBool("Options", "iReloadOpenDoc", true);
    const QString paths[] = {makeFile("one.html"), makeFile("two.html"), makeFile("three.html")};
    for (const QString& path : paths)
        form->IniMemo(path);
    form->PageControl1->setCurrentIndex(1);
    form->show();
    ASSERT_TRUE(form->close());

    form = std::make_unique<TMainForm>(ui, dir.filePath("kestrovan"));
    form->FormShow({"kestrovan"});
    ASSERT_EQ(form->PageCount(), 3);
    EXPECT_EQ(form->Page(0)->Hint(), paths[2]);
    EXPECT_EQ(form->Page(2)->Hint(), paths[0]);
}

TEST_F(StartAndExitTest, WithoutReloadingNothingReopensAndTheStartDialogShows) {
    settings().WriteString("SaveOpen", "one.html", makeFile("one.html"));
    ui.dialogs.push_back([](QDialog&) { return int(QDialog::Rejected); });
    form->FormShow({"kestrovan"});
    EXPECT_EQ(form->PageCount(), 0);
    EXPECT_EQ(ui.callsOf("ExecDialog").size(), 1);
}

TEST_F(StartAndExitTest, StartDialogCanBeSwitchedOff) {
    settings().WriteBool("Options", "iIntroNoShow", true);
    form->FormShow({"kestrovan"});
    expectNoStartDialog();
}

TEST_F(StartAndExitTest, PlacementAndCaptionSurviveARestart) {
    TIniFile ini = settings();
    ini.WriteInteger("Form", "Top", 0x20);
    ini.WriteString("Form", "Left", "0x30");
    ini.WriteString("Form", "Caption", "My Pages");
    ini.WriteBool("Options", "iIntroNoShow", true);
    form->FormShow({"kestrovan"});
    EXPECT_EQ(form->pos(), QPoint(0x30, 0x20));
    EXPECT_EQ(form->windowTitle(), "My Pages");

    form->showMaximized();
    ASSERT_TRUE(form->close());
    EXPECT_TRUE(settings().ReadBool("Form", "InitMax", false));
    EXPECT_EQ(settings().ReadString("Form", "Caption", ""), "My Pages");
    form = std::make_unique<TMainForm>(ui, dir.filePath("kestrovan"));
    form->FormShow({"kestrovan"});
    EXPECT_TRUE(form->isMaximized());
}

TEST_F(StartAndExitTest, ClosingDeletesThePreviewFileBesideTheExecutable) {
    const QString preview = makeFile("kestro77564536.html");
    form->show();
    ASSERT_TRUE(form->close());
    EXPECT_FALSE(QFile::exists(preview));
}
