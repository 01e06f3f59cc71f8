/*
 * Probes the rectangle as painted under the software renderer: clamped radii, floored borders,
 * live changes, and lengths or sizes that cannot be drawn. Tests either grab a QML text taken from
 * a data row or load a scene, change the item through its C++ setters and grab again. The last
 * test also measures the peak memory of the process while an item far larger than a texture is
 * painted. Warnings fail a test unless it announces them beforehand.
 */
#include <QFile>
#include <QRegularExpression>
#include <QPoint>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

#include "paintedrectangleitem.h"
#include "peakmemory.h"
#include "scene.h"
#include "scenegrabs.h"
#include "shadowedrectangle.h"

using namespace Qt::StringLiterals;

using namespace Tessaryn::Primitives;

namespace
{
// NaN compares false with every number, so a plain range check such as "less than 0" does not
// catch it; hence its own rows.
constexpr qreal NaN = std::numeric_limits<qreal>::quiet_NaN();
constexpr qreal Infinity = std::numeric_limits<qreal>::infinity();

using Tessaryn::Test::peakMemory;
using Tessaryn::Test::resetPeakMemory;
}

// The painted fallback under Qt Quick's software renderer.
class ShadowedRectangleSoftwareTest : public QObject
{
    Q_OBJECT

    SceneGrabs m_grabs;

private Q_SLOTS:
    // Runs before each data row, as Qt Test drops the setting after each test function.
    // oversizedItem() depends on it to notice a repeated warning.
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
        // The item itself adds nothing to the scene graph here; a PaintedRectangleItem below it,
        // which oversizedItem() looks up, does the drawing.
        QVERIFY(!rectangle->flags().testFlag(QQuickItem::ItemHasContents));
    }

    // One row per probe: the scene, the point and the colour there.
    void pixels_data()
    {
        // This column holds the QML text itself, not the name of a scene.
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
        // The rectangle covers 50 to 150 by 50 to 90, so the radius of 100 becomes 20 and the end
        // circles are centred on (70, 70) and (130, 70). Pixel (52, 52) is about 24.7 from the
        // first centre and black; pixel (51, 70) is about 18.5 away and white.
        row("clamped radius: centre", clamped, {100, 70}, Qt::white);
        row("clamped radius: straight top", clamped, {70, 51}, Qt::white);
        row("clamped radius: straight bottom", clamped, {130, 88}, Qt::white);
        row("clamped radius: round corner", clamped, {52, 52}, Qt::black);
        row("clamped radius: round end", clamped, {51, 70}, Qt::white);
        row("clamped radius: round corner", clamped, {54, 52}, Qt::black);
        // 3 units outside the rectangle, where a shadow of size 10 would show red.
        row("clamped radius: no shadow above", clamped, {100, 47}, Qt::black);
        row("clamped radius: no shadow below", clamped, {100, 93}, Qt::black);

        row("floored border: left of it", floored, {49, 100}, Qt::black);
        row("floored border: left border", floored, {50, 100}, Qt::red);
        // Rounding 1.7 up to 2 would turn this pixel and the one at (100, 148) red.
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
        // Grabs the initial state first, so the changes below have to repaint an item that was
        // already drawn.
        COMPARE_PIXEL(scene.grab(), 75, 75, Qt::white);

        rectangle->setColor(Qt::blue);
        rectangle->setWidth(100);
        rectangle->border()->setWidth(3);
        rectangle->border()->setColor(Qt::green);
        const QImage image = scene.grab();
        // Outside the old width, which ended at x 100, and inside the new one, which ends at 150.
        // The border then covers x 147 to 150, with 148 in its middle.
        COMPARE_PIXEL(image, 125, 75, Qt::blue);
        COMPARE_PIXEL(image, 148, 75, Qt::green);
    }

    // Lengths that cannot be drawn count as 0; a border wider than half the
    // item fills it.
    void unusableLengths_data()
    {
        // The colours belong to fixed points: edge is (50, 100), corner is (50, 50), and middle is
        // checked at both (100, 100) and (100, 115).
        QTest::addColumn<qreal>("borderWidth");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<QColor>("edge");
        QTest::addColumn<QColor>("middle");
        QTest::addColumn<QColor>("corner");

        QTest::newRow("NaN border") << NaN << 0.0 << QColor(Qt::white) << QColor(Qt::white) << QColor(Qt::white);
        QTest::newRow("infinite border") << Infinity << 0.0 << QColor(Qt::white) << QColor(Qt::white) << QColor(Qt::white);
        QTest::newRow("minus infinite border") << -Infinity << 0.0 << QColor(Qt::white) << QColor(Qt::white) << QColor(Qt::white);
        // Finite, yet it counts as 0 like infinity does, whereas the 1e9 row below is still a
        // usable width and fills the item.
        QTest::newRow("1e30 border") << 1e30 << 0.0 << QColor(Qt::white) << QColor(Qt::white) << QColor(Qt::white);
        QTest::newRow("-1e30 border") << -1e30 << 0.0 << QColor(Qt::white) << QColor(Qt::white) << QColor(Qt::white);
        QTest::newRow("negative border") << -5.0 << 0.0 << QColor(Qt::white) << QColor(Qt::white) << QColor(Qt::white);
        // Half of the item is 50, so borders of 60 from opposite sides meet and leave no inside.
        QTest::newRow("border over half") << 60.0 << 0.0 << QColor(Qt::red) << QColor(Qt::red) << QColor(Qt::red);
        QTest::newRow("border of the whole") << 1e9 << 0.0 << QColor(Qt::red) << QColor(Qt::red) << QColor(Qt::red);
        // The radius counts as 0, so the corner stays square and shows the border of 2.
        QTest::newRow("NaN radius") << 2.0 << NaN << QColor(Qt::red) << QColor(Qt::white) << QColor(Qt::red);
        // Radii beyond half the shorter side are half of it.
        QTest::newRow("infinite radius") << 0.0 << Infinity << QColor(Qt::white) << QColor(Qt::white) << QColor(Qt::black);
        // Unlike a border of 1e30, such a radius is not dropped but cut to 50, which makes a
        // circle around (100, 100). The corner pixel is about 70 from the centre and black; the
        // edge pixel is just inside.
        QTest::newRow("1e30 radius") << 0.0 << 1e30 << QColor(Qt::white) << QColor(Qt::white) << QColor(Qt::black);
    }

    void unusableLengths()
    {
        QFETCH(qreal, borderWidth);
        QFETCH(qreal, radius);
        QFETCH(QColor, edge);
        QFETCH(QColor, middle);
        QFETCH(QColor, corner);

        Scene scene;
        QVERIFY(scene.load(R"(ShadowedRectangle {
    x: 50; y: 50; width: 100; height: 100
    border.color: "red"
})"));
        auto rectangle = qobject_cast<ShadowedRectangle *>(scene.root.get());
        // Set from C++, so NaN and the infinities reach the setters as they are.
        rectangle->border()->setWidth(borderWidth);
        rectangle->setRadius(radius);
        const QImage image = scene.grab();
        COMPARE_PIXEL(image, 50, 100, edge);
        COMPARE_PIXEL(image, 100, 100, middle);
        COMPARE_PIXEL(image, 100, 115, middle);
        COMPARE_PIXEL(image, 50, 50, corner);
    }

    // A size that cannot be drawn paints nothing, and nothing breaks.
    void unusableSizes_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::newRow("infinite") << Infinity;
        QTest::newRow("1e30") << 1e30;
        QTest::newRow("negative") << -100.0;
    }

    void unusableSizes()
    {
        QFETCH(qreal, width);
        Scene scene;
        QVERIFY(scene.load(R"(ShadowedRectangle {
    x: 50; y: 50; width: 100; height: 100
    radius: 10
    border { width: 3; color: "red" }
})"));
        auto rectangle = qobject_cast<ShadowedRectangle *>(scene.root.get());
        // The item starts with a valid width, so an unusable one has to remove what could be drawn
        // before. Both probes lie where the valid rectangle would show its inside and its border.
        rectangle->setWidth(width);
        const QImage image = scene.grab();
        COMPARE_PIXEL(image, 100, 100, Qt::black);
        COMPARE_PIXEL(image, 51, 100, Qt::black);

        // A valid width must bring the rectangle back: the unusable one may not leave lasting
        // state behind.
        rectangle->setWidth(100);
        COMPARE_PIXEL(scene.grab(), 100, 100, Qt::white);
    }

    // The painted image stops at what the window can texture (8192 per side
    // under the software renderer), keeping the item's aspect ratio: a
    // 16000x16000 rectangle costs 256 MiB, not 1 GB and its copies.
    void oversizedItem_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QSize>("textureSize");
        QTest::addColumn<bool>("warns");
        QTest::newRow("16000 square") << QSizeF(16000, 16000) << QSize(8192, 8192) << true;
        // The scale is 8192 / 20000 = 0.4096, which makes the height 40.96, cut to 40.
        QTest::newRow("wide") << QSizeF(20000, 100) << QSize(8192, 40) << true;
        // Left to Qt: the item's size.
        QTest::newRow("at the limit") << QSizeF(8192, 50) << QSize(-1, -1) << false;
    }

    void oversizedItem()
    {
        QFETCH(QSizeF, size);
        QFETCH(bool, warns);

        Scene scene;
        QVERIFY(scene.load("ShadowedRectangle { width: 100; height: 100; color: \"blue\"; border { width: 2; color: \"red\" } }"));
        auto rectangle = qobject_cast<ShadowedRectangle *>(scene.root.get());
        // Looked up while the item is still small; the same child is asked for its texture size
        // after the resize.
        auto painted = rectangle->findChild<PaintedRectangleItem *>();
        QVERIFY(painted);
        // Reset after loading, so that the cost of starting the engine and the window does not
        // count as growth.
        if (!resetPeakMemory()) {
            QSKIP("The peak memory of the process cannot be reset here");
        }
        const qint64 before = peakMemory();
        if (warns) {
            // Must be announced before the resize. It exempts one matching message from
            // failOnWarning(), and the test fails if that message never comes.
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(u"^ShadowedRectangle: a \\d+x\\d+ painted rectangle is larger than the window can texture; "
                                                    "painting it at most 8192 pixels per side$"_s));
        }
        rectangle->setSize(size);
        const QImage image = scene.grab();
        const qint64 growth = peakMemory() - before;
        // QTEST compares with the column of that name directly, so the size is not fetched above.
        QTEST(painted->textureSize(), "textureSize");
        // The border, blurred where the image is scaled.
        QVERIFY2(image.pixelColor(0, 20).red() > 150, qPrintable(image.pixelColor(0, 20).name()));
        COMPARE_PIXEL(image, 100, 20, Qt::blue);

        // In MiB. A single unscaled 16000x16000 image at 4 bytes per pixel takes about 977 and
        // would break the limit, while the 256 of the reduced one leave room for the grab.
        QVERIFY2(growth < 900, qPrintable(u"the peak grew by %1 MiB"_s.arg(growth)));

        // Said once per item.
        rectangle->setHeight(size.height() + 10);
        // The new height makes the item paint again at another size. Only one message was
        // exempted, so a second warning would fail the row.
        COMPARE_PIXEL(scene.grab(), 100, 20, Qt::blue);
    }
};

// The class is declared in this .cpp file, so its moc output is included below it.
QTEST_MAIN(ShadowedRectangleSoftwareTest)
#include "tst_shadowedrectangle_software.moc"
