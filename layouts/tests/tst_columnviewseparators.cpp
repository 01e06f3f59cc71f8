/*
 * Checks where ColumnView puts separators on its columns and global headers, when they show and
 * when they are deleted. Each test builds a ColumnViewFixture, adds columns, lets the view lay out
 * with polish() and then looks for separators among the child items. The lookup helpers tell
 * leading from trailing separators by the properties they declare. A test that expects a separator
 * to be gone first sends the pending deletions and then reads a QPointer, which turns null with
 * its object.
 */
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "columnviewfixture.h"
#include "qmlcomponentspool_p.h"
#include "tessaryntestsupport.h"

using namespace Qt::StringLiterals;
using Tessaryn::Layouts::QmlComponentsPool;

namespace
{
// The separators of item: children made from the pool's components.
QList<QQuickItem *> separatorsOf(const QQuickItem *item)
{
    QList<QQuickItem *> separators;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        // property() gives an invalid variant for a name the object does not have, while a
        // declared property that holds null still counts as valid. So this asks whether the child
        // has a column property at all, not whether it is set, and passes over children without
        // one.
        if (child->property("column").isValid()) {
            separators.append(child);
        }
    }
    return separators;
}

// Gives the first separator that has a view property, or null when item has none. That property is
// all that tells the two kinds apart here: trailingSeparatorOf() takes the first separator without
// it.
QQuickItem *leadingSeparatorOf(const QQuickItem *item)
{
    for (QQuickItem *separator : separatorsOf(item)) {
        if (separator->property("view").isValid()) {
            return separator;
        }
    }
    return nullptr;
}

QQuickItem *trailingSeparatorOf(const QQuickItem *item)
{
    for (QQuickItem *separator : separatorsOf(item)) {
        if (!separator->property("view").isValid()) {
            return separator;
        }
    }
    return nullptr;
}

// Objects given to deleteLater() wait for control to return to the event loop, which a test
// function does not do by itself. The null receiver stands for every object, so this sends all
// pending deletions at once and leaves other events queued.
void deleteLaterObjects()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}

class ColumnViewSeparatorsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        Tessaryn::Test::searchPlatformPluginQuietly();
    }

    void init()
    {
        // Qt Test drops this setting after each test function, so it has to be made anew in init()
        // rather than once in initTestCase().
        QTest::failOnWarning();
    }

    void leadingSeparators()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        QmlComponentsPool *pool = QmlComponentsPool::instance(fixture.window.engine());
        QVERIFY(pool->leadingSeparator());
        QVERIFY(pool->trailingSeparator());

        const QList<QQuickItem *> columns = fixture.addColumns(3);
        fixture.polish();
        for (QQuickItem *column : columns) {
            QCOMPARE(separatorsOf(column).size(), 1);
            QQuickItem *separator = leadingSeparatorOf(column);
            QVERIFY(separator);
            QVERIFY(QByteArray(separator->metaObject()->className()).startsWith("Separator"));
            // The column is the separator's visual parent, which is how separatorsOf() finds it,
            // but the content item owns it. Ownership therefore does not take the separator along
            // when a column leaves, and the end of this test checks that it goes all the same.
            QCOMPARE(separator->parent(), view->contentItem());
            QCOMPARE(separator->z(), 9999);
            QCOMPARE(separator->property("column").value<QQuickItem *>(), column);
            QCOMPARE(separator->property("view").value<ColumnView *>(), view);
            QCOMPARE(separator->position(), QPointF(0, 0));
            QCOMPARE(separator->height(), column->height());
            // Theme is an attached property, so its name can only be resolved through the imports
            // of a QML context; without the third argument the property would be invalid.
            QCOMPARE(QQmlProperty(separator, u"Theme.colorSet"_s, qmlContext(separator)).read().toInt(), 6);
            QCOMPARE(QQmlProperty(separator, u"Theme.inherit"_s, qmlContext(separator)).read().toBool(), false);
        }

        // A separator shows while its column starts right of the viewport's
        // left edge.
        QVERIFY(!leadingSeparatorOf(columns[0])->isVisible());
        QVERIFY(leadingSeparatorOf(columns[1])->isVisible());
        // The second column starts at 360. At 359 that is still right of the viewport's left edge,
        // at 360 it is on the edge and no longer counts. No polish() comes in between, so
        // visibility has to follow contentX at once.
        view->setContentX(359);
        QVERIFY(leadingSeparatorOf(columns[1])->isVisible());
        view->setContentX(360);
        QVERIFY(!leadingSeparatorOf(columns[1])->isVisible());
        QVERIFY(leadingSeparatorOf(columns[2])->isVisible());

        // Turned off, they hide, and new columns get none.
        view->setSeparatorVisible(false);
        // The lookup still has to find the separator here: turning separators off hides the
        // existing ones and keeps them as children.
        QVERIFY(!leadingSeparatorOf(columns[2])->isVisible());
        QQuickItem *added = fixture.addColumn();
        QVERIFY(separatorsOf(added).isEmpty());

        // Columns that leave lose theirs.
        QPointer<QQuickItem> separator = leadingSeparatorOf(columns[1]);
        view->removeItem(columns[1]);
        deleteLaterObjects();
        QVERIFY(!separator);
    }

    void mirrored()
    {
        ColumnViewFixture fixture("LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: true");
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        const QList<QQuickItem *> columns = fixture.addColumns(3);
        fixture.polish();
        // It shows while the column ends left of the viewport's right edge.
        QVERIFY(leadingSeparatorOf(columns[0])->isVisible());
        QVERIFY(!leadingSeparatorOf(columns[1])->isVisible());
        view->setContentX(121);
        QVERIFY(leadingSeparatorOf(columns[1])->isVisible());
        QVERIFY(!leadingSeparatorOf(columns[2])->isVisible());

        // Mirroring turned off: the rule for the left edge applies again.
        QVERIFY(QQmlProperty(view, u"LayoutMirroring.enabled"_s, qmlContext(view)).write(false));
        // contentX is still 121: the first column starts at 0, left of it, and the others start at
        // 360 and 720, right of it.
        QVERIFY(!leadingSeparatorOf(columns[0])->isVisible());
        QVERIFY(leadingSeparatorOf(columns[1])->isVisible());
        QVERIFY(leadingSeparatorOf(columns[2])->isVisible());
    }

    void globalHeaderSeparators()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        QQmlComponent component(fixture.window.engine());
        component.setData("import QtQuick\nItem { height: 40 }", QUrl(u"qrc:/Header.qml"_s));
        std::unique_ptr<QQuickItem> header(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY(header);
        QQuickItem *column = fixture.makeColumn();
        fixture.attached(column)->setGlobalHeader(header.get());
        fixture.view->addItem(column);
        fixture.polish();

        // The header's separator is inset by Units.largeSpacing (8), the
        // column's is not.
        QQuickItem *separator = leadingSeparatorOf(header.get());
        QVERIFY(separator);
        QVERIFY(separator->property("inToolBar").toBool());
        QCOMPARE(separator->y(), 8);
        // 40 high, less 8 at the top and 8 at the bottom.
        QCOMPARE(separator->height(), 24);
        QQuickItem *columnSeparator = leadingSeparatorOf(column);
        QVERIFY(!columnSeparator->property("inToolBar").toBool());
        QCOMPARE(columnSeparator->y(), 0);
        QCOMPARE(columnSeparator->height(), 360);

        // A header that leaves with its column loses its separator.
        QPointer<QQuickItem> guard = separator;
        fixture.view->removeItem(column);
        // The header stays a child of the removed column, so its separator does not go by losing
        // its parent item; it has to be deleted.
        QCOMPARE(header->parentItem(), column);
        deleteLaterObjects();
        QVERIFY(!guard);
    }

    // Leading and trailing separators draw in the colours of a Separator
    // whose own theme is in the Header set, whatever the column's set.
    void headerColours()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        QQmlComponent component(fixture.window.engine());
        component.setData("import QtQuick\nimport org.vyx.tessaryn\n"
                          "Item {\n"
                          "    readonly property Separator header: Separator { Theme.colorSet: Theme.Header; Theme.inherit: false }\n"
                          "    readonly property Separator window: Separator {}\n"
                          "}\n",
                          QUrl(u"qrc:/Reference.qml"_s));
        std::unique_ptr<QObject> reference(component.create());
        QVERIFY2(reference, qPrintable(component.errorString()));
        const auto colourOf = [](const QObject *object) {
            return object->property("color").value<QColor>();
        };
        const QColor headerColour = colourOf(reference->property("header").value<QObject *>());
        // Guards the comparison below: if both sets gave the same colour, a separator in the wrong
        // set would pass too.
        QVERIFY(headerColour != colourOf(reference->property("window").value<QObject *>()));

        const QList<QQuickItem *> columns = fixture.addColumns(2);
        // A trailing separator needs a pinned column, so the first one is pinned to have one of
        // each kind to look at.
        fixture.attached(columns[0])->setPinned(true);
        fixture.polish();
        for (QQuickItem *separator : {leadingSeparatorOf(columns[1]), trailingSeparatorOf(columns[0])}) {
            QVERIFY(separator);
            QTRY_COMPARE(colourOf(separator), headerColour);
            QCOMPARE(QQmlProperty(separator, u"Theme.colorSet"_s, qmlContext(separator)).read().toInt(), 6);
            QCOMPARE(QQmlProperty(separator, u"Theme.inherit"_s, qmlContext(separator)).read().toBool(), false);
        }
    }

    void pinnedColumnSeparators()
    {
        ColumnViewFixture fixture;
        QVERIFY(fixture.show());
        ColumnView *view = fixture.view;
        const QList<QQuickItem *> columns = fixture.addColumns(3);
        ColumnViewAttached *attached = fixture.attached(columns[0]);
        attached->setPinned(true);
        fixture.polish();

        // A pinned column is as much wider as its trailing separator, which
        // stands at its right edge; the next column follows the column
        // width.
        QQuickItem *separator = trailingSeparatorOf(columns[0]);
        QVERIFY(separator);
        QCOMPARE(separator->width(), 1);
        // 360 for the column and 1 for the separator. The next column still starts at 360, so the
        // separator lies over its first pixel.
        QCOMPARE(columns[0]->width(), 361);
        QCOMPARE(separator->x(), 360);
        QCOMPARE(separator->parent(), view->contentItem());
        QCOMPARE(columns[1]->x(), 360);

        // Unpinned, the next layout deletes it.
        QPointer<QQuickItem> guard = separator;
        attached->setPinned(false);
        fixture.polish();
        deleteLaterObjects();
        QVERIFY(!guard);
        QCOMPARE(columns[0]->width(), 360);
        QCOMPARE(separatorsOf(columns[0]).size(), 1);

        // Without separators a pinned column has the column width.
        view->setSeparatorVisible(false);
        // Separators are off before this column is pinned, so it gets no trailing one and its
        // width stays 360 rather than 361.
        fixture.attached(columns[2])->setPinned(true);
        fixture.polish();
        QCOMPARE(trailingSeparatorOf(columns[2]), nullptr);
        QCOMPARE(columns[2]->width(), 360);
    }
};

QTEST_MAIN(ColumnViewSeparatorsTest)
#include "tst_columnviewseparators.moc"
