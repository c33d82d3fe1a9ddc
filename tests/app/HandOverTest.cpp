#include "../support/TestSupport.h"
#include "MainFormFixture.h"

#include "app/SingleInstance.h"
#include "app/TabSheet.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

// Runs the real program as a second start next to this process's instance.
class HandOverTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        ASSERT_TRUE(tmp.isValid());
        // The lock and the socket live in the temporary folder: keep them private to this test.
        oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        instance = std::make_unique<app::SingleInstance>();
        ASSERT_TRUE(instance->claim());
        QObject::connect(instance.get(), &app::SingleInstance::copyDataReceived, form.get(),
                         &TMainForm::WMCopyData);
    }
    void TearDown() override {
        instance.reset();
        qputenv("TMPDIR", oldTmp);
        MainFormTest::TearDown();
    }

    int secondStart(const QStringList& arguments, const QString& workingDir) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TMPDIR", tmp.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(workingDir);
        QSignalSpy finished(&process, &QProcess::finished);
        process.start(QStringLiteral(KV_BIN_DIR "/kestrovan"), arguments);
        // The event loop must run meanwhile: this process answers the hand-over.
        EXPECT_TRUE(finished.wait(20000)) << process.readAllStandardError().toStdString();
        return process.exitCode();
    }

    QTemporaryDir tmp;
    QByteArray oldTmp;
    std::unique_ptr<app::SingleInstance> instance;
};

} // namespace

TEST_F(HandOverTest, SecondStartHandsOverArgumentOneAsAFullPath) {
    const QString path = makeFile("site/page.html");
    EXPECT_EQ(secondStart({"page.html", makeFile("other.html")}, dir.filePath("site")), 0);
    ASSERT_EQ(form->PageCount(), 1);
    EXPECT_EQ(form->ActivePath(), path);
}

TEST_F(HandOverTest, SecondStartWithoutArgumentChangesNothing) {
    EXPECT_EQ(secondStart({}, dir.path()), 0);
    EXPECT_EQ(form->PageCount(), 0);
}

// Two tabs of one file would lose the edits of one when the other is saved.
TEST_F(HandOverTest, SecondStartOfAnOpenFileBringsItsTabForward) {
    const QString path = makeFile("page.html");
    form->IniMemo(path);
    form->IniMemo(makeFile("other.html"));
    EXPECT_EQ(secondStart({"page.html"}, dir.path()), 0);
    ASSERT_EQ(form->PageCount(), 2);
    EXPECT_EQ(form->ActivePath(), path);
    EXPECT_EQ(form->StatusText(), path);
}

TEST_F(HandOverTest, AHandedNameThatIsNoFileIsTold) {
    QDir(dir.path()).mkdir("folder.html");
    EXPECT_EQ(secondStart({"folder.html"}, dir.path()), 0);
    EXPECT_EQ(form->PageCount(), 0);
    ASSERT_EQ(ui.callsOf("MessageBox").size(), 1);
    EXPECT_TRUE(ui.calls.last().text.contains("is not a regular file"));
}

// A running instance that cannot answer (stopped, or stuck) does not keep a second start waiting
// for long: the start learns it, and opens the file itself.
TEST_F(HandOverTest, AnInstanceThatTakesNoMessageIsNotWaitedFor) {
    instance.reset();
    const QString name = dir.filePath("silent");
    QLocalServer silent; // accepts connections, never reads
    ASSERT_TRUE(silent.listen(name));
    EXPECT_FALSE(app::SingleInstance::send(name, {app::kOpenFileRequest, "x"}, 300));
}

// The running instance was stopped past the second start's patience: once it runs again, it
// leaves alone the file that the second start has opened itself.
TEST_F(HandOverTest, AMessageWhoseSenderGaveUpIsNotOpened) {
    const QString path = makeFile("page.html");
    {
        QLocalSocket socket;
        socket.connectToServer(app::instanceName());
        ASSERT_TRUE(socket.waitForConnected(5000));
        socket.write(app::encodeCopyData({app::kOpenFileRequest, QFile::encodeName(path)}));
        ASSERT_TRUE(socket.waitForBytesWritten(5000));
    } // closed before this instance's event loop read it
    QTest::qWait(200);
    EXPECT_EQ(form->PageCount(), 0);
}

