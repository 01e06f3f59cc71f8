/*
 * Declares a material that adds one texture to the plain rectangle's values and includes it in the
 * comparison.
 */
#ifndef TESSARYN_SHADOWEDTEXTUREMATERIAL_H
#define TESSARYN_SHADOWEDTEXTUREMATERIAL_H

#include "shadowedrectanglematerial.h"

class QSGTexture;

namespace Tessaryn::Primitives
{
// ShadowedRectangleMaterial filled with a texture over its colour.
class TESSARYNPRIMITIVES_EXPORT ShadowedTextureMaterial : public ShadowedRectangleMaterial
{
public:
    ShadowedTextureMaterial();

    QSGMaterialType *type() const override;
    QSGMaterialShader *createShader(QSGRendererInterface::RenderMode renderMode) const override;
    int compare(const QSGMaterial *other) const override;

    static QSGMaterialType *materialType(ShaderType shaderType);

    // Not owned. ShadowedTextureNode::preprocess() fills it in before drawing; a new material
    // starts with null.
    QSGTexture *textureSource = nullptr;
};

}

#endif
