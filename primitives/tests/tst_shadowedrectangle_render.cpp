/*
 * Loads small QML scenes in a window drawn through OpenGL, grabs them and compares single pixels
 * with expected colours. The table rows name a scene in a shared hash; one test function looks it
 * up, grabs it and probes one point. The other tests act on a live scene: one keeps an image
 * source without a texture and then supplies it, another switches the render type between grabs.
 * The graphics API is checked first, because Qt Test runs no test function after a failed
 * initTestCase().
 */
#include <QPointer>
#include <QQuickImageProvider>
#include <QHash>
#include <QPoint>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QTest>

#include "scene.h"
#include "scenegrabs.h"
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

        // Stores the image before emitting, because the engine asks for the texture factory in
        // reaction to finished().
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
        // The engine deletes the response when it is done with it, so the provider must not delete
        // it or keep a plain pointer.
        auto response = new Response;
        held = response;
        return response;
    }

    // Null until a request arrives and again once the engine has deleted the response.
    // pendingTexture() uses this to tell the loading row from the one without a source.
    QPointer<Response> held;
};

QImage redImage()
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    return image;
}

struct SceneData {
    QSize size;
    QByteArray qml;
};

// The scenes the pixel rows probe, by name.
const QHash<QByteArray, SceneData> scenes = {
    {"roundedCorner", {QSize(200, 200), "ShadowedRectangle { x: 50; y: 50; width: 100; height: 100; radius: 20 }"}},
    {"border",
     {QSize(200, 200), "ShadowedRectangle { x: 50; y: 50; width: 100; height: 100; radius: 10; border { width: 6; color: \"red\" } }"}},
    // Both variants in one window: each material gets its own shader.
    {"variants", {QSize(300, 150), R"(Item {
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
})"}},
    {"perCornerRadii", {QSize(200, 200), R"(ShadowedRectangle {
    x: 50; y: 50; width: 100; height: 100
    radius: 0
    corners { topRightRadius: 30; bottomRightRadius: 50; bottomLeftRadius: 10 }
})"}},
    // The source item, red with a blue top half, is hidden.
    {"texture", {QSize(200, 200), R"(Item {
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
})"}},
    // renderType Software in a hardware window: the painted rectangle, with
    // border and radius but no shadow.
    {"software", {QSize(200, 200), R"(ShadowedRectangle {
    x: 50; y: 50; width: 100; height: 100
    radius: 20
    border { width: 3; color: "blue" }
    shadow { size: 10; color: "red" }
    renderType: ShadowedRectangle.Software
})"}},
};
}

// What the shaders draw, read back from the real renderer.
class ShadowedRectangleRenderTest : public QObject
{
    Q_OBJECT

    QImage grab(const QByteArray &name)
    {
        // An unknown name gives an empty QML text and an invalid size, not an error, so the names
        // in the rows must match the keys exactly.
        const SceneData data = scenes.value(name);
        return m_grabs.grab(data.qml, data.size);
    }

    SceneGrabs m_grabs;

private Q_SLOTS:
    // Has to be set here and not in initTestCase(): Qt Test clears the setting after each test
    // function, and init() runs before each data row.
    void init()
    {
        QTest::failOnWarning();
    }

