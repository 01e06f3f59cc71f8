/*
 * Simulated presses, drags, button clicks and index changes run against a ColumnView in a shown
 * window, and its scroll position, state flags and signals are compared with worked-out numbers.
 * Each test builds its own ColumnViewFixture, adds columns, and in nearly all cases calls polish()
 * to lay them out before it reads contentX. Pointer supplies drags by mouse or touch through one
 * interface, so a data row can choose the device. Most positions are compared at once, without
 * waiting; the tests that need a slide caught part way set a scroll duration and let
 * StepAnimationDriver move time on. Thresholds depend on the start-drag distance that
 * initTestCase() sets.
 */
#include <QAnimationDriver>
#include <QGuiApplication>
#include <QPointer>
#include <QPointingDevice>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include "columnviewfixture.h"
#include "tessaryntestsupport.h"

using namespace Qt::StringLiterals;

namespace
{
// Moves the pointer in steps along x from a press to a release.
class Pointer
{
public:
    // The window is held by reference and not owned, so it has to outlive the Pointer. In the
    // tests the fixture is declared first and is therefore destroyed last.
    Pointer(QQuickView &window, bool touch)
        : m_window(window)
        , m_touch(touch)
    {
    }

    // Starts a gesture at a position in window coordinates. The position is remembered, because
    // moveBy() works relative to it and release() sends it again.
    void press(QPoint pos)
    {
        m_pos = pos;
        if (!m_touch) {
            QTest::mousePress(&m_window, Qt::LeftButton, {}, pos);
        } else {
            // The temporary event sequence sends its events when it is destroyed at the end of the
            // statement, so the press has been delivered before this returns. The point id 0 must
            // be the same in moveBy() and release() for the three to form one touch.
            QTest::touchEvent(&m_window, touchDevice()).press(0, pos, &m_window);
        }
    }

    // Sends a single move event for the whole distance, however long. A threshold can thus be
    // crossed in one event, while several calls give several events.
    void moveBy(int dx)
    {
        m_pos.rx() += dx;
        if (!m_touch) {
            QTest::mouseMove(&m_window, m_pos);
        } else {
            QTest::touchEvent(&m_window, touchDevice()).move(0, m_pos, &m_window);
        }
    }

    void release()
    {
        if (!m_touch) {
            QTest::mouseRelease(&m_window, Qt::LeftButton, {}, m_pos);
        } else {
            QTest::touchEvent(&m_window, touchDevice()).release(0, m_pos, &m_window);
        }
    }

    // The device is created on first use and shared by all Pointer objects, so press, move and
    // release come from the same touch screen.
    static QPointingDevice *touchDevice()
    {
        static QPointingDevice *device = QTest::createTouchDevice();
        return device;
    }

private:
    QQuickView &m_window;
    bool m_touch;
    QPoint m_pos;
};

// Drives animations frame by frame.
class StepAnimationDriver : public QAnimationDriver
{
public:
    // The animation system reads its time from here instead of from a real clock, so a slide
    // progresses only as far as step() has been told to go.
    qint64 elapsed() const override
    {
        return m_elapsed;
    }

    void step(int milliseconds)
    {
        // The time has to be raised before advance(), which makes the running animations read
        // elapsed(). The other way round each frame would show the time of the one before.
        m_elapsed += milliseconds;
        advance();
    }

private:
    qint64 m_elapsed = 0;
};
}

