// The text tool bar and the file and edit tool bars of the HTML tool bar pane.
#include "app/MainForm.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QStyle>
#include <QToolBar>

void TMainForm::buildToolBars(QBoxLayout* htmlPane) {
    using S = QString;
    const auto icon = [this](QStyle::StandardPixmap pixmap) {
        return style()->standardIcon(pixmap);
    };
    const auto button = [&](QToolBar* bar, const char* name, const QString& hint,
                            QStyle::StandardPixmap pixmap, const QString& text = {}) {
        QAction* action = toolButton(bar, name, hint, text.isEmpty() ? hint : text);
        if (!text.isEmpty())
            return action;
        action->setIcon(icon(pixmap));
        return action;
    };

    // The text tool bar.
    auto* ToolBar1 = ControlBar1;
    ToolBar1->setIconSize(QSize(18, 18));
    toolButton(ToolBar1, "ToolButton1", S("New"), S("New"), popMenuNew_);
    button(ToolBar1, "ToolButton2", S("Open (Ctrl+O)"), QStyle::SP_DialogOpenButton);
    button(ToolBar1, "ToolButton3", S("Save (Ctrl+S)"), QStyle::SP_DialogSaveButton);
    button(ToolBar1, "ToolButton4", S("Save All"), QStyle::SP_DriveHDIcon);
    ToolBar1->addSeparator();
    button(ToolBar1, "ToolButton10", S("Cut (Ctrl+X)"), QStyle::SP_CustomBase, S("Cut"));
    button(ToolBar1, "ToolButton11", S("Copy (Ctrl+C)"), QStyle::SP_CustomBase, S("Copy"));
    button(ToolBar1, "ToolButton12", S("Paste (Ctrl+V)"), QStyle::SP_CustomBase, S("Paste"));
    ToolBar1->addSeparator();
    button(ToolBar1, "ToolButton14", S("Undo (Ctrl+Z)"), QStyle::SP_ArrowBack);
    button(ToolBar1, "ToolButton15", S("Redo (Ctrl+Y)"), QStyle::SP_ArrowForward);
    ToolBar1->addSeparator();
    button(ToolBar1, "ToolButton17", S("Find (Ctrl+F)"), QStyle::SP_FileDialogContentsView);
    button(ToolBar1, "ToolButton18", S("Replace (Ctrl+H)"), QStyle::SP_BrowserReload);
    button(ToolBar1, "ToolButton19", S("Wrap (Ctrl+W)"), QStyle::SP_CustomBase, S("Wrap"));
    ToolBar1->addSeparator();
    button(ToolBar1, "ToolButtonExit", S("Exit..."), QStyle::SP_DialogCloseButton);

    // The file and edit tool bars of the HTML tool bar pane.
    auto* ToolBar2 = new QToolBar(Panel2);
    ToolBar2->setObjectName(S("ToolBar2"));
    ToolBar2->setIconSize(QSize(18, 18));
    toolButton(ToolBar2, "ToolButton28", S("New"), S("New"), popMenuNew_);
    button(ToolBar2, "ToolButton29", S("Open (Ctrl+O)"), QStyle::SP_DialogOpenButton);
    button(ToolBar2, "ToolButton30", S("Save (Ctrl+S)"), QStyle::SP_DialogSaveButton);
    button(ToolBar2, "ToolButton31", S("Save All"), QStyle::SP_DriveHDIcon);
    auto* ToolBar4 = new QToolBar(Panel2);
    ToolBar4->setObjectName(S("ToolBar4"));
    ToolBar4->setIconSize(QSize(18, 18));
    button(ToolBar4, "ToolButton42", S("Cut (Ctrl+X)"), QStyle::SP_CustomBase, S("Cut"));
    button(ToolBar4, "ToolButton43", S("Copy (Ctrl+C)"), QStyle::SP_CustomBase, S("Copy"));
    button(ToolBar4, "ToolButton44", S("Paste (Ctrl+V)"), QStyle::SP_CustomBase, S("Paste"));
    ToolBar4->addSeparator();
    button(ToolBar4, "ToolButton46", S("Undo (Ctrl+Z)"), QStyle::SP_ArrowBack);
    button(ToolBar4, "ToolButton47", S("Redo (Ctrl+Y)"), QStyle::SP_ArrowForward);
    ToolBar4->addSeparator();
    button(ToolBar4, "ToolButton49", S("Find (Ctrl+F)"), QStyle::SP_FileDialogContentsView);
    button(ToolBar4, "ToolButton50", S("Replace (Ctrl+H)"), QStyle::SP_BrowserReload);
    button(ToolBar4, "ToolButton51", S("Wrap (Ctrl+W)"), QStyle::SP_CustomBase, S("Wrap"));

    auto* Panel3 = new QWidget(Panel2);
    Panel3->setObjectName(S("Panel3"));
    auto* bars = new QVBoxLayout(Panel3);
    bars->setContentsMargins(0, 0, 0, 0);
    bars->setSpacing(0);
    bars->addWidget(ToolBar2);
    bars->addWidget(ToolBar4);
    htmlPane->insertWidget(0, Panel3);

    // At start there is no document to save or edit.
    setActionsEnabled({"ToolButton3",  "ToolButton4",  "ToolButton10", "ToolButton11",
                       "ToolButton12", "ToolButton14", "ToolButton15", "ToolButton17",
                       "ToolButton18", "ToolButton19", "ToolButton30", "ToolButton31",
                       "ToolButton42", "ToolButton43", "ToolButton44", "ToolButton46",
                       "ToolButton47", "ToolButton49", "ToolButton50", "ToolButton51"},
                      false);
}
