/*
 * Draws icon items in a real window and compares the nodes and the grabbed pixels with computed
 * values. A test builds an IconScene from a QML snippet, changes the item through its setters,
 * then calls frame(), which waits for polish, grabs the window and returns the item's lastFrame().
 * pixel() reads the image of that grab, so it has to follow a frame() call. Fades are not waited
 * for: tests set the animation's time by hand and grab again.
 */
#include <QEasingCurve>
#include <QPropertyAnimation>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QSGSimpleTextureNode>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <rhi/qrhi.h>

#include "icontestsupport.h"
#include "scene.h"
#include "tessaryntestsupport.h"
#include "units.h"

using namespace Qt::StringLiterals;
using Tessaryn::Platform::Units;

namespace
{
// Long enough that the fade barely moves between setting its time and
// reading the frame.
constexpr int FadeDuration = 100000;

// The scene owns the window and the item, and icon merely points into it. It stays null when
// loading fails, so tests check loaded before they touch it.
struct IconScene {
    explicit IconScene(const QByteArray &qml)
    {
        // The import finds the types that initTestCase() registers, so no IconScene can be loaded
        // before that has run.
        loaded = scene.load("import IconTest\n" + qml);
        if (loaded) {
            icon = qobject_cast<ProbeIcon *>(scene.root.get());
            ratio = scene.window.effectiveDevicePixelRatio();
        }
    }

    ProbeIcon::Frame frame()
    {
        // The warning is enough to fail the test, because init() makes warnings fatal.
        if (!QQuickTest::qWaitForPolish(icon)) {
            qWarning("The icon was not polished");
        }
        // The grab draws the frame, so lastFrame() has to be read after it to describe the same
        // frame as image.
        image = scene.grab();
        return icon->lastFrame();
    }

    // The colour at a point given in item units.
    QColor pixel(qreal x, qreal y) const
    {
        return image.pixelColor(int(x * ratio), int(y * ratio));
    }

    QPropertyAnimation *fade() const
    {
        return icon->findChild<QPropertyAnimation *>();
    }

    Scene scene;
    bool loaded = false;
    ProbeIcon *icon = nullptr;
    qreal ratio = 1.0;
    QImage image;
};

// The colour of one layer drawn over another, channel by channel. At progress 0.35 the cubic curve
// gives 0.1715, so blue has opacity 0.343 over full red: red is 0.657 * 255 = 168 and blue 0.343 *
// 255 = 87. What lies behind both layers is left out, which holds as long as one of them is
// opaque, as in crossFade().
QColor mix(const QColor &under, qreal underOpacity, const QColor &over, qreal overOpacity)
{
    auto channel = [&](int a, int b) {
        return int(std::lround(b * overOpacity + (1 - overOpacity) * a * underOpacity));
    };
    return QColor(channel(under.red(), over.red()), channel(under.green(), over.green()), channel(under.blue(), over.blue()));
}

// A different colour for each mode lets a single pixel tell which mode was drawn.
QIcon twoModeIcon()
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(filledImage(QSize(16, 16), Qt::red)), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(filledImage(QSize(16, 16), Qt::yellow)), QIcon::Active);
    icon.addPixmap(QPixmap::fromImage(filledImage(QSize(16, 16), Qt::green)), QIcon::Disabled);
    return icon;
}
}

