/*
 * Keeps the texture of the current material in step with a texture provider. setTextureSource()
 * remembers the provider and listens for its changes; preprocess() then fetches the texture before
 * each frame and stores it in whichever material the base class holds. The create and type
 * overrides make that base class use the textured materials.
 */
#include "shadowedtexturenode.h"

#include <QSGDynamicTexture>

#include "shadowedbordertexturematerial.h"
#include "shadowedtexturematerial.h"

namespace Tessaryn::Primitives
{

ShadowedTextureNode::ShadowedTextureNode()
{
    // Without this flag the renderer would not call preprocess().
    setFlag(QSGNode::UsePreprocess);
}

ShadowedTextureNode::~ShadowedTextureNode()
{
    // The provider can outlive the node, and the connected lambda uses this.
    QObject::disconnect(m_textureChangeConnection);
}

void ShadowedTextureNode::setTextureSource(QSGTextureProvider *source)
{
    if (source == m_textureSource) {
        return;
    }

    QObject::disconnect(m_textureChangeConnection);
    m_textureChangeConnection = {};
    m_textureSource = source;
    if (source) {
        m_textureChangeConnection = QObject::connect(
            source,
            &QSGTextureProvider::textureChanged,
            source,
            [this] {
                markDirty(QSGNode::DirtyMaterial);
            },
            Qt::DirectConnection);
    }
    markDirty(QSGNode::DirtyMaterial);
}

void ShadowedTextureNode::preprocess()
{
    if (!m_textureSource || !m_material) {
        return;
    }

    QSGTexture *texture = m_textureSource->texture();
    if (!texture) {
        return;
    }
    // An atlas texture is only a part of a larger image, so a standalone one is preferred; if
    // there is none, the atlas texture stays.
    if (texture->isAtlasTexture()) {
        if (QSGTexture *standalone = texture->removedFromAtlas()) {
            texture = standalone;
        }
    }

    // Both materials have their own textureSource member, so the cast must match the material in
    // use.
    QSGTexture *&textureSource = hasBorderMaterial() ? static_cast<ShadowedBorderTextureMaterial *>(m_material)->textureSource
                                                     : static_cast<ShadowedTextureMaterial *>(m_material)->textureSource;
    if (textureSource != texture) {
        textureSource = texture;
        markDirty(QSGNode::DirtyMaterial);
    }

    // Runs even when the pointer is unchanged, since a dynamic texture gets new content under the
    // same address.
    if (auto dynamicTexture = qobject_cast<QSGDynamicTexture *>(texture)) {
        dynamicTexture->updateTexture();
    }
}

ShadowedRectangleMaterial *ShadowedTextureNode::createBorderlessMaterial()
{
    return new ShadowedTextureMaterial;
}

ShadowedBorderRectangleMaterial *ShadowedTextureNode::createBorderMaterial()
{
    return new ShadowedBorderTextureMaterial;
}

QSGMaterialType *ShadowedTextureNode::borderMaterialType(ShaderType type) const
{
    return ShadowedBorderTextureMaterial::materialType(type);
}

QSGMaterialType *ShadowedTextureNode::borderlessMaterialType(ShaderType type) const
{
    return ShadowedTextureMaterial::materialType(type);
}

}
