/*
 * Shows a 64 by 64 view holding one red rectangle, then checks both the graphics API the window
 * reports and a pixel read back from it.
 */
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QTest>

// The real scene-graph renderer is live: OpenGL draws what QML asks.
class RendererTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning();
    }

    void openGLDrawsPixels()
    {
        QQuickView view;
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        // Black differs from the rectangle's red, so a grab that holds only the background fails
        // the pixel comparison below.
        view.setColor(Qt::black);
        view.loadFromModule("QtQuick", "Rectangle");
        QVERIFY(view.rootObject());
        view.rootObject()->setProperty("color", QColor(Qt::red));
        view.resize(64, 64);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QCOMPARE(view.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
        const QImage image = view.grabWindow();
        QCOMPARE(image.pixelColor(32, 32), QColor(Qt::red));
    }
};

QTEST_MAIN(RendererTest)
#include "tst_renderer.moc"