// What icons draw on the real renderer, at the device pixel ratio of the
// run (1, and 2 under QT_SCALE_FACTOR=2).
class IconRenderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Tessaryn::Test::searchPlatformPluginQuietly();
        useTestIconTheme();
        loadThemeDefinitionQuietly();
        qmlRegisterType<ProbeIcon>("IconTest", 1, 0, "ProbeIcon");
        qmlRegisterType<TextureProbeIcon>("IconTest", 1, 0, "TextureProbeIcon");

        // A failure here stops the run before the tests, which read GPU pixels and the limits of
        // the window's QRhi.
        Scene scene;
        QVERIFY(scene.load("Item {}"));
        QCOMPARE(scene.window.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    }

    void init()
    {
        // Qt forgets this setting at the end of a test function, so it is made again before each
        // one.
        QTest::failOnWarning();
    }

    // The new image is fully shown from the middle of the fade on; the old
    // one fades out in the second half.
    void crossFade()
    {
        IconScene scene("ProbeIcon { x: 10; y: 10; width: 32; height: 32; animated: true }");
        QVERIFY(scene.loaded);
        auto *units = scene.scene.engine.singletonInstance<Units *>("org.vyx.tessaryn.platform", "Units");
        QVERIFY(units);
        QPropertyAnimation *fade = scene.fade();
        QVERIFY(fade);
        QCOMPARE(fade->duration(), units->longDuration());
        // The duration has to follow the unit even after the item exists; the stretched fade below
        // depends on it.
        units->setLongDuration(FadeDuration);
        QCOMPARE(fade->duration(), FadeDuration);

        scene.icon->setSource(QColor(Qt::red));
        QCOMPARE(scene.frame().opacities, QList<qreal>{1.0});
        QCOMPARE(fade->state(), QAbstractAnimation::Stopped);

        scene.icon->setSource(QColor(Qt::blue));
        // Polishing alone has to start the fade. Starting a stopped animation resets its time, so
        // a later start would undo the times set in the loop.
        QVERIFY(QQuickTest::qWaitForPolish(scene.icon));
        QCOMPARE(fade->state(), QAbstractAnimation::Running);

        const QEasingCurve easing(QEasingCurve::InOutCubic);
        for (const qreal progress : {0.0, 0.35, 0.5, 0.75, 0.9}) {
            // If a grab takes 50 ms, progress moves by 0.0005. The curve's slope is at most 3 and
            // the opacities double it, so they shift by at most 0.003, within the tolerance of
            // 0.01.
            fade->setCurrentTime(int(progress * FadeDuration));
            const ProbeIcon::Frame frame = scene.frame();
            const qreal value = easing.valueForProgress(progress);
            // At progress 0.75 the curve gives 0.9375: the old image is at 2 - 1.875 = 0.125 and
            // the new one is clamped from 1.875 to 1.
            const qreal old = qBound(0.0, 2 - 2 * value, 1.0);
            const qreal current = qBound(0.0, 2 * value, 1.0);
            const QString at = u"at %1"_s.arg(progress);
            QVERIFY2(frame.opacities.size() == 2, qPrintable(at));
            QVERIFY2(qAbs(frame.opacities.at(0) - old) < 0.01, qPrintable(at));
            QVERIFY2(qAbs(frame.opacities.at(1) - current) < 0.01, qPrintable(at));
            QVERIFY2(sameColor(scene.pixel(26, 26), mix(Qt::red, old, Qt::blue, current)), qPrintable(at + u' ' + scene.pixel(26, 26).name()));
        }

        // At the end the old image goes.
        fade->setCurrentTime(FadeDuration);
        QCOMPARE(fade->state(), QAbstractAnimation::Stopped);
        QCOMPARE(scene.frame().opacities, QList<qreal>{1.0});
        COMPARE_PIXEL(scene.image, int(26 * scene.ratio), int(26 * scene.ratio), Qt::blue);
    }

    // The first image after the item becomes visible never fades in.
    void noFadeWhenShown()
    {
        IconScene scene("ProbeIcon { width: 32; height: 32; animated: true; visible: false }");
        QVERIFY(scene.loaded);
        scene.icon->setSource(QColor(Qt::red));
        // Loads red while the item is hidden, so blue below is not the first image and would have
        // something to fade from.
        scene.frame();
        QCOMPARE(scene.icon->status(), Icon::Ready);

        scene.icon->setVisible(true);
        scene.icon->setSource(QColor(Qt::blue));
        QCOMPARE(scene.frame().opacities, QList<qreal>{1.0});
        QCOMPARE(scene.fade()->state(), QAbstractAnimation::Stopped);
        QVERIFY(sameColor(scene.pixel(16, 16), Qt::blue));

        // The next change fades.
        scene.icon->setSource(QColor(Qt::green));
        QCOMPARE(scene.frame().opacities.size(), 2);
        QCOMPARE(scene.fade()->state(), QAbstractAnimation::Running);
    }

    // Without animated, a change of active or enabled fades once.
    void modeChangeFades()
    {
        IconScene scene("ProbeIcon { width: 32; height: 32 }");
        QVERIFY(scene.loaded);
        scene.icon->setSource(QVariant::fromValue(twoModeIcon()));
        // Draws the normal mode first, since a fade needs an old image.
        scene.frame();
        QVERIFY(sameColor(scene.pixel(16, 16), Qt::red));

        scene.icon->setActive(true);
        QCOMPARE(scene.frame().opacities.size(), 2);
        scene.fade()->setCurrentTime(scene.fade()->duration());
        QCOMPARE(scene.frame().opacities, QList<qreal>{1.0});
        QVERIFY(sameColor(scene.pixel(16, 16), Qt::yellow));

        // The permission is used up.
        scene.icon->setSource(QColor(Qt::blue));
        QCOMPARE(scene.frame().opacities, QList<qreal>{1.0});

        scene.icon->setSource(QVariant::fromValue(twoModeIcon()));
        scene.frame();
        // The item is still active here, so green below also shows that disabled wins over active.
        scene.icon->setEnabled(false);
        QCOMPARE(scene.frame().opacities.size(), 2);
        scene.fade()->setCurrentTime(scene.fade()->duration());
        scene.frame();
        QVERIFY(sameColor(scene.pixel(16, 16), Qt::green));
    }

    // Rectangles of the quad at ratio 1 and 2: centred on whole item units,
    // then moved by the fractional device pixel of their scene position.
    void snapping_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<QVariant>("source");
        QTest::addColumn<QRectF>("atRatio1");
        QTest::addColumn<QRectF>("atRatio2");
        const QVariant square = filledImage(QSize(64, 64), Qt::blue);
        // The margin is (30 - 22) / 2 = 4. At ratio 1 the item's x of 10.25 rounds down to 10,
        // which gives 4 - 0.25, and its y of 10.75 rounds up to 11, which gives 4 + 0.25.
        QTest::newRow("centred") << QByteArray("x: 10.25; y: 10.75; width: 30; height: 30") << square << QRectF(3.75, 4.25, 22, 22)
                                 << QRectF(4.5, 4.5, 22, 22);
        // The margin of 4.5 becomes 5, and an item at the origin needs no further move.
        QTest::newRow("odd margin") << QByteArray("width: 31; height: 31") << square << QRectF(5, 5, 22, 22) << QRectF(5, 5, 22, 22);
        // Without a margin only the move is left: at ratio 1, x goes from 0.3 back to 0 and y from
        // 0.6 up to 1.
        QTest::newRow("theme icon filling the item") << QByteArray("x: 0.3; y: 0.6; width: 32; height: 32") << QVariant(u"document-open"_s)
                                                     << QRectF(-0.3, 0.4, 32, 32) << QRectF(0.4, -0.2, 32, 32);
    }

    void snapping()
    {
        QFETCH(QByteArray, qml);
        QFETCH(QVariant, source);
        QFETCH(QRectF, atRatio1);
        QFETCH(QRectF, atRatio2);

        IconScene scene("ProbeIcon { " + qml + " }");
        QVERIFY(scene.loaded);
        // Makes sure that the run really has the ratio whose column is compared below.
        QCOMPARE(scene.ratio, qEnvironmentVariable("QT_SCALE_FACTOR") == "2"_L1 ? 2.0 : 1.0);
        scene.icon->setSource(source);
        const ProbeIcon::Frame frame = scene.frame();
        QCOMPARE(frame.rects, QList<QRectF>{scene.ratio == 1.0 ? atRatio1 : atRatio2});
    }

    // Theme icons are taken at the window's resolution and tinted as masks.
    void themeIconMask()
    {
        IconScene scene("ProbeIcon { width: 32; height: 32 }");
        QVERIFY(scene.loaded);
        // A known background shows where the icon is transparent: the right half stays white even
        // when the mask is tinted red.
        scene.scene.window.setColor(Qt::white);
        scene.icon->setSource(u"tessaryn-mask"_s);
        scene.frame();
        QCOMPARE(scene.icon->paintedWidth(), 32.0);
        QVERIFY(sameColor(scene.pixel(8, 16), Qt::black));
        QVERIFY(sameColor(scene.pixel(24, 16), Qt::white));

        scene.icon->setColor(Qt::red);
        scene.icon->setIsMask(true);
        scene.frame();
        QVERIFY(sameColor(scene.pixel(8, 16), Qt::red));
        QVERIFY(sameColor(scene.pixel(24, 16), Qt::white));
    }

    // On the GPU the window's own texture limit bounds the image: a colour
    // wider than it is made at that width, with its aspect ratio.
    void windowTextureLimit()
    {
        IconScene scene("TextureProbeIcon {}");
        QVERIFY(scene.loaded);
        QVERIFY(scene.scene.window.rhi());
        const int limit = scene.scene.window.rhi()->resourceLimit(QRhi::TextureSizeMax);
        QVERIFY(limit > 0);
        auto icon = static_cast<TextureProbeIcon *>(scene.icon);

        // Has to be set before the frame that warns. It keeps the warning from failing the test,
        // and the test fails if the message never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Icon: a %1x4 image is larger than the window can texture; drawing it at most %2 pixels per side$"_s
                                                                  .arg(limit + 5000)
                                                                  .arg(limit)));
        icon->setSize(QSizeF(limit + 5000, 4));
        icon->setSource(QColor(Qt::blue));
        scene.frame();
        QCOMPARE(icon->status(), Icon::Ready);
        // The height is scaled in whole numbers: with a limit of 16384 it is 4 * 16384 / 21384,
        // which gives 3.
        QCOMPARE(icon->textureSize(), QSize(limit, 4 * limit / (limit + 5000)));
    }
};

QTEST_MAIN(IconRenderTest)
#include "tst_icon_render.moc"
