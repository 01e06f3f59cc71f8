/*
 * Declares the node that passes a provider's texture on to its material; the provider is set once
 * and its texture is read again in preprocess().
 */
#ifndef TESSARYN_SHADOWEDTEXTURENODE_H
#define TESSARYN_SHADOWEDTEXTURENODE_H

#include <QPointer>
#include <QSGTextureProvider>

#include "shadowedrectanglenode.h"

namespace Tessaryn::Primitives
{
// ShadowedRectangleNode filled with the texture of a texture provider, taken
// again before every frame.
class TESSARYNPRIMITIVES_EXPORT ShadowedTextureNode : public ShadowedRectangleNode
{
public:
    ShadowedTextureNode();
    ~ShadowedTextureNode() override;

    void setTextureSource(QSGTextureProvider *source);

    void preprocess() override;

protected:
    ShadowedRectangleMaterial *createBorderlessMaterial() override;
    ShadowedBorderRectangleMaterial *createBorderMaterial() override;
    QSGMaterialType *borderMaterialType(ShaderType type) const override;
    QSGMaterialType *borderlessMaterialType(ShaderType type) const override;

private:
    // Not owned; becomes null when the provider is destroyed, and preprocess() then does nothing.
    QPointer<QSGTextureProvider> m_textureSource;
    // Kept so that a change of provider or the node's destructor can end it.
    QMetaObject::Connection m_textureChangeConnection;
};

}

#endif
