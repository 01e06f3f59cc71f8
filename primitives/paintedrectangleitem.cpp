#include "paintedrectangleitem.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

PaintedRectangleItem::PaintedRectangleItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
}

void PaintedRectangleItem::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void PaintedRectangleItem::setRadius(qreal radius)
{
    m_radius = radius;
    update();
}

void PaintedRectangleItem::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

void PaintedRectangleItem::setBorderWidth(qreal width)
{
    m_borderWidth = width;
    update();
}

void PaintedRectangleItem::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::transparent);

    const qreal w = width();
    const qreal h = height();
    const qreal radius = std::min(m_radius, std::min(w, h) / 2.0);
    const int border = std::floor(m_borderWidth);

    if (border > 0) {
        painter->setBrush(m_borderColor);
        painter->drawRoundedRect(QRectF(0, 0, int(w), int(h)), radius, radius);
    }

    painter->setBrush(m_color);
    painter->drawRoundedRect(QRectF(border, border, int(w - 2 * border), int(h - 2 * border)), radius, radius);
}
