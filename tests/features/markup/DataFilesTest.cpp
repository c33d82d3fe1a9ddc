/*
 * Checks the data files that ship with the program, read from the folder the build passes in as
 * KV_DATA_DIR. It checks that the templates, PHP samples and form samples use only CRLF line
 * breaks. It checks that the new-page template is an HTML5 page set up for small screens and that
 * the plain-text template is empty. It checks that every PHP script passes the PHP interpreter's
 * syntax check, which is skipped when no php executable is found.
 */
#include "../../support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// Returns the full paths of the files in `folder` that match `patterns`, sorted by name. A missing
// folder gives an empty list.
QStringList dataFiles(const QString& folder, const QStringList& patterns) {
    QStringList paths;
    const QDir dir(QStringLiteral(KV_DATA_DIR "/") + folder);
    for (const QString& name : dir.entryList(patterns, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

TEST(DataFiles, TextFilesUseCrLfLineBreaks) {
    QStringList files = dataFiles(QStringLiteral("Templates"), {QStringLiteral("*")});
    files << dataFiles(QStringLiteral("Php"), {QStringLiteral("*.php")})
          << dataFiles(QStringLiteral("Forms"), {QStringLiteral("*.inc")});
    // Expects 3 templates, 15 PHP scripts and 4 form samples.
    ASSERT_EQ(files.size(), 3 + 15 + 4);
    for (const QString& path : files) {
        const QByteArray bytes = testsupport::readBytes(path);
        // If every '\n' and every '\r' is part of a "\r\n", the file has no lone LF or CR.
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << path.toStdString();
        EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n")) << path.toStdString();
    }
}

TEST(DataFiles, NewPageIsAnHtml5SkeletonForSmallScreens) {
    const QByteArray page =
        testsupport::readBytes(QStringLiteral(KV_DATA_DIR "/Templates/temp.html"));
    EXPECT_TRUE(page.startsWith("<!DOCTYPE html>\r\n"));
    EXPECT_TRUE(page.contains("<meta charset=\"utf-8\">"));
    EXPECT_TRUE(page.contains("<meta name=\"viewport\""));
    // Plain text and style sheets share this template, so it must be empty.
    EXPECT_TRUE(
        testsupport::readBytes(QStringLiteral(KV_DATA_DIR "/Templates/temp.txt")).isEmpty());
}

TEST(DataFiles, PhpScriptsPassTheSyntaxCheck) {
    const QString php = QStandardPaths::findExecutable(QStringLiteral("php"));
    if (php.isEmpty())
        GTEST_SKIP() << "php (the command-line interpreter) is not installed; install php-cli";
    QStringList scripts = dataFiles(QStringLiteral("Php"), {QStringLiteral("*.php")});
    scripts << QStringLiteral(KV_DATA_DIR "/Templates/temp.php");
    // Fifteen samples plus the PHP page template.
    ASSERT_EQ(scripts.size(), 16);
    for (const QString& script : scripts) {
        QProcess lint;
        // "php -l" only checks syntax. Each script may take up to 30 seconds, and a non-zero exit
        // prints the interpreter's output.
        lint.start(php, {QStringLiteral("-l"), script});
        ASSERT_TRUE(lint.waitForFinished(30000)) << script.toStdString();
        EXPECT_EQ(lint.exitCode(), 0) << script.toStdString() << "\n"
                                      << lint.readAllStandardOutput().toStdString();
    }
}

} // namespace
