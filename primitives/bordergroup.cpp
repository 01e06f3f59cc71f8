/*
 * Holds the width and colour of a border and emits one shared changed() signal when a setter
 * receives a value that differs from the stored one.
 */
#include "bordergroup.h"

#include <cmath>

BorderGroup::BorderGroup(QObject *parent)
    : QObject(parent)
{
}

qreal BorderGroup::width() const
{
    return m_width;
}

void BorderGroup::setWidth(qreal newWidth)
{
    if (newWidth == m_width) {
        return;
    }
    m_width = newWidth;
    Q_EMIT changed();
}

QColor BorderGroup::color() const
{
    return m_color;
}

void BorderGroup::setColor(const QColor &newColor)
{
    if (newColor == m_color) {
        return;
    }
    m_color = newColor;
    Q_EMIT changed();
}

bool BorderGroup::isEnabled() const
{
    // A negative width counts as enabled too: -1 gives true.
    return std::abs(m_width) > 1e-12;
}
