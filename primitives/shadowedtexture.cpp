#include "shadowedtexture.h"

#include <QSGTextureProvider>

#include "shadowedtexturenode.h"

using Tessaryn::Primitives::ShadowedRectangleNode;
using Tessaryn::Primitives::ShadowedTextureNode;

ShadowedTexture::ShadowedTexture(QQuickItem *parent)
    : ShadowedRectangle(parent)
{
}

ShadowedTexture::~ShadowedTexture()
{
    disconnect(m_sourceDestroyedConnection);
    disconnect(m_providerConnection);
}

QQuickItem *ShadowedTexture::source() const
{
    return m_source;
}

void ShadowedTexture::setSource(QQuickItem *newSource)
{
    if (newSource == m_source) {
        return;
    }

    m_sourceChanged = true;
    disconnect(m_sourceDestroyedConnection);
    m_source = newSource;
    if (newSource) {
        // A source that goes away leaves the rectangle without one.
        m_sourceDestroyedConnection = connect(newSource, &QObject::destroyed, this, [this] {
            // The guard is already clear; the node still uses the source.
            m_sourceChanged = true;
            m_source = nullptr;
            requestUpdate();
            Q_EMIT sourceChanged();
        });
        if (!newSource->parentItem()) {
            newSource->setParentItem(this);
        }
    }

    requestUpdate();
    Q_EMIT sourceChanged();
}

QSGNode *ShadowedTexture::updatePaintNode(QSGNode *node, QQuickItem::UpdatePaintNodeData *)
{
    const QRectF rect = boundingRect();
    if (rect.width() <= 0.0 || rect.height() <= 0.0) {
        delete node;
        return nullptr;
    }

    // A source without a texture yet (an image still loading, an item that
    // provides none) would leave the textured material nothing to sample.
    QSGTextureProvider *provider = m_source ? m_source->textureProvider() : nullptr;
    const bool textured = provider && provider->texture();
    watchProvider(provider);

    auto shadowNode = static_cast<ShadowedRectangleNode *>(node);
    if (!shadowNode || m_sourceChanged || textured != m_textured) {
        m_sourceChanged = false;
        m_textured = textured;
        delete shadowNode;
        if (textured) {
            shadowNode = new ShadowedTextureNode;
        } else {
            shadowNode = new ShadowedRectangleNode;
        }
        if (qEnvironmentVariableIsSet("TESSARYN_LOWPOWER_HARDWARE")) {
            shadowNode->setShaderType(ShadowedRectangleNode::ShaderType::LowPower);
        }
    }

    updateNodeValues(shadowNode);
    if (textured) {
        static_cast<ShadowedTextureNode *>(shadowNode)->setTextureSource(provider);
    }
    shadowNode->updateGeometry();
    return shadowNode;
}

void ShadowedTexture::watchProvider(QSGTextureProvider *provider)
{
    if (provider == m_watchedProvider) {
        return;
    }
    disconnect(m_providerConnection);
    m_providerConnection = {};
    m_watchedProvider = provider;
    if (provider) {
        // Emitted on the render thread: the item updates on its own.
        m_providerConnection = connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update, Qt::QueuedConnection);
    }
}
