#ifndef TESSARYN_CORNERSGROUP_H
#define TESSARYN_CORNERSGROUP_H

#include <QObject>
#include <QVector4D>
#include <QtQmlIntegration/qqmlintegration.h>

#include "tessarynprimitives_export.h"

// The grouped property "corners" of ShadowedRectangle: one radius per corner.
// A negative radius, the default, means the rectangle's own radius.
class TESSARYNPRIMITIVES_EXPORT CornersGroup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    Q_PROPERTY(qreal topLeftRadius READ topLeft WRITE setTopLeft NOTIFY changed)
    Q_PROPERTY(qreal topRightRadius READ topRight WRITE setTopRight NOTIFY changed)
    Q_PROPERTY(qreal bottomLeftRadius READ bottomLeft WRITE setBottomLeft NOTIFY changed)
    Q_PROPERTY(qreal bottomRightRadius READ bottomRight WRITE setBottomRight NOTIFY changed)

public:
    explicit CornersGroup(QObject *parent = nullptr);

    qreal topLeft() const;
    void setTopLeft(qreal newRadius);

    qreal topRight() const;
    void setTopRight(qreal newRadius);

    qreal bottomLeft() const;
    void setBottomLeft(qreal newRadius);

    qreal bottomRight() const;
    void setBottomRight(qreal newRadius);

    // The radii as the shaders take them: (bottom-right, top-right,
    // bottom-left, top-left), with all in place of every negative radius.
    QVector4D toVector4D(float all) const;

Q_SIGNALS:
    void changed();

private:
    void setRadius(float &stored, qreal newRadius);

    float m_topLeft = -1.0;
    float m_topRight = -1.0;
    float m_bottomLeft = -1.0;
    float m_bottomRight = -1.0;
};

#endif
