/*
 * Turns item values into a quad and a material. Lengths are divided by the rectangle's shorter
 * side, so setRect() must run before the setters that take lengths. The setters write to the
 * current material, so setBorderEnabled(), which creates it, must run before them all.
 * updateGeometry() comes last, because it grows the quad by the stored size, offset and aspect. A
 * value setter marks the material dirty only when the value it would write differs.
 */
#include "shadowedrectanglenode.h"

#include <QSGGeometry>

#include <algorithm>

#include "shadowedborderrectanglematerial.h"

namespace Tessaryn::Primitives
{

namespace
{
// Scales the colour channels by alpha: opaque red at alpha 0.5 becomes (0.5, 0, 0, 0.5).
QColor premultiplied(const QColor &color)
{
    return QColor::fromRgbF(color.redF() * color.alphaF(), color.greenF() * color.alphaF(), color.blueF() * color.alphaF(), color.alphaF());
}
}

ShadowedRectangleNode::ShadowedRectangleNode()
{
    auto geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4);
    geometry->setDrawingMode(QSGGeometry::DrawTriangleStrip);
    setGeometry(geometry);
    // As the node owns its material, setMaterial() deletes the one it replaces.
    setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
}

void ShadowedRectangleNode::setBorderEnabled(bool enabled)
{
    if (m_material && enabled == hasBorderMaterial()) {
        return;
    }

    m_material = enabled ? createBorderMaterial() : createBorderlessMaterial();
    // Set before the material is handed over, since type() and the shader depend on it.
    m_material->shaderType = m_shaderType;
    setMaterial(m_material);
    // The new material has the default aspect; make the next setRect apply it.
    m_rect = QRectF();
    markDirty(QSGNode::DirtyMaterial);
}

void ShadowedRectangleNode::setRect(const QRectF &rect)
{
    if (rect == m_rect) {
        return;
    }
    m_rect = rect;

    // The shorter side counts as 1 and the longer as its ratio to it: 200 by 100 gives (2, 1) and
    // 100 by 200 gives (1, 2). An empty rectangle keeps (1, 1).
    QVector2D aspect{1.0, 1.0};
    if (rect.width() > 0.0 && rect.height() > 0.0) {
        if (rect.width() >= rect.height()) {
            aspect.setX(rect.width() / rect.height());
        } else {
            aspect.setY(rect.height() / rect.width());
        }
    }
    m_aspect = aspect;

    if (m_material && m_material->aspect != aspect) {
        m_material->aspect = aspect;
        markDirty(QSGNode::DirtyMaterial);
    }
}

void ShadowedRectangleNode::setSize(qreal size)
{
    // A negative size would shrink the quad and clip the rectangle.
    m_size = std::max(size, 0.0);

    // Doubling makes the value relative to half the shorter side: a size of 10 on 200 by 100 gives
    // 0.2.
    const float value = normalized(m_size) * 2.0f;
    if (m_material && !qFuzzyCompare(value, m_material->size)) {
        m_material->size = value;
        markDirty(QSGNode::DirtyMaterial);
    }
}

void ShadowedRectangleNode::setRadius(const QVector4D &radius)
{
    m_radius = radius;

    const auto value = [this](float corner) {
        // Half the shorter side is the largest radius and maps to 1. With a shorter side of 100, a
        // corner of 25 gives 0.5 and one of 80 is capped at 1.
        return std::min(normalized(corner) * 2.0f, 1.0f);
    };
    const QVector4D normalizedRadius{value(radius.x()), value(radius.y()), value(radius.z()), value(radius.w())};
    if (m_material && m_material->radius != normalizedRadius) {
        m_material->radius = normalizedRadius;
        markDirty(QSGNode::DirtyMaterial);
    }
}

void ShadowedRectangleNode::setColor(const QColor &color)
{
    const QColor value = premultiplied(color);
    if (m_material && m_material->color != value) {
        m_material->color = value;
        markDirty(QSGNode::DirtyMaterial);
    }
}

