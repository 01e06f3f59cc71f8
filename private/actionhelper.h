#ifndef TESSARYN_ACTIONHELPER_H
#define TESSARYN_ACTIONHELPER_H

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "tessarynprivate_export.h"

// What QML cannot read from a widget-world QAction by itself.
class TESSARYNPRIVATE_EXPORT ActionHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ActionHelper(QObject *parent = nullptr);

    // Every shortcut after the primary one, in the action's order.
    Q_INVOKABLE QList<QKeySequence> alternateShortcuts(QAction *action) const;

    // The theme name the icon was made from; empty for file or pixmap icons.
    Q_INVOKABLE QString iconName(const QIcon &icon) const;
};

#endif
