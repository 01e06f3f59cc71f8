/*
 * Tests how ColumnView places its columns: their widths and positions, scrolling, pinned columns,
 * global headers and footers, and the list of visible items. Each test builds its own
 * ColumnViewFixture, shows it, adds columns, changes the view or a column's attached object, and
 * compares geometry given in content coordinates. The numbers assume the fixture's 600 by 400 view
 * and a default column width of 360. Calling polish() runs the pending layout; where a test
 * compares without calling it, the result is expected at once. The last test applies random edits
 * and checks the reused layout state against a fresh layout.
 */
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include "columnviewfixture.h"
#include "tessaryntestsupport.h"

using namespace Qt::StringLiterals;

namespace
{
// Keeps the order of the input, so a whole list can be compared in one QCOMPARE and a failure
// names the first column that differs.
QList<qreal> widths(const QList<QQuickItem *> &columns)
{
    QList<qreal> result;
    for (const QQuickItem *column : columns) {
        result.append(column->width());
    }
    return result;
}

// These are positions inside the content item, so scrolling leaves them alone, except for a pinned
// column, which moves with the viewport.
QList<qreal> xs(const QList<QQuickItem *> &columns)
{
    QList<qreal> result;
    for (const QQuickItem *column : columns) {
        result.append(column->x());
    }
    return result;
}

// QCOMPARE needs the same type on both sides, and visibleItems() returns QObject pointers. The
// iterator pair converts each QQuickItem pointer to its base class.
QList<QObject *> objects(const QList<QQuickItem *> &items)
{
    return {items.cbegin(), items.cend()};
}
}

