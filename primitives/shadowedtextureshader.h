/*
 * Declares the shader that extends the uniform handling of ShadowedRectangleShader with one
 * sampled texture.
 */
#ifndef TESSARYN_SHADOWEDTEXTURESHADER_H
#define TESSARYN_SHADOWEDTEXTURESHADER_H

#include "shadowedrectangleshader.h"

namespace Tessaryn::Primitives
{
// Shader of ShadowedTextureMaterial: binds the material's texture at 1.
class TESSARYNPRIMITIVES_EXPORT ShadowedTextureShader : public ShadowedRectangleShader
{
public:
    explicit ShadowedTextureShader(ShadowedRectangleMaterial::ShaderType shaderType);

    // Leaves the texture argument untouched for a binding other than 1.
    void updateSampledImage(RenderState &state, int binding, QSGTexture **texture, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;
};

}

#endif
