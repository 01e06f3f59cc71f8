/*
 * Declares a border material that also carries a texture, which takes part in the comparison.
 */
#ifndef TESSARYN_SHADOWEDBORDERTEXTUREMATERIAL_H
#define TESSARYN_SHADOWEDBORDERTEXTUREMATERIAL_H

#include "shadowedborderrectanglematerial.h"

class QSGTexture;

namespace Tessaryn::Primitives
{
// ShadowedBorderRectangleMaterial filled with a texture inside the border.
class TESSARYNPRIMITIVES_EXPORT ShadowedBorderTextureMaterial : public ShadowedBorderRectangleMaterial
{
public:
    ShadowedBorderTextureMaterial();

    QSGMaterialType *type() const override;
    QSGMaterialShader *createShader(QSGRendererInterface::RenderMode renderMode) const override;
    int compare(const QSGMaterial *other) const override;

    static QSGMaterialType *materialType(ShaderType shaderType);

    // A plain pointer that this class never deletes, so the texture's owner must keep it alive
    // while the material is in use.
    QSGTexture *textureSource = nullptr;
};

}

#endif