// QTest runs the private slots as tests, apart from the specially named ones: initTestCase runs
// once at the start, init and cleanup run around each test and each data row, and a slot ending in
// _data feeds the test of the same name.
class ColumnViewLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Tessaryn::Test::searchPlatformPluginQuietly();
    }

    void init()
    {
        // Turns any warning logged during a test into a failure, which also covers QML binding
        // errors and the qWarning in the separator check further down.
        QTest::failOnWarning();
    }

    void cleanup()
    {
        // The layout direction belongs to the application, not to a fixture. Resetting it here
        // works even when rightToLeft() stops early at a failed check, so later tests still start
        // from left to right.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // The rows pin down these rules: a plain column takes columnWidth, capped at the width of the
    // view. A filling column takes the view's width minus its reserved space, but at least
    // columnWidth. Without a written value the last column fills, and the reserved space equals
    // columnWidth.
    void columnWidths_data()
    {
        // The enum travels as an int and is cast back in columnWidths(). The names and types given
        // here must match the QFETCH calls there.
        QTest::addColumn<int>("mode");
        QTest::addColumn<qreal>("columnWidth");
        QTest::addColumn<QList<qreal>>("implicitWidths");
        // Per column: -1 follows the default, 0 writes false, 1 writes true.
        QTest::addColumn<QList<int>>("fillWidths");
        // Per column: negative follows the view's columnWidth.
        QTest::addColumn<QList<qreal>>("reservedSpaces");
        QTest::addColumn<QList<qreal>>("expectedWidths");
        QTest::addColumn<QList<qreal>>("expectedXs");

        // The last column fills, but 600 - 360 leaves only 240, so the lower limit of 360 applies
        // and all three look alike.
        QTest::newRow("fixed") << int(ColumnView::FixedColumns) << 360.0 << QList<qreal>{0, 0, 0} << QList<int>{-1, -1, -1} << QList<qreal>{-1, -1, -1}
                               << QList<qreal>{360, 360, 360} << QList<qreal>{0, 360, 720};
        // Each column gets the full 600 of the view, whatever columnWidth says.
        QTest::newRow("single column") << int(ColumnView::SingleColumn) << 360.0 << QList<qreal>{0, 0, 0} << QList<int>{-1, -1, -1}
                                       << QList<qreal>{-1, -1, -1} << QList<qreal>{600, 600, 600} << QList<qreal>{0, 600, 1200};
        // An implicit width of 0 falls back to 360, 900 is capped at 600, and 200 is used as it
        // is. The last column fills, so its 50 does not count: 600 - 360 = 240 is raised to 360.
        QTest::newRow("dynamic") << int(ColumnView::DynamicColumns) << 360.0 << QList<qreal>{0, 900, 200, 50} << QList<int>{-1, -1, -1, -1}
                                 << QList<qreal>{-1, -1, -1, -1} << QList<qreal>{360, 600, 200, 360} << QList<qreal>{0, 360, 960, 1160};
        // An implicit width below one pixel counts as none, so 0.5 gives 360. With filling
        // switched off, the last column keeps its own 120.
        QTest::newRow("dynamic without fill") << int(ColumnView::DynamicColumns) << 360.0 << QList<qreal>{0.5, 120} << QList<int>{-1, 0}
                                              << QList<qreal>{-1, -1} << QList<qreal>{360, 120} << QList<qreal>{0, 360};
        // The last column fills what its reserved space leaves: 600 - 100 = 500.
        QTest::newRow("reserved space") << int(ColumnView::FixedColumns) << 360.0 << QList<qreal>{0, 0} << QList<int>{-1, -1} << QList<qreal>{-1, 100}
                                        << QList<qreal>{360, 500} << QList<qreal>{0, 360};
        // 600 - 700 is negative, so the width falls back to the lower limit, columnWidth.
        QTest::newRow("reserved space wider than the view") << int(ColumnView::FixedColumns) << 360.0 << QList<qreal>{0, 0} << QList<int>{-1, -1}
                                                            << QList<qreal>{-1, 700} << QList<qreal>{360, 360} << QList<qreal>{0, 360};
        // Reserved space matters only to a column that fills. With filling off, the last one stays
        // at 200 instead of growing to 600 - 100 = 500.
        QTest::newRow("no fill") << int(ColumnView::FixedColumns) << 200.0 << QList<qreal>{0, 0} << QList<int>{-1, 0} << QList<qreal>{-1, 100}
                                 << QList<qreal>{200, 200} << QList<qreal>{0, 200};
        // Filling is decided per column, not shared out: the middle one by its written value and
        // the last by default each get 600 - 200 = 400, so together they are wider than the view.
        QTest::newRow("fill in the middle") << int(ColumnView::FixedColumns) << 200.0 << QList<qreal>{0, 0, 0} << QList<int>{-1, 1, -1}
                                            << QList<qreal>{-1, -1, -1} << QList<qreal>{200, 400, 400} << QList<qreal>{0, 200, 600};
        // The reserved 500 has no effect here; in single column mode both columns are as wide as
        // the view.
        QTest::newRow("fill single column") << int(ColumnView::SingleColumn) << 200.0 << QList<qreal>{0, 0} << QList<int>{1, 1}
                                            << QList<qreal>{500, 500} << QList<qreal>{600, 600} << QList<qreal>{0, 600};
        // The cap at the view's width holds for the plain first column, 600, but not for the
        // filling last one, whose lower limit of 700 wins.
        QTest::newRow("columns wider than the view") << int(ColumnView::FixedColumns) << 700.0 << QList<qreal>{0, 0} << QList<int>{-1, -1}
                                                     << QList<qreal>{-1, -1} << QList<qreal>{600, 700} << QList<qreal>{0, 600};
        // Widths are rounded before they are added up: 100.5 becomes 101 and the third column
        // starts at 202, not at 201.
        QTest::newRow("rounded") << int(ColumnView::FixedColumns) << 100.5 << QList<qreal>{0, 0, 0} << QList<int>{0, 0, 0} << QList<qreal>{-1, -1, -1}
                                 << QList<qreal>{101, 101, 101} << QList<qreal>{0, 101, 202};
    }

    void columnWidths()
    {
        QFETCH(int, mode);
        QFETCH(qreal, columnWidth);
        QFETCH(QList<qreal>, implicitWidths);
        QFETCH(QList<int>, fillWidths);
        QFETCH(QList<qreal>, reservedSpaces);
        QFETCH(QList<qreal>, expectedWidths);
        QFETCH(QList<qreal>, expectedXs);

        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        view->setColumnResizeMode(ColumnView::ColumnResizeMode(mode));
        view->setColumnWidth(columnWidth);
        QList<QQuickItem *> columns;
        for (qsizetype i = 0; i < implicitWidths.size(); ++i) {
            QQuickItem *column = fixture.addColumn(ColumnViewFixture::Plain, {{u"implicitWidth"_s, implicitWidths[i]}});
            ColumnViewAttached *attached = fixture.attached(column);
            // A negative entry skips the setter, so the column keeps following its default.
            // Writing false would be a different case, as the rows with 0 show.
            if (fillWidths[i] >= 0) {
                attached->setFillWidth(fillWidths[i]);
            }
            if (reservedSpaces[i] >= 0) {
                attached->setReservedSpace(reservedSpaces[i]);
            }
            columns.append(column);
        }
        fixture.polish();

        QCOMPARE(widths(columns), expectedWidths);
        QCOMPARE(xs(columns), expectedXs);
        // The content ends where the last column ends. For the "dynamic" row that is 1160 + 360 =
        // 1520.
        QCOMPARE(view->contentWidth(), expectedXs.constLast() + expectedWidths.constLast());
        for (qsizetype i = 0; i < columns.size(); ++i) {
            QCOMPARE(fixture.attached(columns[i])->index(), i);
            QCOMPARE(columns[i]->y(), 0);
            QCOMPARE(columns[i]->height(), 400);
        }
    }

    void followsTheWidthOfTheView()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        const QList<QQuickItem *> columns = fixture.addColumns(2);
        fixture.polish();
        QCOMPARE(widths(columns), (QList<qreal>{360, 360}));
        // At a width of 300 the plain column is capped to 300, while the last one would fill 300 -
        // 360 and is held at 360.
        fixture.root->setSize(QSizeF(300, 200));
        fixture.polish();
        // A column that fills the width is never narrower than columnWidth.
        QCOMPARE(widths(columns), (QList<qreal>{300, 360}));
        QCOMPARE(columns[1]->height(), 200);
        fixture.view->setColumnResizeMode(ColumnView::SingleColumn);
        // The column width has no say in this mode, so the second column still starts at 300, the
        // width of the view.
        fixture.view->setColumnWidth(100);
        fixture.polish();
        QCOMPARE(xs(columns), (QList<qreal>{0, 300}));
    }

    void singleColumnShowsTheCurrentColumn()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        fixture.addColumns(3);
        // Column 1 spans 360 to 720 and sticks out of the 600 wide view, so the view scrolls until
        // it stands at the left edge.
        view->setCurrentIndex(1);
        QCOMPARE(view->contentX(), 360);
        view->setColumnResizeMode(ColumnView::SingleColumn);
        fixture.polish();
        // Column 1 now starts at 600. A change of mode must move contentX along with the current
        // column, or the view would rest between two columns.
        QCOMPARE(view->contentX(), 600);
        view->setColumnResizeMode(ColumnView::FixedColumns);
        fixture.polish();
        QCOMPARE(view->contentX(), 360);
    }

    void hiddenColumnsTakeNoRoom()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        const QList<QQuickItem *> columns = fixture.addColumns(3);
        fixture.polish();
        columns[1]->setVisible(false);
        fixture.polish();
        // The hidden column keeps a position, the same one as its successor, because it adds
        // nothing to the running offset. Its width and its index stay as well, and the content
        // shrinks to 2 * 360 = 720.
        QCOMPARE(xs(columns), (QList<qreal>{0, 360, 360}));
        QCOMPARE(columns[1]->width(), 360);
        QCOMPARE(fixture.attached(columns[1])->index(), 1);
        QCOMPARE(fixture.attached(columns[2])->index(), 2);
        QCOMPARE(fixture.view->contentWidth(), 720);
        QCOMPARE(fixture.view->visibleItems(), objects({columns[0], columns[2]}));

        columns[1]->setVisible(true);
        fixture.polish();
        QCOMPARE(xs(columns), (QList<qreal>{0, 360, 720}));
    }

    void rightToLeft()
    {
        // Set before the fixture is built, so the view is mirrored from its first layout on.
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        const QList<QQuickItem *> columns = fixture.addColumns(3);
        fixture.polish();
        // Mirroring changes positions only: column 0 stands rightmost at 1080 - 360 = 720, and the
        // indexes keep the order in which the columns were added.
        QCOMPARE(xs(columns), (QList<qreal>{720, 360, 0}));
        for (qsizetype i = 0; i < columns.size(); ++i) {
            QCOMPARE(fixture.attached(columns[i])->index(), i);
        }
        QVERIFY(fixture.attached(columns[2])->fillWidth());

        // The current column's right edge goes to the right edge of the view.
        fixture.view->setCurrentIndex(0);
        // Column 0 ends at 1080, so contentX is 1080 - 600 = 480. The viewport then overlaps
        // columns 0 and 1, which are listed by index and not from left to right.
        QCOMPARE(fixture.view->contentX(), 480);
        QCOMPARE(fixture.view->visibleItems(), objects({columns[0], columns[1]}));
    }

    void globalHeaderAndFooter()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        QQmlComponent component(fixture.window.engine());
        component.setData("import QtQuick\nRectangle { implicitHeight: 40 }", QUrl(u"qrc:/Header.qml"_s));
        auto *header = qobject_cast<QQuickItem *>(component.create());
        auto *footer = qobject_cast<QQuickItem *>(component.create());
        QVERIFY(header && footer);
        // Both items come from the same component with an implicit height of 40. The explicit
        // height makes the footer differ, so a mix-up of the two would show in the numbers.
        footer->setHeight(30);

        QQuickItem *first = fixture.addColumn();
        QQuickItem *second = fixture.makeColumn();
        ColumnViewAttached *attached = fixture.attached(second);
        // Set before the column joins the view, so addItem() has to pick up a header that is
        // already there.
        attached->setGlobalHeader(header);
        fixture.view->addItem(second);
        // The header is not a direct child of the content item; one more item sits between them.
        // Its position still reads as content coordinates.
        QCOMPARE(header->parentItem()->parentItem(), fixture.view->contentItem());
        QCOMPARE(header->position(), QPointF(360, 0));
        QCOMPARE(header->width(), 360);
        QCOMPARE(header->z(), 1);
        QCOMPARE(second->y(), 40);
        QCOMPARE(second->height(), 360);
        QCOMPARE(first->height(), 400);

        attached->setGlobalFooter(footer);
        fixture.polish();
        // The footer ends at the bottom edge, 400 - 30 = 370, and the column keeps what is left:
        // 400 - 40 - 30 = 330.
        QCOMPARE(footer->position(), QPointF(360, 370));
        QCOMPARE(second->height(), 330);

        // Height and visibility changes lay out at once.
        header->setHeight(50);
        QCOMPARE(second->y(), 50);
        header->setVisible(false);
        QCOMPARE(second->y(), 0);
        // A hidden header gives up its room, so only the footer's 30 is taken off.
        QCOMPARE(second->height(), 370);
        header->setVisible(true);

        // They scroll with the columns, which are no columns themselves.
        fixture.view->setContentX(100);
        QCOMPARE(fixture.view->mapFromItem(header, QPointF()).x(), 260);
        QCOMPARE(fixture.view->count(), 2);

        // A column that leaves takes them back, hidden.
        fixture.view->removeItem(second);
        QCOMPARE(header->parentItem(), second);
        QCOMPARE(footer->parentItem(), second);
        QVERIFY(!header->isVisible());
        // Items made by QQmlComponent::create() belong to the caller, and a parent item does not
        // own its children in the QObject sense.
        delete header;
        delete footer;
    }

    void replacedGlobalHeaderLeaves()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        QQuickItem *column = fixture.addColumn();
        ColumnViewAttached *attached = fixture.attached(column);
        QQmlComponent component(fixture.window.engine());
        component.setData("import QtQuick\nItem { height: 40 }", QUrl(u"qrc:/Header.qml"_s));
        // Declared after the fixture and therefore destroyed before it, while the view still
        // exists.
        std::unique_ptr<QQuickItem> first(qobject_cast<QQuickItem *>(component.create()));
        std::unique_ptr<QQuickItem> second(qobject_cast<QQuickItem *>(component.create()));
        attached->setGlobalHeader(first.get());
        fixture.polish();
        QCOMPARE(column->y(), 40);
        attached->setGlobalHeader(second.get());
        // The replaced header loses its parent item but stays alive, since the test still owns it.
        // From here on only the second header decides where the column starts.
        QCOMPARE(first->parentItem(), nullptr);
        second->setHeight(20);
        QCOMPARE(column->y(), 20);

        // A destroyed header gives its room back.
        second.reset();
        fixture.polish();
        QCOMPARE(column->y(), 0);
        QCOMPARE(column->height(), 400);
    }

    // Four columns of 360 make a content of 1440. A pinned column is raised to z 1 and its x
    // becomes the larger of its own place and contentX, so at 300 it stands at 300.
    void pinnedColumns()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        const QList<QQuickItem *> columns = fixture.addColumns(4);
        fixture.attached(columns[0])->setPinned(true);
        fixture.polish();
        QCOMPARE(xs(columns), (QList<qreal>{0, 360, 720, 1080}));
        QCOMPARE(columns[0]->z(), 1);
        QCOMPARE(columns[1]->z(), 0);

        // The first sticks to the left edge while the rest scrolls.
        view->setContentX(300);
        QCOMPARE(xs(columns), (QList<qreal>{300, 360, 720, 1080}));

        // It covers the start of the viewport, so columns slide next to it.
        view->setContentX(360);
        view->setCurrentIndex(3);
        // Column 3 starts at 1080 and the pinned one covers the first 360 of the viewport, so the
        // view stops at 1080 - 360 = 720. Scrolling to the end of the content would give 840.
        QCOMPARE(view->contentX(), 720);
        QCOMPARE(columns[0]->x(), 720);

        // In a single column pinning does nothing.
        view->setColumnResizeMode(ColumnView::SingleColumn);
        fixture.polish();
        QCOMPARE(columns[0]->z(), 0);
        QCOMPARE(columns[0]->x(), 0);
    }

    // Mirror case of pinnedColumns(): x is the smaller of the column's own place, 1080, and
    // contentX + 600 - 360. That gives 240 at 0, 340 at 100, and at 840 both values meet at 1080.
    void pinnedAtTheRightEdge()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        const QList<QQuickItem *> columns = fixture.addColumns(4);
        fixture.attached(columns[3])->setPinned(true);
        fixture.polish();
        // Beyond the right edge, it stands at the edge.
        QCOMPARE(columns[3]->x(), 240);
        view->setContentX(100);
        QCOMPARE(columns[3]->x(), 340);
        // Scrolled into view, it stands at its place.
        view->setContentX(840);
        QCOMPARE(columns[3]->x(), 1080);

        // It covers the end of the viewport: the second column is not fully
        // in view, so it slides to the start.
        view->setContentX(0);
        // Only 0 to 240 of the viewport is left uncovered, and column 1 starts at 360, so it
        // counts as out of view although the viewport itself reaches 600.
        view->setCurrentIndex(1);
        QCOMPARE(view->contentX(), 360);
        QCOMPARE(columns[3]->x(), 600);
    }

    void visibleItems()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        const QList<QQuickItem *> columns = fixture.addColumns(4);
        fixture.polish();
        QCOMPARE(view->visibleItems(), objects({columns[0], columns[1]}));
        QCOMPARE(view->leadingVisibleItem(), columns[0]);
        QCOMPARE(view->trailingVisibleItem(), columns[1]);
        for (qsizetype i = 0; i < columns.size(); ++i) {
            // Columns outside the viewport are disabled as well, so inViewport and isEnabled()
            // change together.
            QCOMPARE(fixture.attached(columns[i])->inViewport(), i < 2);
            QCOMPARE(columns[i]->isEnabled(), i < 2);
        }

        // Created after the first layout, so the counts cover only the scrolling that follows.
        QSignalSpy itemsSpy(view, &ColumnView::visibleItemsChanged);
        QSignalSpy leadingSpy(view, &ColumnView::leadingVisibleItemChanged);
        QSignalSpy trailingSpy(view, &ColumnView::trailingVisibleItemChanged);
        QSignalSpy inViewportSpy(fixture.attached(columns[0]), &ColumnViewAttached::inViewportChanged);
        // The viewport now spans 400 to 1000. Both ends of the list change in a single step, and
        // each signal may fire only once for it.
        view->setContentX(400);
        QCOMPARE(view->visibleItems(), objects({columns[1], columns[2]}));
        QCOMPARE(itemsSpy.size(), 1);
        QCOMPARE(leadingSpy.size(), 1);
        QCOMPARE(trailingSpy.size(), 1);
        QCOMPARE(inViewportSpy.size(), 1);
        QVERIFY(!columns[0]->isEnabled());
        QVERIFY(columns[2]->isEnabled());

        // Touching edges do not count.
        view->setContentX(360);
        QCOMPARE(view->visibleItems(), objects({columns[1], columns[2]}));
        QCOMPARE(itemsSpy.size(), 1);

        // Nothing in view: the leading and trailing items are gone too.
        view->setContentX(-600);
        QCOMPARE(view->visibleItems(), {});
        QCOMPARE(view->leadingVisibleItem(), nullptr);
        QCOMPARE(leadingSpy.size(), 2);
        QCOMPARE(trailingSpy.size(), 2);

        view->setContentX(0);
        QCOMPARE(view->visibleItems(), objects({columns[0], columns[1]}));
        QVERIFY(columns[0]->isEnabled());
        QVERIFY(fixture.attached(columns[0])->inViewport());

        // A destroyed visible column leaves the list.
        delete columns[1];
        QCOMPARE(view->visibleItems(), objects({columns[0]}));
        fixture.polish();
        QCOMPARE(view->visibleItems(), objects({columns[0], columns[2]}));
    }

    void implicitSizeAndPadding()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        QSignalSpy topSpy(view, &ColumnView::topPaddingChanged);
        view->setTopPadding(10);
        // Setting the same value again must not emit the signal; the spy expects one change for
        // both calls.
        view->setTopPadding(10);
        view->setBottomPadding(20);
        QCOMPARE(topSpy.size(), 1);
        QQuickItem *first = fixture.addColumn(ColumnViewFixture::Plain, {{u"implicitWidth"_s, 100}, {u"implicitHeight"_s, 50}});
        fixture.addColumn(ColumnViewFixture::Plain, {{u"implicitWidth"_s, 200}, {u"implicitHeight"_s, 80}});
        fixture.polish();
        // The implicit width adds up the implicit widths, 100 + 200, not the 360 each column
        // really gets. The height is the tallest column plus both paddings: 80 + 10 + 20 = 110.
        QCOMPARE(view->implicitWidth(), 300);
        QCOMPARE(view->implicitHeight(), 110);
        QCOMPARE(view->contentItem()->y(), 10);
        QCOMPARE(view->contentItem()->height(), 370);
        QCOMPARE(first->height(), 370);

        first->setImplicitHeight(150);
        fixture.polish();
        QCOMPARE(view->implicitHeight(), 180);
    }

    // The view reuses what earlier layouts computed; whatever happens, the
    // result must equal a layout from scratch.
    void incrementalLayoutMatchesAFullOne()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        view->setColumnResizeMode(ColumnView::DynamicColumns);
        view->setColumnWidth(150);
        QQmlComponent headerComponent(fixture.window.engine());
        headerComponent.setData("import QtQuick\nItem { height: 30 }", QUrl(u"qrc:/Header.qml"_s));
        // A fixed seed yields the same numbers in each run, so a failing step can be reproduced.
        QRandomGenerator random(42);
        QList<QQuickItem *> headers;

        // Four entries per column followed by four for the view, compared in that order. Anything
        // a layout computes but that is left out here would go unchecked.
        auto snapshot = [&] {
            QList<QVariant> state;
            for (QQuickItem *column : fixture.columns()) {
                state << column->position() << column->size() << fixture.attached(column)->index() << fixture.attached(column)->fillWidth();
            }
            state << view->contentWidth() << view->implicitWidth() << view->implicitHeight() << QVariant::fromValue(view->visibleItems());
            return state;
        };

        // A leading separator shows while its column (or the column's header)
        // starts right of the viewport's left edge.
        auto separatorsFollowTheScroll = [&] {
            for (QQuickItem *column : fixture.columns()) {
                ColumnViewAttached *attached = fixture.attached(column);
                for (QQuickItem *owner : {column, attached->globalHeader()}) {
                    if (!owner || !owner->isVisible()) {
                        continue;
                    }
                    for (QQuickItem *child : owner->childItems()) {
                        // A child with a "view" property is taken for a separator. The comparison
                        // is strict: with contentX exactly at the owner's x, the separator must be
                        // hidden.
                        if (child->property("view").isValid() && child->isVisible() != (view->separatorVisible() && view->contentX() < owner->x())) {
                            qWarning() << "separator of" << owner << "at" << owner->x() << "for" << view->contentX();
                            return false;
                        }
                    }
                }
            }
            return true;
        };

        for (int step = 0; step < 300; ++step) {
            // Read anew in each step, since the previous one may have added, removed or moved
            // columns.
            const QList<QQuickItem *> columns = fixture.columns();
            const int count = columns.size();
            const auto any = [&] {
                return columns.at(random.bounded(count));
            };
            // With fewer than three columns the step always inserts, so any() and the
            // bounded(count) calls never work on an empty list. Two of the nine cases insert and
            // one removes, so the view tends to grow.
            switch (count < 3 ? 0 : random.bounded(9)) {
            case 0:
            case 1:
                view->insertItem(random.bounded(count + 1),
                                 fixture.makeColumn(ColumnViewFixture::Plain, {{u"implicitWidth"_s, random.bounded(400)}, {u"implicitHeight"_s, 20}}));
                break;
            case 2:
                view->removeItem(any());
                break;
            case 3:
                view->moveItem(random.bounded(count), random.bounded(count));
                break;
            case 4: {
                QQuickItem *column = any();
                column->setVisible(!column->isVisible());
                break;
            }
            case 5:
                any()->setImplicitWidth(random.bounded(400));
                break;
            case 6:
                fixture.attached(any())->setFillWidth(random.bounded(2));
                break;
            case 7: {
                auto *header = qobject_cast<QQuickItem *>(headerComponent.create());
                // Each header is used for one column only. The list also holds those replaced
                // later, which the view no longer refers to, so that all can be deleted at the
                // end.
                headers.append(header);
                fixture.attached(any())->setGlobalHeader(header);
                break;
            }
            default:
                // The bound is exclusive, so the + 1 lets the position reach the very end of the
                // content, where no column is in view.
                view->setContentX(random.bounded(int(view->contentWidth()) + 1));
                QVERIFY(separatorsFollowTheScroll());
                break;
            }
            if (random.bounded(40) == 0) {
                view->setSeparatorVisible(!view->separatorVisible());
            }
            // A layout may change what the next one sees (the last column
            // fills the width), so a few passes settle it.
            for (int pass = 0; pass < 3; ++pass) {
                fixture.polish();
            }
            const QList<QVariant> incremental = snapshot();
            QVERIFY(separatorsFollowTheScroll());

            // Twice the same width, changed and back: a layout from scratch.
            const qreal width = view->columnWidth();
            // The width ends at its old value, so both snapshots are taken with equal settings and
            // may differ only through reused state.
            view->setColumnWidth(width + 1);
            view->setColumnWidth(width);
            for (int pass = 0; pass < 3; ++pass) {
                fixture.polish();
            }
            QCOMPARE(snapshot(), incremental);

            const qreal x = random.bounded(int(view->contentWidth()) + 1);
            const qreal y = random.bounded(400);
            // Checks the view's own lookup against Qt's walk over the child items, including
            // points where nothing is found, such as x at the end of the content.
            QCOMPARE(view->itemAt(x, y), view->contentItem()->childAt(x, y));
        }
        qDeleteAll(headers);
    }
};

// Creates the application object and runs the slots. The class is defined in this source file, so
// its moc output has to be included here, after the class.
QTEST_MAIN(ColumnViewLayoutTest)
#include "tst_columnviewlayout.moc"
