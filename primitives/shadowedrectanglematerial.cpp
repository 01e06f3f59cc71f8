/*
 * Holds the values of a shadowed rectangle and ties them to a shader. The renderer picks the
 * shader by the type pointer, which depends on shaderType, and uses the comparison to tell whether
 * two materials can share their state.
 */
#include "shadowedrectanglematerial.h"

#include "shadowedrectangleshader.h"

namespace Tessaryn::Primitives
{

ShadowedRectangleMaterial::ShadowedRectangleMaterial()
{
    // Translucent colours need blending with what lies behind the quad.
    setFlag(QSGMaterial::Blending, true);
}

QSGMaterialType *ShadowedRectangleMaterial::type() const
{
    return materialType(shaderType);
}

QSGMaterialShader *ShadowedRectangleMaterial::createShader(QSGRendererInterface::RenderMode) const
{
    return new ShadowedRectangleShader(shaderType);
}

int ShadowedRectangleMaterial::compare(const QSGMaterial *other) const
{
    auto material = static_cast<const ShadowedRectangleMaterial *>(other);
    // Colours, offset and aspect must match by their own equality, while size and radius may
    // differ by rounding.
    if (material->color == color //
        && material->shadowColor == shadowColor //
        && material->offset == offset //
        && material->aspect == aspect //
        && qFuzzyCompare(material->size, size) //
        && qFuzzyCompare(material->radius, radius)) {
        return 0;
    }
    return QSGMaterial::compare(other);
}

QSGMaterialType *ShadowedRectangleMaterial::materialType(ShaderType shaderType)
{
    static QSGMaterialType types[2];
    return &types[int(shaderType)];
}

}
