/*
 * Works out the z of a popup as the larger of its layer's base and one above the popup it was
 * opened from. That enclosing popup is looked up when z() finds none stored and again when the
 * popup's parent changes; its zChanged is followed, so a change travels down through nested
 * popups. Changes pass through enqueueSignal(), which holds zChanged back while the popup is
 * visible until closed() lets it out.
 */
#include "overlayzstackingattached.h"

#include <algorithm>

#include <QQuickItem>

#include "tessarynlogging.h"

namespace
{

OverlayZStackingAttached::Layer defaultLayer(const QObject *popup)
{
    if (!popup) {
        return OverlayZStackingAttached::DefaultLowest;
    }
    // Comparing class names also matches subclasses and needs no private Qt header. FullScreen and
    // Notification are not chosen here; a popup gets them through setLayer().
    if (popup->inherits("QQuickDialog")) {
        return OverlayZStackingAttached::Dialog;
    }
    if (popup->inherits("QQuickDrawer")) {
        return OverlayZStackingAttached::Drawer;
    }
    if (popup->inherits("QQuickMenu")) {
        return OverlayZStackingAttached::Menu;
    }
    if (popup->inherits("QQuickToolTip")) {
        return OverlayZStackingAttached::ToolTip;
    }
    return OverlayZStackingAttached::DefaultLowest;
}

double baseZ(OverlayZStackingAttached::Layer layer)
{
    switch (layer) {
    case OverlayZStackingAttached::Drawer:
        return 100.0;
    case OverlayZStackingAttached::FullScreen:
        return 200.0;
    case OverlayZStackingAttached::Dialog:
        return 300.0;
    case OverlayZStackingAttached::Menu:
        return 400.0;
    case OverlayZStackingAttached::Notification:
        return 500.0;
    case OverlayZStackingAttached::ToolTip:
        return 600.0;
    case OverlayZStackingAttached::DefaultLowest:
        break;
    }
    return 0.0;
}

bool isPopup(const QObject *object)
{
    return object && object->inherits("QQuickPopup");
}

}

OverlayZStackingAttached::OverlayZStackingAttached(QObject *parent)
    : QObject(parent)
    , m_layer(defaultLayer(parent))
{
    if (isPopup(parent)) {
        // Connected by name, since the popup is known here only as a QObject; the receiving
        // methods must therefore stay slots.
        connect(parent, SIGNAL(parentChanged()), this, SLOT(updateParentPopup()));
        connect(parent, SIGNAL(closed()), this, SLOT(dispatchPendingSignal()));
    } else {
        qCWarning(TessarynLog) << "OverlayZStacking must be attached to a Popup";
    }
}

double OverlayZStackingAttached::z() const
{
    // A read fills the stored parent and connects to its zChanged. While no parent popup is found,
    // the search runs again on each read.
    if (!m_parentPopup) {
        const_cast<OverlayZStackingAttached *>(this)->setParentPopup(findParentPopup());
    }
    // A menu inside a dialog at 300 keeps its 400, while a dialog inside a menu at 400 gets 401.
    // Without a parent popup the second term is -1 + 1 = 0, so the base decides.
    return std::max(baseZ(m_layer), parentPopupZ() + 1.0);
}

OverlayZStackingAttached::Layer OverlayZStackingAttached::layer() const
{
    return m_layer;
}

void OverlayZStackingAttached::setLayer(Layer layer)
{
    if (m_layer == layer) {
        return;
    }
    m_layer = layer;
    Q_EMIT layerChanged();
    enqueueSignal();
}

OverlayZStackingAttached *OverlayZStackingAttached::qmlAttachedProperties(QObject *object)
{
    return new OverlayZStackingAttached(object);
}

void OverlayZStackingAttached::enqueueSignal()
{
    const QObject *popup = parent();
    if (isPopup(popup) && popup->property("visible").toBool()) {
        // Only the signal waits: z() already answers with the new value.
        m_pendingSignal = true;
    } else {
        Q_EMIT zChanged();
    }
}

void OverlayZStackingAttached::dispatchPendingSignal()
{
    if (!m_pendingSignal) {
        return;
    }
    m_pendingSignal = false;
    Q_EMIT zChanged();
}

void OverlayZStackingAttached::updateParentPopup()
{
    // Taken before the switch, so a move between parents of equal z stays silent.
    const double previousZ = parentPopupZ();
    setParentPopup(findParentPopup());
    if (previousZ != parentPopupZ()) {
        enqueueSignal();
    }
}

// The popup whose own item holds this popup's parent item.
QObject *OverlayZStackingAttached::findParentPopup() const
{
    const QObject *popup = parent();
    if (!isPopup(popup)) {
        return nullptr;
    }
    // The walk goes outwards from the nearest item, so the innermost of several nested popups is
    // found.
    for (auto *item = popup->property("parent").value<QQuickItem *>(); item; item = item->parentItem()) {
        if (item->inherits("QQuickPopupItem")) {
            return item->parent();
        }
    }
    return nullptr;
}

void OverlayZStackingAttached::setParentPopup(QObject *popup)
{
    if (m_parentPopup == popup) {
        return;
    }
    if (m_parentPopup) {
        disconnect(m_parentPopup, SIGNAL(zChanged()), this, SLOT(enqueueSignal()));
    }
    m_parentPopup = popup;
    if (popup) {
        connect(popup, SIGNAL(zChanged()), this, SLOT(enqueueSignal()));
    }
}

double OverlayZStackingAttached::parentPopupZ() const
{
    return m_parentPopup ? m_parentPopup->property("z").toDouble() : -1.0;
}
