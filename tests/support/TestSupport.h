#pragma once

#include <QByteArray>
#include <QString>

// Small helpers shared by the test programs.
namespace testsupport {

QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);
QString fixturePath(const QString& name);

} // namespace testsupport
