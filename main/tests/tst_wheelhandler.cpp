/*
 * Drives a WheelHandler in a real 300 × 300 window and checks how far it moves the flickable,
 * which events it lets through and what its QML signal reports. load() writes the smooth-scrolling
 * setting, builds a scene in a fresh engine and puts a probe behind the handler. The tests then
 * send wheel, mouse, touch and key events and compare contentX and contentY with values worked out
 * from step size, margins and page size. init() must name the configuration folder before load()
 * runs, and cleanup() takes the scene down and empties the probe for the next test.
 */
#include <QElapsedTimer>
#include <cmath>
#include <QFile>
#include <QGuiApplication>
#include <QPointingDevice>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "settings.h"
#include "tessaryntestsupport.h"
#include "units.h"
#include "wheelhandler.h"

using namespace Qt::StringLiterals;
using Tessaryn::Platform::Units;

namespace
{
// A 200 × 200 flickable over 1000 × 1000 content, at (50, 50) in the window.
// The test sets the handler's target, after installing its probe.
const QByteArray flickableScene = R"(
import QtQuick
import org.vyx.tessaryn as T

Item {
    width: 300
    height: 300
    property alias flickable: flickable
    property alias handler: handler

    Flickable {
        id: flickable
        x: 50
        y: 50
        width: 200
        height: 200
        contentWidth: 1000
        contentHeight: 1000
        Rectangle {
            width: 1000
            height: 1000
            color: "teal"
        }
    }

    T.WheelHandler {
        id: handler
        property bool acceptWheel: false
        property var seen: []
        onWheel: wheel => {
            seen = seen.concat([{
                x: wheel.x,
                y: wheel.y,
                angleDelta: wheel.angleDelta,
                pixelDelta: wheel.pixelDelta,
                buttons: wheel.buttons,
                modifiers: wheel.modifiers,
                inverted: wheel.inverted,
                accepted: wheel.accepted,
            }]);
            if (acceptWheel) {
                wheel.accepted = true;
            }
        }
    }
}
)";

// A list that grows upwards, so that its content starts at originY -1000.
const QByteArray upwardListScene = R"(
import QtQuick
import org.vyx.tessaryn as T

Item {
    width: 300
    height: 300
    property alias flickable: list
    property alias handler: handler

    ListView {
        id: list
        x: 50
        y: 50
        width: 200
        height: 200
        contentWidth: 1000
        verticalLayoutDirection: ListView.BottomToTop
        model: 25
        delegate: Rectangle {
            required property int index
            width: 1000
            height: 40
        }
    }

    T.WheelHandler {
        id: handler
    }
}
)";

// A list inside a scroll view, without scroll bars of its own.
const QByteArray scrollViewScene = R"(
import QtQuick
import QtQuick.Controls
import org.vyx.tessaryn as T

Item {
    width: 300
    height: 300
    property alias view: scrollView
    property alias list: listView
    property alias handler: handler

    ScrollView {
        id: scrollView
        anchors.fill: parent
        ListView {
            id: listView
            model: 100
            contentWidth: 1000
            delegate: Rectangle {
                required property int index
                width: 1000
                height: 40
            }
        }
    }

    T.WheelHandler {
        id: handler
        target: listView
        filterMouseEvents: true
    }
}
)";

// A flickable with its own vertical scroll bar inside a scroll view.
const QByteArray ownBarScene = R"(
import QtQuick
import QtQuick.Controls
import org.vyx.tessaryn as T

Item {
    width: 300
    height: 300
    property alias view: scrollView
    property alias flickable: flickable
    property alias ownBar: ownBar

    ScrollView {
        id: scrollView
        anchors.fill: parent
        Flickable {
            id: flickable
            contentWidth: 1000
            contentHeight: 1000
            ScrollBar.vertical: ScrollBar {
                id: ownBar
            }
        }
    }

    T.WheelHandler {
        target: flickable
        filterMouseEvents: true
    }
}
)";

// Sees what the handler lets through to the flickable. Installed before the
// handler, so it runs after it. It takes every wheel event it sees, so that
// the flickable's own wheel scrolling stays out of the measurements.
class EventProbe : public QObject
{
public:
    // The list counts in qsizetype; the cast lets QCOMPARE take plain int literals beside it.
    int count(QEvent::Type type) const
    {
        return int(seen.count(type));
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        seen.append(event->type());
        // Only presses go into keys; a release shows up in seen alone.
        if (event->type() == QEvent::KeyPress) {
            keys.append(static_cast<QKeyEvent *>(event)->key());
        }
        // Key, mouse and other events go on to the flickable after being noted.
        return event->type() == QEvent::Wheel;
    }

    // These lists outlive the scenes, since the probe is a member of the test. They add up over a
    // whole test, so later checks in a test compare running totals.
    QList<QEvent::Type> seen;
    QList<int> keys;
};

// The scroll bar's C++ class is not public in Qt, so the flag is read by name. An object without
// such a property reads as false.
bool isInteractive(QObject *bar)
{
    return bar->property("interactive").toBool();
}
}

class WheelHandlerTest : public QObject
{
    Q_OBJECT

    // Declared in the order that tears them down safely: items first.
    std::unique_ptr<QTemporaryDir> m_systemConfig;
    // Replaced in init() for each test, which also removes the folder of the previous one.
    std::unique_ptr<QTemporaryDir> m_configHome;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    // Owns the scene. The window's content item is just its visual parent and does not delete it.
    std::unique_ptr<QQuickItem> m_root;
    // Borrowed pointers into the tree of m_root. They stay null when a scene has no such alias, as
    // in scrollViewScene, and a test that deletes one of the objects has to null the pointer
    // itself.
    QQuickItem *m_flickable = nullptr;
    WheelHandler *m_handler = nullptr;
    EventProbe m_probe;
    // The test owns the device it makes.
    std::unique_ptr<QPointingDevice> m_touchScreen;

    // Chooses the SmoothScroll value that load() writes. Immediate makes a step land before the
    // event call returns; Smooth animates it.
    enum Scrolling { Immediate, Smooth };

    // Builds the scene in a new engine whose Settings read smooth scrolling
    // from "vyxglobals", shows it, and aims the handler at the flickable.
    bool load(const QByteArray &qml, Scrolling scrolling = Immediate)
    {
        // This is the folder that init() has put in XDG_CONFIG_HOME, so init() has to come first.
        QFile globals(m_configHome->filePath(u"vyxglobals"_s));
        if (!globals.open(QIODevice::WriteOnly)) {
            return false;
        }
        globals.write(scrolling == Smooth ? "[Vyx]\nSmoothScroll=true\n" : "[Vyx]\nSmoothScroll=false\n");
        // Closing flushes the buffered text to disk before the new engine's Settings can look for
        // it.
        globals.close();

        m_engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(m_engine.get());
        component.setData(qml, QUrl(u"file:///wheelhandler/scene.qml"_s));
        // Text that does not compile and a root that is not an Item both leave m_root null, and
        // load() reports failure.
        m_root.reset(qobject_cast<QQuickItem *>(component.create()));
        if (!m_root) {
            qWarning() << component.errorString();
            return false;
        }
        m_window = std::make_unique<QQuickWindow>();
        // The same size as the scene's root, which sits at (0, 0), so window and scene coordinates
        // agree.
        m_window->resize(300, 300);
        m_root->setParentItem(m_window->contentItem());
        m_window->show();
        // Input tests need a window that is really on screen; without exposure the load counts as
        // failed.
        if (!QTest::qWaitForWindowExposed(m_window.get())) {
            return false;
        }

        // A missing alias gives an invalid variant and so a null pointer. That is no failure: the
        // scroll view tests fetch their items themselves.
        m_flickable = qobject_cast<QQuickItem *>(m_root->property("flickable").value<QObject *>());
        m_handler = qobject_cast<WheelHandler *>(m_root->property("handler").value<QObject *>());
        // Qt runs the event filter installed last first. Installing the probe before setTarget()
        // therefore puts it behind the handler, where it sees just what is left over. A scene that
        // sets its target in QML gets no probe, and the counts stay at zero there.
        if (m_flickable && m_handler && !m_handler->target()) {
            m_flickable->installEventFilter(&m_probe);
            m_handler->setTarget(m_flickable);
        }
        return true;
    }

