/*
 * Adds a texture to the border material. Materials that differ only in their texture must not
 * compare equal, or the renderer could draw them together with one texture.
 */
#include "shadowedbordertexturematerial.h"

#include <functional>

#include "shadowedbordertextureshader.h"

namespace Tessaryn::Primitives
{

ShadowedBorderTextureMaterial::ShadowedBorderTextureMaterial()
{
    setFlag(QSGMaterial::Blending, true);
}

QSGMaterialType *ShadowedBorderTextureMaterial::type() const
{
    return materialType(shaderType);
}

QSGMaterialShader *ShadowedBorderTextureMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new ShadowedBorderTextureShader(shaderType);
}

int ShadowedBorderTextureMaterial::compare(const QSGMaterial *other) const
{
    if (ShadowedBorderRectangleMaterial::compare(other) != 0) {
        return QSGMaterial::compare(other);
    }
    auto material = static_cast<const ShadowedBorderTextureMaterial *>(other);
    if (material->textureSource == textureSource) {
        return 0;
    }
    // std::greater gives a total order even for pointers to unrelated objects, which the built-in
    // operator does not promise.
    return std::greater<QSGTexture *>()(textureSource, material->textureSource) ? 1 : -1;
}

QSGMaterialType *ShadowedBorderTextureMaterial::materialType(ShaderType shaderType)
{
    static QSGMaterialType types[2];
    return &types[int(shaderType)];
}

}