// Private slots are the test functions, and a slot named with the suffix _data supplies the rows
// for its namesake. The expected numbers follow from a view 600 wide and columns 360 wide by
// default: three columns are 1080 wide, so contentX ends at 1080 - 600 = 480, and four end at 1440
// - 600 = 840.
class ColumnViewScrollingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Tessaryn::Test::searchPlatformPluginQuietly();
        // With a fixed distance the thresholds are 8 and 12 pixels whatever the platform's default
        // is. Changing it invalidates the rows of dragThresholds() and the 10 pixel moves
        // elsewhere.
        QGuiApplication::styleHints()->setStartDragDistance(4);
        // Touch moves reach items at once rather than with the next frame.
        qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    }

    void init()
    {
        // The setting lasts for one test function or data row only, which is why it is made in
        // init() and not once in initTestCase().
        QTest::failOnWarning();
    }

    void snap_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<qreal>>("implicitWidths");
        QTest::addColumn<qreal>("contentX");
        QTest::addColumn<qreal>("snapped");

        // Three entries make three columns. Their zero implicit widths have no effect on the
        // result, as fixed columns are 360 wide.
        const QList<qreal> fixed = {0, 0, 0};
        // Half of a 360 wide column is 180: at 200 the view goes on to the second column, at 150
        // it goes back to the first.
        QTest::newRow("more than half scrolled away") << int(ColumnView::FixedColumns) << fixed << 200.0 << 360.0;
        QTest::newRow("less than half scrolled away") << int(ColumnView::FixedColumns) << fixed << 150.0 << 0.0;
        QTest::newRow("at a column") << int(ColumnView::FixedColumns) << fixed << 360.0 << 360.0;
        // The second column has 120 of its 360 hidden here, which alone would pull the view back
        // to 360, but the end of the content is a resting place too.
        QTest::newRow("at the end") << int(ColumnView::FixedColumns) << fixed << 480.0 << 480.0;
        // Less is left beyond the right edge than is hidden of the first
        // column: the end comes into view.
        QTest::newRow("near the end") << int(ColumnView::DynamicColumns) << QList<qreal>{500, 200, 100} << 150.0 << 200.0;
        // The content is 800 wide and ends at 200. At 20 there are 180 left beyond the right edge
        // against 20 hidden on the left, so the start wins. In the row above it is 50 against 150.
        QTest::newRow("near the end, half way") << int(ColumnView::DynamicColumns) << QList<qreal>{500, 200, 100} << 20.0 << 0.0;
    }

    void snap()
    {
        QFETCH(int, mode);
        QFETCH(QList<qreal>, implicitWidths);
        QFETCH(qreal, contentX);
        QFETCH(qreal, snapped);

        ColumnViewFixture fixture("acceptsMouse: true");
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        view->setColumnResizeMode(ColumnView::ColumnResizeMode(mode));
        for (const qreal width : implicitWidths) {
            // Columns that do not fill the width keep their implicit widths in the dynamic mode,
            // which the sums in the data rows rely on.
            fixture.attached(fixture.addColumn(ColumnViewFixture::Plain, {{u"implicitWidth"_s, width}}))->setFillWidth(false);
        }
        // The layout comes first, so that the columns have their widths before contentX is set to
        // a place among them.
        fixture.polish();
        view->setContentX(contentX);

        // A press on the view snaps, and so does the release.
        QTest::mousePress(&fixture.window, Qt::LeftButton, {}, QPoint(300, 200));
        // The position is compared straight after the press, with no waiting, so the slide must
        // have no duration here.
        QCOMPARE(view->contentX(), snapped);
        QTest::mouseRelease(&fixture.window, Qt::LeftButton, {}, QPoint(300, 200));
        QCOMPARE(view->contentX(), snapped);
        QVERIFY(!view->dragging());
    }

    void dragSnapsInItsDirection()
    {
        ColumnViewFixture fixture("acceptsMouse: true");
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        fixture.addColumns(3);
        fixture.polish();

        // Records both signals in one list, since their order relative to each other is what
        // counts. The bool is written as 1 or 0.
        QStringList signalOrder;
        connect(view, &ColumnView::movingChanged, this, [&] {
            signalOrder << u"moving %1"_s.arg(view->moving());
        });
        connect(view, &ColumnView::draggingChanged, this, [&] {
            signalOrder << u"dragging %1"_s.arg(view->dragging());
        });

        // A little towards the start goes to the next column.
        Pointer pointer(fixture.window, false);
        pointer.press(QPoint(300, 200));
        pointer.moveBy(-10);
        QVERIFY(view->dragging());
        QVERIFY(view->moving());
        pointer.moveBy(-10);
        QCOMPARE(view->contentX(), 20);
        // A layout meanwhile leaves the content where the pointer put it.
        fixture.polish();
        QCOMPARE(view->contentX(), 20);
        pointer.release();
        // Only 20 of the first column's 360 are hidden, so snapping to the nearest column would
        // return to 0. The direction of the drag decides instead.
        QCOMPARE(view->contentX(), 360);
        QVERIFY(!view->dragging());
        // The slide ends after the drag, even without a duration.
        QTRY_VERIFY(!view->moving());
        QCOMPARE(signalOrder, (QStringList{u"moving 1"_s, u"dragging 1"_s, u"dragging 0"_s, u"moving 0"_s}));

        // A little towards the end goes to the first visible column.
        pointer.press(QPoint(300, 200));
        pointer.moveBy(10);
        pointer.moveBy(10);
        QCOMPARE(view->contentX(), 340);
        pointer.release();
        // At 340 only 20 of the first column are visible, yet the view goes to its start, again
        // because of the direction.
        QCOMPARE(view->contentX(), 0);

        // Dragging stays within the content.
        pointer.press(QPoint(300, 200));
        // Twenty pixels are beyond the threshold of 8, so this is a real drag, but contentX is at
        // its lower limit of 0 already.
        pointer.moveBy(20);
        QCOMPARE(view->contentX(), 0);
        pointer.release();
    }

    void dragThresholds_data()
    {
        QTest::addColumn<bool>("touch");
        QTest::addColumn<bool>("acceptsMouse");
        QTest::addColumn<bool>("overColumn");
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("drags");

        // Over a column that takes presses the threshold is three times the
        // start-drag distance of 4, on the view itself twice.
        QTest::newRow("mouse over a column, 10") << false << true << true << 10 << false;
        QTest::newRow("mouse over a column, 13") << false << true << true << 13 << true;
        QTest::newRow("mouse on the view, 8") << false << true << false << 8 << false;
        QTest::newRow("mouse on the view, 9") << false << true << false << 9 << true;
        QTest::newRow("ignored mouse over a column") << false << false << true << 40 << false;
        QTest::newRow("ignored mouse on the view") << false << false << false << 40 << false;
        QTest::newRow("touch over a column, 12") << true << false << true << 12 << false;
        QTest::newRow("touch over a column, 13") << true << false << true << 13 << true;
        QTest::newRow("touch on the view, 8") << true << false << false << 8 << false;
        QTest::newRow("touch on the view, 9") << true << false << false << 9 << true;
        QTest::newRow("touch with mouse accepted") << true << true << true << 13 << true;
    }

    void dragThresholds()
    {
        QFETCH(bool, touch);
        QFETCH(bool, acceptsMouse);
        QFETCH(bool, overColumn);
        QFETCH(int, distance);
        QFETCH(bool, drags);

        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        view->setAcceptsMouse(acceptsMouse);
        const QList<QQuickItem *> columns = fixture.addColumns(3, overColumn ? ColumnViewFixture::WithMouseArea : ColumnViewFixture::Plain);
        fixture.polish();
        // Stays null in the rows without a mouse area, which skips the checks on the column's
        // pressed state below.
        QObject *mouseArea = overColumn ? columns[0]->property("mouseArea").value<QObject *>() : nullptr;

        Pointer pointer(fixture.window, touch);
        pointer.press(QPoint(100, 200));
        if (mouseArea) {
            // The column gets the press in any case.
            QVERIFY(mouseArea->property("pressed").toBool());
            // The pressed column becomes current even in the row where the view ignores the mouse
            // for dragging.
            QCOMPARE(view->currentIndex(), 0);
        }
        pointer.moveBy(-distance);
        QCOMPARE(view->dragging(), drags);
        // The move that crosses the threshold scrolls by its full length. With 13 pixels contentX
        // is 13, not the one pixel beyond 12.
        QCOMPARE(view->contentX(), drags ? distance : 0);
        if (mouseArea) {
            // A drag takes the pointer away from the column.
            QCOMPARE(mouseArea->property("pressed").toBool(), !drags);
        }
        pointer.release();
        QVERIFY(!view->dragging());
    }

    // Rows name who objects to the drag: the handler of the scroll intention, the column through
    // its attached object, or the mouse area inside it. The first row is the control case, in
    // which the drag goes ahead.
    void stealingBlocked_data()
    {
        QTest::addColumn<QString>("blocker");
        QTest::addColumn<bool>("touch");
        QTest::newRow("nothing") << QString() << true;
        QTest::newRow("accepted scroll intention") << u"intention"_s << true;
        QTest::newRow("accepted scroll intention, mouse") << u"intention"_s << false;
        QTest::newRow("column prevents stealing") << u"column"_s << true;
        QTest::newRow("child prevents stealing") << u"child"_s << true;
        QTest::newRow("child prevents stealing, mouse") << u"child"_s << false;
    }

    void stealingBlocked()
    {
        QFETCH(QString, blocker);
        QFETCH(bool, touch);

        ColumnViewFixture fixture("acceptsMouse: true");
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        const QList<QQuickItem *> columns = fixture.addColumns(3, ColumnViewFixture::WithMouseArea);
        fixture.polish();
        QObject *mouseArea = columns[0]->property("mouseArea").value<QObject *>();
        ColumnViewAttached *attached = fixture.attached(columns[0]);

        QList<QPointF> deltas;
        // Accepting the event tells the view that the column has used the movement itself, so the
        // view leaves its content alone.
        connect(attached, &ColumnViewAttached::scrollIntention, this, [&](ScrollIntentionEvent *event) {
            deltas.append(event->delta());
            if (blocker == "intention"_L1) {
                event->setAccepted(true);
            }
        });
        if (blocker == "column"_L1) {
            attached->setPreventStealing(true);
        } else if (blocker == "child"_L1) {
            mouseArea->setProperty("preventStealing", true);
        }

        Pointer pointer(fixture.window, touch);
        pointer.press(QPoint(100, 200));
        for (int i = 0; i < 3; ++i) {
            pointer.moveBy(-10);
        }
        const bool drags = blocker.isEmpty();
        QCOMPARE(view->dragging(), drags);
        // The first move makes 10 pixels, below the column's threshold of 12, and scrolls nothing.
        // The second crosses it and the third follows, 10 each, which gives 20 and not 30.
        QCOMPARE(view->contentX(), drags ? 20 : 0);
        QCOMPARE(mouseArea->property("pressed").toBool(), !drags);
        if (blocker == "intention"_L1) {
            // Each delta covers one move rather than the distance since the press. The first is
            // reported although it is still below the drag threshold.
            QCOMPARE(deltas, (QList<QPointF>{{-10, 0}, {-10, 0}, {-10, 0}}));
        } else if (blocker == "column"_L1) {
            // A column that prevents stealing is not even asked about the scroll intention.
            QVERIFY(deltas.isEmpty());
        }
        pointer.release();
        QCOMPARE(view->contentX(), drags ? 360 : 0);
    }

    void backAndForwardButtons()
    {
        ColumnViewFixture fixture("acceptsMouse: true");
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        fixture.addColumns(2);
        view->setCurrentIndex(0);
        const QPoint pos(300, 200);

        QTest::mouseClick(&fixture.window, Qt::BackButton, {}, pos);
        // Back at the first column and forward at the last one leave the index alone; it does not
        // wrap round.
        QCOMPARE(view->currentIndex(), 0);
        QTest::mouseClick(&fixture.window, Qt::ForwardButton, {}, pos);
        QCOMPARE(view->currentIndex(), 1);
        QTest::mouseClick(&fixture.window, Qt::ForwardButton, {}, pos);
        QCOMPARE(view->currentIndex(), 1);
        QTest::mouseClick(&fixture.window, Qt::BackButton, {}, pos);
        QCOMPARE(view->currentIndex(), 0);
        QCOMPARE(view->contentX(), 0);
    }

    void currentIndexSlides()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        const QList<QQuickItem *> columns = fixture.addColumns(4);
        fixture.polish();

        // A column out of view slides to the start, within the content.
        view->setCurrentIndex(2);
        // The third column starts at 2 * 360 = 720, which is within the content.
        QCOMPARE(view->contentX(), 720);
        view->setCurrentIndex(3);
        // The last column starts at 1080, but the content ends at 840, so the view stops there.
        QCOMPARE(view->contentX(), 840);
        // Layouts keep the content at the current column (the last one is
        // 400 wide, filling the view).
        view->setColumnWidth(200);
        fixture.polish();
        // The content is now 3 * 200 + 400 = 1000 wide, which puts its end, and the start of the
        // last column's neighbour on the left, at 400.
        QCOMPARE(view->contentX(), 400);
        // A column fully in view only snaps.
        view->setCurrentIndex(2);
        QCOMPARE(view->contentX(), 400);
        view->setCurrentIndex(0);
        QCOMPARE(view->contentX(), 0);
        view->setCurrentIndex(3);
        QCOMPARE(view->contentX(), 400);
        view->setColumnWidth(300);
        fixture.polish();
        // Four columns of 300 make 1200, so the end is at 600. The last one starts at 900 and
        // takes up the right half of the view.
        QCOMPARE(view->contentX(), 600);
        QCOMPARE(columns[3]->x() - view->contentX(), 300);
    }

    void currentIndexDuringASlide()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        fixture.addColumns(4);
        fixture.polish();
        view->setCurrentIndex(2);
        QCOMPARE(view->contentX(), 720);

        // Installed before the duration is set, so that the slide back to 0 runs on stepped time.
        // The slide to 720 above has no duration and is complete by then.
        StepAnimationDriver driver;
        driver.install();
        view->setScrollDuration(400);
        view->setCurrentIndex(0);
        // Steps until the slide is past 300 but not yet at 0. The limit of 50 frames, or 800 ms,
        // keeps a slide that never starts from looping for ever; the check below needs it still
        // under way.
        for (int frame = 0; frame < 50 && view->contentX() > 300; ++frame) {
            // Animations start from the event loop.
            QCoreApplication::processEvents();
            driver.step(16);
        }
        QVERIFY(view->contentX() > 0);

        // Judged where the slide ends, the column is out of view: the view
        // turns round to it.
        view->setCurrentIndex(2);
        // Step well past the 400 ms slide: a loaded machine may need a few
        // turns before the animation starts.
        for (int frame = 0; frame < 100 && view->contentX() != 720; ++frame) {
            QCoreApplication::processEvents();
            driver.step(16);
        }
        driver.uninstall();
        QCOMPARE(view->contentX(), 720);
        QCOMPARE(view->currentIndex(), 2);
    }

    void slideEndKeepsACurrentColumnInView()
    {
        ColumnViewFixture fixture("acceptsMouse: true");
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        fixture.addColumns(4);
        fixture.polish();
        view->setCurrentIndex(1);
        QCOMPARE(view->contentX(), 360);

        // Out of view once the snap ends: the column it went to is current.
        view->setContentX(600);
        QTest::mouseClick(&fixture.window, Qt::LeftButton, {}, QPoint(300, 200));
        QCOMPARE(view->contentX(), 720);
        QCOMPARE(view->currentIndex(), 2);

        // Still partly in view after the snap: it stays current.
        view->setCurrentIndex(1);
        // At 200 more than half of the first column is hidden, so the snap goes to 360, where the
        // second column begins.
        view->setContentX(200);
        QTest::mouseClick(&fixture.window, Qt::LeftButton, {}, QPoint(300, 200));
        QCOMPARE(view->contentX(), 360);
        QCOMPARE(view->currentIndex(), 1);
    }

    // Whatever happens to the columns, during a slide or between two, the
    // current item is the column at the current index and every change of
    // it is announced.
    void currentItemFollowsTheIndex()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        StepAnimationDriver driver;
        driver.install();
        view->setScrollDuration(400);
        // A fixed seed repeats the same numbers from run to run, so a step named in a warning can
        // be found again.
        QRandomGenerator random(7);

        // The pointer becomes null when its column is destroyed, so a new column that happens to
        // get the same address still counts as a change.
        QPointer<QQuickItem> lastItem;
        QSignalSpy itemSpy(view, &ColumnView::currentItemChanged);
        // Returns false after a warning that names the step and the operation; the caller turns
        // that into a failure. The columns are fetched afresh, as the operation may have changed
        // them.
        auto consistent = [&](int step, const char *operation) {
            const QList<QQuickItem *> columns = fixture.columns();
            const int index = view->currentIndex();
            const QString where = u"step %1 (%2): index %3 of %4"_s.arg(step).arg(QLatin1StringView(operation)).arg(index).arg(columns.size());
            if (index < -1 || index >= columns.size()) {
                qWarning() << where << "is out of range";
                return false;
            }
            QQuickItem *expected = index == -1 ? nullptr : columns.at(index);
            if (view->currentItem() != expected) {
                qWarning() << where << "holds" << view->currentItem() << "rather than" << expected;
                return false;
            }
            // A signal is required only if the item differs from that of the previous check.
            // Signals without a change are tolerated.
            if (expected != lastItem && itemSpy.isEmpty()) {
                qWarning() << where << "changed its item without a signal";
                return false;
            }
            lastItem = expected;
            // Each check starts from an empty spy, so a signal from an earlier step cannot hide
            // one that is missing now.
            itemSpy.clear();
            return true;
        };

        for (int step = 0; step < 400; ++step) {
            const QList<QQuickItem *> columns = fixture.columns();
            const int count = columns.size();
            const char *operation = "";
            // With fewer than two columns the step is an insertion, so the other cases can pick
            // from at least two. Of the numbers 0 to 8, both 7 and 8 lead to the slide.
            switch (count < 2 ? 0 : random.bounded(9)) {
            case 0:
                operation = "insert";
                // The upper bound is exclusive, so the index runs from -1 to count + 1 and
                // includes a place outside the list on either side.
                view->insertItem(random.bounded(-1, count + 2), fixture.makeColumn());
                break;
            case 1:
                operation = "remove";
                view->removeItem(columns.at(random.bounded(count)));
                break;
            case 2:
                operation = "move";
                view->moveItem(random.bounded(count), random.bounded(count));
                break;
            case 3:
                operation = "destroy";
                // The column is deleted directly, without a call to the view, which has to notice
                // the destruction by itself.
                delete columns.at(random.bounded(count));
                break;
            case 4:
                operation = "destroy the current";
                // With no current item this deletes a null pointer, which does nothing.
                delete view->currentItem();
                break;
            case 5:
                operation = "replace";
                view->replaceItem(random.bounded(count), fixture.makeColumn());
                break;
            case 6: {
                // Through the list, which clears it and appends again.
                operation = "list";
                QQmlListReference list(view, "contentChildren");
                if (random.bounded(2)) {
                    list.replace(random.bounded(count), fixture.makeColumn());
                } else {
                    list.removeLast();
                }
                break;
            }
            default:
                // A slide, stopped part way or run to its end.
                operation = "slide";
                // Includes -1, which leaves the view without a current item.
                view->setCurrentIndex(random.bounded(-1, count));
                QCoreApplication::processEvents();
                // Up to 29 frames of 16 ms make 464 ms. From 25 frames on the 400 ms have passed;
                // fewer leave the slide running into the next step.
                for (int frame = random.bounded(30); frame > 0; --frame) {
                    driver.step(16);
                }
                break;
            }
            QVERIFY(consistent(step, operation));
            // The slide ends with a look at what is in view.
            driver.step(16);
            QVERIFY(consistent(step, "frame"));
        }
        driver.uninstall();
    }

    void notInteractive()
    {
        ColumnViewFixture fixture("acceptsMouse: true");
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        fixture.addColumns(3);
        fixture.polish();

        Pointer pointer(fixture.window, false);
        pointer.press(QPoint(300, 200));
        pointer.moveBy(-100);
        QVERIFY(view->dragging());
        // Created in the middle of the drag, so it counts only the signal for its end.
        QSignalSpy draggingSpy(view, &ColumnView::draggingChanged);
        view->setInteractive(false);
        QVERIFY(!view->dragging());
        QCOMPARE(draggingSpy.size(), 1);
        // The interrupted drag had hidden 100 of 360 and goes back to the nearest column. A
        // release would have followed its direction to 360.
        QCOMPARE(view->contentX(), 0);
        // The button is still down although the drag is over, so it has to be released before the
        // next press.
        pointer.release();

        pointer.press(QPoint(300, 200));
        pointer.moveBy(-100);
        QVERIFY(!view->dragging());
        QCOMPARE(view->contentX(), 0);
        pointer.release();

        // No longer taking the mouse ends a drag as well.
        view->setInteractive(true);
        pointer.press(QPoint(300, 200));
        pointer.moveBy(-100);
        QVERIFY(view->dragging());
        view->setAcceptsMouse(false);
        QVERIFY(!view->dragging());
        pointer.release();
    }

    // An added column takes the focus, and a change of the current index hands it on. The view
    // keeps track of that column while the focus is elsewhere.
    void focus()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        QQuickItem *first = fixture.addColumn();
        QVERIFY(first->hasActiveFocus());
        QQuickItem *second = fixture.addColumn();
        QVERIFY(second->hasActiveFocus());
        view->setCurrentIndex(0);
        QVERIFY(first->hasActiveFocus());

        // Being declared after the fixture, the item is destroyed before its parent, which
        // therefore never tries to delete this object on the stack.
        QQuickItem outside(fixture.root.get());
        outside.forceActiveFocus();
        QVERIFY(!first->hasActiveFocus());
        // Focus given to the view itself ends up at its current column, here the first.
        view->forceActiveFocus();
        QVERIFY(first->hasActiveFocus());
    }
};

// Supplies main() with the application object and runs the slots. The class with Q_OBJECT is
// defined in a source file, so its generated meta-object code has to be included after it.
QTEST_MAIN(ColumnViewScrollingTest)
#include "tst_columnviewscrolling.moc"
