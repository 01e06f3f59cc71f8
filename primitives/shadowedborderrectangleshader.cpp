/*
 * Writes the border uniforms after the base shader has handled the shared ones, and reports a
 * change if either step made one.
 */
#include "shadowedborderrectangleshader.h"

#include "shadowedborderrectanglematerial.h"

using namespace Qt::StringLiterals;

namespace Tessaryn::Primitives
{

ShadowedBorderRectangleShader::ShadowedBorderRectangleShader(ShadowedRectangleMaterial::ShaderType shaderType)
    : ShadowedRectangleShader(shaderType)
{
    setShaders(u"shadowedborderrectangle"_s, shaderType);
}

bool ShadowedBorderRectangleShader::updateUniformData(RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial)
{
    const bool changed = ShadowedRectangleShader::updateUniformData(state, newMaterial, oldMaterial);
    // The comparison covers the border too, so zero means the values already written still hold.
    // Without an old material there is nothing to rely on and the border is written.
    if (oldMaterial && newMaterial->compare(oldMaterial) == 0) {
        return changed;
    }

    const auto material = static_cast<ShadowedBorderRectangleMaterial *>(newMaterial);
    QByteArray *buffer = state.uniformData();
    writeFloat(buffer, BorderWidthOffset, material->borderWidth);
    writeColor(buffer, BorderColorOffset, material->borderColor);
    return true;
}

}