    // On another backend the rows would probe a different drawing path; under the software
    // renderer, for instance, no shader runs.
    void initTestCase()
    {
        Scene scene;
        QVERIFY(scene.load("Item {}"));
        QCOMPARE(scene.window.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    }

    // One row per probe: the scene, the point and the colour there.
    void pixels_data()
    {
        QTest::addColumn<QByteArray>("scene");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QColor>("color");
        // The point is part of the tag, which keeps rows with equal text apart, such as the two
        // "outside the radius" rows at 51 and 54.
        const auto row = [](const char *scene, const char *what, QPoint point, QColor color) {
            QTest::addRow("%s: %s (%d, %d)", scene, what, point.x(), point.y()) << QByteArray(scene) << point << color;
        };
        // The corner circle is centred on (70, 70) with radius 20. The middle of pixel (54, 54) is
        // 15.5 away on both axes, about 21.9 in all, so it stays black; for (60, 60) it is about
        // 13.4, so it is white.
        row("roundedCorner", "outside the radius", {51, 51}, Qt::black);
        row("roundedCorner", "outside the radius", {54, 54}, Qt::black);
        row("roundedCorner", "inside the radius", {60, 60}, Qt::white);
        row("roundedCorner", "centre", {100, 100}, Qt::white);
        row("roundedCorner", "top edge", {100, 51}, Qt::white);
        row("roundedCorner", "left edge", {51, 100}, Qt::white);
        row("roundedCorner", "above", {100, 48}, Qt::black);

        // The border covers x 50 to 56 and y 144 to 150. The probes at 52 and 147 sit well inside
        // these stripes, away from antialiased edges.
        row("border", "left of it", {48, 100}, Qt::black);
        row("border", "left border", {52, 100}, Qt::red);
        row("border", "bottom border", {100, 147}, Qt::red);
        row("border", "inside the border", {60, 100}, Qt::white);
        row("border", "centre", {100, 100}, Qt::white);

        row("variants", "normal centre", {75, 75}, Qt::white);
        row("variants", "normal left edge", {26, 75}, Qt::white);
        // These two points lie 4 and 11 units above the rectangle, the same distances at which
        // shadowFades() measures the ring of the HighQuality one.
        row("variants", "no low-power shadow", {225, 21}, Qt::black);
        row("variants", "no low-power shadow", {225, 14}, Qt::black);
        row("variants", "left of low-power", {171, 75}, Qt::black);
        row("variants", "low-power left edge", {176, 75}, Qt::white);
        row("variants", "low-power bottom edge", {225, 124}, Qt::white);

        row("perCornerRadii", "top-left square", {51, 51}, Qt::white);
        // Circle centre (120, 80), radius 30: pixel (145, 54) is about 36 away and black, pixel
        // (140, 60) about 28 and white. The bottom-right circle is centred on (100, 100), which
        // puts (140, 140) about 57 away, beyond its radius of 50.
        row("perCornerRadii", "top-right 30", {145, 54}, Qt::black);
        row("perCornerRadii", "inside top-right", {140, 60}, Qt::white);
        row("perCornerRadii", "bottom-right 50, fully round", {140, 140}, Qt::black);
        row("perCornerRadii", "inside bottom-right", {120, 120}, Qt::white);
        row("perCornerRadii", "bottom-left 10", {51, 148}, Qt::black);
        row("perCornerRadii", "inside bottom-left", {56, 144}, Qt::white);

        row("texture", "rounded corner", {51, 51}, Qt::black);
        row("texture", "top border", {100, 51}, Qt::green);
        // The 100 unit high source fills the item from y 50 to 150, so its blue half ends at y
        // 100.
        row("texture", "top half of the source", {100, 60}, Qt::blue);
        row("texture", "bottom half of the source", {100, 140}, Qt::red);
        // The source item itself lies at the origin and would show blue here if it were drawn; the
        // textured rectangle starts only at 50.
        row("texture", "hidden source item", {20, 20}, Qt::black);

        row("software", "centre", {100, 100}, Qt::white);
        row("software", "left border", {51, 100}, Qt::blue);
        row("software", "rounded corner", {51, 51}, Qt::black);
        row("software", "no shadow", {100, 46}, Qt::black);
    }

    void pixels()
    {
        QFETCH(QByteArray, scene);
        QFETCH(QPoint, point);
        QFETCH(QColor, color);
        const QImage image = grab(scene);
        QVERIFY(!image.isNull());
        COMPARE_PIXEL(image, point.x(), point.y(), color);
    }

    // The ring around the normal rectangle fades out with the distance.
    void shadowFades()
    {
        // The rectangle starts at y 25, so the probes are 4 and 11 units out, both within the
        // shadow size of 16. Comparing the two leaves the exact falloff open.
        const QImage image = grab("variants");
        const QColor near = image.pixelColor(75, 21);
        const QColor far = image.pixelColor(75, 14);
        QVERIFY2(near.green() > 60 && near.red() < 10 && near.blue() < 10, qPrintable(near.name()));
        QVERIFY2(far.green() < near.green(), qPrintable(far.name()));
    }

    // A source without a texture yet draws the plain rectangle, frame after
    // frame, without asking the textured material to sample nothing; the
    // texture shows once it exists.
    void pendingTexture_data()
    {
        // Three kinds of source without a texture: an Image with nothing to load, an Image whose
        // request is held open, and an Item that provides no texture at all.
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
        // The engine takes ownership of the provider. It must be registered before load(), since
        // the loading row requests its image while the QML is created.
        scene.engine.addImageProvider(u"held"_s, provider);
        QVERIFY(scene.load("Item {\n" + source + R"(
    ShadowedTexture {
        x: 20; y: 20; width: 100; height: 100
        color: "blue"
        source: pending
    }
})"));
        // A warning printed during one of these frames also fails the row, through init().
        for (int frame = 0; frame < 3; ++frame) {
            const QImage image = scene.grab();
            COMPARE_PIXEL(image, 70, 70, Qt::blue);
            COMPARE_PIXEL(image, 10, 10, Qt::black);
        }

        // The source is written first in the QML above, so it is the first child; keep that order.
        QQuickItem *pending = scene.root->childItems().constFirst();
        // A plain Item never gets a texture, so its row ends here.
        if (!pending->inherits("QQuickImage")) {
            return;
        }
        if (provider->held) {
            provider->held->finish(redImage());
        } else {
            // The folder is deleted at the end of this block. That is early enough because an
            // Image loads a local file synchronously unless told otherwise, so the file has been
            // read when setProperty() returns.
            QTemporaryDir folder;
            const QString path = folder.filePath(u"red.png"_s);
            QVERIFY(redImage().save(path));
            pending->setProperty("source", QUrl::fromLocalFile(path));
        }
        // The held response is delivered through the event loop, which this macro keeps running
        // while it waits.
        QTRY_COMPARE(pending->property("status").toInt(), ImageReady);
        // The texture comes to the image in one frame, to the rectangle in
        // one of the next.
        QTRY_VERIFY(sameColor(scene.grab().pixelColor(70, 70), Qt::red));
        // This point is in the Image itself, which covers 150 to 190 and does not overlap the
        // rectangle.
        COMPARE_PIXEL(scene.grab(), 165, 165, Qt::red);
    }

    // Turned to Software after completion, the item still draws what it is
    // told through its node.
    void renderTypeChangedAfterCompletion()
    {
        Scene scene;
        QVERIFY(scene.load("ShadowedRectangle { objectName: \"rectangle\"; x: 50; y: 50; width: 100; height: 100 }"));
        auto rectangle = qobject_cast<ShadowedRectangle *>(scene.root.get());
        // Draws a frame with the initial render type first, so the switch below happens on an item
        // that is already on screen.
        COMPARE_PIXEL(scene.grab(), 100, 100, Qt::white);

        rectangle->setRenderType(ShadowedRectangle::Software);
        COMPARE_PIXEL(scene.grab(), 100, 100, Qt::white);
        // Set after the switch, so the blue centre and the black corner can only come from updates
        // that still reach the screen.
        rectangle->setColor(Qt::blue);
        rectangle->setRadius(20);
        const QImage image = scene.grab();
        COMPARE_PIXEL(image, 100, 100, Qt::blue);
        COMPARE_PIXEL(image, 51, 51, Qt::black);
    }

    // The Software render type paints the rectangle in a hardware window.
    void softwareRenderType()
    {
        Scene scene;
        QVERIFY(scene.load(scenes.value("software").qml));
        // The cast needs the rectangle to be the root of the scene, as it is in "software"; in
        // "variants" the root is a plain Item and the cast would give null.
        QVERIFY(qobject_cast<ShadowedRectangle *>(scene.root.get())->isSoftwareRendering());
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(ShadowedRectangleRenderTest)
#include "tst_shadowedrectangle_render.moc"
