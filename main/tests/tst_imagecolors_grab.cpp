#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include "imagecolors.h"

using namespace Qt::StringLiterals;

// Items are grabbed by the scene-graph renderer of their window.
class ImageColorsGrabTest : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_item = nullptr;

    static QColor firstSwatchColor(const ImageColors &colors)
    {
        const QList<PaletteSwatch> palette = colors.palette();
        return palette.isEmpty() ? QColor() : palette.constFirst().color();
    }

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning();
        QQmlComponent component(&m_engine);
        component.setData("import QtQuick\n"
                          "Window {\n"
                          "    width: 64; height: 64\n"
                          "    Rectangle { objectName: \"swatch\"; anchors.fill: parent; color: \"#1e90ff\" }\n"
                          "}",
                          QUrl(u"qrc:/GrabWindow.qml"_s));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        m_item = m_window->findChild<QQuickItem *>(u"swatch"_s);
        QVERIFY(m_item);
    }

    void cleanup()
    {
        m_window.reset();
        QThreadPool::globalInstance()->waitForDone();
    }

    // An item in a hidden window is grabbed once the window shows.
    void grabbedOnShow()
    {
        ImageColors colors;
        QSignalSpy sourceSpy(&colors, &ImageColors::sourceChanged);
        QSignalSpy paletteSpy(&colors, &ImageColors::paletteChanged);
        colors.setSource(QVariant::fromValue(m_item));
        QCOMPARE(sourceSpy.count(), 1);
        QCOMPARE(colors.source().value<QQuickItem *>(), m_item);
        // Nothing to grab yet, and no earlier image.
        QVERIFY(paletteSpy.count() > 0);
        QVERIFY(colors.palette().isEmpty());
        paletteSpy.clear();

        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(paletteSpy.wait());
        QCOMPARE(firstSwatchColor(colors), QColor(0x1e, 0x90, 0xff));

        // Hidden again, the last grab still gives the palette.
        m_window->hide();
        QVERIFY(paletteSpy.wait());
        QCOMPARE(firstSwatchColor(colors), QColor(0x1e, 0x90, 0xff));

        // The same item again changes nothing but the announcement.
        colors.setSource(QVariant::fromValue(m_item));
        QCOMPARE(sourceSpy.count(), 2);
    }

    void updateGrabsAgain()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        ImageColors colors;
        QSignalSpy paletteSpy(&colors, &ImageColors::paletteChanged);
        colors.setSource(QVariant::fromValue(m_item));
        QVERIFY(paletteSpy.wait());
        QCOMPARE(firstSwatchColor(colors), QColor(0x1e, 0x90, 0xff));

        m_item->setProperty("color", QColor(220, 30, 30));
        colors.update();
        QVERIFY(paletteSpy.wait());
        QCOMPARE(firstSwatchColor(colors), QColor(220, 30, 30));
    }

    // Moving the item into another window follows that window.
    void windowChange()
    {
        ImageColors colors;
        QSignalSpy paletteSpy(&colors, &ImageColors::paletteChanged);
        colors.setSource(QVariant::fromValue(m_item));
        QVERIFY(colors.palette().isEmpty());

        QQuickWindow other;
        other.resize(64, 64);
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        paletteSpy.clear();
        m_item->setParentItem(other.contentItem());
        QVERIFY(paletteSpy.wait());
        QCOMPARE(firstSwatchColor(colors), QColor(0x1e, 0x90, 0xff));
        m_item->setParentItem(m_window->contentItem());
    }

    // An image replaces the item: the item's window no longer matters.
    void imageReplacesItem()
    {
        ImageColors colors;
        QSignalSpy paletteSpy(&colors, &ImageColors::paletteChanged);
        colors.setSource(QVariant::fromValue(m_item));
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(QColor(255, 255, 0));
        colors.setSource(image);
        QVERIFY(paletteSpy.wait());
        QCOMPARE(firstSwatchColor(colors), QColor(255, 255, 0));

        paletteSpy.clear();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTest::qWait(50);
        QCOMPARE(paletteSpy.count(), 0);
        QCOMPARE(firstSwatchColor(colors), QColor(255, 255, 0));
    }

    // A destroyed item leaves the last image.
    void itemDestroyed()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        ImageColors colors;
        QSignalSpy paletteSpy(&colors, &ImageColors::paletteChanged);
        colors.setSource(QVariant::fromValue(m_item));
        QVERIFY(paletteSpy.wait());
        delete m_item;
        m_item = nullptr;
        colors.update();
        QVERIFY(paletteSpy.wait());
        QCOMPARE(firstSwatchColor(colors), QColor(0x1e, 0x90, 0xff));
    }
};

QTEST_MAIN(ImageColorsGrabTest)
#include "tst_imagecolors_grab.moc"
