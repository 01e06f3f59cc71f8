#ifndef TESSARYN_IMAGETEXTURESCACHE_P_H
#define TESSARYN_IMAGETEXTURESCACHE_P_H

#include <QHash>
#include <QMutex>

#include <memory>

#include "imagetexturescache.h"

namespace Tessaryn::Primitives
{
class ImageTexturesCachePrivate
{
public:
    using WindowTextures = QHash<QQuickWindow *, std::weak_ptr<QSGTexture>>;

    static ImageTexturesCachePrivate *get(ImageTexturesCache *cache)
    {
        return cache->d.get();
    }

    // Removes the entry of a texture whose last handle was released.
    void remove(qint64 key, QQuickWindow *window);

    QMutex mutex;
    // image cache key -> window -> texture
    QHash<qint64, WindowTextures> cache;
};

}

#endif