    // Gives the singleton that belongs to the current engine, so it needs a loaded scene, and a
    // change to it goes away with that engine.
    Units *units() const
    {
        return m_engine->singletonInstance<Units *>("org.vyx.tessaryn.platform", "Units");
    }

    // A wheel event at the middle of the flickable, delivered by the window.
    void wheel(QPoint angleDelta,
               QPoint pixelDelta = {},
               Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               Qt::MouseEventSource source = Qt::MouseEventNotSynthesized,
               bool inverted = false,
               Qt::MouseButtons buttons = Qt::NoButton)
    {
        // With the flickable at (50, 50) this is its local point (100, 100), the x and y that
        // wheelEventReachesQml() expects.
        const QPointF position(150, 150);
        // The constructor takes the pixel delta before the angle delta, the other way round from
        // this helper's own parameters.
        QWheelEvent event(position,
                          m_window->mapToGlobal(position),
                          pixelDelta,
                          angleDelta,
                          buttons,
                          modifiers,
                          Qt::NoScrollPhase,
                          inverted,
                          source,
                          QPointingDevice::primaryPointingDevice());
        // sendEvent() delivers before it returns, so a jump can be compared on the next line, and
        // an unchanged position there means an animation has only begun.
        QGuiApplication::sendEvent(m_window.get(), &event);
    }

    // Goes straight to the receiver and its event filters, without the window's own delivery of
    // mouse events to items.
    void mouse(QObject *receiver, QEvent::Type type, Qt::MouseEventSource source = Qt::MouseEventNotSynthesized)
    {
        // The buttons are those held after the event: none once the left button is released, the
        // left one during a press or move.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        // Local (10, 10) and scene (60, 60) fit a flickable placed at (50, 50).
        QMouseEvent event(type, QPointF(10, 10), QPointF(60, 60), QPointF(60, 60), Qt::LeftButton, buttons, Qt::NoModifier, source);
        QGuiApplication::sendEvent(receiver, &event);
    }

    // A touch tap in the middle of the window, delivered by the window.
    void tap()
    {
        // The temporary touch sequence sends its event when it is destroyed at the end of the
        // statement, so the press is delivered before the release is made.
        QTest::touchEvent(m_window.get(), m_touchScreen.get()).press(0, QPoint(100, 100));
        QTest::touchEvent(m_window.get(), m_touchScreen.get()).release(0, QPoint(100, 100));
    }

    // Sends the enter event directly to the item, so no pointer has to be there. The point lies 2
    // pixels inside the item's corner, and the old position (-1, -1) counts as outside.
    static void hover(QQuickItem *item)
    {
        const QPointF position = item->mapToScene(QPointF(2, 2));
        QHoverEvent event(QEvent::HoverEnter, position, position, QPointF(-1, -1));
        QGuiApplication::sendEvent(item, &event);
    }

    // An attached object is a child of the object it is attached to. It is looked up by class name
    // because the class is private to Qt, and the result is null when nothing is attached.
    static QObject *scrollBarAttached(QObject *object)
    {
        const QObjectList &children = object->children();
        for (QObject *child : children) {
            if (child->inherits("QQuickScrollBarAttached")) {
                return child;
            }
        }
        return nullptr;
    }

    // Read through the property system, as the flickable is held as a plain QQuickItem. Needs a
    // scene with a flickable alias.
    qreal contentX() const
    {
        return m_flickable->property("contentX").toReal();
    }

    qreal contentY() const
    {
        return m_flickable->property("contentY").toReal();
    }

    // Moves the content without going through the handler, to give a test its starting point.
    void setContentPosition(qreal x, qreal y)
    {
        m_flickable->setProperty("contentX", x);
        m_flickable->setProperty("contentY", y);
    }

    // Looks among the direct visual children, beside the content item and not inside it. Null
    // means that no handler has its filter item in this flickable, as after setTarget(nullptr).
    static QQuickItem *filterItemOf(QQuickItem *flickable)
    {
        const QList<QQuickItem *> children = flickable->childItems();
        for (QQuickItem *child : children) {
            if (qstrcmp(child->metaObject()->className(), "Tessaryn::WheelFilterItem") == 0) {
                return child;
            }
        }
        return nullptr;
    }

