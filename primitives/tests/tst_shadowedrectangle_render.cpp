#include <QSGRendererInterface>
#include <QTest>

#include "scene.h"
#include "shadowedrectangle.h"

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
