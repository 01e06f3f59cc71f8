#include <QImage>
#include <QMutex>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>

#include "imagetexturescache_p.h"
#include "managedtexturenode.h"

// Two windows, each rendering on a render thread of its own, take textures
// of the same images from the process cache at the same time.

namespace
{
struct Use {
    QQuickWindow *window;
    QSGTexture *texture;
    QThread *thread;
};

QMutex usesMutex;
QList<Use> uses;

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
                uses.append({window(), texture.get(), QThread::currentThread()});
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

qsizetype useCount()
{
    QMutexLocker locker(&usesMutex);
    return uses.size();
}

QImage filledImage(const QColor &color)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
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

    void twoWindowsShareImages()
    {
        const QImage images[] = {filledImage(Qt::red), filledImage(Qt::blue)};
        constexpr int rounds = 4;
        constexpr int frames = 6;
        constexpr int itemsPerWindow = 12;

        for (int round = 0; round < rounds; ++round) {
            std::unique_ptr<QQuickWindow> windows[2];
            QList<CachedImageItem *> items[2];
            for (int w = 0; w < 2; ++w) {
                windows[w] = std::make_unique<QQuickWindow>();
                windows[w]->resize(120, 100);
                for (int i = 0; i < itemsPerWindow; ++i) {
                    auto item = new CachedImageItem(windows[w]->contentItem());
                    item->setPosition(QPointF((i % 6) * 20, (i / 6) * 20));
                    item->setSize(QSizeF(16, 16));
                    items[w].append(item);
                }
            }

            for (int frame = 0; frame < frames; ++frame) {
                {
                    QMutexLocker locker(&usesMutex);
                    uses.clear();
                }
                const QImage &image = images[(frame + round) % 2];
                for (int w = 0; w < 2; ++w) {
                    for (CachedImageItem *item : std::as_const(items[w])) {
                        item->setImage(image);
                    }
                    if (frame == 0) {
                        windows[w]->show();
                    }
                }
                // Both windows synchronised their items.
                QTRY_COMPARE(useCount(), 2 * itemsPerWindow);

                QMutexLocker locker(&usesMutex);
                QCOMPARE(uses.size(), 2 * itemsPerWindow);
                QSet<QSGTexture *> textures[2];
                QSet<QThread *> threads[2];
                for (const Use &use : std::as_const(uses)) {
                    const int w = use.window == windows[0].get() ? 0 : 1;
                    QVERIFY(use.texture);
                    textures[w].insert(use.texture);
                    threads[w].insert(use.thread);
                }
                // One texture per window, each window on its own render thread.
                QCOMPARE(textures[0].size(), 1);
                QCOMPARE(textures[1].size(), 1);
                QVERIFY(*textures[0].begin() != *textures[1].begin());
                QCOMPARE(threads[0].size(), 1);
                QCOMPARE(threads[1].size(), 1);
                QVERIFY(*threads[0].begin() != QThread::currentThread());
                QVERIFY(*threads[0].begin() != *threads[1].begin());
            }

            const QImage grabbed = windows[1]->grabWindow();
            QCOMPARE(grabbed.pixelColor(8, 8), images[(frames - 1 + round) % 2].pixelColor(0, 0));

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
