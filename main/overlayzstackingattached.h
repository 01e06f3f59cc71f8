#ifndef TESSARYN_OVERLAYZSTACKINGATTACHED_H
#define TESSARYN_OVERLAYZSTACKINGATTACHED_H

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include "tessaryn_export.h"

// The z of a popup in the window's overlay: popups stack by kind, and one
// opened from inside another lands above it. While the popup is open a new
// z is announced only after it has closed.
class TESSARYN_EXPORT OverlayZStackingAttached : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OverlayZStacking)
    QML_UNCREATABLE("Cannot create objects of type OverlayZStacking, use it as an attached property")
    QML_ATTACHED(OverlayZStackingAttached)

    Q_PROPERTY(double z READ z NOTIFY zChanged FINAL)
    Q_PROPERTY(Layer layer READ layer WRITE setLayer NOTIFY layerChanged FINAL)

public:
    enum Layer {
        DefaultLowest = 0,
        Drawer,
        FullScreen,
        Dialog,
        Menu,
        Notification,
        ToolTip,
    };
    Q_ENUM(Layer)

    explicit OverlayZStackingAttached(QObject *parent = nullptr);

    double z() const;

    Layer layer() const;
    void setLayer(Layer layer);

    static OverlayZStackingAttached *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void zChanged();
    void layerChanged();

private Q_SLOTS:
    void enqueueSignal();
    void dispatchPendingSignal();
    void updateParentPopup();

private:
    QObject *findParentPopup() const;
    void setParentPopup(QObject *popup);
    double parentPopupZ() const;

    Layer m_layer = DefaultLowest;
    // The popup this one was opened from; found on demand.
    QPointer<QObject> m_parentPopup;
    bool m_pendingSignal = false;
};

#endif
