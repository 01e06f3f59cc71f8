/*
 * Looks textures up by image cache key and then by window, and creates a missing one under the
 * same lock, so two threads cannot both create it. Entries are weak: when the last handle goes,
 * its deleter drops the entry and then deletes the texture. The deleter holds the private data
 * weakly as well, so a texture can outlive the cache.
 */
#include "imagetexturescache.h"

#include <QImage>
#include <QSGTexture>

#include "imagetexturescache_p.h"

namespace Tessaryn::Primitives
{

Q_GLOBAL_STATIC(ImageTexturesCache, s_imageTexturesCache)

ImageTexturesCache::ImageTexturesCache()
    : d(std::make_shared<ImageTexturesCachePrivate>())
{
}

ImageTexturesCache::~ImageTexturesCache() = default;

std::shared_ptr<QSGTexture> ImageTexturesCache::loadTexture(QQuickWindow *window, const QImage &image, QQuickWindow::CreateTextureOptions options)
{
    const qint64 key = image.cacheKey();
    std::shared_ptr<QSGTexture> texture;
    {
        QMutexLocker locker(&d->mutex);
        const auto entry = d->cache.constFind(key);
        if (entry != d->cache.constEnd()) {
            texture = entry->value(window).lock();
        }

        if (!texture) {
            QSGTexture *created = window->createTextureFromImage(image, options);
            if (!created) {
                return {};
            }
            const std::weak_ptr<ImageTexturesCachePrivate> cache = d;
            texture = std::shared_ptr<QSGTexture>(created, [cache, key, window](QSGTexture *texture) {
                if (const auto d = cache.lock()) {
                    d->remove(key, window);
                }
                delete texture;
            });
            d->cache[key].insert(window, texture);
        }
    }

    // The key does not cover the options, so the shared texture can be an atlas one that this
    // caller did not allow. The texture made here stays out of the cache and has the default
    // deleter.
    if (!options.testFlag(QQuickWindow::TextureCanUseAtlas) && texture->isAtlasTexture()) {
        return std::shared_ptr<QSGTexture>(window->createTextureFromImage(image, options));
    }
    return texture;
}

ImageTexturesCache *ImageTexturesCache::instance()
{
    return s_imageTexturesCache();
}

void ImageTexturesCachePrivate::remove(qint64 key, QQuickWindow *window)
{
    QMutexLocker locker(&mutex);
    const auto entry = cache.find(key);
    if (entry == cache.end()) {
        return;
    }
    const auto windowEntry = entry->constFind(window);
    // A newer texture may have taken the place of the expired one already.
    if (windowEntry == entry->constEnd() || !windowEntry->expired()) {
        return;
    }
    entry->erase(windowEntry);
    // Without this, an empty inner hash would stay behind for each image no longer shown.
    if (entry->isEmpty()) {
        cache.erase(entry);
    }
}

}
