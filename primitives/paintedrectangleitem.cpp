/*
 * Paints a rounded rectangle in two passes: the full area in the border colour, then the inside in
 * the fill colour on top. The setters store a value and schedule a repaint. Changes of geometry,
 * scene or pixel ratio recompute the texture size instead, which is capped at what the window can
 * texture.
 */
#include "paintedrectangleitem.h"

#include <QPainter>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

#include "primitiveslogging.h"
#include "texturesize_p.h"

namespace Tessaryn::Primitives
{

using TextureSize::drawable;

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
    // The transparent pen keeps the two fills from getting a visible outline of their own.
    painter->setPen(Qt::transparent);

    const qreal w = std::trunc(drawable(width()));
    const qreal h = std::trunc(drawable(height()));
    if (w <= 0.0 || h <= 0.0) {
        return;
    }
    // NaN is tested first because std::clamp would pass it through. The cap is half the shorter
    // side, so 100 by 40 allows a radius of at most 20.
    const qreal radius = std::isnan(m_radius) ? 0.0 : std::clamp(m_radius, 0.0, std::min(w, h) / 2.0);
    // A border wider than half the item leaves no inside.
    const qreal border = std::clamp(std::floor(drawable(m_borderWidth)), 0.0, std::min(w, h));

    if (border > 0.0) {
        painter->setBrush(m_borderColor);
        painter->drawRoundedRect(QRectF(0, 0, w, h), radius, radius);
    }

    // At 100 by 40 a border of 3 leaves 94 by 34 at (3, 3). A border of 20 leaves no height, so
    // only the border colour shows.
    const QRectF inside(border, border, std::trunc(w - 2 * border), std::trunc(h - 2 * border));
    if (inside.width() > 0.0 && inside.height() > 0.0) {
        painter->setBrush(m_color);
        painter->drawRoundedRect(inside, radius, radius);
    }
}

void PaintedRectangleItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    updateTextureSize();
}

void PaintedRectangleItem::itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value)
{
    QQuickPaintedItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) {
        updateTextureSize();
    }
}

void PaintedRectangleItem::updateTextureSize()
{
    const QSize itemSize(TextureSize::truncated(drawable(width())), TextureSize::truncated(drawable(height())));
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // A maximum side of 8192 at a ratio of 2, for example, bounds the size at 4096 item units.
    const int maximumSide = TextureSize::maximum(window());
    // The texture size is in item units: the image holds it at the device
    // pixel ratio.
    const QSize bounded = TextureSize::bounded(itemSize, std::max(1, TextureSize::truncated(maximumSide / ratio)));
    if (bounded == itemSize) {
        // Qt's own choice: the item's size.
        setTextureSize(QSize());
        return;
    }
    // The flag limits the warning to one per item, since resizing can come here many times.
    if (!m_oversizeWarned) {
        m_oversizeWarned = true;
        qCWarning(TessarynPrimitivesLog).nospace().noquote() << "ShadowedRectangle: a " << itemSize.width() << "x" << itemSize.height()
                                                            << " painted rectangle is larger than the window can texture; painting it at most "
                                                            << maximumSide << " pixels per side";
    }
    setTextureSize(bounded);
}

}
