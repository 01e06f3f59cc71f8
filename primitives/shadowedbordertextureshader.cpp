/*
 * Supplies the sampled image for the textured border material, leaving the uniforms to the base
 * class.
 */
#include "shadowedbordertextureshader.h"

#include <QSGTexture>

#include "shadowedbordertexturematerial.h"

using namespace Qt::StringLiterals;

namespace Tessaryn::Primitives
{

ShadowedBorderTextureShader::ShadowedBorderTextureShader(ShadowedRectangleMaterial::ShaderType shaderType)
    : ShadowedBorderRectangleShader(shaderType)
{
    setShaders(u"shadowedbordertexture"_s, shaderType);
}

void ShadowedBorderTextureShader::updateSampledImage(RenderState &state, int binding, QSGTexture **texture, QSGMaterial *newMaterial, QSGMaterial *)
{
    if (binding != 1) {
        return;
    }
    QSGTexture *source = static_cast<ShadowedBorderTextureMaterial *>(newMaterial)->textureSource;
    if (source) {
        // Queues the texture's pending uploads in the current resource batch, so that its data is
        // there when the draw samples it.
        source->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    }
    *texture = source;
}

}
