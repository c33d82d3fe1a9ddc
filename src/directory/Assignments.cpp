/*
 * Validates, parses and reads the named project folders of the assignments section.
 * assignmentProblem is the check before a pair is written. assignmentFolder pulls the folder back
 * out of a "name=folder" line. readAssignments builds such lines from the settings file in the
 * form assignmentFolder reads.
 */
#include "directory/Assignments.h"

#include "platform/core/IniFile.h"

namespace directory {

QString assignmentProblem(const QString& name, const QString& folder) {
    const QString key = name.trimmed();
    if (key.isEmpty())
        return QStringLiteral("Please enter a name for the assignment.");
    if (folder.trimmed().isEmpty())
        return QStringLiteral("Please enter the folder of the assignment.");
    const auto hasLineBreak = [](const QString& text) {
        return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    };
    // Only the name is checked for "=", "[" and ";"; the folder is the value, which may hold them.
    if (key.contains(QLatin1Char('=')) || hasLineBreak(key) || key.startsWith(QLatin1Char('[')) ||
        key.startsWith(QLatin1Char(';')))
        return QStringLiteral("The name \"%1\" cannot be used: a name may not hold \"=\" or a line "
                              "break, nor begin with \"[\" or \";\".")
            .arg(key.simplified());
    if (hasLineBreak(folder))
        return QStringLiteral("The folder may not hold a line break.");
    return {};
}

QString assignmentFolder(const QString& name, const QString& line) {
    const QString prefix = name + QLatin1Char('=');
    // The prefix test ignores case: the name "Site" and the line "site=C:/a=b" give "C:/a=b".
    if (line.startsWith(prefix, Qt::CaseInsensitive))
        return line.mid(prefix.size());
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // A line whose key differs falls back to the text after its first "=", so "Other=x" gives "x";
    // a line without "=" gives an empty folder.
    return equals >= 0 ? line.mid(equals + 1) : QString();
}

AssignmentLists readAssignments(const TIniFile& settings) {
    AssignmentLists lists;
    settings.ReadSection(kAssignmentSection, lists.names);
    // One read per name keeps the two lists in step even for a key without a folder.
    for (const QString& name : std::as_const(lists.names))
        lists.lines << name + QLatin1Char('=') +
                           settings.ReadString(kAssignmentSection, name, QString());
    return lists;
}

} // namespace directory
