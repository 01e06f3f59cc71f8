#ifndef TESSARYN_SHADOWEDRECTANGLEMATERIAL_H
#define TESSARYN_SHADOWEDRECTANGLEMATERIAL_H

#include <QColor>
#include <QSGMaterial>
#include <QVector2D>
#include <QVector4D>

#include "tessarynprimitives_export.h"

namespace Tessaryn::Primitives
{
// Material of a rounded rectangle with a shadow. The values are normalised by
// ShadowedRectangleNode; colours are premultiplied.
class TESSARYNPRIMITIVES_EXPORT ShadowedRectangleMaterial : public QSGMaterial
{
public:
    enum class ShaderType {
        Normal,
        LowPower,
    };

    ShadowedRectangleMaterial();

    QSGMaterialType *type() const override;
    QSGMaterialShader *createShader(QSGRendererInterface::RenderMode renderMode) const override;
    int compare(const QSGMaterial *other) const override;

    // The type of this class for one shader variant. Variants have types of
    // their own, so that the renderer keeps one shader for each.
    static QSGMaterialType *materialType(ShaderType shaderType);

    QVector2D aspect = QVector2D{1.0, 1.0};
    float size = 0.0;
    QVector4D radius = QVector4D{0.0, 0.0, 0.0, 0.0};
    QColor color = Qt::white;
    QColor shadowColor = Qt::black;
    QVector2D offset;
    ShaderType shaderType = ShaderType::Normal;
};

}

#endif
