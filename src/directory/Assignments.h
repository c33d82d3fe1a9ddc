#pragma once

#include <QString>
#include <QStringList>

class TIniFile;

namespace directory {

// The settings section of the named project folders (its spelling is the file's).
inline const QString kAssignmentSection = QStringLiteral("Assignmemt");

// Why a name and folder cannot be stored as an assignment, or empty when they can. A name holding
// "=" or a line break, or beginning with "[" or ";", would not read back as the same key.
QString assignmentProblem(const QString& name, const QString& folder);

// The folder of a "name=folder" line. Only the leading "name=" goes: a folder may hold "name=".
QString assignmentFolder(const QString& name, const QString& line);

struct AssignmentLists {
    QStringList names; // key names in file order
    QStringList lines; // "name=folder", entry i belonging to name i
};
AssignmentLists readAssignments(const TIniFile& settings);

} // namespace directory
