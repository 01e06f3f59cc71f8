/*
 * Creates QML objects from text, deletes them at once from C++ and then lets the event loop run,
 * so that deferred work meets objects that are already gone. Each data row is a QML body, from a
 * lone sheet to a window with several pages. A warning fails the test from the moment of deletion
 * on.
 */
#include <memory>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QWindow>
#include <QTest>

using namespace Qt::StringLiterals;

// Objects deleted from C++ right after they were made, before the next
// turn of the event loop: what they put off to then must not warn.
class TeardownTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The bodies have no imports of their own: deletedInOneTurn() puts them in front, which is why
    // Controls types need the QQC2 prefix here.
    void deletedInOneTurn_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("sheet") << "OverlaySheet { QQC2.Label { text: \"sheet\" } }"_ba;
        QTest::newRow("parent of a sheet") << "Item { OverlaySheet { QQC2.Label { text: \"sheet\" } } }"_ba;
        QTest::newRow("scrollable page") << "ScrollablePage { Column { QQC2.Label { text: \"text\" } } }"_ba;
        QTest::newRow("scrollable page with a list")
            << "ScrollablePage { ListView { model: 3; delegate: QQC2.Label { text: \"row\" } } }"_ba;
        // Both window rows set visible, because the test waits for the window to be exposed. This
        // one passes components as pages, the next one passes page objects that are already
        // declared.
        QTest::newRow("window of scrollable pages")
            << "ApplicationWindow { visible: true; width: 400; height: 300\n"
               "    pageStack.initialPage: [pageComponent, listPageComponent]\n"
               "    Component { id: pageComponent; ScrollablePage { Column { QQC2.Label { text: \"text\" } } } }\n"
               "    Component { id: listPageComponent\n"
               "        ScrollablePage { ListView { model: 3; delegate: QQC2.Label { text: \"row\" } } } } }"_ba;
        QTest::newRow("window of declared scrollable pages")
            << "ApplicationWindow { visible: true; width: 400; height: 300\n"
               "    pageStack.initialPage: [first, second]\n"
               "    ScrollablePage { id: first; Column { QQC2.Label { text: \"text\" } } }\n"
               "    ScrollablePage { id: second; ListView { model: 3; delegate: QQC2.Label { text: \"row\" } } } }"_ba;
    }

    void deletedInOneTurn()
    {
        QFETCH(QByteArray, body);
        // Engine, component and object are declared in this order so that they go in the reverse
        // one.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport QtQuick.Controls as QQC2\nimport org.vyx.tessaryn\n" + body,
                          QUrl(u"qrc:/teardown.qml"_s));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // Waiting runs the event loop, so windows are deleted after being shown. Plain items skip
        // this and get no turn before deletion.
        if (auto *window = qobject_cast<QWindow *>(object.get())) {
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        // Set after creation and exposure, so that just the warnings of the teardown count.
        QTest::failOnWarning();
        object.reset();
        // The engine is still alive during this wait, when posted events and short timers get
        // their turn.
        QTest::qWait(20);
    }
};

QTEST_MAIN(TeardownTest)
#include "tst_teardown.moc"
