/*
 * Checks how a column view keeps its list, current index, signals, ownership and attached objects
 * in step, and how the shared pool behaves per engine. A typical test builds a fixture with a
 * shown window, adds columns, attaches signal spies after the setup, performs one change and then
 * compares names, counts and signals. Table-driven tests get their rows from the function with the
 * same name and a _data suffix. Layout happens in a polish pass, so tests that look at positions
 * or attached indexes often force one first.
 */
#include <QLibraryInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QQmlContext>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QTest>

#include "columnviewfixture.h"
#include "qmlcomponentspool_p.h"
#include "tessaryntestsupport.h"
#include "units.h"

using namespace Qt::StringLiterals;
using Tessaryn::Layouts::QmlComponentsPool;

namespace
{
// Column names by position: "ABC" for three columns made in that order.
QString names(const QList<QQuickItem *> &columns)
{
    // A null entry becomes a dash, so it shows up in the comparison instead of being dropped.
    QString result;
    for (const QQuickItem *column : columns) {
        result += column ? column->objectName() : u"-"_s;
    }
    return result;
}

QList<QQuickItem *> namedColumns(ColumnViewFixture &fixture, int count)
{
    // The letter follows the order of creation, A for index 0, and stays with the column when it
    // moves.
    QList<QQuickItem *> columns = fixture.addColumns(count);
    for (int i = 0; i < count; ++i) {
        columns[i]->setObjectName(QString(QChar(u'A' + i)));
    }
    return columns;
}

QVariant evaluate(ColumnView *view, const QString &expression)
{
    // The view is the scope object, so an expression such as pop(contentChildren[1]) finds the
    // view's own methods and properties. This goes through the QML call path, where arguments
    // arrive as JS values.
    QQmlExpression qmlExpression(qmlContext(view), view, expression);
    const QVariant result = qmlExpression.evaluate();
    // init() makes warnings fail the test, so a script error cannot pass as an empty result.
    if (qmlExpression.hasError()) {
        qWarning() << qmlExpression.error();
    }
    return result;
}
}

class ColumnViewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Tessaryn::Test::searchPlatformPluginQuietly();
    }

    void init()
    {
        // Set before every test function and data row, because Qt Test drops the setting when a
        // function ends. Expected warnings have to be announced with ignoreMessage().
        QTest::failOnWarning();
    }

    // Each row starts with count columns and the given current index. first is the position to
    // insert at, remove or move from, and second is used only as the target of a move. order lists
    // the names afterwards, and indexSignals counts the changes of currentIndex during the
    // operation.
    void currentIndexFollowsTheList_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("expectedCurrent");
        QTest::addColumn<int>("indexSignals");

        // A column inserted at or before the current one pushes it up: B at 1 moves to 2.
        QTest::newRow("insert before the current") << 3 << 1 << u"insert"_s << 0 << 0 << u"XABC"_s << 2 << 1;
        QTest::newRow("insert at the current") << 3 << 1 << u"insert"_s << 1 << 0 << u"AXBC"_s << 2 << 1;
        QTest::newRow("insert after the current") << 3 << 1 << u"insert"_s << 2 << 0 << u"ABXC"_s << 1 << 0;
        // A position past the end appends, and one below 0 goes to the front: -3 puts X before A,
        // and the current B moves from 1 to 2.
        QTest::newRow("insert past the end") << 3 << 2 << u"insert"_s << 99 << 0 << u"ABCX"_s << 2 << 0;
        QTest::newRow("insert below 0") << 2 << 1 << u"insert"_s << -3 << 0 << u"XAB"_s << 2 << 1;
        // The first column of an empty view does not become current by itself.
        QTest::newRow("insert below 0 into an empty view") << 0 << -1 << u"insert"_s << -3 << 0 << u"X"_s << -1 << 0;
        QTest::newRow("insert into an empty view") << 0 << -1 << u"insert"_s << 0 << 0 << u"X"_s << -1 << 0;
        // D is current at 3. When B goes, the index does not follow D to 2 but ends at 0, the
        // position before the removed one, and it changes twice on the way.
        QTest::newRow("remove before the current") << 4 << 3 << u"remove"_s << 1 << 0 << u"ACD"_s << 0 << 2;
        QTest::newRow("remove after the current") << 4 << 1 << u"remove"_s << 2 << 0 << u"ABD"_s << 1 << 0;
        QTest::newRow("remove the current") << 3 << 1 << u"remove"_s << 1 << 0 << u"AC"_s << 0 << 1;
        QTest::newRow("remove the only column") << 1 << 0 << u"remove"_s << 0 << 0 << QString() << -1 << 1;
        QTest::newRow("destroy the only column") << 1 << 0 << u"destroy"_s << 0 << 0 << QString() << -1 << 1;
        QTest::newRow("destroy before the current") << 3 << 2 << u"destroy"_s << 0 << 0 << u"BC"_s << 0 << 1;
        // The target is the position after the move: A from 0 to 2 ends up last, and the current
        // index goes with it.
        QTest::newRow("move the current forward") << 3 << 0 << u"move"_s << 0 << 2 << u"BCA"_s << 2 << 1;
        // A column moved across the current one shifts it by one: D from 3 to 1 pushes C from 2 to
        // 3, and A from 0 to 3 pulls C from 2 to 1.
        QTest::newRow("move across the current backward") << 4 << 2 << u"move"_s << 3 << 1 << u"ADBC"_s << 3 << 1;
        QTest::newRow("move across the current forward") << 4 << 2 << u"move"_s << 0 << 3 << u"BCDA"_s << 1 << 1;
        QTest::newRow("move behind the current") << 4 << 0 << u"move"_s << 2 << 3 << u"ABDC"_s << 0 << 0;
        // With three columns the last valid target is 2, so 3 changes nothing, and neither does a
        // start of -1.
        QTest::newRow("move out of range") << 3 << 0 << u"move"_s << 0 << 3 << u"ABC"_s << 0 << 0;
        QTest::newRow("move from below 0") << 3 << 0 << u"move"_s << -1 << 1 << u"ABC"_s << 0 << 0;
    }

    void currentIndexFollowsTheList()
    {
        QFETCH(int, count);
        QFETCH(int, current);
        QFETCH(QString, operation);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, order);
        QFETCH(int, expectedCurrent);
        QFETCH(int, indexSignals);

        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        const QList<QQuickItem *> columns = namedColumns(fixture, count);
        view->setCurrentIndex(current);
        QCOMPARE(view->currentIndex(), current);
        QPointer<QQuickItem> currentItem = view->currentItem();

        // Made after the setup, so that adding columns and choosing the current one are not
        // counted.
        QSignalSpy indexSpy(view, &ColumnView::currentIndexChanged);
        QSignalSpy itemSpy(view, &ColumnView::currentItemChanged);
        QSignalSpy insertedSpy(view, &ColumnView::itemInserted);
        QSignalSpy childrenSpy(view, &ColumnView::contentChildrenChanged);

        if (operation == "insert"_L1) {
            QQuickItem *inserted = fixture.makeColumn();
            inserted->setObjectName(u"X"_s);
            view->insertItem(first, inserted);
            QCOMPARE(insertedSpy.size(), 1);
            // The position as given, not as used.
            QCOMPARE(insertedSpy.constFirst().at(0).toInt(), first);
            QCOMPARE(insertedSpy.constFirst().at(1).value<QQuickItem *>(), inserted);
            // The current column stays current.
            if (current >= 0) {
                QCOMPARE(view->currentItem(), currentItem.data());
                QCOMPARE(itemSpy.size(), 0);
            }
        } else if (operation == "remove"_L1) {
            QCOMPARE(view->removeItem(columns[first]), columns[first]);
        } else if (operation == "destroy"_L1) {
            // Deleted without a call to removeItem(), so the view has to notice the loss by
            // itself.
            delete columns[first];
        } else {
            view->moveItem(first, second);
            QCOMPARE(view->currentItem(), currentItem.data());
            // Only the refused moves keep the order ABC, so the order also tells whether one
            // change signal is due.
            QCOMPARE(childrenSpy.size(), order == "ABC"_L1 ? 0 : 1);
        }

        QCOMPARE(names(fixture.columns()), order);
        QCOMPARE(view->count(), order.size());
        QCOMPARE(view->currentIndex(), expectedCurrent);
        QCOMPARE(indexSpy.size(), indexSignals);
        if (expectedCurrent >= 0) {
            // The attached index is read after a polish, when the layout has brought it up to
            // date.
            fixture.polish();
            QCOMPARE(fixture.attached(view->currentItem())->index(), expectedCurrent);
        } else {
            QCOMPARE(view->currentItem(), nullptr);
        }
    }

    void settingTheCurrentIndex()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        const QList<QQuickItem *> columns = fixture.addColumns(3);
        QCOMPARE(view->currentIndex(), -1);

        QSignalSpy indexSpy(view, &ColumnView::currentIndexChanged);
        QSignalSpy itemSpy(view, &ColumnView::currentItemChanged);
        // Positions outside 0 to 2 are ignored, and -1 is already the current index, so none of
        // the three may signal.
        for (const int ignored : {-2, 3, -1}) {
            view->setCurrentIndex(ignored);
        }
        QCOMPARE(indexSpy.size(), 0);

        view->setCurrentIndex(1);
        QCOMPARE(view->currentItem(), columns[1]);
        QVERIFY(columns[1]->hasActiveFocus());
        view->setCurrentIndex(1);
        QCOMPARE(indexSpy.size(), 1);
        QCOMPARE(itemSpy.size(), 1);

        // Here -1 is a real change: it clears the current column and signals once more.
        view->setCurrentIndex(-1);
        QCOMPARE(view->currentItem(), nullptr);
        QCOMPARE(indexSpy.size(), 2);
        QCOMPARE(itemSpy.size(), 2);
    }

    void insertingTwiceKeepsOneColumn()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        QQuickItem *column = fixture.addColumn();
        QSignalSpy insertedSpy(fixture.view, &ColumnView::itemInserted);
        // Neither a column already in the view nor a null item is an insertion, so the count and
        // the signal stay as they were.
        fixture.view->insertItem(0, column);
        fixture.view->addItem(nullptr);
        QCOMPARE(fixture.view->count(), 1);
        QCOMPARE(insertedSpy.size(), 0);
        QVERIFY(fixture.view->containsItem(column));
        QVERIFY(!fixture.view->containsItem(nullptr));
    }

    void itemsHoldingTheViewAreRefused()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        fixture.addColumn();
        // Columns become children of the view's content item, so taking the view, that content
        // item or an ancestor of the view would close a loop of parents.
        for (QQuickItem *item : {static_cast<QQuickItem *>(view), view->contentItem(), fixture.root.get(), fixture.window.contentItem()}) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^ColumnView cannot take .* as a column: it holds the view\\.$"_s));
            view->addItem(item);
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^ColumnView cannot take"_s));
        // The refusal must come before the old column is taken out; the count of 1 below checks
        // that.
        view->replaceItem(0, fixture.root.get());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^ColumnView cannot take"_s));
        view->insertItem(0, view);
        QCOMPARE(view->count(), 1);
        QCOMPARE(view->parentItem(), fixture.root.get());
    }

    void columnsThatLeaveOnTheirOwn()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        const QList<QQuickItem *> columns = namedColumns(fixture, 3);
        QSignalSpy childrenSpy(view, &ColumnView::contentChildrenChanged);
        QSignalSpy removedSpy(view, &ColumnView::itemRemoved);
        QSignalSpy countSpy(view, &ColumnView::countChanged);
        // One column leaves by getting another parent, the other by being destroyed. Both change
        // the list and the count, but itemRemoved is kept for removals made through the view, so
        // it stays at 0.
        columns[0]->setParentItem(fixture.root.get());
        delete columns[1];
        QCOMPARE(names(fixture.columns()), u"C"_s);
        QCOMPARE(childrenSpy.size(), 2);
        QCOMPARE(countSpy.size(), 2);
        QCOMPARE(removedSpy.size(), 0);
        QCOMPARE(fixture.attached(columns[0])->view(), nullptr);
        delete columns[0];
    }

    void pop_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<QString>("returned");

        // With A to D at 0 to 3, a number names the last position to keep, and the result is the
        // lowest column removed: pop(1) removes D and C and returns C. pop(-1) keeps nothing and
        // returns A, while -2 does nothing.
        QTest::newRow("pop()") << u"pop()"_s << u"ABC"_s << u"D"_s;
        QTest::newRow("pop(1)") << u"pop(1)"_s << u"AB"_s << u"C"_s;
        QTest::newRow("pop(0)") << u"pop(0)"_s << u"A"_s << u"B"_s;
        QTest::newRow("pop(2)") << u"pop(2)"_s << u"ABC"_s << u"D"_s;
        QTest::newRow("pop(3)") << u"pop(3)"_s << u"ABCD"_s << QString();
        QTest::newRow("pop(-1)") << u"pop(-1)"_s << QString() << u"A"_s;
        QTest::newRow("pop(-2)") << u"pop(-2)"_s << u"ABCD"_s << QString();
        // undefined and null count as no argument, so one column goes.
        QTest::newRow("pop(undefined)") << u"pop(undefined)"_s << u"ABC"_s << u"D"_s;
        QTest::newRow("pop(null)") << u"pop(null)"_s << u"ABC"_s << u"D"_s;
        // An item works like its position: B is at 1, so C and D go.
        QTest::newRow("pop(item)") << u"pop(contentChildren[1])"_s << u"AB"_s << u"C"_s;
        QTest::newRow("pop(last item)") << u"pop(contentChildren[3])"_s << u"ABCD"_s << QString();
        // An item that is not a column is never reached, so the whole view is emptied, while a
        // string is not accepted and removes nothing.
        QTest::newRow("pop(other item)") << u"pop(contentItem)"_s << QString() << u"A"_s;
        QTest::newRow("pop(string)") << u"pop('B')"_s << u"ABCD"_s << QString();
        // removeItem takes out just the one column, named by position or by item, and ignores what
        // it cannot find.
        QTest::newRow("removeItem(index)") << u"removeItem(1)"_s << u"ACD"_s << u"B"_s;
        QTest::newRow("removeItem(item)") << u"removeItem(contentChildren[2])"_s << u"ABD"_s << u"C"_s;
        QTest::newRow("removeItem(out of range)") << u"removeItem(4)"_s << u"ABCD"_s << QString();
        QTest::newRow("removeItem(other item)") << u"removeItem(contentItem)"_s << u"ABCD"_s << QString();
    }

    void pop()
    {
        QFETCH(QString, call);
        QFETCH(QString, remaining);
        QFETCH(QString, returned);

        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        namedColumns(fixture, 4);
        QSignalSpy removedSpy(fixture.view, &ColumnView::itemRemoved);

        const auto *result = evaluate(fixture.view, call).value<QQuickItem *>();
        QCOMPARE(result ? result->objectName() : QString(), returned);
        QCOMPARE(names(fixture.columns()), remaining);
        QCOMPARE(removedSpy.size(), 4 - remaining.size());
    }

    void popWithoutColumns()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        // With no columns, each form of pop has to return null instead of reading a last column
        // that is not there.
        QCOMPARE(fixture.view->pop(), nullptr);
        QCOMPARE(fixture.view->pop(QVariant(-1)), nullptr);
        QCOMPARE(fixture.view->popUntil(nullptr), nullptr);
    }

    void clear()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        const QList<QQuickItem *> columns = fixture.addColumns(3);
        fixture.view->setCurrentIndex(2);
        QSignalSpy removedSpy(fixture.view, &ColumnView::itemRemoved);
        QSignalSpy childrenSpy(fixture.view, &ColumnView::contentChildrenChanged);
        fixture.view->clear();
        QCOMPARE(fixture.view->count(), 0);
        QCOMPARE(fixture.view->currentIndex(), -1);
        QCOMPARE(removedSpy.size(), 3);
        // Columns are removed from the front, so the first signal carries the first column.
        QCOMPARE(removedSpy.constFirst().constFirst().value<QQuickItem *>(), columns.constFirst());
        // One per removal and one more at the end.
        QCOMPARE(childrenSpy.size(), 4);
    }

    void ownership()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        QQmlComponent component(fixture.window.engine());
        component.setData("import QtQuick\n"
                          "Item {\n"
                          "    property Item declared: Item { parent: holder }\n"
                          "    Item { id: holder; objectName: \"holder\" }\n"
                          "    function makeIn(parent) { return Qt.createComponent(\"QtQuick\", \"Item\").createObject(parent) }\n"
                          "}\n",
                          QUrl(u"qrc:/Ownership.qml"_s));
        std::unique_ptr<QObject> scene(component.create());
        QVERIFY2(scene, qPrintable(component.errorString()));

        // Made by JS without a parent: the view owns it.
        QPointer<QQuickItem> owned = fixture.makeColumn();
        // Declared inside another item: goes back there.
        QPointer<QQuickItem> declared = scene->property("declared").value<QQuickItem *>();
        QQuickItem *holder = declared->parentItem();
        QCOMPARE(holder->objectName(), u"holder"_s);
        // Made by JS with the view as parent: becomes a column at once, and
        // leaves the view on removal rather than coming back.
        QVariant made;
        QMetaObject::invokeMethod(scene.get(), "makeIn", Q_RETURN_ARG(QVariant, made), Q_ARG(QVariant, QVariant::fromValue(view)));
        QPointer<QQuickItem> madeInView = made.value<QQuickItem *>();
        QCOMPARE(view->count(), 1);
        QVERIFY(view->containsItem(madeInView));

        view->addItem(owned);
        view->addItem(declared);
        QCOMPARE(view->count(), 3);
        QCOMPARE(declared->parentItem(), view->contentItem());

        // The view has to keep its column alive through a garbage collection. The deferred
        // deletions are sent as well, because the collector may get rid of objects that way.
        fixture.window.engine()->collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(owned);

        // All three are hidden on removal, but each ends differently: owned is deleted later,
        // declared returns to its holder, and madeInView stays alive without a parent item.
        for (QQuickItem *column : {owned.data(), declared.data(), madeInView.data()}) {
            QCOMPARE(view->removeItem(column), column);
            QVERIFY(!column->isVisible());
        }
        QCOMPARE(view->count(), 0);
        QCOMPARE(declared->parentItem(), holder);
        QCOMPARE(madeInView->parentItem(), nullptr);

        // The view deletes its own column with a deferred deletion, so the column is still valid
        // right after removeItem() and is gone only once these events are sent.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!owned);
        QVERIFY(declared);
        QVERIFY(madeInView);

        // A former parent that is gone leaves the item without one.
        view->addItem(declared);
        // Destroyed while declared is a column, so that the view must drop its memory of the
        // former parent instead of using a dead pointer.
        delete holder;
        view->removeItem(declared);
        QCOMPARE(declared->parentItem(), nullptr);
    }

    void declaredColumns()
    {
        QQuickView window;
        QQmlComponent component(window.engine());
        // The alias and the timer property give the test access to the list model and to the plain
        // object, which are otherwise reachable only by id.
        component.setData("import QtQuick\n"
                          "import QtQml.Models\n"
                          "import org.vyx.tessaryn.layouts\n"
                          "ColumnView {\n"
                          "    width: 600; height: 400\n"
                          "    property alias model: objectModel\n"
                          "    property QtObject timer: plainObject\n"
                          "    QtObject { id: plainObject }\n"
                          "    Item { objectName: \"A\" }\n"
                          "    Repeater {\n"
                          "        model: ListModel {\n"
                          "            id: objectModel\n"
                          "            ListElement { name: \"B\" }\n"
                          "            ListElement { name: \"C\" }\n"
                          "            ListElement { name: \"D\" }\n"
                          "        }\n"
                          "        Item { required property string name; objectName: name }\n"
                          "    }\n"
                          "}\n",
                          QUrl(u"qrc:/Declared.qml"_s));
        // The repeater stacks its first delegate before itself, which
        // fails, as the delegate is a column by then.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^QQuickItem::stackBefore: Cannot stack .* before QQuickRepeater"_s));
        std::unique_ptr<ColumnView> view(qobject_cast<ColumnView *>(component.create()));
        QVERIFY2(view, qPrintable(component.errorString()));
        window.setContent({}, nullptr, view.get());

        QList<QQuickItem *> columns;
        QQmlListReference list(view.get(), "contentChildren");
        // Also refills columns, so the checks after each call see the current order.
        auto order = [&] {
            columns.clear();
            for (qsizetype i = 0; i < list.count(); ++i) {
                columns.append(qobject_cast<QQuickItem *>(list.at(i)));
            }
            return names(columns);
        };
        // The repeater and the plain object are no columns, nor are the
        // holders of global headers and footers.
        QCOMPARE(order(), u"ABCD"_s);
        QCOMPARE(view->count(), 4);
        QCOMPARE(QQmlListReference(view.get(), "contentData").count(), 3);
        QCOMPARE(view->property("timer").value<QObject *>()->parent(), view.get());

        // Moving within the repeater's model reorders the columns.
        QMetaObject::invokeMethod(view->property("model").value<QObject *>(), "move", Q_ARG(int, 0), Q_ARG(int, 1), Q_ARG(int, 1));
        QCOMPARE(order(), u"ACBD"_s);
        view->ensurePolished();
        QCOMPARE(columns.at(1)->x(), view->columnWidth());

        // Removing every column leaves the holders alone.
        view->clear();
        QCOMPARE(view->count(), 0);
        QCOMPARE(view->pop(), nullptr);
        QVERIFY(view->contentItem()->childItems().size() >= 2);

        // Items declared in the view are not deleted on removal.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(columns.size(), 4);
    }

    void contentChildrenList()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        const QList<QQuickItem *> columns = namedColumns(fixture, 3);
        QQmlListReference list(fixture.view, "contentChildren");
        QCOMPARE(list.count(), 3);
        QCOMPARE(list.at(3), nullptr);
        fixture.view->setCurrentIndex(2);

        // Replacing goes through clearing and appending again; the current
        // column stays current while it is in the list.
        QQuickItem *replacement = fixture.makeColumn();
        replacement->setObjectName(u"X"_s);
        QVERIFY(list.replace(1, replacement));
        QCOMPARE(names(fixture.columns()), u"AXC"_s);
        QCOMPARE(fixture.view->currentIndex(), 2);
        QCOMPARE(fixture.view->currentItem(), columns[2]);
        // Unlike removeItem(), which moves on to a remaining column, losing the current column
        // through the list leaves no current column.
        QVERIFY(list.removeLast());
        QCOMPARE(names(fixture.columns()), u"AX"_s);
        QCOMPARE(fixture.view->count(), 2);
        QCOMPARE(fixture.view->currentIndex(), -1);
        QCOMPARE(fixture.view->currentItem(), nullptr);
        // Appended later, it is a column like any other.
        fixture.polish();
        list.append(columns[2]);
        QCOMPARE(fixture.view->currentIndex(), -1);
        QVERIFY(list.removeLast());
        fixture.polish();
        QCOMPARE(replacement->x(), 360);
        QCOMPARE(fixture.attached(replacement)->view(), fixture.view);
    }

    void replaceItem()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        QList<QQuickItem *> columns = namedColumns(fixture, 3);
        QQuickItem *replacement = fixture.makeColumn();
        replacement->setObjectName(u"X"_s);

        QSignalSpy removedSpy(view, &ColumnView::itemRemoved);
        QSignalSpy insertedSpy(view, &ColumnView::itemInserted);
        // Three columns allow 0 to 2. insertItem() adjusts such a position, but replaceItem()
        // refuses it with a warning and leaves the list and the signals untouched.
        for (const int position : {5, -1, 3}) {
            const QString message = u"Position %1 passed to ColumnView::replaceItem is out of range."_s.arg(position);
            QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
            view->replaceItem(position, replacement);
        }
        QTest::ignoreMessage(QtWarningMsg, "Null item passed to ColumnView::replaceItem.");
        view->replaceItem(0, nullptr);
        QCOMPARE(names(fixture.columns()), u"ABC"_s);
        QCOMPARE(removedSpy.size(), 0);

        QPointer<QQuickItem> old = columns[1];
        view->replaceItem(1, replacement);
        QCOMPARE(names(fixture.columns()), u"AXC"_s);
        QCOMPARE(removedSpy.size(), 1);
        QCOMPARE(removedSpy.constFirst().constFirst().value<QQuickItem *>(), old.data());
        QCOMPARE(insertedSpy.size(), 1);
        QCOMPARE(insertedSpy.constFirst().at(0).toInt(), 1);
        // Already in place without a polish forced by the test: A takes 360, and X starts right
        // after it.
        QCOMPARE(replacement->position(), QPointF(360, 0));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!old);

        // Replacing with a column only removes the old one.
        view->replaceItem(0, replacement);
        QCOMPARE(names(fixture.columns()), u"XC"_s);
    }

    void attachedFollowsTheView()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        QQuickItem *first = fixture.addColumn();
        ColumnViewAttached *firstAttached = fixture.attached(first);
        QCOMPARE(firstAttached->view(), view);
        QCOMPARE(firstAttached->index(), 0);
        QVERIFY(firstAttached->fillWidth());
        QCOMPARE(firstAttached->reservedSpace(), 360);

        QSignalSpy fillSpy(firstAttached, &ColumnViewAttached::fillWidthChanged);
        QQuickItem *second = fixture.addColumn();
        // The last column is the one that fills: adding a second takes this from the first at
        // once, and the second has it after the polish.
        QVERIFY(!firstAttached->fillWidth());
        QCOMPARE(fillSpy.size(), 1);
        fixture.polish();
        QVERIFY(fixture.attached(second)->fillWidth());

        // Written values stop following.
        ColumnViewAttached *secondAttached = fixture.attached(second);
        // From here on the second column keeps these two values: it goes on filling though a third
        // column follows it, and it reserves 100 while the first changes to the new column width
        // of 200.
        secondAttached->setFillWidth(true);
        secondAttached->setReservedSpace(100);
        fixture.addColumn();
        fixture.polish();
        QVERIFY(secondAttached->fillWidth());
        view->setColumnWidth(200);
        QCOMPARE(secondAttached->reservedSpace(), 100);
        QCOMPARE(firstAttached->reservedSpace(), 200);

        // A column that leaves has no view and no index, and follows the
        // next view it joins, apart from what was written.
        QSignalSpy viewSpy(secondAttached, &ColumnViewAttached::viewChanged);
        view->removeItem(second);
        QCOMPARE(secondAttached->view(), nullptr);
        QCOMPARE(secondAttached->index(), -1);
        QCOMPARE(viewSpy.size(), 1);

        ColumnViewFixture other;
        other.view->addItem(second);
        QCOMPARE(secondAttached->view(), other.view);
        // Still the written values, not the defaults of the new view.
        QVERIFY(secondAttached->fillWidth());
        QCOMPARE(secondAttached->reservedSpace(), 100);
        view->removeItem(first);
        other.view->addItem(first);
        // Never written, so they follow the new view: 360 is its column width, not the 200 set on
        // the old one, and the column fills as the last of two.
        QCOMPARE(firstAttached->reservedSpace(), 360);
        QVERIFY(firstAttached->fillWidth());
    }

    void attachedOutsideAView()
    {
        // The attached object exists without a view and then reports neutral values: no view,
        // index -1, no filling and no reserved space.
        QQuickItem item;
        ColumnViewAttached *attached = ColumnViewFixture::attached(&item);
        QCOMPARE(attached->parent(), &item);
        QCOMPARE(attached->view(), nullptr);
        QCOMPARE(attached->index(), -1);
        QVERIFY(!attached->fillWidth());
        QCOMPARE(attached->reservedSpace(), 0);

        // Writing the index outside a view leaves fillWidth alone.
        attached->setIndex(0);
        QVERIFY(!attached->fillWidth());
    }

    void globalHeaderDestroyed()
    {
        QQuickItem column;
        ColumnViewAttached *attached = ColumnViewFixture::attached(&column);
        QSignalSpy headerSpy(attached, &ColumnViewAttached::globalHeaderChanged);
        auto *header = new QQuickItem;
        attached->setGlobalHeader(header);
        attached->setGlobalHeader(header);
        QCOMPARE(headerSpy.size(), 1);
        QCOMPARE(headerSpy.constFirst(), (QVariantList{QVariant::fromValue<QQuickItem *>(nullptr), QVariant::fromValue<QQuickItem *>(header)}));
        delete header;
        QCOMPARE(headerSpy.size(), 2);
        // The signal passes the address of the destroyed header as the old value. It can be
        // compared but not used as an object.
        QCOMPARE(headerSpy.at(1).at(0).value<QQuickItem *>(), header);
        QCOMPARE(headerSpy.at(1).at(1).value<QQuickItem *>(), nullptr);
        QCOMPARE(attached->globalHeader(), nullptr);
    }

    void unitsDefaults()
    {
        QQuickView window;
        QQmlComponent component(window.engine());
        component.setData("import QtQuick\nimport org.vyx.tessaryn.layouts\nColumnView { width: 600; height: 400 }", QUrl(u"qrc:/Units.qml"_s));
        std::unique_ptr<ColumnView> view(qobject_cast<ColumnView *>(component.create()));
        QVERIFY2(view, qPrintable(component.errorString()));
        auto *units = window.engine()->singletonInstance<Tessaryn::Platform::Units *>("org.vyx.tessaryn.platform", "Units");
        QVERIFY(units);
        // The defaults are derived from Units: with a grid unit of 20, set below, a column is 20 *
        // 20 = 400 wide.
        QCOMPARE(view->columnWidth(), units->gridUnit() * 20);
        QCOMPARE(view->scrollDuration(), units->veryLongDuration());

        QSignalSpy widthSpy(view.get(), &ColumnView::columnWidthChanged);
        QSignalSpy durationSpy(view.get(), &ColumnView::scrollDurationChanged);
        units->setGridUnit(20);
        QCOMPARE(view->columnWidth(), 400);
        QCOMPARE(widthSpy.size(), 1);
        // The duration is read again when the long duration changes.
        units->setVeryLongDuration(600);
        // The pool relays changes of the long duration but not of the very long one, so the value
        // stays at 400 until setLongDuration() makes the view read 600.
        QCOMPARE(view->scrollDuration(), 400);
        units->setLongDuration(250);
        QCOMPARE(view->scrollDuration(), 600);
        QCOMPARE(durationSpy.size(), 1);

        // Written values stop following.
        view->setColumnWidth(300);
        view->setScrollDuration(100);
        units->setGridUnit(10);
        units->setVeryLongDuration(700);
        units->setLongDuration(300);
        QCOMPARE(view->columnWidth(), 300);
        QCOMPARE(view->scrollDuration(), 100);
    }

    void withoutEngine()
    {
        // A view made in C++ has the defaults of Units, before and after
        // the start of a creation without an engine.
        ColumnView view;
        QCOMPARE(view.columnWidth(), 360);
        // Called through the interface because QQuickItem overrides both functions as protected.
        static_cast<QQmlParserStatus &>(view).classBegin();
        static_cast<QQmlParserStatus &>(view).componentComplete();
        QCOMPARE(view.columnWidth(), 360);
        QCOMPARE(view.scrollDuration(), 400);

        view.setSize(QSizeF(600, 400));
        // Declared after the view, so they are destroyed before it, and a column still inside
        // leaves while the view exists.
        QQuickItem first;
        QQuickItem second;
        view.addItem(&first);
        view.addItem(&second);
        view.ensurePolished();
        // The view is 600 wide, so 240 would be left beside the first column, yet the second keeps
        // its full 360.
        QCOMPARE(second.position(), QPointF(360, 0));
        QCOMPARE(second.width(), 360);
        // Separators come from an engine's pool, so a view without an engine adds no children to
        // its columns.
        QVERIFY(first.childItems().isEmpty());
        QCOMPARE(view.removeItem(&first), &first);
        QCOMPARE(first.parentItem(), nullptr);
    }

    void componentsPool()
    {
        auto engine = std::make_unique<QQmlEngine>();
        QPointer<QmlComponentsPool> pool = QmlComponentsPool::instance(engine.get());
        QVERIFY(pool);
        QCOMPARE(pool->parent(), engine.get());
        QCOMPARE(QmlComponentsPool::instance(engine.get()), pool.data());
        QCOMPARE(QmlComponentsPool::instance(nullptr), nullptr);
        QVERIFY(pool->units());

        QQmlEngine other;
        QmlComponentsPool *otherPool = QmlComponentsPool::instance(&other);
        QVERIFY(otherPool);
        QVERIFY(otherPool != pool);

        QSignalSpy gridUnitSpy(pool, &QmlComponentsPool::gridUnitChanged);
        QSignalSpy durationSpy(pool, &QmlComponentsPool::longDurationChanged);
        // Adding 1 makes sure each value really changes, whatever the defaults are.
        pool->units()->setGridUnit(pool->units()->gridUnit() + 1);
        pool->units()->setLongDuration(pool->units()->longDuration() + 1);
        QCOMPARE(gridUnitSpy.size(), 1);
        QCOMPARE(durationSpy.size(), 1);

        engine.reset();
        QVERIFY(!pool);
        // A new engine, even at the same address, gets a new pool.
        engine = std::make_unique<QQmlEngine>();
        QPointer<QmlComponentsPool> newPool = QmlComponentsPool::instance(engine.get());
        QVERIFY(newPool);
        QCOMPARE(newPool->parent(), engine.get());
        // Deleted ahead of its engine, the pool must take its entry out of the registry; otherwise
        // the next lookup would return a dangling pointer.
        delete newPool;
        QVERIFY(QmlComponentsPool::instance(engine.get()));
    }

    void viewsShareThePool()
    {
        ColumnViewFixture fixture;
        QQmlComponent component(fixture.window.engine());
        component.setData("import org.vyx.tessaryn.layouts\nColumnView {}", QUrl(u"qrc:/Second.qml"_s));
        std::unique_ptr<QObject> second(component.create());
        QVERIFY(second);
        QCOMPARE(QmlComponentsPool::instance(fixture.window.engine()), QmlComponentsPool::instance(qmlEngine(second.get())));
    }

    void viewsWorkWithoutSeparators()
    {
        // Without the main module the separators cannot be made.
        QQmlEngine engine;
        // Only Qt's own import directory stays in the path, so the import of org.vyx.tessaryn in
        // the separator source fails. The pool logs that at debug level, which does not trip
        // failOnWarning().
        engine.setImportPathList({QLibraryInfo::path(QLibraryInfo::QmlImportsPath)});
        QmlComponentsPool *pool = QmlComponentsPool::instance(&engine);
        QCOMPARE(pool->leadingSeparator(), nullptr);
        QCOMPARE(pool->trailingSeparator(), nullptr);

        QQmlComponent component(&engine);
        component.setData("import QtQuick\n"
                          "import org.vyx.tessaryn.layouts\n"
                          "ColumnView {\n"
                          "    width: 600; height: 400\n"
                          "    Item { ColumnView.pinned: true; ColumnView.globalHeader: Item { height: 40 } }\n"
                          "    Item {}\n"
                          "}\n",
                          QUrl(u"qrc:/NoSeparators.qml"_s));
        std::unique_ptr<ColumnView> view(qobject_cast<ColumnView *>(component.create()));
        QVERIFY2(view, qPrintable(component.errorString()));
        view->ensurePolished();
        QCOMPARE(view->count(), 2);
        QQmlListReference list(view.get(), "contentChildren");
        auto *pinned = qobject_cast<QQuickItem *>(list.at(0));
        auto *plain = qobject_cast<QQuickItem *>(list.at(1));
        // With null components no separator is created in the columns, yet the layout is complete:
        // the header pushes the pinned column down by 40, and the second column starts at 360.
        QVERIFY(pinned->childItems().isEmpty());
        QVERIFY(plain->childItems().isEmpty());
        QCOMPARE(pinned->width(), 360);
        QCOMPARE(pinned->y(), 40);
        QCOMPARE(plain->x(), 360);
    }
};

// The class has Q_OBJECT in a .cpp file, so its moc output is included below; without that the
// program would not link.
QTEST_MAIN(ColumnViewTest)
#include "tst_columnview.moc"
