#ifndef TESSARYN_SHADOWEDTEXTURE_H
#define TESSARYN_SHADOWEDTEXTURE_H

#include <QPointer>

#include "shadowedrectangle.h"

class QSGTextureProvider;

// A ShadowedRectangle filled with the texture of another item, such as an
// Image or a ShaderEffectSource.
class TESSARYNPRIMITIVES_EXPORT ShadowedTexture : public ShadowedRectangle
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem *source READ source WRITE setSource NOTIFY sourceChanged FINAL)

public:
    explicit ShadowedTexture(QQuickItem *parent = nullptr);
    ~ShadowedTexture() override;

    QQuickItem *source() const;
    // An item without a parent item becomes a child of this one.
    void setSource(QQuickItem *newSource);

Q_SIGNALS:
    void sourceChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *node, QQuickItem::UpdatePaintNodeData *data) override;

private:
    // The plain rectangle is drawn while the source has no texture; a
    // change of provider's texture asks for the frame that follows it.
    void watchProvider(QSGTextureProvider *provider);

    QPointer<QQuickItem> m_source;
    QMetaObject::Connection m_sourceDestroyedConnection;
    bool m_sourceChanged = false;

    // Render thread only.
    bool m_textured = false;
    QPointer<QSGTextureProvider> m_watchedProvider;
    QMetaObject::Connection m_providerConnection;
};

#endif
