#include <QPointer>
#include <QQuickImageProvider>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>

#include "scene.h"
#include "shadowedrectangle.h"

using namespace Qt::StringLiterals;

namespace
{
// Image.Ready
constexpr int ImageReady = 1;

// An asynchronous provider whose one response finishes when the test says.
class HeldProvider : public QQuickAsyncImageProvider
{
public:
    class Response : public QQuickImageResponse
    {
    public:
        QQuickTextureFactory *textureFactory() const override
        {
            return QQuickTextureFactory::textureFactoryForImage(m_image);
        }

        void finish(const QImage &image)
        {
            m_image = image;
            Q_EMIT finished();
        }

    private:
        QImage m_image;
    };

    QQuickImageResponse *requestImageResponse(const QString &, const QSize &) override
    {
        auto response = new Response;
        held = response;
        return response;
    }

    QPointer<Response> held;
};

QImage redImage()
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    return image;
}
}

// What the shaders draw, read back from the real renderer.
class ShadowedRectangleRenderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning();
    }

    void initTestCase()
    {
        Scene scene;
        QVERIFY(scene.load("Item {}"));
        QCOMPARE(scene.window.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    }

    void roundedCorner()
    {
        Scene scene;
        QVERIFY(scene.load("ShadowedRectangle { x: 50; y: 50; width: 100; height: 100; radius: 20 }"));
        const QImage image = scene.grab();
        // Outside the radius the window shows through.
        COMPARE_PIXEL(image, 51, 51, Qt::black);
        COMPARE_PIXEL(image, 54, 54, Qt::black);
        COMPARE_PIXEL(image, 60, 60, Qt::white);
        COMPARE_PIXEL(image, 100, 100, Qt::white);
        COMPARE_PIXEL(image, 100, 51, Qt::white);
        COMPARE_PIXEL(image, 51, 100, Qt::white);
        COMPARE_PIXEL(image, 100, 48, Qt::black);
    }

    void border()
    {
        Scene scene;
        QVERIFY(scene.load("ShadowedRectangle { x: 50; y: 50; width: 100; height: 100; radius: 10; border { width: 6; color: \"red\" } }"));
        const QImage image = scene.grab();
        COMPARE_PIXEL(image, 48, 100, Qt::black);
        COMPARE_PIXEL(image, 52, 100, Qt::red);
        COMPARE_PIXEL(image, 100, 147, Qt::red);
        COMPARE_PIXEL(image, 60, 100, Qt::white);
        COMPARE_PIXEL(image, 100, 100, Qt::white);
    }

    // Both variants in one window: each material gets its own shader.
    void shadowOnlyInNormalVariant()
    {
        Scene scene(QSize(300, 150));
        QVERIFY(scene.load(R"(Item {
    ShadowedRectangle {
        x: 25; y: 25; width: 100; height: 100
        renderType: ShadowedRectangle.HighQuality
        shadow { size: 16; color: "lime" }
    }
    ShadowedRectangle {
        x: 175; y: 25; width: 100; height: 100
        renderType: ShadowedRectangle.LowQuality
        shadow { size: 16; color: "lime" }
    }
})"));
        const QImage image = scene.grab();

        // The ring around the normal rectangle fades out with the distance.
        const QColor near = image.pixelColor(75, 21);
        const QColor far = image.pixelColor(75, 14);
        QVERIFY2(near.green() > 60 && near.red() < 10 && near.blue() < 10, qPrintable(near.name()));
        QVERIFY2(far.green() < near.green(), qPrintable(far.name()));
        COMPARE_PIXEL(image, 75, 75, Qt::white);
        COMPARE_PIXEL(image, 26, 75, Qt::white);

        // The low-power one has none, and fills its whole bounds.
        COMPARE_PIXEL(image, 225, 21, Qt::black);
        COMPARE_PIXEL(image, 225, 14, Qt::black);
        COMPARE_PIXEL(image, 171, 75, Qt::black);
        COMPARE_PIXEL(image, 176, 75, Qt::white);
        COMPARE_PIXEL(image, 225, 124, Qt::white);
    }

    void perCornerRadii()
    {
        Scene scene;
        QVERIFY(scene.load(R"(ShadowedRectangle {
    x: 50; y: 50; width: 100; height: 100
    radius: 0
    corners { topRightRadius: 30; bottomRightRadius: 50; bottomLeftRadius: 10 }
})"));
        const QImage image = scene.grab();
        COMPARE_PIXEL(image, 51, 51, Qt::white); // top-left: square
        COMPARE_PIXEL(image, 145, 54, Qt::black); // top-right: 30
        COMPARE_PIXEL(image, 140, 60, Qt::white);
        COMPARE_PIXEL(image, 140, 140, Qt::black); // bottom-right: 50, fully round
        COMPARE_PIXEL(image, 120, 120, Qt::white);
        COMPARE_PIXEL(image, 51, 148, Qt::black); // bottom-left: 10
        COMPARE_PIXEL(image, 56, 144, Qt::white);
    }

    void texture()
    {
        Scene scene;
        QVERIFY(scene.load(R"(Item {
    Rectangle {
        id: image
        width: 100; height: 100
        color: "red"
        Rectangle { width: 100; height: 50; color: "blue" }
    }
    ShaderEffectSource { id: textureSource; sourceItem: image; hideSource: true }
    ShadowedTexture {
        x: 50; y: 50; width: 100; height: 100
        radius: 20
        border { width: 4; color: "lime" }
        source: textureSource
    }
})"));
        const QImage image = scene.grab();
        COMPARE_PIXEL(image, 51, 51, Qt::black);
        COMPARE_PIXEL(image, 100, 51, QColor(Qt::green));
        COMPARE_PIXEL(image, 100, 60, Qt::blue);
        COMPARE_PIXEL(image, 100, 140, Qt::red);
        // The source item itself is hidden.
        COMPARE_PIXEL(image, 20, 20, Qt::black);
    }

    // A source without a texture yet draws the plain rectangle, frame after
    // frame, without asking the textured material to sample nothing; the
    // texture shows once it exists.
    void pendingTexture_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::newRow("image without source") << QByteArray("Image { id: pending; x: 150; y: 150; width: 40; height: 40 }");
        QTest::newRow("image still loading")
            << QByteArray("Image { id: pending; x: 150; y: 150; width: 40; height: 40; asynchronous: true; source: \"image://held/red\" }");
        QTest::newRow("item without texture") << QByteArray("Item { id: pending }");
    }

    void pendingTexture()
    {
        QFETCH(QByteArray, source);

        Scene scene;
        auto provider = new HeldProvider;
        scene.engine.addImageProvider(u"held"_s, provider);
        QVERIFY(scene.load("Item {\n" + source + R"(
    ShadowedTexture {
        x: 20; y: 20; width: 100; height: 100
        color: "blue"
        source: pending
    }
})"));
        for (int frame = 0; frame < 3; ++frame) {
            const QImage image = scene.grab();
            COMPARE_PIXEL(image, 70, 70, Qt::blue);
            COMPARE_PIXEL(image, 10, 10, Qt::black);
        }

        QQuickItem *pending = scene.root->childItems().constFirst();
        if (!pending->inherits("QQuickImage")) {
            return;
        }
        if (provider->held) {
            provider->held->finish(redImage());
        } else {
            QTemporaryDir folder;
            const QString path = folder.filePath(u"red.png"_s);
            QVERIFY(redImage().save(path));
            pending->setProperty("source", QUrl::fromLocalFile(path));
        }
        QTRY_COMPARE(pending->property("status").toInt(), ImageReady);
        // The texture comes to the image in one frame, to the rectangle in
        // one of the next.
        QTRY_VERIFY(sameColor(scene.grab().pixelColor(70, 70), Qt::red));
        COMPARE_PIXEL(scene.grab(), 165, 165, Qt::red);
    }

    // Turned to Software after completion, the item still draws what it is
    // told through its node.
    void renderTypeChangedAfterCompletion()
    {
        Scene scene;
        QVERIFY(scene.load("ShadowedRectangle { objectName: \"rectangle\"; x: 50; y: 50; width: 100; height: 100 }"));
        auto rectangle = qobject_cast<ShadowedRectangle *>(scene.root.get());
        COMPARE_PIXEL(scene.grab(), 100, 100, Qt::white);

        rectangle->setRenderType(ShadowedRectangle::Software);
        COMPARE_PIXEL(scene.grab(), 100, 100, Qt::white);
        rectangle->setColor(Qt::blue);
        rectangle->setRadius(20);
        const QImage image = scene.grab();
        COMPARE_PIXEL(image, 100, 100, Qt::blue);
        COMPARE_PIXEL(image, 51, 51, Qt::black);
    }

    // renderType Software in a hardware window: the painted rectangle, with
    // border and radius but no shadow.
    void softwareRenderType()
    {
        Scene scene;
        QVERIFY(scene.load(R"(ShadowedRectangle {
    x: 50; y: 50; width: 100; height: 100
    radius: 20
    border { width: 3; color: "blue" }
    shadow { size: 10; color: "red" }
    renderType: ShadowedRectangle.Software
})"));
        auto rectangle = qobject_cast<ShadowedRectangle *>(scene.root.get());
        QVERIFY(rectangle->isSoftwareRendering());
        const QImage image = scene.grab();
        COMPARE_PIXEL(image, 100, 100, Qt::white);
        COMPARE_PIXEL(image, 51, 100, Qt::blue);
        COMPARE_PIXEL(image, 51, 51, Qt::black);
        COMPARE_PIXEL(image, 100, 46, Qt::black);
    }
};

QTEST_MAIN(ShadowedRectangleRenderTest)
#include "tst_shadowedrectangle_render.moc"
