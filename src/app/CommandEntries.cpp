// Entries of commands (menu items, tool buttons, context and drop-down items), how they run a
// command, and the one place that computes when they can be used.
#include "app/Commands.h"
#include "app/MainForm.h"

#include "app/SynchroView.h"
#include "documents/QuickEdit.h"
#include "markup/InsertionCommands.h"
#include "markup/NewDocuments.h"
#include "platform/core/IoResult.h"
#include "platform/core/Ui.h"
#include "platform/editor/PlusMemo.h"
#include "settings/Locations.h"

#include <QAccessible>
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include <exception>

using app::Cmd;
using app::Enabling;

// A null parent puts the menu on the menu bar; the object name comes from the Latin-1 `name`.
QMenu* TMainForm::subMenu(QMenu* parent, const char* name, const QString& caption) {
    QMenu* menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* TMainForm::newEntry(QObject* owner, const char* name, const QString& caption) {
    // The owner becomes the QObject parent, so Qt deletes the action together with its owner.
    auto* action = new QAction(caption, owner);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// Every entry is recorded in entries_, even one with nothing to run, so updateCommandStates,
// RunsCommand and enableBySetting see it. cmd is -1 for tag entries, and tag holds the TagCommand.
void TMainForm::bind(QAction* action, std::function<void()> run, Enabling enabling, int cmd,
                     int tag) {
    const bool runnable = bool(run);
    entries_.push_back({action, enabling, runnable, cmd, tag});
    if (!runnable) {
        action->setEnabled(false); // its feature is not built yet
        return;
    }
    // The settings read when the window is first shown decide; until then these stay off.
    if (enabling == Enabling::Setting)
        action->setEnabled(false);
    // The run function is moved into the connection, and every trigger goes through runCommand.
    connect(action, &QAction::triggered, this, [this, run = std::move(run)] { runCommand(run); });
}

void TMainForm::bindCommand(QAction* action, Cmd cmd) {
    const app::Command& row = app::command(cmd);
    std::function<void()> run;
    if (row.handler)
        run = [this, handler = row.handler] { handler(*this); };
    bind(action, std::move(run), row.enabling, int(cmd));
}

void TMainForm::bindTag(QAction* action, markup::TagCommand command) {
    // Tag entries are enabled only with a document, and their cmd of -1 matches no Cmd, so
    // enableBySetting never reaches them.
    bind(
        action, [this, command] { markup::run(*this, command); }, Enabling::Document, -1,
        int(command));
}

// Shortcuts belong to the window, so they work while a menu is hidden or the editor has the focus.
void TMainForm::giveShortcut(QAction* action, const char* shortcut) {
    if (!shortcut)
        return;
    action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    addAction(action);
}

// The menu may be null, which makes an entry reachable only through its shortcut and entry(cmd).
// Only this overload fills commandItems_; a second call for the same cmd replaces the stored
// action.
QAction* TMainForm::item(QMenu* menu, Cmd cmd) {
    const app::Command& row = app::command(cmd);
    QAction* action = newEntry(this, row.name, QString::fromLatin1(row.caption));
    giveShortcut(action, row.shortcut);
    if (menu)
        menu->addAction(action);
    bindCommand(action, cmd);
    commandItems_[std::size_t(cmd)] = action;
    return action;
}

// Returns the action stored by item(menu, cmd), the only overload that stores one.
QAction* TMainForm::entry(Cmd cmd) const {
    return commandItems_[std::size_t(cmd)];
}

// Unlike the single-argument overload, this one needs a menu, sets no shortcut and is not stored
// for entry().
QAction* TMainForm::item(QMenu* menu, Cmd cmd, const char* name, const QString& caption) {
    QAction* action = newEntry(this, name, caption);
    menu->addAction(action);
    bindCommand(action, cmd);
    return action;
}

QAction* TMainForm::item(QMenu* menu, Cmd cmd, const char* name, const QString& caption,
                         std::function<void()> run) {
    QAction* action = newEntry(this, name, caption);
    menu->addAction(action);
    // Takes the command's enabling rule but its own run, and records cmd so enableBySetting still
    // reaches this entry.
    bind(action, std::move(run), app::command(cmd).enabling, int(cmd));
    return action;
}

QAction* TMainForm::newDocumentItem(QMenu* menu, const char* name, const QString& caption) {
    std::function<void()> run;
    // A name of no new document makes an entry that runs nothing, which the test of every
    // new-document entry finds.
    if (auto document = markup::newDocumentItem(QString::fromLatin1(name)))
        run = [this, chosen = std::move(*document)] { ssInserMainPageClick(chosen); };
    // All new-document entries share Cmd::NewDocument and differ only in the document they insert.
    return item(menu, Cmd::NewDocument, name, caption, std::move(run));
}

QAction* TMainForm::pictureItem(QMenu* menu, const char* name, const QString& caption,
                                insertdialogs::PictureUse use) {
    return item(menu, Cmd::Image, name, caption, [this, use] { InsertImageClick(use); });
}

QAction* TMainForm::tagItem(QMenu* menu, markup::TagCommand command, const QString& caption,
                            const char* shortcut, const char* name) {
    QByteArray ownName = name ? QByteArray(name) : QByteArray();
    if (!name) {
        // The main menu item is named after the handler that serves it ("sInsertBold1Click").
        const QString handler = markup::handlerName(command);
        // Drops the five characters of "Click", so "sInsertBold1Click" becomes "sInsertBold1".
        ownName = handler.left(handler.size() - int(qstrlen("Click"))).toLatin1();
    }
    QAction* action = newEntry(this, ownName.constData(), caption);
    giveShortcut(action, shortcut);
    menu->addAction(action);
    bindTag(action, command);
    return action;
}

QAction* TMainForm::toolEntry(QObject* owner, const char* name, const QString& hint,
                              const QString& text) {
    QAction* action = newEntry(owner, name, text);
    action->setToolTip(hint);
    return action;
}

void TMainForm::placeToolButton(QToolBar* bar, QAction* action, QMenu* dropDownMenu) {
    // widgetForAction finds the button only after addAction has made it; other widgets fail the
    // cast and are left alone.
    bar->addAction(action);
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
        // Assistive technology reads the hint, not the short text or the icon.
        button->setAccessibleName(action->toolTip());
        if (dropDownMenu) {
            action->setMenu(dropDownMenu);
            // InstantPopup makes a press anywhere on the button open the menu.
            button->setPopupMode(QToolButton::InstantPopup);
        }
    }
}

QAction* TMainForm::addToolButton(QToolBar* bar, const char* name, const QString& hint,
                                  const QString& text, QMenu* dropDownMenu) {
    QAction* action = toolEntry(bar, name, hint, text);
    placeToolButton(bar, action, dropDownMenu);
    return action;
}

QAction* TMainForm::button(QToolBar* bar, const char* name, Cmd cmd, const QString& hint,
                           const QString& text) {
    QAction* action = addToolButton(bar, name, hint, text);
    bindCommand(action, cmd);
    return action;
}

QIcon TMainForm::standardIcon(int pixmap) {
    // try_emplace inserts an empty icon on first use, which is filled once from the style, so each
    // pixmap is asked for only once.
    auto [at, added] = standardIcons_.try_emplace(pixmap);
    if (added)
        at->second = style()->standardIcon(static_cast<QStyle::StandardPixmap>(pixmap));
    return at->second;
}

QIcon TMainForm::ownIcon(const char* name) {
    // A missing file is cached as a null icon, so the icons folder is checked once per name.
    auto [at, added] = ownIcons_.try_emplace(QString::fromLatin1(name));
    if (added) {
        const QString path =
            settings::iconsFolder(*this) + u'/' + at->first + QStringLiteral(".svg");
        if (QFileInfo::exists(path))
            at->second = QIcon(path);
    }
    return at->second;
}

// Tries the theme icon first, then the own SVG, then the style's pixmap; a negative pixmap means
// no last fallback, so the result may be a null icon.
QIcon TMainForm::themedIcon(const char* themeName, const char* own, int pixmap) {
    const QString name = QString::fromLatin1(themeName);
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    const QIcon icon = ownIcon(own);
    return icon.isNull() && pixmap >= 0 ? standardIcon(pixmap) : icon;
}

QAction* TMainForm::tagButton(QToolBar* bar, const char* name, markup::TagCommand command,
                              const QString& hint, const QString& text) {
    QAction* action = addToolButton(bar, name, hint, text);
    bindTag(action, command);
    return action;
}

// Not bound to anything, so it has no entry in entries_ and updateCommandStates leaves it as it
// is.
QAction* TMainForm::menuButton(QToolBar* bar, const char* name, const QString& hint,
                               const QString& text, QMenu* dropDownMenu) {
    return addToolButton(bar, name, hint, text, dropDownMenu);
}

// A linear search; an action that was never bound reads as not running a command.
bool TMainForm::RunsCommand(const QAction* action) const {
    for (const CommandEntry& entry : entries_)
        if (entry.action == action)
            return entry.runnable;
    return false;
}

// Every command runs here: the settings file's refusals are told once when it ends, nothing
// thrown leaves it, and the enabled states follow what the command did.
void TMainForm::runCommand(const std::function<void()>& run) {
    {
        IoFailureScope failures;
        try {
            run();
        } catch (const std::exception& error) {
            ui_.MessageBox(this, kMessageTitle, QString::fromLocal8Bit(error.what()),
                           MsgIcon::Error, mbOK, mbOK);
        }
    }
    // Runs even after a caught exception, since the command may have changed the document before
    // throwing.
    updateCommandStates();
}

void TMainForm::updateCommandStates() {
    TPlusMemo* memo = ActiveMemo();
    const bool document = memo != nullptr;
    documents::EditCommandState state;
    if (memo)
        state = documents::editCommandState(*memo, ui_.ClipboardHasText());
    const auto enabled = [&](Enabling enabling) {
        switch (enabling) {
        case Enabling::Always:
            return true;
        case Enabling::Document:
            return document;
        case Enabling::Selection:
            return state.cutCopy;
        case Enabling::Clipboard:
            return state.paste;
        case Enabling::Modified:
            return state.undo;
        case Enabling::Redo:
            // Checks document first, because memo is dereferenced only when there is one.
            return document && memo->CanRedo();
        case Enabling::HistoryBack:
            return synchro_->canStep(HistoryStep::Back);
        case Enabling::HistoryForward:
            return synchro_->canStep(HistoryStep::Forward);
        case Enabling::Setting:
        case Enabling::QuickEdit:
            // These two rules are never asked here: the loop below skips them, and
            // setQuickEditEnabled and enableBySetting set them instead.
            break;
        }
        return true;
    };
    for (const CommandEntry& entry : entries_) {
        if (!entry.runnable || entry.enabling == Enabling::Setting ||
            entry.enabling == Enabling::QuickEdit)
            continue;
        entry.action->setEnabled(enabled(entry.enabling));
    }
    // The Edit and Insert menus follow only whether a document is open, whatever their items say.
    Edit1->setEnabled(document);
    Insert1->setEnabled(document);
}

void TMainForm::setQuickEditEnabled(bool enabled) {
    for (const CommandEntry& entry : entries_)
        if (entry.enabling == Enabling::QuickEdit && entry.runnable)
            entry.action->setEnabled(enabled);
}

// Matches by cmd, so every entry of one command, for example a menu item and its tool button,
// switches together; entries that cannot run stay disabled.
void TMainForm::enableBySetting(Cmd cmd, bool enabled) {
    for (const CommandEntry& entry : entries_)
        if (entry.runnable && entry.cmd == int(cmd))
            entry.action->setEnabled(enabled);
}

void TMainForm::enableBrowsers(bool ie, bool mozilla, bool firefox, bool opera) {
    // Each preview command is on only when the setting for its browser says so.
    enableBySetting(Cmd::PreviewIE, ie);
    enableBySetting(Cmd::PreviewMozilla, mozilla);
    enableBySetting(Cmd::PreviewFirefox, firefox);
    enableBySetting(Cmd::PreviewOpera, opera);
}
