/*
 * Selects the "shadowedtexture" fragment shader and supplies its texture, while the uniform values
 * are still written by the base class.
 */
#include "shadowedtextureshader.h"

#include <QSGTexture>

#include "shadowedtexturematerial.h"

using namespace Qt::StringLiterals;

namespace Tessaryn::Primitives
{

ShadowedTextureShader::ShadowedTextureShader(ShadowedRectangleMaterial::ShaderType shaderType)
    : ShadowedRectangleShader(shaderType)
{
    setShaders(u"shadowedtexture"_s, shaderType);
}

void ShadowedTextureShader::updateSampledImage(RenderState &state, int binding, QSGTexture **texture, QSGMaterial *newMaterial, QSGMaterial *)
{
    if (binding != 1) {
        return;
    }
    QSGTexture *source = static_cast<ShadowedTextureMaterial *>(newMaterial)->textureSource;
    if (source) {
        // Queues pending uploads of the texture in this frame's batch, so that its pixels are
        // there when the quad is drawn.
        source->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
    }
    *texture = source;
}

}
