/*
 * Drives ImageColors with a QQuickItem as its source, which the window's scene graph has to render
 * before there is an image to sample. Before each test a fresh, hidden window with one solid
 * coloured rectangle is loaded from QML; tests show it and wait for paletteChanged() to see the
 * grab come in. After each test the window goes first and the thread pool is drained next, so that
 * grabs and palette jobs do not reach into the following test.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <memory>

#include "imagecolors.h"

using namespace Qt::StringLiterals;

// Items are grabbed by the scene-graph renderer of their window.
class ImageColorsGrabTest : public QObject
{
    Q_OBJECT

    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    // Belongs to the window, so it dangles once cleanup() has reset that, until init() finds the
    // next one. A test that deletes the item sets this to null.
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
        // Nothing sets visible, so the window stays hidden until a test shows it; the tests on
        // showing and moving depend on that.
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
        // Hiding brings a palette signal of its own, with the colours of the kept image, since a
        // hidden window renders nothing.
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
        // Locals go in reverse order, so the other window is destroyed while colors still watches
        // the item. The item is back in its own window by then.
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
        // Time for a grab to happen if the item were still followed; the cleared spy would count
        // it.
        QTest::qWait(50);
        QCOMPARE(paletteSpy.count(), 0);
        QCOMPARE(firstSwatchColor(colors), QColor(255, 255, 0));
    }

    void releasedWhileGrabbing_data()
    {
        QTest::addColumn<QString>("release");
        QTest::newRow("update") << u"update"_s;
        QTest::newRow("item switch") << u"switch"_s;
        QTest::newRow("item destroyed") << u"destroy item"_s;
        QTest::newRow("ImageColors destroyed") << u"destroy colors"_s;
    }

    // Right after each synchronisation, while the render thread goes on to
    // render the grab, the grab is given up: it must stay alive until its
    // completion arrives, and that completion must change nothing.
    void releasedWhileGrabbing()
    {
        QFETCH(QString, release);
        // Set from the render thread, which may outlast this function.
        const auto renderedElsewhere = std::make_shared<std::atomic<bool>>(false);
        // The direct connection makes the lambda run on the thread that emits the signal; a queued
        // one would always report the main thread.
        connect(
            m_window.get(),
            &QQuickWindow::afterRendering,
            this,
            [renderedElsewhere] {
                if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
                    *renderedElsewhere = true;
                }
            },
            Qt::DirectConnection);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

        auto colors = std::make_unique<ImageColors>();
        QPointer<QQuickItem> item = m_item;
        auto *second = new QQuickItem(m_window->contentItem());
        // A new item has zero size and so nothing to grab; it takes the window's 64 by 64 pixels.
        second->setSize(QSizeF(64, 64));
        int releases = 0;
        const auto giveUp = [&] {
            ++releases;
            if (release == u"update"_s) {
                colors->update();
            } else if (release == u"switch"_s) {
                // The count has already gone up, so the first call picks second, the next m_item
                // and so on. Starting from m_item, every call is a real switch.
                colors->setSource(QVariant::fromValue(releases % 2 ? second : m_item));
            } else if (release == u"destroy item"_s) {
                // Compared before the deletion, which sets the QPointer to null. From the second
                // round on, the item is one made below and m_item is already null.
                if (item == m_item) {
                    m_item = nullptr;
                }
                delete item;
                item = new QQuickItem(m_window->contentItem());
                item->setSize(QSizeF(64, 64));
                colors->setSource(QVariant::fromValue(item.data()));
            } else {
                colors = std::make_unique<ImageColors>();
                colors->setSource(QVariant::fromValue(m_item));
            }
        };
        // Posted from the render thread; runs only while this function does.
        const auto armed = std::make_shared<std::atomic<bool>>(true);
        connect(
            m_window.get(),
            &QQuickWindow::afterSynchronizing,
            this,
            [this, armed, &giveUp] {
                // With a threaded render loop the signal comes from the render thread while the
                // main thread is blocked. Queueing onto this object runs giveUp() on the main
                // thread once that is released, while the render thread goes on to the grab. The
                // call may arrive after the test function has returned and giveUp is gone; armed,
                // held by shared pointer, then stops it.
                QMetaObject::invokeMethod(
                    this,
                    [armed, &giveUp] {
                        if (*armed) {
                            giveUp();
                        }
                    },
                    Qt::QueuedConnection);
            },
            Qt::DirectConnection);
        colors->setSource(QVariant::fromValue(m_item));
        // Each release asks for another grab, so frames and releases keep each other going; 40 of
        // them give the overlap many chances to occur.
        QTRY_VERIFY_WITH_TIMEOUT(releases >= 40, 20000);
        *armed = false;
        disconnect(m_window.get(), &QQuickWindow::afterSynchronizing, this, nullptr);
        disconnect(m_window.get(), &QQuickWindow::afterRendering, this, nullptr);
        QTest::qWait(50);

        // The basic render loop draws on the main thread, so rendering elsewhere can only be
        // demanded when the threaded loop was asked for.
        if (qgetenv("QSG_RENDER_LOOP") == "threaded") {
            QVERIFY(*renderedElsewhere);
        }
        // Once left alone, the current grab still gives its palette.
        QSignalSpy paletteSpy(colors.get(), &ImageColors::paletteChanged);
        colors->update();
        // Arrival is all that is checked: the source may by now be an item that draws nothing.
        QVERIFY(paletteSpy.wait());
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
        // With the item gone there is nothing to grab, so the palette that follows comes from the
        // kept image.
        colors.update();
        QVERIFY(paletteSpy.wait());
        QCOMPARE(firstSwatchColor(colors), QColor(0x1e, 0x90, 0xff));
    }
};

QTEST_MAIN(ImageColorsGrabTest)
#include "tst_imagecolors_grab.moc"
