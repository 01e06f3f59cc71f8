/*
 * Gives the textured material its own type, shader and sort order, so that quads count as equal
 * only with the same texture.
 */
#include "shadowedtexturematerial.h"

#include <functional>

#include "shadowedtextureshader.h"

namespace Tessaryn::Primitives
{

ShadowedTextureMaterial::ShadowedTextureMaterial()
{
    setFlag(QSGMaterial::Blending, true);
}

QSGMaterialType *ShadowedTextureMaterial::type() const
{
    return materialType(shaderType);
}

QSGMaterialShader *ShadowedTextureMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new ShadowedTextureShader(shaderType);
}

int ShadowedTextureMaterial::compare(const QSGMaterial *other) const
{
    // The texture decides only between materials whose other values are equal.
    if (ShadowedRectangleMaterial::compare(other) != 0) {
        return QSGMaterial::compare(other);
    }
    auto material = static_cast<const ShadowedTextureMaterial *>(other);
    if (material->textureSource == textureSource) {
        return 0;
    }
    // std::greater gives a consistent order even for pointers to unrelated objects.
    return std::greater<QSGTexture *>()(textureSource, material->textureSource) ? 1 : -1;
}

QSGMaterialType *ShadowedTextureMaterial::materialType(ShaderType shaderType)
{
    // Only the addresses matter: each variant is identified by its own element.
    static QSGMaterialType types[2];
    return &types[int(shaderType)];
}

}
