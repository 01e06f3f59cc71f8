#ifndef TESSARYN_PAINTEDRECTANGLEITEM_H
#define TESSARYN_PAINTEDRECTANGLEITEM_H

#include <QColor>
#include <QQuickPaintedItem>

#include "tessarynprimitives_export.h"

namespace Tessaryn::Primitives
{
// What ShadowedRectangle draws when the scene graph renders in software: a
// rounded rectangle with a border, without shadow and with one radius.
class TESSARYNPRIMITIVES_EXPORT PaintedRectangleItem : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit PaintedRectangleItem(QQuickItem *parent = nullptr);

    void setColor(const QColor &color);
    void setRadius(qreal radius);
    void setBorderColor(const QColor &color);
    void setBorderWidth(qreal width);

    void paint(QPainter *painter) override;

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value) override;

private:
    // The painted image follows the item's size up to what the window can
    // texture.
    void updateTextureSize();

    QColor m_color;
    qreal m_radius = 0.0;
    QColor m_borderColor;
    qreal m_borderWidth = 0.0;
    bool m_oversizeWarned = false;
};

}

#endif
