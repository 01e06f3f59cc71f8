#include <QPoint>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include "scene.h"
#include "scenegrabs.h"
#include "shadowedrectangle.h"

// The painted fallback under Qt Quick's software renderer.
class ShadowedRectangleSoftwareTest : public QObject
{
    Q_OBJECT

    SceneGrabs m_grabs;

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

    // One row per probe: the scene, the point and the colour there.
    void pixels_data()
    {
        QTest::addColumn<QByteArray>("scene");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QColor>("color");
        // A radius beyond half the shorter side is drawn as half of it (20
        // here: fully round ends, straight top and bottom); no shadow is drawn.
        const QByteArray clamped = R"(ShadowedRectangle {
    x: 50; y: 50; width: 100; height: 40
    radius: 100
    color: "white"
    shadow { size: 10; color: "red" }
})";
        // The border width is floored: 1.7 paints one unit.
        const QByteArray floored = R"(ShadowedRectangle {
    x: 50; y: 50; width: 100; height: 100
    border { width: 1.7; color: "red" }
})";
        const auto row = [](const char *name, const QByteArray &scene, QPoint point, QColor color) {
            QTest::addRow("%s (%d, %d)", name, point.x(), point.y()) << scene << point << color;
        };
        row("clamped radius: centre", clamped, {100, 70}, Qt::white);
        row("clamped radius: straight top", clamped, {70, 51}, Qt::white);
        row("clamped radius: straight bottom", clamped, {130, 88}, Qt::white);
        row("clamped radius: round corner", clamped, {52, 52}, Qt::black);
        row("clamped radius: round end", clamped, {51, 70}, Qt::white);
        row("clamped radius: round corner", clamped, {54, 52}, Qt::black);
        row("clamped radius: no shadow above", clamped, {100, 47}, Qt::black);
        row("clamped radius: no shadow below", clamped, {100, 93}, Qt::black);

        row("floored border: left of it", floored, {49, 100}, Qt::black);
        row("floored border: left border", floored, {50, 100}, Qt::red);
        row("floored border: inside", floored, {51, 100}, Qt::white);
        row("floored border: bottom border", floored, {100, 149}, Qt::red);
        row("floored border: inside bottom", floored, {100, 148}, Qt::white);
    }

    void pixels()
    {
        QFETCH(QByteArray, scene);
        QFETCH(QPoint, point);
        QFETCH(QColor, color);
        const QImage image = m_grabs.grab(scene);
        QVERIFY(!image.isNull());
        COMPARE_PIXEL(image, point.x(), point.y(), color);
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
