/*
 * Declares the shader that adds border width and colour to the uniforms of the base shader, for
 * the variant given at construction.
 */
#ifndef TESSARYN_SHADOWEDBORDERRECTANGLESHADER_H
#define TESSARYN_SHADOWEDBORDERRECTANGLESHADER_H

#include "shadowedrectangleshader.h"

namespace Tessaryn::Primitives
{
// Shader of ShadowedBorderRectangleMaterial.
class TESSARYNPRIMITIVES_EXPORT ShadowedBorderRectangleShader : public ShadowedRectangleShader
{
public:
    explicit ShadowedBorderRectangleShader(ShadowedRectangleMaterial::ShaderType shaderType);

    bool updateUniformData(RenderState &state, QSGMaterial *newMaterial, QSGMaterial *oldMaterial) override;
};

}

#endif
