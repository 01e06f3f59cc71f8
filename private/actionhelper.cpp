/*
 * Reads shortcut and icon details for QML; a null action, or one with fewer than two shortcuts,
 * gives an empty list.
 */
#include "actionhelper.h"

ActionHelper::ActionHelper(QObject *parent)
    : QObject(parent)
{
}

QList<QKeySequence> ActionHelper::alternateShortcuts(QAction *action) const
{
    if (!action) {
        return {};
    }
    const QList<QKeySequence> shortcuts = action->shortcuts();
    if (shortcuts.size() <= 1) {
        return {};
    }
    return shortcuts.mid(1);
}

QString ActionHelper::iconName(const QIcon &icon) const
{
    return icon.name();
}
