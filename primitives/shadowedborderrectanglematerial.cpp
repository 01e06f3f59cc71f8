/*
 * Adds border state to the shadowed rectangle material. The type and the shader both follow
 * shaderType, so a material is paired with the shader of its variant, and two materials compare
 * equal only when the inherited values and the border agree.
 */
#include "shadowedborderrectanglematerial.h"

#include "shadowedborderrectangleshader.h"

namespace Tessaryn::Primitives
{

ShadowedBorderRectangleMaterial::ShadowedBorderRectangleMaterial()
{
    setFlag(QSGMaterial::Blending, true);
}

QSGMaterialType *ShadowedBorderRectangleMaterial::type() const
{
    return materialType(shaderType);
}

QSGMaterialShader *ShadowedBorderRectangleMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new ShadowedBorderRectangleShader(shaderType);
}

int ShadowedBorderRectangleMaterial::compare(const QSGMaterial *other) const
{
    auto material = static_cast<const ShadowedBorderRectangleMaterial *>(other);
    if (ShadowedRectangleMaterial::compare(other) == 0 //
        && material->borderColor == borderColor //
        && qFuzzyCompare(material->borderWidth, borderWidth)) {
        return 0;
    }
    return QSGMaterial::compare(other);
}

QSGMaterialType *ShadowedBorderRectangleMaterial::materialType(ShaderType shaderType)
{
    // These statics are distinct from those of the base class, which lets ShadowedRectangleNode
    // recognise a border material by its type pointer.
    static QSGMaterialType types[2];
    return &types[int(shaderType)];
}

}