    // Reads the log that onWheel keeps in flickableScene; an empty map means that no event has
    // arrived.
    QVariantMap lastSeen() const
    {
        const QVariantList seen = m_handler->property("seen").toList();
        return seen.isEmpty() ? QVariantMap() : seen.last().toMap();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Nothing from the machine's configuration folders.
        m_systemConfig = std::make_unique<QTemporaryDir>();
        QVERIFY(m_systemConfig->isValid());
        // An empty folder takes the place of the system-wide settings. It is set before the first
        // engine exists, so that none can read the real ones.
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(m_systemConfig->path()));
        Tessaryn::Test::searchPlatformPluginQuietly();
        m_touchScreen.reset(QTest::createTouchDevice());
        // One line counts as 20 pixels, so three lines give the step of 60 that most expected
        // positions build on.
        QGuiApplication::styleHints()->setWheelScrollLines(3);
    }

    void init()
    {
        // init() runs before each data row as well, so every row is guarded from its start.
        QTest::failOnWarning();
        // A new folder for each test: QSettings caches what it read per path.
        m_configHome = std::make_unique<QTemporaryDir>();
        QVERIFY(m_configHome->isValid());
        // Has to be set before load(), which writes its file into this folder and then starts the
        // engine that reads it.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configHome->path()));
    }

    void cleanup()
    {
        // Items go while their window and engine still exist, and the engine goes last.
        m_root.reset();
        m_window.reset();
        m_engine.reset();
        // Both pointed into the tree that has just been deleted.
        m_flickable = nullptr;
        m_handler = nullptr;
        // The same probe serves all tests, so events left in it would spoil the next test's
        // counts.
        m_probe.seen.clear();
        m_probe.keys.clear();
        // stepSizes() changes this application-wide value, and a test that fails halfway would
        // otherwise leave its own number behind.
        QGuiApplication::styleHints()->setWheelScrollLines(3);
    }

    void notchAnimatesAndAccumulates()
    {
        QVERIFY(load(flickableScene, Smooth));
        // Fixes the length of the animation, so that the elapsed time below has a known lower
        // bound.
        units()->setLongDuration(300);
        setContentPosition(0, 500);
        QSignalSpy moved(m_flickable, SIGNAL(contentYChanged()));

        QElapsedTimer clock;
        // Started before the first notch, so the measured time covers at least the whole second
        // animation.
        clock.start();
        wheel({0, 120});
        // The animation has started from where the content is.
        QCOMPARE(contentY(), 500.0);
        // The second notch adds up from the end of the first.
        wheel({0, 120});
        // The first notch aims at 500 - 60 = 440 and the second at 440 - 60 = 380. Had the second
        // started from the visible position, still near 500, the content would stop short of 380.
        QTRY_COMPARE(contentY(), 380.0);
        QCOMPARE_GE(clock.elapsed(), 300);
        // More than two changes show that the content passed through positions in between instead
        // of jumping twice.
        QCOMPARE_GT(moved.count(), 2);
        QCOMPARE(m_probe.count(QEvent::Wheel), 0);

        // Down again, from the end position.
        moved.clear();
        // The earlier animation is over, so this one counts from 380: 380 + 60 = 440.
        wheel({0, -120});
        QCOMPARE(contentY(), 380.0);
        QTRY_COMPARE(contentY(), 440.0);
        QCOMPARE_GT(moved.count(), 1);
    }

    // Each position is compared right after the send, with no waiting, so a step that was animated
    // would fail here.
    void notchWithoutSmoothScrollingJumps()
    {
        QVERIFY(load(flickableScene, Immediate));
        setContentPosition(0, 500);
        wheel({0, 120});
        QCOMPARE(contentY(), 440.0);
        wheel({0, 120});
        QCOMPARE(contentY(), 380.0);
    }

    void smoothScrollingFollowsSettings()
    {
        QVERIFY(load(flickableScene, Smooth));
        setContentPosition(0, 500);
        // Taken from the same engine as the scene, to prove that the text written by load() has
        // arrived before the scrolling is judged.
        auto *settings = m_engine->singletonInstance<Tessaryn::Platform::Settings *>("org.vyx.tessaryn.platform", "Settings");
        QVERIFY(settings);
        QVERIFY(settings->smoothScroll());
        wheel({0, 120});
        // Not moved yet right after the event: the step is being animated, not jumped.
        QCOMPARE(contentY(), 500.0);
        QTRY_COMPARE(contentY(), 440.0);
    }

    // A positive angle scrolls back towards the start, so the expected movement has the opposite
    // sign. One notch is an angle of 120 and moves 60 pixels; both deltas and movements are given
    // as (x, y).
    void wheelSteps_data()
    {
        QTest::addColumn<QPoint>("angleDelta");
        QTest::addColumn<QPoint>("pixelDelta");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QMarginsF>("margins");
        QTest::addColumn<QPointF>("moved");

        const QMarginsF none;
        QTest::newRow("notch up") << QPoint(0, 120) << QPoint() << Qt::KeyboardModifiers() << none << QPointF(0, -60);
        QTest::newRow("notch down") << QPoint(0, -120) << QPoint() << Qt::KeyboardModifiers() << none << QPointF(0, 60);
        QTest::newRow("two notches") << QPoint(0, 240) << QPoint() << Qt::KeyboardModifiers() << none << QPointF(0, -120);
        // A page is the 200 pixel height of the view when there are no margins.
        QTest::newRow("shift: a page") << QPoint(0, 120) << QPoint() << Qt::KeyboardModifiers(Qt::ShiftModifier) << none
                                       << QPointF(0, -200);
        // A page step does not grow with the angle: 240 still gives 200 pixels, not 400.
        QTest::newRow("control, two notches: one page") << QPoint(0, 240) << QPoint() << Qt::KeyboardModifiers(Qt::ControlModifier)
                                                        << none << QPointF(0, -200);
        // The margins come off the page: 200 - 10 - 30 = 160.
        QTest::newRow("page without the margins")
            << QPoint(0, -120) << QPoint() << Qt::KeyboardModifiers(Qt::ShiftModifier) << QMarginsF(0, 10, 0, 30) << QPointF(0, 160);
        QTest::newRow("horizontal notch") << QPoint(120, 0) << QPoint() << Qt::KeyboardModifiers() << none << QPointF(-60, 0);
        // The same across: 200 - 10 - 20 = 170.
        QTest::newRow("horizontal page") << QPoint(-120, 0) << QPoint() << Qt::KeyboardModifiers(Qt::ControlModifier)
                                         << QMarginsF(10, 0, 20, 0) << QPointF(170, 0);
        QTest::newRow("both axes") << QPoint(-120, 120) << QPoint() << Qt::KeyboardModifiers() << none << QPointF(60, -60);
        // X11 turns Alt+wheel into horizontal scrolling itself.
        const bool x11 = QGuiApplication::platformName() == "xcb"_L1;
        // Elsewhere Alt turns the vertical notch into a horizontal one of the same 60 pixels. On
        // xcb the handler leaves it vertical.
        QTest::newRow("alt") << QPoint(0, 120) << QPoint() << Qt::KeyboardModifiers(Qt::AltModifier) << none
                             << (x11 ? QPointF(0, -60) : QPointF(-60, 0));
        // Without an angle the pixels count one to one: -37 moves the content by 37.
        QTest::newRow("pixels only") << QPoint() << QPoint(0, -37) << Qt::KeyboardModifiers() << none << QPointF(0, 37);
        // With both present the angle decides: two notches give 120, and the 3 pixels add nothing.
        QTest::newRow("pixels ignored beside an angle")
            << QPoint(0, -240) << QPoint(0, -3) << Qt::KeyboardModifiers() << none << QPointF(0, 120);
    }

    void wheelSteps()
    {
        QFETCH(QPoint, angleDelta);
        QFETCH(QPoint, pixelDelta);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QMarginsF, margins);
        QFETCH(QPointF, moved);

        // Loaded without smooth scrolling, so the result can be compared directly after the event.
        QVERIFY(load(flickableScene));
        m_flickable->setProperty("leftMargin", margins.left());
        m_flickable->setProperty("topMargin", margins.top());
        m_flickable->setProperty("rightMargin", margins.right());
        m_flickable->setProperty("bottomMargin", margins.bottom());
        // The content can go from 0 to 800 here, so even a page of 200 either way is not cut short
        // at an end.
        setContentPosition(500, 500);

        wheel(angleDelta, pixelDelta, modifiers);
        QCOMPARE(QPointF(contentX(), contentY()), QPointF(500, 500) + moved);
        QCOMPARE(m_probe.count(QEvent::Wheel), 0);
    }

    void customPageModifiers()
    {
        QVERIFY(load(flickableScene));
        QSignalSpy changed(m_handler, &WheelHandler::pageScrollModifiersChanged);
        // Set twice to the same value, which must give one signal.
        m_handler->setPageScrollModifiers(Qt::MetaModifier);
        m_handler->setPageScrollModifiers(Qt::MetaModifier);
        QCOMPARE(changed.count(), 1);
        setContentPosition(0, 500);

        // Shift has lost its meaning as a page modifier, so this is a plain step from 500 to 440.
        // Meta then takes a page of 200, down to 240.
        wheel({0, 120}, {}, Qt::ShiftModifier);
        QCOMPARE(contentY(), 440.0);
        wheel({0, 120}, {}, Qt::MetaModifier);
        QCOMPARE(contentY(), 240.0);

        // Goes back to Control and Shift, which differs from Meta and so signals a second time.
        m_handler->resetPageScrollModifiers();
        QCOMPARE(m_handler->pageScrollModifiers(), Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(changed.count(), 2);
    }

    // Touchpads send fractions of a notch: they scroll at once, even with
    // smooth scrolling on, and the target never sees the event.
    void fractionalNotch()
    {
        QVERIFY(load(flickableScene, Smooth));
        units()->setLongDuration(300);
        // Blocking is off, so the probe's zero below shows that an event is held back because it
        // scrolled.
        m_handler->setBlockTargetWheel(false);
        setContentPosition(0, 500);

        wheel({0, 15}, {0, 7});
        const qreal ratio = m_window->devicePixelRatio();
        // An angle of 15 is an eighth of a notch: 60 / 8 = 7.5. At a ratio of 1 the position 492.5
        // rounds to 493; at 2 it stays 492.5, a whole device pixel.
        QCOMPARE(contentY(), std::round((500 - 7.5) * ratio) / ratio);
        QCOMPARE(m_probe.count(QEvent::Wheel), 0);

        // A whole notch from a mouse wheel animates again.
        const qreal before = contentY();
        wheel({0, -120});
        // Still in place right after the event, unlike the fraction above, which had moved by
        // then.
        QCOMPARE(contentY(), before);
        QTRY_COMPARE(contentY(), before + 60);
    }

    // An event gets past the handler when blocking is off and it has scrolled nothing, unless it
    // is a synthesized one with pixels. The rows vary these conditions, and blocked says that the
    // probe must see nothing.
    void blocking_data()
    {
        QTest::addColumn<qreal>("contentSize");
        QTest::addColumn<bool>("blockTargetWheel");
        QTest::addColumn<bool>("scrollFlickableTarget");
        QTest::addColumn<Qt::MouseEventSource>("source");
        QTest::addColumn<QPoint>("angleDelta");
        QTest::addColumn<QPoint>("pixelDelta");
        QTest::addColumn<bool>("blocked");

        const auto real = Qt::MouseEventNotSynthesized;
        const auto synthesized = Qt::MouseEventSynthesizedBySystem;
        // Content of 100 in a view of 200 leaves nothing to scroll.
        QTest::newRow("fits, blocking") << 100.0 << true << true << real << QPoint(0, 120) << QPoint() << true;
        QTest::newRow("fits, not blocking") << 100.0 << false << true << real << QPoint(0, 120) << QPoint() << false;
        QTest::newRow("fits, synthesized pixels") << 100.0 << false << true << synthesized << QPoint() << QPoint(0, 5) << true;
        QTest::newRow("fits, synthesized without pixels") << 100.0 << false << true << synthesized << QPoint(0, 120) << QPoint() << false;
        QTest::newRow("scrolls, not blocking") << 1000.0 << false << true << real << QPoint(0, -120) << QPoint() << true;
        QTest::newRow("scrolling off, not blocking") << 1000.0 << false << false << real << QPoint(0, -120) << QPoint() << false;
        QTest::newRow("scrolling off, blocking") << 1000.0 << true << false << real << QPoint(0, -120) << QPoint() << true;
    }

    void blocking()
    {
        QFETCH(qreal, contentSize);
        QFETCH(bool, blockTargetWheel);
        QFETCH(bool, scrollFlickableTarget);
        QFETCH(Qt::MouseEventSource, source);
        QFETCH(QPoint, angleDelta);
        QFETCH(QPoint, pixelDelta);
        QFETCH(bool, blocked);

        QVERIFY(load(flickableScene));
        // Width and height change together, so neither axis can scroll in the rows that fit.
        m_flickable->setProperty("contentWidth", contentSize);
        m_flickable->setProperty("contentHeight", contentSize);
        m_handler->setBlockTargetWheel(blockTargetWheel);
        m_handler->setScrollFlickableTarget(scrollFlickableTarget);

        wheel(angleDelta, pixelDelta, Qt::NoModifier, source);
        QCOMPARE(m_probe.count(QEvent::Wheel), blocked ? 0 : 1);
        // Only large content with scrolling switched on moves, by one notch of 60; in all other
        // rows it stays at 0.
        QCOMPARE(contentY(), contentSize > 200 && scrollFlickableTarget ? 60.0 : 0.0);
        // QML hears of the event once in each row, whether it is blocked, passed on or used for
        // scrolling.
        QCOMPARE(m_handler->property("seen").toList().size(), 1);
    }

    // The upward list has 25 rows of 40 pixels, 1000 in all, growing from 0 to -1000. Its vertical
    // range is therefore negative, which shows whether the handler counts from the origin or from
    // 0.
    void clamping_data()
    {
        QTest::addColumn<QByteArray>("scene");
        QTest::addColumn<QMarginsF>("margins");
        QTest::addColumn<qreal>("originY");

        QTest::newRow("plain") << flickableScene << QMarginsF() << 0.0;
        QTest::newRow("margins") << flickableScene << QMarginsF(10, 20, 30, 40) << 0.0;
        QTest::newRow("upward list") << upwardListScene << QMarginsF() << -1000.0;
        QTest::newRow("upward list, margins") << upwardListScene << QMarginsF(10, 20, 30, 40) << -1000.0;
    }

    // Scrolling stops exactly at both ends.
    void clamping()
    {
        QFETCH(QByteArray, scene);
        QFETCH(QMarginsF, margins);
        QFETCH(qreal, originY);

        QVERIFY(load(scene));
        m_flickable->setProperty("leftMargin", margins.left());
        m_flickable->setProperty("topMargin", margins.top());
        m_flickable->setProperty("rightMargin", margins.right());
        m_flickable->setProperty("bottomMargin", margins.bottom());
        // Makes sure the scene has the origin that the arithmetic below relies on.
        QCOMPARE(m_flickable->property("originX").toReal(), 0.0);
        QCOMPARE(m_flickable->property("originY").toReal(), originY);
        const QPointF origin(0, originY);
        // The end is where the far margin touches the view's edge. With the margins of the second
        // row that is 1000 + 30 - 200 = 830 across and 1000 + 40 - 200 = 840 down. The upward list
        // with margins ends at 1000 + 40 - 1000 - 200 = -160.
        const qreal endX = 1000 + margins.right() + origin.x() - 200;
        const qreal endY = 1000 + margins.bottom() + origin.y() - 200;
        // The start lies before the origin by the near margin: -10 and -20 in the second row, and
        // -1020 down for the upward list with margins.
        const qreal startX = origin.x() - margins.left();
        const qreal startY = origin.y() - margins.top();
        // Ten pixels before the end, so a step of 60 has to be cut to 10 on both axes.
        setContentPosition(endX - 10, endY - 10);

        wheel({-120, -120});
        QCOMPARE(QPointF(contentX(), contentY()), QPointF(endX, endY));
        // Already at the end: nothing moves, and the event stays blocked.
        wheel({-120, -120});
        QCOMPARE(QPointF(contentX(), contentY()), QPointF(endX, endY));
        QCOMPARE(m_probe.count(QEvent::Wheel), 0);

        // 5000 is more than the whole range, so each call runs into an end. The result says
        // whether the content moved: true on the way there, false when it is already there.
        QVERIFY(m_handler->scrollUp(5000));
        QVERIFY(m_handler->scrollLeft(5000));
        QCOMPARE(QPointF(contentX(), contentY()), QPointF(startX, startY));
        QVERIFY(!m_handler->scrollUp(5000));
        QVERIFY(!m_handler->scrollLeft(5000));
        QVERIFY(m_handler->scrollDown(5000));
        QVERIFY(m_handler->scrollRight(5000));
        QCOMPARE(QPointF(contentX(), contentY()), QPointF(endX, endY));
    }

    // Also run with QT_SCALE_FACTOR=2, where positions land on half pixels.
    void devicePixelRounding_data()
    {
        QTest::addColumn<bool>("inWindow");
        QTest::addColumn<qreal>("contentHeight");
        QTest::addColumn<qreal>("step");

        // Each step is tried with and without a window, because the device pixel ratio comes from
        // a different place in the two cases.
        for (const bool inWindow : {true, false}) {
            const char *where = inWindow ? "window" : "no window";
            QTest::addRow("%s, 0.3", where) << inWindow << 1000.0 << 0.3;
            QTest::addRow("%s, 0.74", where) << inWindow << 1000.0 << 0.74;
            QTest::addRow("%s, 1.25", where) << inWindow << 1000.0 << 1.25;
            QTest::addRow("%s, 10.5", where) << inWindow << 1000.0 << 10.5;
            // The end is at 1000.5 - 200 = 800.5, which rounds to 801 at a ratio of 1 and stays
            // 800.5 at a ratio of 2.
            QTest::addRow("%s, past a fractional end", where) << inWindow << 1000.5 << 5000.0;
        }
    }

    void devicePixelRounding()
    {
        QFETCH(bool, inWindow);
        QFETCH(qreal, contentHeight);
        QFETCH(qreal, step);

        QVERIFY(load(flickableScene));
        if (!inWindow) {
            // Without a visual parent the flickable belongs to no window, and the application's
            // ratio has to serve.
            m_flickable->setParentItem(nullptr);
            QVERIFY(!m_flickable->window());
        }
        const qreal ratio = inWindow ? m_window->devicePixelRatio() : qGuiApp->devicePixelRatio();
        // Guards the scaled run: if the scale factor had no effect, that run would silently repeat
        // the plain one.
        if (qEnvironmentVariable("QT_SCALE_FACTOR") == "2"_L1) {
            QCOMPARE(ratio, 2.0);
        }
        m_flickable->setProperty("contentHeight", contentHeight);

        // First cut to the end, then rounded to whole device pixels. A step of 0.3 gives 0 at a
        // ratio of 1, but round(0.6) / 2 = 0.5 at a ratio of 2; 1.25 gives 1 and 1.5.
        const qreal expected = std::round(qMin(step, contentHeight - 200) * ratio) / ratio;
        // A step that rounds away to nothing counts as not scrolled, so the call returns false.
        QCOMPARE(m_handler->scrollDown(step), expected != 0);
        QCOMPARE(contentY(), expected);
    }

    void wheelEventReachesQml_data()
    {
        QTest::addColumn<QPoint>("angleDelta");
        QTest::addColumn<QPoint>("pixelDelta");
        QTest::addColumn<QPointF>("reportedPixelDelta");

        QTest::newRow("pixels") << QPoint(0, -120) << QPoint(0, -13) << QPointF(0, -13);
        // A pixel delta that equals the angle delta is reported to QML as zero.
        QTest::newRow("pixels equal to the angle") << QPoint(0, -120) << QPoint(0, -120) << QPointF(0, 0);
        QTest::newRow("no pixels") << QPoint(-120, 0) << QPoint() << QPointF(0, 0);
    }

    void wheelEventReachesQml()
    {
        QFETCH(QPoint, angleDelta);
        QFETCH(QPoint, pixelDelta);
        QFETCH(QPointF, reportedPixelDelta);

        QVERIFY(load(flickableScene));
        // Modifier, button and inversion all differ from their defaults, so a value lost on the
        // way to QML would show.
        wheel(angleDelta, pixelDelta, Qt::AltModifier, Qt::MouseEventNotSynthesized, true, Qt::MiddleButton);
        const QVariantMap seen = lastSeen();
        // Positions are relative to the flickable: 150 in the window less its offset of 50.
        QCOMPARE(seen.value(u"x"_s).toReal(), 100.0);
        QCOMPARE(seen.value(u"y"_s).toReal(), 100.0);
        QCOMPARE(seen.value(u"angleDelta"_s).toPointF(), QPointF(angleDelta));
        QCOMPARE(seen.value(u"pixelDelta"_s).toPointF(), reportedPixelDelta);
        QCOMPARE(seen.value(u"buttons"_s).toInt(), int(Qt::MiddleButton));
        QCOMPARE(seen.value(u"modifiers"_s).toInt(), int(Qt::AltModifier));
        QCOMPARE(seen.value(u"inverted"_s).toBool(), true);
        // The log is written before the scene's handler touches accepted, so this is the value the
        // event arrives with.
        QCOMPARE(seen.value(u"accepted"_s).toBool(), false);
    }

    void acceptedInQmlStopsScrolling()
    {
        QVERIFY(load(flickableScene));
        m_handler->setProperty("acceptWheel", true);
        setContentPosition(0, 500);
        // Its enabled flag stands for the wheel-scrolling state: enabled means on.
        QQuickItem *filterItem = filterItemOf(m_flickable);
        QVERIFY(filterItem);

        // A notch, a page and a touchpad fraction, so that acceptance is seen to stop each kind of
        // step.
        wheel({0, 120});
        wheel({0, -120}, {}, Qt::ShiftModifier);
        wheel({0, 15}, {0, 7});
        QCOMPARE(contentY(), 500.0);
        QCOMPARE(m_probe.count(QEvent::Wheel), 0);
        const QVariantList seen = m_handler->property("seen").toList();
        QCOMPARE(seen.size(), 3);
        // Each event arrives unaccepted, although the previous one was taken.
        for (const QVariant &event : seen) {
            QCOMPARE(event.toMap().value(u"accepted"_s).toBool(), false);
        }
        // The wheel-scrolling state is left alone.
        QVERIFY(!filterItem->isEnabled());

        // Now the same from the other side: one event scrolls and turns the state on, and the
        // next, taken by QML, neither scrolls nor turns it off.
        m_handler->setProperty("acceptWheel", false);
        wheel({0, 120});
        QCOMPARE(contentY(), 440.0);
        QVERIFY(filterItem->isEnabled());
        m_handler->setProperty("acceptWheel", true);
        wheel({0, 120});
        QVERIFY(filterItem->isEnabled());
        QCOMPARE(contentY(), 440.0);
    }

    void wheelScrollingState()
    {
        QVERIFY(load(flickableScene));
        setContentPosition(0, 500);
        QQuickItem *filterItem = filterItemOf(m_flickable);
        QVERIFY(filterItem);
        QVERIFY(!filterItem->isEnabled());

        // The first scrolling event turns the state on, and no timer runs.
        wheel({0, 120});
        QVERIFY(filterItem->isEnabled());
        // Longer than the 400 ms of the timer, so a timer started by the first event would have
        // switched the state off by now.
        QTest::qWait(500);
        QVERIFY(filterItem->isEnabled());

        // Further scrolling events keep it on until 400 ms after the last;
        // the filter item takes them now.
        QElapsedTimer clock;
        // Started before the event is sent, so the measured time cannot come out shorter than the
        // timer.
        clock.start();
        wheel({0, 120});
        QCOMPARE(contentY(), 380.0);
        QVERIFY(filterItem->isEnabled());
        // Waits with the event loop running, which the timer needs in order to fire.
        QTRY_VERIFY(!filterItem->isEnabled());
        QCOMPARE_GE(clock.elapsed(), 400);

        // A mouse move turns it off at once.
        wheel({0, 120});
        QVERIFY(filterItem->isEnabled());
        // Sent to the flickable itself, where the handler's filter meets it.
        mouse(m_flickable, QEvent::MouseMove);
        QVERIFY(!filterItem->isEnabled());

        // So does a wheel event that scrolls nothing.
        wheel({0, 120});
        QVERIFY(filterItem->isEnabled());
        // At the very top a notch upwards has nowhere to go, so the event scrolls nothing.
        setContentPosition(0, 0);
        wheel({0, 120});
        QVERIFY(!filterItem->isEnabled());
        QCOMPARE(m_probe.count(QEvent::Wheel), 0);
    }

    // Positions are (contentX, contentY) from a start of x = 500, with the margins 10, 20, 30 and
    // 40 that keyNavigation() sets at left, top, right and bottom. Arrows move by the step of 60.
    // Alt sends the page, Home and End keys along the other axis but leaves an arrow as it is.
    void keyNavigation_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<qreal>("startY");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QPointF>("position");

        const Qt::KeyboardModifiers none;
        const Qt::KeyboardModifiers alt(Qt::AltModifier);
        QTest::newRow("up") << true << 500.0 << int(Qt::Key_Up) << none << QPointF(500, 440);
        QTest::newRow("alt+up") << true << 500.0 << int(Qt::Key_Up) << alt << QPointF(500, 440);
        QTest::newRow("down") << true << 500.0 << int(Qt::Key_Down) << none << QPointF(500, 560);
        QTest::newRow("left") << true << 500.0 << int(Qt::Key_Left) << none << QPointF(440, 500);
        QTest::newRow("right") << true << 500.0 << int(Qt::Key_Right) << none << QPointF(560, 500);
        // A vertical page is 200 - 20 - 40 = 140, so 500 becomes 360 or 640. With Alt it is 200 -
        // 10 - 30 = 160 across, giving 340 or 660.
        QTest::newRow("page up") << true << 500.0 << int(Qt::Key_PageUp) << none << QPointF(500, 360);
        QTest::newRow("page down") << true << 500.0 << int(Qt::Key_PageDown) << none << QPointF(500, 640);
        QTest::newRow("alt+page up") << true << 500.0 << int(Qt::Key_PageUp) << alt << QPointF(340, 500);
        QTest::newRow("alt+page down") << true << 500.0 << int(Qt::Key_PageDown) << alt << QPointF(660, 500);
        // Home and End include the margins: from -20 to 1000 + 40 - 200 = 840 down, and with Alt
        // from -10 to 1000 + 30 - 200 = 830 across.
        QTest::newRow("home") << true << 500.0 << int(Qt::Key_Home) << none << QPointF(500, -20);
        QTest::newRow("end") << true << 500.0 << int(Qt::Key_End) << none << QPointF(500, 840);
        QTest::newRow("alt+home") << true << 500.0 << int(Qt::Key_Home) << alt << QPointF(-10, 500);
        QTest::newRow("alt+end") << true << 500.0 << int(Qt::Key_End) << alt << QPointF(830, 500);
        // Already at the end, so nothing moves and the key goes on to the flickable.
        QTest::newRow("end at the end") << true << 840.0 << int(Qt::Key_End) << none << QPointF(500, 840);
        QTest::newRow("other key") << true << 500.0 << int(Qt::Key_A) << none << QPointF(500, 500);
        QTest::newRow("disabled") << false << 500.0 << int(Qt::Key_Down) << none << QPointF(500, 500);
    }

    void keyNavigation()
    {
        QFETCH(bool, enabled);
        QFETCH(qreal, startY);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QPointF, position);

        QVERIFY(load(flickableScene));
        // The page keys skip the margins.
        m_flickable->setProperty("leftMargin", 10.0);
        m_flickable->setProperty("topMargin", 20.0);
        m_flickable->setProperty("rightMargin", 30.0);
        m_flickable->setProperty("bottomMargin", 40.0);
        m_handler->setKeyNavigationEnabled(enabled);
        setContentPosition(500, startY);
        // The window hands keys to its active focus item, so it has to be active and the flickable
        // has to hold the focus before a key is pressed.
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_flickable->forceActiveFocus();
        QVERIFY(m_flickable->hasActiveFocus());

        QTest::keyPress(m_window.get(), Qt::Key(key), modifiers);
        QCOMPARE(QPointF(contentX(), contentY()), position);
        const bool moved = position != QPointF(500, startY);
        // A key that scrolled is used up. One that moved nothing, whether at an end, unknown or
        // disabled, has to reach the flickable once.
        QCOMPARE(m_probe.keys.count(key), moved ? 0 : 1);
        // Balances the press, so that no key counts as held in the next row.
        QTest::keyRelease(m_window.get(), Qt::Key(key), modifiers);
    }

    void keysAnimateWithSmoothScrolling()
    {
        QVERIFY(load(flickableScene, Smooth));
        m_handler->setKeyNavigationEnabled(true);
        setContentPosition(0, 500);
        // Sent directly to the flickable, which needs neither an active window nor focus.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
        QGuiApplication::sendEvent(m_flickable, &press);
        QCOMPARE(contentY(), 500.0);
        // No margins are set here, so a page is the full 200: 500 - 200 = 300.
        QTRY_COMPARE(contentY(), 300.0);
    }

    void filterMouseEvents()
    {
        QVERIFY(load(flickableScene));
        m_handler->setFilterMouseEvents(true);

        // A real mouse does not drag the content: the press passes, the
        // moves and the release do not. Synthesized ones all pass.
        mouse(m_flickable, QEvent::MouseButtonPress);
        mouse(m_flickable, QEvent::MouseMove);
        mouse(m_flickable, QEvent::MouseButtonRelease);
        QCOMPARE(m_probe.count(QEvent::MouseButtonPress), 1);
        QCOMPARE(m_probe.count(QEvent::MouseMove), 0);
        QCOMPARE(m_probe.count(QEvent::MouseButtonRelease), 0);

        // The probe's counts run on from the real events above, so three synthesized ones bring
        // them from 1, 0, 0 to 2, 1, 1.
        mouse(m_flickable, QEvent::MouseButtonPress, Qt::MouseEventSynthesizedByQt);
        mouse(m_flickable, QEvent::MouseMove, Qt::MouseEventSynthesizedByQt);
        mouse(m_flickable, QEvent::MouseButtonRelease, Qt::MouseEventSynthesizedByQt);
        QCOMPARE(m_probe.count(QEvent::MouseButtonPress), 2);
        QCOMPARE(m_probe.count(QEvent::MouseMove), 1);
        QCOMPARE(m_probe.count(QEvent::MouseButtonRelease), 1);

        // Without filtering, everything passes.
        m_handler->setFilterMouseEvents(false);
        // A real move that was held back before now gets through and raises the count from 1 to 2.
        mouse(m_flickable, QEvent::MouseMove);
        QCOMPARE(m_probe.count(QEvent::MouseMove), 2);
    }

    void scrollViewBars()
    {
        QVERIFY(load(scrollViewScene));
        // This scene has no flickable alias, so m_flickable is null and the items are fetched
        // here.
        auto *view = m_root->property("view").value<QQuickItem *>();
        auto *list = m_root->property("list").value<QQuickItem *>();
        auto *handler = m_root->property("handler").value<WheelHandler *>();
        QVERIFY(view && list && handler);
        QCOMPARE(handler->target(), list);
        // The bars are attached to the scroll view and not to the list, which has none of its own.
        QObject *attached = scrollBarAttached(view);
        QVERIFY(attached);
        auto *vertical = attached->property("vertical").value<QQuickItem *>();
        auto *horizontal = attached->property("horizontal").value<QQuickItem *>();
        QVERIFY(vertical && horizontal);
        QVERIFY(isInteractive(vertical) && isInteractive(horizontal));
        // The scroll view switches its bars the same way on its own: keep it
        // out, and make sure it is.
        view->setFiltersChildMouseEvents(false);
        // With the view and the handler both out of play, a tap must leave the bars alone. This
        // shows that the later changes come from the handler.
        handler->setFilterMouseEvents(false);
        tap();
        QVERIFY(isInteractive(vertical) && isInteractive(horizontal));
        handler->setFilterMouseEvents(true);

        // Touch makes the view's bars non-interactive; a wheel or a real
        // mouse press makes them interactive again.
        tap();
        QVERIFY(!isInteractive(vertical) && !isInteractive(horizontal));
        wheel({0, -120});
        QVERIFY(isInteractive(vertical) && isInteractive(horizontal));
        tap();
        QVERIFY(!isInteractive(vertical) && !isInteractive(horizontal));
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, QPoint(100, 100));
        QVERIFY(isInteractive(vertical) && isInteractive(horizontal));
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, QPoint(100, 100));

        // So does hovering over a bar while a finger is down, but not
        // hovering over the list.
        QTest::touchEvent(m_window.get(), m_touchScreen.get()).press(0, QPoint(100, 100));
        QVERIFY(!isInteractive(vertical));
        // Hovering over the list is tried first, while the bars are still switched off and a wrong
        // reaction would show.
        hover(list);
        QVERIFY(!isInteractive(vertical));
        // Hovering over one bar brings back both of them.
        hover(horizontal);
        QVERIFY(isInteractive(vertical) && isInteractive(horizontal));
        QTest::touchEvent(m_window.get(), m_touchScreen.get()).release(0, QPoint(100, 100));
        // Once the finger is up, hovering changes nothing.
        tap();
        hover(vertical);
        QVERIFY(!isInteractive(vertical) && !isInteractive(horizontal));
        // Makes the bars interactive again, so that the next tap would show if they were still
        // being switched.
        wheel({0, -120});

        // Out of the scroll view, the list has no bars to switch.
        list->setParentItem(m_root.get());
        tap();
        QVERIFY(isInteractive(vertical) && isInteractive(horizontal));
        // Back in, it has them again.
        list->setParentItem(view);
        tap();
        QVERIFY(!isInteractive(vertical) && !isInteractive(horizontal));
    }

    // A flickable's own bar wins over the scroll view's; the view still
    // gives the other one.
    void ownScrollBar()
    {
        QVERIFY(load(ownBarScene));
        auto *view = m_root->property("view").value<QQuickItem *>();
        auto *ownBar = m_root->property("ownBar").value<QQuickItem *>();
        QVERIFY(view && ownBar);
        // Looks at the view's own children, so it finds the view's attached object and not that of
        // the flickable inside.
        QObject *viewAttached = scrollBarAttached(view);
        QVERIFY(viewAttached);
        auto *viewVertical = viewAttached->property("vertical").value<QQuickItem *>();
        auto *viewHorizontal = viewAttached->property("horizontal").value<QQuickItem *>();
        QVERIFY(viewVertical && viewHorizontal);
        // Keeps the scroll view from switching its bars itself, as in scrollViewBars().
        view->setFiltersChildMouseEvents(false);

        tap();
        // The tap switches the bars in use, the flickable's vertical and the view's horizontal
        // one. The view's vertical bar is replaced by the flickable's own and keeps its state.
        QVERIFY(!isInteractive(ownBar));
        QVERIFY(!isInteractive(viewHorizontal));
        QVERIFY(isInteractive(viewVertical));
    }

    void stepSizes()
    {
        QStyleHints *hints = QGuiApplication::styleHints();
        // The numbers below rest on this start: 3 lines of 20 pixels make 60.
        QCOMPARE(hints->wheelScrollLines(), 3);
        WheelHandler handler;
        QCOMPARE(handler.verticalStepSize(), 60.0);
        QCOMPARE(handler.horizontalStepSize(), 60.0);
        QSignalSpy verticalChanged(&handler, &WheelHandler::verticalStepSizeChanged);
        QSignalSpy horizontalChanged(&handler, &WheelHandler::horizontalStepSizeChanged);

        // Both follow the platform's wheel lines.
        hints->setWheelScrollLines(5);
        QCOMPARE(handler.verticalStepSize(), 100.0);
        QCOMPARE(handler.horizontalStepSize(), 100.0);
        QCOMPARE(verticalChanged.count(), 1);
        QCOMPARE(horizontalChanged.count(), 1);

        // Writing the current value makes it explicit without a signal.
        handler.setVerticalStepSize(100);
        QCOMPARE(verticalChanged.count(), 1);
        hints->setWheelScrollLines(2);
        QCOMPARE(handler.verticalStepSize(), 100.0);
        QCOMPARE(handler.horizontalStepSize(), 40.0);
        QCOMPARE(verticalChanged.count(), 1);
        QCOMPARE(horizontalChanged.count(), 2);

        // Writing 0 follows again.
        handler.setVerticalStepSize(0);
        QCOMPARE(handler.verticalStepSize(), 40.0);
        QCOMPARE(verticalChanged.count(), 2);
        hints->setWheelScrollLines(4);
        QCOMPARE(handler.verticalStepSize(), 80.0);
        QCOMPARE(verticalChanged.count(), 3);

        // So does resetting; resetting a following step size says nothing.
        handler.setHorizontalStepSize(33);
        QCOMPARE(handler.horizontalStepSize(), 33.0);
        QCOMPARE(horizontalChanged.count(), 4);
        handler.resetHorizontalStepSize();
        QCOMPARE(handler.horizontalStepSize(), 80.0);
        QCOMPARE(horizontalChanged.count(), 5);
        handler.resetHorizontalStepSize();
        QCOMPARE(horizontalChanged.count(), 5);
        hints->setWheelScrollLines(1);
        QCOMPARE(handler.horizontalStepSize(), 20.0);

        // Not a number: refused.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"verticalStepSize must be a finite number$"_s));
        handler.setVerticalStepSize(qQNaN());
        // The refused value leaves the step following the platform: 1 × 20.
        QCOMPARE(handler.verticalStepSize(), 20.0);
    }

    // Setting one step in QML leaves the other on the platform's value. Assigning undefined runs
    // the property's reset function, which brings the vertical step back to 3 × 20 = 60.
    void stepSizesFromQml()
    {
        QVERIFY(load(R"(
import QtQuick
import org.vyx.tessaryn as T
Item {
    property alias flickable: flickable
    property alias handler: handler
    Flickable { id: flickable; width: 200; height: 200; contentHeight: 1000 }
    T.WheelHandler { id: handler; verticalStepSize: 25 }
    function resetStep() { handler.verticalStepSize = undefined }
}
)"));
        QCOMPARE(m_handler->verticalStepSize(), 25.0);
        QCOMPARE(m_handler->horizontalStepSize(), 60.0);
        wheel({0, -120});
        QCOMPARE(contentY(), 25.0);
        // Without an argument the call uses the vertical step: 25 + 25 = 50.
        QVERIFY(m_handler->scrollDown());
        QCOMPARE(contentY(), 50.0);
        QVERIFY(QMetaObject::invokeMethod(m_root.get(), "resetStep"));
        QCOMPARE(m_handler->verticalStepSize(), 60.0);
    }

    void invokables()
    {
        QVERIFY(load(flickableScene));
        setContentPosition(500, 500);
        m_handler->setVerticalStepSize(25);
        m_handler->setHorizontalStepSize(35);

        // Zero, a vanishing amount, NaN and infinity are all turned down: the calls return false
        // and the content stays put.
        QVERIFY(!m_handler->scrollUp(0));
        QVERIFY(!m_handler->scrollUp(1e-13));
        QVERIFY(!m_handler->scrollDown(qQNaN()));
        QVERIFY(!m_handler->scrollLeft(qInf()));
        QCOMPARE(QPointF(contentX(), contentY()), QPointF(500, 500));

        QVERIFY(m_handler->scrollUp());
        QCOMPARE(contentY(), 475.0);
        QVERIFY(m_handler->scrollDown(100.25));
        // 475 + 100.25 = 575.25, which gives 575 at a ratio of 1 and round(1150.5) / 2 = 575.5 at
        // a ratio of 2.
        QCOMPARE(contentY(), std::round(575.25 * m_window->devicePixelRatio()) / m_window->devicePixelRatio());
        QVERIFY(m_handler->scrollLeft());
        QCOMPARE(contentX(), 465.0);
        // Horizontal steps are whole pixels.
        QVERIFY(m_handler->scrollLeft(20.7));
        QCOMPARE(contentX(), 445.0);
        QVERIFY(m_handler->scrollRight(20.7));
        QCOMPARE(contentX(), 465.0);
        // Cut to whole pixels, 0.7 is nothing, so the call reports no movement.
        QVERIFY(!m_handler->scrollRight(0.7));
        QCOMPARE(contentX(), 465.0);
    }

    // Created outside QML, the handler has no engine and never animates.
    void nativeHandler()
    {
        QVERIFY(load(flickableScene, Smooth));
        // Lets go of the scene's own handler first, so that a single one filters the flickable.
        m_handler->setTarget(nullptr);
        // A local, so it is gone before cleanup() deletes the flickable.
        WheelHandler handler;
        QSignalSpy targetChanged(&handler, &WheelHandler::targetChanged);
        handler.setTarget(m_flickable);
        QCOMPARE(targetChanged.count(), 1);
        setContentPosition(0, 500);

        wheel({0, 120});
        // At the new position at once, although the setting asks for smooth scrolling.
        QCOMPARE(contentY(), 440.0);
        QVERIFY(handler.scrollDown(100));
        QCOMPARE(contentY(), 540.0);
    }

    void target()
    {
        QVERIFY(load(flickableScene));
        QSignalSpy targetChanged(m_handler, &WheelHandler::targetChanged);

        // The filter item covers the target, right above its content.
        QQuickItem *filterItem = filterItemOf(m_flickable);
        QVERIFY(filterItem);
        const QList<QQuickItem *> children = m_flickable->childItems();
        const auto *contentItem = m_flickable->property("contentItem").value<QQuickItem *>();
        // Later siblings are stacked above earlier ones, so the next index puts the filter item
        // over the content and under whatever follows.
        QCOMPARE(children.indexOf(filterItem), children.indexOf(contentItem) + 1);
        QCOMPARE(filterItem->size(), QSizeF(200, 200));
        // The filter item has to follow each change of size to keep covering the target.
        m_flickable->setSize(QSizeF(150, 120));
        QCOMPARE(filterItem->size(), QSizeF(150, 120));

        // Only flickables.
        QQuickItem notFlickable;
        // The warning is expected, so it is announced before the call. The refusal keeps the old
        // target and sends no signal.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"WheelHandler: target must be a QQuickFlickable$"_s));
        m_handler->setTarget(&notFlickable);
        QCOMPARE(m_handler->target(), m_flickable);
        QCOMPARE(targetChanged.count(), 0);
        // Setting the target it already has changes nothing and stays silent.
        m_handler->setTarget(m_flickable);
        QCOMPARE(targetChanged.count(), 0);

        // Detached, the old target gets its events and loses the filter item.
        m_handler->setTarget(nullptr);
        QCOMPARE(targetChanged.count(), 1);
        QVERIFY(!m_handler->target());
        QVERIFY(!filterItemOf(m_flickable));
        // The handler keeps its filter item when it lets go of the target, so the pointer can
        // still be used here and below.
        QVERIFY(!filterItem->parentItem());
        wheel({0, -120});
        // The probe is still installed on the flickable and now gets the event that the handler
        // used to hold back.
        QCOMPARE(m_probe.count(QEvent::Wheel), 1);
        QVERIFY(m_handler->property("seen").toList().isEmpty());
        QVERIFY(!m_handler->scrollDown());
        // The detached filter item no longer follows the flickable and keeps its last size.
        m_flickable->setSize(QSizeF(200, 200));
        QCOMPARE(filterItem->size(), QSizeF(150, 120));
    }

    void targetDestroyed()
    {
        QVERIFY(load(flickableScene, Smooth));
        // A QPointer turns null when its object is deleted, which lets the test see when the
        // filter item goes.
        QPointer<QQuickItem> filterItem = filterItemOf(m_flickable);
        QVERIFY(filterItem);
        // Mid-animation.
        units()->setLongDuration(300);
        wheel({0, -120});
        QCOMPARE(contentY(), 0.0);
        // About 30 of the 300 ms, so the animation is still running when its target is deleted.
        QTest::qWait(30);
        delete m_flickable;
        // The delete has also taken the flickable out of the scene, so cleanup() will not delete
        // it again, but this pointer would dangle.
        m_flickable = nullptr;
        QVERIFY(!m_handler->target());
        QVERIFY(!m_handler->scrollDown());
        // Gives leftover animation steps and posted events their turn with the target gone.
        QTest::qWait(50);
        // The filter item was a visual child of the deleted flickable but lives on, and goes with
        // the handler below.
        QVERIFY(filterItem);
        delete m_handler;
        m_handler = nullptr;
        QVERIFY(!filterItem);
    }

    // Compiling the text is enough to see the refusal, so no object is created and no scene is
    // loaded.
    void wheelEventIsNotCreatable()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import org.vyx.tessaryn\nTessarynWheelEvent {}", QUrl(u"file:///wheelevent.qml"_s));
        QVERIFY(component.isError());
    }
};

QTEST_MAIN(WheelHandlerTest)
#include "tst_wheelhandler.moc"
