#include <QImage>
#include <QSGTexture>
#include <QTest>
#include <QThread>

#include <atomic>

#include "imagetexturescache_p.h"
#include "managedtexturenode.h"
#include "scene.h"

using namespace Tessaryn::Primitives;

// Texture sharing of ImageTexturesCache. The basic render loop renders on
// this thread, so textures can be asked for here.
class ImageTexturesCacheTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning();
    }

    void initTestCase()
    {
        QVERIFY(m_first.load("Item {}"));
        QVERIFY(m_second.load("Item {}"));
        QVERIFY(m_first.window.isSceneGraphInitialized());
        QVERIFY(m_second.window.isSceneGraphInitialized());
    }

    void sharing()
    {
        ImageTexturesCache cache;
        ImageTexturesCachePrivate *d = ImageTexturesCachePrivate::get(&cache);
        const QImage image = filledImage(Qt::red);
        const qint64 key = image.cacheKey();

        // Equal images in one window: one texture.
        std::shared_ptr<QSGTexture> first = cache.loadTexture(&m_first.window, image, {});
        QVERIFY(first);
        std::shared_ptr<QSGTexture> copy = cache.loadTexture(&m_first.window, QImage(image), {});
        QCOMPARE(copy, first);
        QCOMPARE(d->cache.size(), 1);
        QCOMPARE(d->cache.value(key).size(), 1);

        // Another image: its own texture.
        std::shared_ptr<QSGTexture> other = cache.loadTexture(&m_first.window, filledImage(Qt::red), {});
        QVERIFY(other != first);
        QCOMPARE(d->cache.size(), 2);
        other.reset();
        QCOMPARE(d->cache.size(), 1);

        // Another window: another texture under the same key.
        std::shared_ptr<QSGTexture> second = cache.loadTexture(&m_second.window, image, {});
        QVERIFY(second != first);
        QCOMPARE(d->cache.size(), 1);
        QCOMPARE(d->cache.value(key).size(), 2);

        // The texture lives as long as a handle does.
        const std::weak_ptr<QSGTexture> watcher = first;
        copy.reset();
        QVERIFY(!watcher.expired());
        QCOMPARE(d->cache.value(key).size(), 2);
        first.reset();
        QVERIFY(watcher.expired());
        QCOMPARE(d->cache.value(key).size(), 1);
        second.reset();
        QVERIFY(d->cache.isEmpty());

        // Once gone, the next request makes a fresh one.
        first = cache.loadTexture(&m_first.window, image, {});
        QVERIFY(first);
        QCOMPARE(d->cache.value(key).size(), 1);
    }

    // A texture in the atlas is not handed to callers that do not allow it.
    void atlas()
    {
        ImageTexturesCache cache;
        ImageTexturesCachePrivate *d = ImageTexturesCachePrivate::get(&cache);
        const QImage image = filledImage(Qt::blue);

        std::shared_ptr<QSGTexture> atlas = cache.loadTexture(&m_first.window, image, QQuickWindow::TextureCanUseAtlas);
        QVERIFY(atlas);
        QVERIFY(atlas->isAtlasTexture());
        QCOMPARE(cache.loadTexture(&m_first.window, image, QQuickWindow::TextureCanUseAtlas), atlas);

        std::shared_ptr<QSGTexture> own = cache.loadTexture(&m_first.window, image, {});
        QVERIFY(own);
        QVERIFY(!own->isAtlasTexture());
        std::shared_ptr<QSGTexture> another = cache.loadTexture(&m_first.window, image, {});
        QVERIFY(another != own);
        QCOMPARE(d->cache.value(image.cacheKey()).value(&m_first.window).lock(), atlas);

        // Uncached textures leave the table alone when they go.
        own.reset();
        another.reset();
        QCOMPARE(d->cache.value(image.cacheKey()).size(), 1);
    }

    void deleterAfterCache()
    {
        auto cache = std::make_unique<ImageTexturesCache>();
        std::shared_ptr<QSGTexture> texture = cache->loadTexture(&m_first.window, filledImage(Qt::green), {});
        QVERIFY(texture);
        cache.reset();
        texture.reset();
    }

    // Two threads, one per window as with the threaded render loop, asking
    // for and releasing textures of the same images at the same time.
    void concurrentWindows()
    {
        ImageTexturesCache cache;
        QList<QImage> images;
        for (int i = 0; i < 64; ++i) {
            images.append(filledImage(QColor::fromHsv(i * 5, 255, 255)));
        }

        std::atomic<int> failures = 0;
        const auto work = [&](QQuickWindow *window) {
            std::vector<std::shared_ptr<QSGTexture>> held(images.size());
            for (int pass = 0; pass < 200; ++pass) {
                for (qsizetype i = 0; i < images.size(); ++i) {
                    // Hold every other texture for a pass, release the rest at once.
                    std::shared_ptr<QSGTexture> texture = cache.loadTexture(window, images[i], {});
                    if (!texture || (held[i] && held[i] != texture)) {
                        ++failures;
                    }
                    held[i] = (i + pass) % 2 ? std::move(texture) : nullptr;
                }
            }
        };
        std::unique_ptr<QThread> threads[] = {
            std::unique_ptr<QThread>(QThread::create(work, &m_first.window)),
            std::unique_ptr<QThread>(QThread::create(work, &m_second.window)),
        };
        for (auto &thread : threads) {
            thread->start();
        }
        for (auto &thread : threads) {
            QVERIFY(thread->wait(60000));
        }
        QCOMPARE(failures.load(), 0);
        QVERIFY(ImageTexturesCachePrivate::get(&cache)->cache.isEmpty());
    }

    void processCache()
    {
        QVERIFY(ImageTexturesCache::instance());
        QCOMPARE(ImageTexturesCache::instance(), ImageTexturesCache::instance());
    }

    void managedTextureNode()
    {
        ImageTexturesCache cache;
        std::shared_ptr<QSGTexture> first = cache.loadTexture(&m_first.window, filledImage(Qt::red), {});
        std::shared_ptr<QSGTexture> second = cache.loadTexture(&m_first.window, filledImage(Qt::blue), {});
        const std::weak_ptr<QSGTexture> firstWatcher = first;
        const std::weak_ptr<QSGTexture> secondWatcher = second;

        auto node = std::make_unique<ManagedTextureNode>();
        QVERIFY(!node->ownsTexture());
        node->setTexture(std::move(first));
        QCOMPARE(node->texture(), firstWatcher.lock().get());
        QVERIFY(!firstWatcher.expired());

        // Replacing releases the previous texture; an empty handle changes nothing.
        node->setTexture(std::move(second));
        QVERIFY(firstWatcher.expired());
        QCOMPARE(node->texture(), secondWatcher.lock().get());
        node->setTexture({});
        QCOMPARE(node->texture(), secondWatcher.lock().get());

        node.reset();
        QVERIFY(secondWatcher.expired());
    }

private:
    static QImage filledImage(const QColor &color)
    {
        QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
        image.fill(color);
        return image;
    }

    Scene m_first;
    Scene m_second;
};

QTEST_MAIN(ImageTexturesCacheTest)
#include "tst_imagetexturescache.moc"
