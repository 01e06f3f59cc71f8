#ifndef TESSARYN_TOOLBARLAYOUTATTACHED_H
#define TESSARYN_TOOLBARLAYOUTATTACHED_H

#include <QObject>
#include <QPointer>
#include <QtQmlIntegration/qqmlintegration.h>

#include "tessarynlayouts_export.h"

// ToolBarLayout.action: the action an item was made for by a ToolBarLayout;
// null on the more button and on items made elsewhere.
class TESSARYNLAYOUTS_EXPORT ToolBarLayoutAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

    // Set before the item's bindings are first evaluated, then never again.
    Q_PROPERTY(QObject *action READ action CONSTANT FINAL)

public:
    explicit ToolBarLayoutAttached(QObject *parent = nullptr);

    QObject *action() const;
    void setAction(QObject *action);

private:
    QPointer<QObject> m_action;
};

#endif
