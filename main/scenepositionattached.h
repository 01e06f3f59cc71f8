#ifndef TESSARYN_SCENEPOSITIONATTACHED_H
#define TESSARYN_SCENEPOSITIONATTACHED_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "tessaryn_export.h"

class QQuickItem;

// The position of an item in its scene: the sums of the x and y of the item
// and all its ancestors, followed as any of them moves or is reparented.
// Transforms are not taken into account.
class TESSARYN_EXPORT ScenePositionAttached : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ScenePosition)
    QML_UNCREATABLE("")
    QML_ATTACHED(ScenePositionAttached)

    Q_PROPERTY(double x READ x NOTIFY xChanged FINAL)
    Q_PROPERTY(double y READ y NOTIFY yChanged FINAL)

public:
    explicit ScenePositionAttached(QObject *parent = nullptr);

    double x() const;
    double y() const;

    static ScenePositionAttached *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void xChanged();
    void yChanged();

private:
    void connectAncestors(QQuickItem *first);
    void ancestorReparented(QQuickItem *ancestor);

    QPointer<QQuickItem> m_item;
    // The item, then its parent items up to the root, each watched.
    QList<QPointer<QQuickItem>> m_ancestors;
};

#endif
