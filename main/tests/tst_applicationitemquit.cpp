/*
 * Loads a small QML window into a fresh engine for each test, sends it a back request by direct
 * call or by key, and checks the current page index and the number of quit() signals. The helpers
 * look up the page row again on each call, so they work only between init() and cleanup(). Tests
 * that need a second page push it before they start to count signals.
 */
#include <memory>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Quitting from an application item's back handling: Qt Quick Test ends a
// file on Qt.quit(), so the engine's quit() is watched here instead.
class ApplicationItemQuitTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQmlEngine> m_engine;
    // Declared after the engine, so it is also destroyed before it when the test object goes.
    std::unique_ptr<QQuickWindow> m_window;

    // The ApplicationItem is the content item's first child; pushPage() in the QML below relies on
    // the same place.
    QQuickItem *shell() const
    {
        return m_window->contentItem()->childItems().constFirst();
    }

    QQuickItem *row() const
    {
        return shell()->property("pageStack").value<QQuickItem *>();
    }

    int currentIndex() const
    {
        return row()->property("currentIndex").toInt();
    }

    void goBack()
    {
        // The method is called by name with an invalid QVariant as its argument, as there is no
        // event to pass on. A name or signature that does not match makes Qt warn, which fails the
        // test once init() has finished.
        QMetaObject::invokeMethod(row(), "goBack", Q_ARG(QVariant, QVariant()));
    }

private Q_SLOTS:
    void init()
    {
        m_engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(m_engine.get());
        component.setData(
            "import QtQuick\n"
            "import org.vyx.tessaryn\n"
            "Window {\n"
            "    width: 400; height: 300; visible: true\n"
            "    ApplicationItem {\n"
            "        anchors.fill: parent\n"
            "        pageStack.initialPage: Page { property bool refuse: false\n"
            "            onBackRequested: event => event.accepted = refuse }\n"
            "    }\n"
            "    Component { id: pageComponent; Page { property bool refuse: false\n"
            "        onBackRequested: event => event.accepted = refuse } }\n"
            "    function pushPage() { contentItem.children[0].pageStack.push(pageComponent) }\n"
            "}\n"_ba,
            QUrl(u"qrc:/quit.qml"_s));
        // The cast gives null both when creation fails and when the root is not a window; the next
        // check then prints the component's errors.
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // An item has active focus only in an active window, and key events are delivered to that
        // item.
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // The first page may appear later than the window, so this retries until there is a
        // current item.
        QTRY_VERIFY(row()->property("currentItem").value<QQuickItem *>());
        // From here on: the style's lookup above may warn once.
        QTest::failOnWarning();
    }


    void cleanup()
    {
        // The window's items live in contexts of the engine, so the window has to go first.
        m_window.reset();
        m_engine.reset();
    }

    // On this system (mobile, not iOS) going back from the first page quits,
    // once per stroke of the back key.
    void backOnFirstPageQuits_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("goBack()") << false;
        QTest::newRow("back key") << true;
    }

    void backOnFirstPageQuits()
    {
        QFETCH(bool, byKey);
        QSignalSpy quit(m_engine.get(), &QQmlEngine::quit);
        if (byKey) {
            // A click is a press and a release; a count of 2 below would mean that both had quit.
            QTest::keyClick(m_window.get(), Qt::Key_Back);
        } else {
            goBack();
        }
        QCOMPARE(quit.count(), 1);
        QCOMPARE(currentIndex(), 0);
    }

    void backOnSecondPageGoesBackOnly()
    {
        QMetaObject::invokeMethod(m_window.get(), "pushPage");
        QCOMPARE(currentIndex(), 1);
        // Made after the push, so it counts only what the back key causes: the index falls from 1
        // to 0 and the same stroke must not quit as well.
        QSignalSpy quit(m_engine.get(), &QQmlEngine::quit);
        QTest::keyClick(m_window.get(), Qt::Key_Back);
        QCOMPARE(currentIndex(), 0);
        QCOMPARE(quit.count(), 0);
    }

    void acceptingPageKeepsTheItem()
    {
        QMetaObject::invokeMethod(m_window.get(), "pushPage");
        auto *page = row()->property("currentItem").value<QQuickItem *>();
        // The page's handler copies refuse into event.accepted, so true makes the page take the
        // back request itself and the index stays at 1.
        page->setProperty("refuse", true);
        QSignalSpy quit(m_engine.get(), &QQmlEngine::quit);
        goBack();
        QCOMPARE(currentIndex(), 1);
        QCOMPARE(quit.count(), 0);
    }
};

QTEST_MAIN(ApplicationItemQuitTest)
#include "tst_applicationitemquit.moc"