void ShadowedRectangleNode::setShadowColor(const QColor &color)
{
    const QColor value = premultiplied(color);
    if (m_material && m_material->shadowColor != value) {
        m_material->shadowColor = value;
        markDirty(QSGNode::DirtyMaterial);
    }
}

void ShadowedRectangleNode::setOffset(const QVector2D &offset)
{
    m_offset = offset;

    // Not doubled, unlike size and radius: 10 on a shorter side of 100 gives 0.1.
    const QVector2D value{normalized(offset.x()), normalized(offset.y())};
    if (m_material && m_material->offset != value) {
        m_material->offset = value;
        markDirty(QSGNode::DirtyMaterial);
    }
}

void ShadowedRectangleNode::setBorderWidth(qreal width)
{
    // The cast below is valid only for a border material.
    if (!hasBorderMaterial()) {
        return;
    }
    m_borderWidth = width;

    auto material = static_cast<ShadowedBorderRectangleMaterial *>(m_material);
    const float value = normalized(width);
    if (!qFuzzyCompare(value, material->borderWidth)) {
        material->borderWidth = value;
        markDirty(QSGNode::DirtyMaterial);
    }
}

void ShadowedRectangleNode::setBorderColor(const QColor &color)
{
    if (!hasBorderMaterial()) {
        return;
    }

    auto material = static_cast<ShadowedBorderRectangleMaterial *>(m_material);
    const QColor value = premultiplied(color);
    if (material->borderColor != value) {
        material->borderColor = value;
        markDirty(QSGNode::DirtyMaterial);
    }
}

// Applies to the next material that setBorderEnabled() creates; one already in use keeps its type.
void ShadowedRectangleNode::setShaderType(ShaderType type)
{
    m_shaderType = type;
}

void ShadowedRectangleNode::updateGeometry()
{
    QRectF rect = m_rect;
    // The quad must match the shader of the material in use.
    const ShaderType type = m_material ? m_material->shaderType : m_shaderType;
    if (type == ShaderType::Normal) {
        // The offset's length is used on all sides, whatever its direction. Size 10 and offset (3,
        // 4) give an extent of 15, so 200 by 100 with aspect (2, 1) grows by 30 left and right and
        // 15 above and below. The resulting 260 by 130 keeps the proportions.
        const qreal extent = m_size + m_offset.length();
        const qreal dx = extent * m_aspect.x();
        const qreal dy = extent * m_aspect.y();
        rect.adjust(-dx, -dy, dx, dy);
    }

    QSGGeometry::updateTexturedRectGeometry(geometry(), rect, QRectF{0.0, 0.0, 1.0, 1.0});
    markDirty(QSGNode::DirtyGeometry);
}

ShadowedRectangleMaterial *ShadowedRectangleNode::createBorderlessMaterial()
{
    return new ShadowedRectangleMaterial;
}

ShadowedBorderRectangleMaterial *ShadowedRectangleNode::createBorderMaterial()
{
    return new ShadowedBorderRectangleMaterial;
}

// Must match the type of what createBorderMaterial() returns, since hasBorderMaterial() relies on
// it before the border setters cast.
QSGMaterialType *ShadowedRectangleNode::borderMaterialType(ShaderType type) const
{
    return ShadowedBorderRectangleMaterial::materialType(type);
}

QSGMaterialType *ShadowedRectangleNode::borderlessMaterialType(ShaderType type) const
{
    return ShadowedRectangleMaterial::materialType(type);
}

bool ShadowedRectangleNode::hasBorderMaterial() const
{
    // Asks with the material's own shader type, because m_shaderType may have changed since the
    // material was made.
    return m_material && m_material->type() == borderMaterialType(m_material->shaderType);
}

float ShadowedRectangleNode::normalized(qreal value) const
{
    const qreal shorterSide = std::min(m_rect.width(), m_rect.height());
    // An empty rectangle gives 0 rather than a division by zero.
    return shorterSide > 0.0 ? value / shorterSide : 0.0;
}

}
