#include "shadowedtexture.h"

#include <QSGTextureProvider>

#include "shadowedtexturenode.h"

ShadowedTexture::ShadowedTexture(QQuickItem *parent)
    : ShadowedRectangle(parent)
{
}

ShadowedTexture::~ShadowedTexture()
{
    disconnect(m_sourceDestroyedConnection);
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

    auto shadowNode = static_cast<ShadowedRectangleNode *>(node);
    if (!shadowNode || m_sourceChanged) {
        m_sourceChanged = false;
        delete shadowNode;
        if (m_source) {
            shadowNode = new ShadowedTextureNode;
        } else {
            shadowNode = new ShadowedRectangleNode;
        }
        if (qEnvironmentVariableIsSet("TESSARYN_LOWPOWER_HARDWARE")) {
            shadowNode->setShaderType(ShadowedRectangleNode::ShaderType::LowPower);
        }
    }

    updateNodeValues(shadowNode);
    if (m_source) {
        static_cast<ShadowedTextureNode *>(shadowNode)->setTextureSource(m_source->textureProvider());
    }
    shadowNode->updateGeometry();
    return shadowNode;
}
