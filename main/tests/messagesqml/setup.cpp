// The messages suite: the shared setup, plus a singleton that drives one
// touch point and cancels it, which Qt Quick Test cannot do from QML.
#include <QPointingDevice>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest>
#include <qpa/qwindowsysteminterface.h>

#include <utility>

#include "quicktestsetup.h"

extern void qml_register_types_org_vyx_tessaryn();

class TouchSequence : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Item coordinates. Moves reach items with the next frame.
    Q_INVOKABLE void press(QQuickItem *item, qreal x, qreal y)
    {
        if (QQuickWindow *window = windowOf(item)) {
            QTest::touchEvent(window, device()).press(0, item->mapToScene(QPointF(x, y)).toPoint(), window);
        }
    }

    Q_INVOKABLE void move(QQuickItem *item, qreal x, qreal y)
    {
        if (QQuickWindow *window = windowOf(item)) {
            QTest::touchEvent(window, device()).move(0, item->mapToScene(QPointF(x, y)).toPoint(), window);
        }
    }

    Q_INVOKABLE void cancel(QQuickItem *item)
    {
        if (QQuickWindow *window = windowOf(item)) {
            QWindowSystemInterface::handleTouchCancelEvent<QWindowSystemInterface::SynchronousDelivery>(window, device());
        }
    }

    // Before the application goes: the device is the test's to delete.
    void releaseDevice()
    {
        delete std::exchange(m_device, nullptr);
    }

private:
    static QQuickWindow *windowOf(QQuickItem *item)
    {
        if (!item || !item->window()) {
            qWarning("TouchSequence: the item is not in a window");
            return nullptr;
        }
        return item->window();
    }

    // Made on first use: a device needs the application.
    QPointingDevice *device()
    {
        if (!m_device) {
            m_device = QTest::createTouchDevice();
        }
        return m_device;
    }

    QPointingDevice *m_device = nullptr;
};

class MessagesSetup : public Tessaryn::Test::QuickTestSetup
{
    Q_OBJECT

public Q_SLOTS:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::qmlEngineAvailable(engine);
        qmlRegisterSingletonInstance("org.vyx.tessaryn.messagestest", 1, 0, "TouchSequence", &m_touch);
    }

    void cleanupTestCase()
    {
        m_touch.releaseDevice();
    }

private:
    TouchSequence m_touch;
};

int main(int argc, char **argv)
{
    [[maybe_unused]] volatile auto registration = &qml_register_types_org_vyx_tessaryn;
    QTEST_SET_MAIN_SOURCE_PATH
    MessagesSetup setup;
    return quick_test_main_with_setup(argc, argv, "tst_messages_qml", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "setup.moc"
