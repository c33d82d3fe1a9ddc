#pragma once

#include <QList>

class QAction;
class QMenu;

// Parts of the main menu that the Turf menus show again: the same submenus and entries, so an
// entry is made once whichever menu shows it.
struct TMainFormMenuParts {
    QMenu* selectCase = nullptr;
    QMenu* htmlAlign = nullptr;
    QMenu* phpScripts = nullptr;
    QMenu* tables = nullptr;
    QMenu* forms = nullptr;
    QMenu* frames = nullptr;
    QMenu* lists = nullptr;
    QMenu* images = nullptr;
    // Break to Comment, and the PHP statements but the last (the Turf menu names it otherwise).
    QList<QAction*> htmlTags;
    QList<QAction*> phpStatements;
};
