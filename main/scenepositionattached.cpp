/*
 * Adds up the item positions anew on each read and caches no sum; what it stores is the chain of
 * watched items. An x or y change in that chain is passed on as this object's own signal, and a
 * parent change rebuilds the chain from that item upwards.
 */
#include "scenepositionattached.h"

#include <QQuickItem>

ScenePositionAttached::ScenePositionAttached(QObject *parent)
    : QObject(parent)
    , m_item(qobject_cast<QQuickItem *>(parent))
{
    // A parent that is not a QQuickItem leaves m_item null: nothing is watched and both sums stay
    // 0.
    if (m_item) {
        connectAncestors(m_item);
    }
}

double ScenePositionAttached::x() const
{
    double sum = 0;
    for (const QQuickItem *item = m_item; item; item = item->parentItem()) {
        sum += item->x();
    }
    return sum;
}

double ScenePositionAttached::y() const
{
    double sum = 0;
    for (const QQuickItem *item = m_item; item; item = item->parentItem()) {
        sum += item->y();
    }
    return sum;
}

ScenePositionAttached *ScenePositionAttached::qmlAttachedProperties(QObject *object)
{
    return new ScenePositionAttached(object);
}

void ScenePositionAttached::connectAncestors(QQuickItem *first)
{
    for (QQuickItem *ancestor = first; ancestor; ancestor = ancestor->parentItem()) {
        m_ancestors.append(ancestor);
        connect(ancestor, &QQuickItem::xChanged, this, &ScenePositionAttached::xChanged);
        connect(ancestor, &QQuickItem::yChanged, this, &ScenePositionAttached::yChanged);
        connect(ancestor, &QQuickItem::parentChanged, this, [this, ancestor] {
            ancestorReparented(ancestor);
        });
    }
}

// Everything above the reparented ancestor is watched anew. Ancestors that
// are gone have dropped their connections already.
void ScenePositionAttached::ancestorReparented(QQuickItem *ancestor)
{
    // Entries come off the root end, down to and including the reparented one; those below keep
    // their connections. With item, A, B and A reparented, B and A go, then A is connected again
    // with its new parents.
    while (!m_ancestors.isEmpty()) {
        const QPointer<QQuickItem> last = m_ancestors.takeLast();
        if (last) {
            disconnect(last, nullptr, this, nullptr);
        }
        if (last == ancestor) {
            break;
        }
    }
    connectAncestors(ancestor);
    Q_EMIT xChanged();
    Q_EMIT yChanged();
}
