/*
 * Holds the shadow settings as plain values that QML can bind to but not create on its own. The
 * group draws nothing itself: its owner has to listen to changed() and read the values again.
 */
#ifndef TESSARYN_SHADOWGROUP_H
#define TESSARYN_SHADOWGROUP_H

#include <QColor>
#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include "tessarynprimitives_export.h"

// The grouped property "shadow" of ShadowedRectangle: a soft drop shadow of
// the given size, moved by the offsets.
class TESSARYNPRIMITIVES_EXPORT ShadowGroup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY changed)
    Q_PROPERTY(qreal xOffset READ xOffset WRITE setXOffset NOTIFY changed)
    Q_PROPERTY(qreal yOffset READ yOffset WRITE setYOffset NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)

public:
    explicit ShadowGroup(QObject *parent = nullptr);

    qreal size() const;
    void setSize(qreal newSize);

    qreal xOffset() const;
    void setXOffset(qreal newXOffset);

    qreal yOffset() const;
    void setYOffset(qreal newYOffset);

    QColor color() const;
    void setColor(const QColor &newColor);

Q_SIGNALS:
    // Shared by all four properties, so a receiver can't tell which one changed, and bindings to
    // the other three are evaluated again too.
    void changed();

private:
    qreal m_size = 0.0;
    qreal m_xOffset = 0.0;
    qreal m_yOffset = 0.0;
    QColor m_color = Qt::black;
};

#endif
