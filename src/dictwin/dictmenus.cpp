// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictwin/dictmenus.h"

#include "dictwin/dictprofile.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace nivra {

namespace {

struct MenuEntry
{
    const char *name;
    const char *caption;
    const char *parent; // a submenu's name; "" for the menu bar
    QKeySequence shortcut;
    bool submenu;
    bool checkable;
};

// The menu bar in display order. "Search Language" takes its name from the
// window (see below).
const MenuEntry kMenus[] = {
    {"mnufile", "&Word", "", {}, true, false},
    {"mnuaddnew", "Add &New Word", "mnufile", QKeySequence(Qt::CTRL | Qt::Key_N), false, false},
    {"mnuedit", "&Modify a Word", "mnufile", QKeySequence(Qt::CTRL | Qt::Key_M), false, false},
    {"mnufind", "Find", "mnufile", QKeySequence(Qt::CTRL | Qt::Key_F), false, false},
    {"@searchlanguage", "Search Language", "mnufile", {}, true, false},
    {"mnudevngri", "Devnagari", "@searchlanguage", {}, false, true},
    {"mnuslphonetic", "Phonetic", "@searchlanguage", {}, false, true},
    {"mnuslroman", "Roman", "@searchlanguage", {}, false, true},
    {"mnudtype", "&Dictionary Type", "", {}, true, false},
    {"mnuhindi", "&Hindi-2-English", "mnudtype", QKeySequence(Qt::CTRL | Qt::Key_H), false, false},
    {"mnuenglish", "&English-2-Hindi", "mnudtype", QKeySequence(Qt::CTRL | Qt::Key_E), false, false},
    {"mnuabt", "&About", "", {}, true, false},
    {"mnuabtdict", "About Dictionary...", "mnuabt", {}, false, false},
    {"mnuauthor", "About &Author...", "mnuabt", {}, false, false},
    {"mnuhelp", "&Help", "", {}, true, false},
    {"mnuphonetic", "Phonetic Keyboard", "mnuhelp", QKeySequence(Qt::Key_F2), false, false},
    {"mnudevnagari", "Devnagari Keyboard", "mnuhelp", QKeySequence(Qt::Key_F3), false, false},
    {"mnucontent", "&Contents...", "mnuhelp", QKeySequence(Qt::Key_F1), false, false},
    {"mnucontact", "Contact &Us...", "mnuhelp", {}, false, false},
    {"mnuexit", "E&xit", "", {}, false, false},
};

} // namespace

QHash<QString, QAction *> buildDictMenus(QMainWindow &window, const DictProfile &profile)
{
    QHash<QString, QAction *> actions;
    QHash<QString, QMenu *> menus;
    QMenuBar *bar = window.menuBar();
    for (const MenuEntry &e : kMenus) {
        QString name = QString::fromLatin1(e.name);
        if (name == QLatin1String("@searchlanguage"))
            name = profile.searchLanguageMenu;
        QString parentName = QString::fromLatin1(e.parent);
        if (parentName == QLatin1String("@searchlanguage"))
            parentName = profile.searchLanguageMenu;
        QMenu *parent = parentName.isEmpty() ? nullptr : menus.value(parentName);
        const QString caption = QString::fromLatin1(e.caption);

        QAction *action = nullptr;
        if (e.submenu) {
            QMenu *menu = parent ? parent->addMenu(caption) : bar->addMenu(caption);
            menu->setObjectName(name);
            menus.insert(name, menu);
            action = menu->menuAction();
        } else {
            action = parent ? parent->addAction(caption) : bar->addAction(caption);
            action->setShortcut(e.shortcut);
            action->setCheckable(e.checkable);
            // Shortcuts work while the window is active, whichever control has the focus.
            action->setShortcutContext(Qt::WindowShortcut);
        }
        action->setObjectName(name);
        actions.insert(name, action);
    }
    actions.value(profile.disabledItem)->setEnabled(false);
    return actions;
}

} // namespace nivra
