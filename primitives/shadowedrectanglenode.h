#ifndef TESSARYN_SHADOWEDRECTANGLENODE_H
#define TESSARYN_SHADOWEDRECTANGLENODE_H

#include <QColor>
#include <QSGGeometryNode>
#include <QVector2D>
#include <QVector4D>

#include "shadowedrectanglematerial.h"
#include "tessarynprimitives_export.h"

namespace Tessaryn::Primitives
{
class ShadowedBorderRectangleMaterial;

// Scene-graph node of ShadowedRectangle: one quad whose material draws the
// rectangle, its border and its shadow from signed distance fields.
//
// The setters take values in item units and hand them to the material
// normalised to the shorter side of the rectangle, so set the rectangle
// before the other values.
class TESSARYNPRIMITIVES_EXPORT ShadowedRectangleNode : public QSGGeometryNode
{
public:
    using ShaderType = ShadowedRectangleMaterial::ShaderType;

    ShadowedRectangleNode();

    // Switches between the plain and the bordered material; the new material
    // starts from its defaults, so hand every value again afterwards.
    void setBorderEnabled(bool enabled);
    void setRect(const QRectF &rect);
    void setSize(qreal size);
    void setRadius(const QVector4D &radius);
    void setColor(const QColor &color);
    void setShadowColor(const QColor &color);
    void setOffset(const QVector2D &offset);
    void setBorderWidth(qreal width);
    void setBorderColor(const QColor &color);
    // The variant of the materials made from now on.
    void setShaderType(ShaderType type);

    // Fills the quad: the rectangle, grown by the shadow for the normal
    // variant.
    void updateGeometry();

protected:
    virtual ShadowedRectangleMaterial *createBorderlessMaterial();
    virtual ShadowedBorderRectangleMaterial *createBorderMaterial();
    virtual QSGMaterialType *borderMaterialType(ShaderType type) const;
    virtual QSGMaterialType *borderlessMaterialType(ShaderType type) const;

    bool hasBorderMaterial() const;

    ShadowedRectangleMaterial *m_material = nullptr;
    ShaderType m_shaderType = ShaderType::Normal;

private:
    // value divided by the shorter side of the rectangle
    float normalized(qreal value) const;

    QRectF m_rect;
    qreal m_size = 0.0;
    QVector4D m_radius = QVector4D{0.0, 0.0, 0.0, 0.0};
    QVector2D m_offset;
    QVector2D m_aspect = QVector2D{1.0, 1.0};
    qreal m_borderWidth = 0.0;
};

}

#endif
