#include <QImage>
#include <QMutex>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>

#include "imagetexturescache_p.h"
#include "managedtexturenode.h"

using namespace Tessaryn::Primitives;

// Two windows, each rendering on a render thread of its own, take textures
// of the same images from the process cache at the same time.

namespace
{
struct Use {
    QQuickWindow *window;
    qint64 image;
    QSGTexture *texture;
    QThread *thread;
};

QMutex usesMutex;
QList<Use> uses;

qsizetype useCount()
{
    QMutexLocker locker(&usesMutex);
    return uses.size();
}

// Shows its image the way Icon does: a texture of the process cache.
class CachedImageItem : public QQuickItem
{
public:
    explicit CachedImageItem(QQuickItem *parent)
        : QQuickItem(parent)
    {
        setFlag(QQuickItem::ItemHasContents);
    }

    void setImage(const QImage &image)
    {
        m_image = image;
        m_imageChanged = true;
        update();
    }

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override
    {
        auto node = static_cast<ManagedTextureNode *>(oldNode);
        if (!node) {
            node = new ManagedTextureNode;
        }
        if (m_imageChanged) {
            m_imageChanged = false;
            std::shared_ptr<QSGTexture> texture = ImageTexturesCache::instance()->loadTexture(window(), m_image, QQuickWindow::TextureCanUseAtlas);
            {
                QMutexLocker locker(&usesMutex);
                uses.append({window(), m_image.cacheKey(), texture.get(), QThread::currentThread()});
            }
            node->setTexture(std::move(texture));
        }
        node->setRect(boundingRect());
        return node;
    }

private:
    QImage m_image;
    bool m_imageChanged = false;
};

QImage filledImage(const QColor &color)
{
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}
}

class ThreadedTextureCacheTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning();
    }

    // Every frame one image is shown by a quarter of the items of both
    // windows, and the others show images made for that frame, so that both
    // render threads add and remove entries at once.
    void twoWindowsShareImages()
    {
        constexpr int rounds = 4;
        constexpr int frames = 8;
        constexpr int columns = 8;
        constexpr int itemsPerWindow = columns * columns;
        constexpr int sharedItems = itemsPerWindow / 4;
        const QImage shared = filledImage(Qt::red);

        for (int round = 0; round < rounds; ++round) {
            std::unique_ptr<QQuickWindow> windows[2];
            QList<CachedImageItem *> items[2];
            for (int w = 0; w < 2; ++w) {
                windows[w] = std::make_unique<QQuickWindow>();
                windows[w]->resize(columns * 10, columns * 10);
                for (int i = 0; i < itemsPerWindow; ++i) {
                    auto item = new CachedImageItem(windows[w]->contentItem());
                    item->setPosition(QPointF((i % columns) * 10, (i / columns) * 10));
                    item->setSize(QSizeF(8, 8));
                    items[w].append(item);
                }
            }

            for (int frame = 0; frame < frames; ++frame) {
                {
                    QMutexLocker locker(&usesMutex);
                    uses.clear();
                }
                QList<QImage> images(itemsPerWindow, shared);
                for (int i = sharedItems; i < itemsPerWindow; ++i) {
                    images[i] = filledImage(QColor::fromHsv(i * 5, 255, 255));
                }
                for (int w = 0; w < 2; ++w) {
                    for (int i = 0; i < itemsPerWindow; ++i) {
                        items[w][i]->setImage(images[i]);
                    }
                    if (frame == 0) {
                        windows[w]->show();
                    }
                }
                // Both windows synchronised their items.
                QTRY_COMPARE(useCount(), 2 * itemsPerWindow);

                QMutexLocker locker(&usesMutex);
                QHash<qint64, QSGTexture *> textures[2];
                QSet<QThread *> threads[2];
                for (const Use &use : std::as_const(uses)) {
                    const int w = use.window == windows[0].get() ? 0 : 1;
                    QVERIFY(use.texture);
                    // One texture per image and window.
                    QCOMPARE(textures[w].value(use.image, use.texture), use.texture);
                    textures[w].insert(use.image, use.texture);
                    threads[w].insert(use.thread);
                }
                QCOMPARE(textures[0].size(), itemsPerWindow - sharedItems + 1);
                QVERIFY(textures[0].value(shared.cacheKey()) != textures[1].value(shared.cacheKey()));
                // Each window on a render thread of its own.
                QCOMPARE(threads[0].size(), 1);
                QCOMPARE(threads[1].size(), 1);
                QVERIFY(*threads[0].begin() != QThread::currentThread());
                QVERIFY(*threads[0].begin() != *threads[1].begin());
            }

            const QImage grabbed = windows[1]->grabWindow();
            QCOMPARE(grabbed.pixelColor(4, 4), QColor(Qt::red));

            windows[0].reset();
            windows[1].reset();

            // Every node is gone with its window, and with it every entry.
            ImageTexturesCachePrivate *d = ImageTexturesCachePrivate::get(ImageTexturesCache::instance());
            QMutexLocker locker(&d->mutex);
            QVERIFY(d->cache.isEmpty());
        }
    }
};

QTEST_MAIN(ThreadedTextureCacheTest)
#include "tst_texturecache_threaded.moc"
