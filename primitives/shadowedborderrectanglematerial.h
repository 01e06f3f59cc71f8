/*
 * Declares the border values that the border shader uploads, with overrides that keep type, shader
 * and comparison in step with them.
 */
#ifndef TESSARYN_SHADOWEDBORDERRECTANGLEMATERIAL_H
#define TESSARYN_SHADOWEDBORDERRECTANGLEMATERIAL_H

#include "shadowedrectanglematerial.h"

namespace Tessaryn::Primitives
{
// ShadowedRectangleMaterial with a border inside the rectangle's edge.
class TESSARYNPRIMITIVES_EXPORT ShadowedBorderRectangleMaterial : public ShadowedRectangleMaterial
{
public:
    ShadowedBorderRectangleMaterial();

    QSGMaterialType *type() const override;
    QSGMaterialShader *createShader(QSGRendererInterface::RenderMode renderMode) const override;
    int compare(const QSGMaterial *other) const override;

    static QSGMaterialType *materialType(ShaderType shaderType);

    // A fraction of the rectangle's shorter side, not doubled as size and radius are.
    float borderWidth = 0.0;
    QColor borderColor = Qt::black;
};

}

#endif
