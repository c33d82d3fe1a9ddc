#pragma once

#include <QByteArray>
#include <QString>

// Small helpers shared by the test programs.
namespace testsupport {

QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);
QString fixturePath(const QString& name);

// Makes `folder` the current folder until the end of the scope, so no test leaks it to the next.
class CurrentFolder final {
public:
    explicit CurrentFolder(const QString& folder);
    ~CurrentFolder();
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    QString before_;
};

} // namespace testsupport
