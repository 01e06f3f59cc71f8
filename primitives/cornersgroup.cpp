/*
 * Keeps four corner radii as floats and packs them into a vector for the shaders; the four setters
 * share setRadius(), which compares, stores and emits changed().
 */
#include "cornersgroup.h"

CornersGroup::CornersGroup(QObject *parent)
    : QObject(parent)
{
}

qreal CornersGroup::topLeft() const
{
    return m_topLeft;
}

void CornersGroup::setTopLeft(qreal newRadius)
{
    setRadius(m_topLeft, newRadius);
}

qreal CornersGroup::topRight() const
{
    return m_topRight;
}

void CornersGroup::setTopRight(qreal newRadius)
{
    setRadius(m_topRight, newRadius);
}

qreal CornersGroup::bottomLeft() const
{
    return m_bottomLeft;
}

void CornersGroup::setBottomLeft(qreal newRadius)
{
    setRadius(m_bottomLeft, newRadius);
}

qreal CornersGroup::bottomRight() const
{
    return m_bottomRight;
}

void CornersGroup::setBottomRight(qreal newRadius)
{
    setRadius(m_bottomRight, newRadius);
}

// With all at 8 and only the top-left radius set, to 4, the result is (8, 8, 8, 4). A radius of 0
// is kept as a square corner, since only negative values are replaced.
QVector4D CornersGroup::toVector4D(float all) const
{
    const auto radius = [all](float corner) {
        return corner < 0.0f ? all : corner;
    };
    return QVector4D(radius(m_bottomRight), radius(m_topRight), radius(m_bottomLeft), radius(m_topLeft));
}

void CornersGroup::setRadius(float &stored, qreal newRadius)
{
    // Compared as stored, so that writing the same value again is no change.
    const float radius = newRadius;
    if (radius == stored) {
        return;
    }
    stored = radius;
    Q_EMIT changed();
}
