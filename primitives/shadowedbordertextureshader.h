/*
 * Declares the border shader variant that samples a texture, with uniforms handled by the base
 * class.
 */
#ifndef TESSARYN_SHADOWEDBORDERTEXTURESHADER_H
#define TESSARYN_SHADOWEDBORDERTEXTURESHADER_H

#include "shadowedborderrectangleshader.h"

namespace Tessaryn::Primitives
{
// Shader of ShadowedBorderTextureMaterial: binds the material's texture at 1.
class TESSARYNPRIMITIVES_EXPORT ShadowedBorderTextureShader : public ShadowedBorderRectangleShader
{
public:
    explicit ShadowedBorderTextureShader(ShadowedRectangleMaterial::ShaderType shaderType);

    // Leaves the texture argument untouched for bindings other than 1.
    void updateSampledImage(RenderState &state, int binding, QSGTexture **texture, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;
};

}

#endif
