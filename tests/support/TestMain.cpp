#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// A test that ends in a folder removed since (a temporary one it made current) would leave every
// later test resolving relative paths against nothing: the run fails, naming it.
class CurrentFolderGuard final : public ::testing::EmptyTestEventListener {
public:
    bool anyLeftBehind() const { return leftBehind_; }

private:
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (QFileInfo(QDir::currentPath()).isDir())
            return;
        std::fprintf(stderr, "%s.%s left the process in a removed folder\n", test.test_suite_name(),
                     test.name());
        leftBehind_ = true;
        QDir::setCurrent(start_);
    }

    const QString start_ = QDir::currentPath();
    bool leftBehind_ = false;
};

} // namespace

// Window tests need an application object; they run on the offscreen platform without a display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    auto* guard = new CurrentFolderGuard; // owned by the listener list
    ::testing::UnitTest::GetInstance()->listeners().Append(guard);
    const int failed = RUN_ALL_TESTS();
    return failed != 0 || guard->anyLeftBehind() ? 1 : 0;
}