// Once its window has closed, an instance lets the next start be the first at once, whatever
// the process still has to finish.
TEST_F(HandOverTest, AReleasedInstanceLetsTheNextStartBeTheFirst) {
    EXPECT_FALSE(app::SingleInstance().claim());
    instance->release();
    app::SingleInstance next;
    EXPECT_TRUE(next.claim());
    EXPECT_FALSE(app::SingleInstance::send(app::instanceName() + "-gone",
                                           {app::kOpenFileRequest, "x"}, 300));
}

TEST_F(HandOverTest, OtherMessagesOpenNothingButAreAnswered) {
    const QString path = makeFile("page.html");
    for (const quint32 dwData : {quint32(1), app::kOpenFileRequest + 1}) {
        QLocalSocket socket;
        socket.connectToServer(app::instanceName());
        ASSERT_TRUE(socket.waitForConnected(5000));
        socket.write(app::encodeCopyData({dwData, QFile::encodeName(path)}));
        QTRY_VERIFY_WITH_TIMEOUT(socket.bytesAvailable() >= 4, 5000);
    }
    EXPECT_EQ(form->PageCount(), 0);
}

TEST(HandOverMessage, EncodesTheCopyDataFieldsAndSplitsAStream) {
    const QByteArray one = app::encodeCopyData({app::kOpenFileRequest, "/a b/c.html"});
    EXPECT_EQ(one.left(8), QByteArray("\x40\x49\x05\x00\x0b\x00\x00\x00", 8));
    QByteArray stream = one + app::encodeCopyData({7, ""}) + one.left(5);
    auto first = app::takeCopyData(stream);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->dwData, app::kOpenFileRequest);
    EXPECT_EQ(first->bytes, "/a b/c.html");
    auto second = app::takeCopyData(stream);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->dwData, 7u);
    EXPECT_TRUE(second->bytes.isEmpty());
    EXPECT_FALSE(app::takeCopyData(stream));
    EXPECT_EQ(stream.size(), 5);
}

TEST(HandOverMessage, ArgumentOneIsResolvedInTheSecondStartsFolder) {
    QTemporaryDir folder;
    const testsupport::CurrentFolder current(folder.path());
    EXPECT_FALSE(app::handOverFor({"kestrovan"}));
    EXPECT_EQ(app::handOverFor({"kestrovan", ""})->bytes, QByteArray());
    const auto message = app::handOverFor({"kestrovan", "x.html", "y.html"});
    EXPECT_EQ(message->dwData, app::kOpenFileRequest);
    EXPECT_EQ(QFile::decodeName(message->bytes), folder.filePath("x.html"));
}

TEST(InstanceName, IsOnePerDisplayOfTheUserInTheSessionsRuntimeFolder) {
    const QTemporaryDir runtime;
    const struct {
        const char* name;
        QByteArray before;
    } saved[] = {{"DISPLAY", qgetenv("DISPLAY")},
                 {"WAYLAND_DISPLAY", qgetenv("WAYLAND_DISPLAY")},
                 {"XDG_RUNTIME_DIR", qgetenv("XDG_RUNTIME_DIR")}};
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("DISPLAY", ":1");
    const QString first = app::instanceName();
    qputenv("DISPLAY", ":2");
    const QString second = app::instanceName();
    qputenv("DISPLAY", "../x/:2");
    const QString odd = app::instanceName();
    for (const auto& variable : saved)
        if (variable.before.isNull())
            qunsetenv(variable.name);
        else
            qputenv(variable.name, variable.before);

    EXPECT_NE(first, second);
    EXPECT_TRUE(first.startsWith(runtime.path() + "/kestrovanmutex-"));
    EXPECT_EQ(QFileInfo(odd).path(), runtime.path()); // a display name cannot leave the folder

    // Two displays hold two instances at once.
    app::SingleInstance one(first), two(second);
    EXPECT_TRUE(one.claim());
    EXPECT_TRUE(two.claim());
    EXPECT_FALSE(app::SingleInstance(first).claim());
}
