#include "MainFormFixture.h"

#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>

void MainFormTest::SetUp() {
    ASSERT_TRUE(dir.isValid());
    form = std::make_unique<TMainForm>(ui, dir.filePath(QStringLiteral("kestrovan")));
}

void MainFormTest::TearDown() {
    form.reset();
    EXPECT_EQ(ui.unexpected, 0) << "a question was asked that the test did not answer";
}

QString MainFormTest::makeFile(const QString& relativePath, const QByteArray& bytes) {
    const QString path = dir.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    testsupport::writeBytes(path, bytes);
    return path;
}
