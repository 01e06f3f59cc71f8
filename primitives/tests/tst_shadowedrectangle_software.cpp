#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include "scene.h"
#include "shadowedrectangle.h"

// The painted fallback under Qt Quick's software renderer.
class ShadowedRectangleSoftwareTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning();
    }

    void softwareRendering()
    {
        Scene scene;
        QVERIFY(scene.load("ShadowedRectangle { width: 10; height: 10 }"));
        QCOMPARE(scene.window.rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
        auto rectangle = qobject_cast<ShadowedRectangle *>(scene.root.get());
        QVERIFY(rectangle->isSoftwareRendering());
        QVERIFY(!rectangle->flags().testFlag(QQuickItem::ItemHasContents));
    }

    // A radius beyond half the shorter side is drawn as half of it; no
    // shadow is drawn.
    void radiusIsClamped()
    {
        Scene scene;
        QVERIFY(scene.load(R"(ShadowedRectangle {
    x: 50; y: 50; width: 100; height: 40
    radius: 100
    color: "white"
    shadow { size: 10; color: "red" }
})"));
        const QImage image = scene.grab();
        COMPARE_PIXEL(image, 100, 70, Qt::white);
        // Rounded by 20: fully round ends, straight top and bottom.
        COMPARE_PIXEL(image, 70, 51, Qt::white);
        COMPARE_PIXEL(image, 130, 88, Qt::white);
        COMPARE_PIXEL(image, 52, 52, Qt::black);
        COMPARE_PIXEL(image, 51, 70, Qt::white);
        COMPARE_PIXEL(image, 54, 52, Qt::black);
        // No shadow.
        COMPARE_PIXEL(image, 100, 47, Qt::black);
        COMPARE_PIXEL(image, 100, 93, Qt::black);
    }

    // The border width is floored: 1.7 paints one unit.
    void borderIsFloored()
    {
        Scene scene;
        QVERIFY(scene.load(R"(ShadowedRectangle {
    x: 50; y: 50; width: 100; height: 100
    border { width: 1.7; color: "red" }
})"));
        const QImage image = scene.grab();
        COMPARE_PIXEL(image, 49, 100, Qt::black);
        COMPARE_PIXEL(image, 50, 100, Qt::red);
        COMPARE_PIXEL(image, 51, 100, Qt::white);
        COMPARE_PIXEL(image, 100, 149, Qt::red);
        COMPARE_PIXEL(image, 100, 148, Qt::white);
    }

    void followsChanges()
    {
        Scene scene;
        QVERIFY(scene.load("ShadowedRectangle { x: 50; y: 50; width: 50; height: 50 }"));
        auto rectangle = qobject_cast<ShadowedRectangle *>(scene.root.get());
        COMPARE_PIXEL(scene.grab(), 75, 75, Qt::white);

        rectangle->setColor(Qt::blue);
        rectangle->setWidth(100);
        rectangle->border()->setWidth(3);
        rectangle->border()->setColor(Qt::green);
        const QImage image = scene.grab();
        COMPARE_PIXEL(image, 125, 75, Qt::blue);
        COMPARE_PIXEL(image, 148, 75, Qt::green);
    }
};

QTEST_MAIN(ShadowedRectangleSoftwareTest)
#include "tst_shadowedrectangle_software.moc"
