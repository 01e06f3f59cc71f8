#ifndef TESSARYN_IMAGETEXTURESCACHE_H
#define TESSARYN_IMAGETEXTURESCACHE_H

#include <QQuickWindow>

#include <memory>

#include "tessarynprimitives_export.h"

class QImage;
class QSGTexture;

namespace Tessaryn::Primitives
{
class ImageTexturesCachePrivate;

// Shares the texture of an image between every node of a window that shows
// it. The cache only observes the textures: each lives as long as a handle
// to it does. Safe to use from several render threads at once.
class TESSARYNPRIMITIVES_EXPORT ImageTexturesCache
{
public:
    ImageTexturesCache();
    ~ImageTexturesCache();

    // The texture of image in window: the one already shared when there is
    // one, otherwise a new one. Without QQuickWindow::TextureCanUseAtlas in
    // options a shared atlas texture is not handed out; the caller gets a
    // texture of its own instead. Call on the window's render thread.
    std::shared_ptr<QSGTexture> loadTexture(QQuickWindow *window, const QImage &image, QQuickWindow::CreateTextureOptions options);

    // The cache of the process; none once it is destroyed at unload.
    static ImageTexturesCache *instance();

private:
    friend class ImageTexturesCachePrivate;
    Q_DISABLE_COPY_MOVE(ImageTexturesCache)

    // Shared with the deleters of the textures, which may run after the
    // cache is gone.
    std::shared_ptr<ImageTexturesCachePrivate> d;
};

}

#endif
