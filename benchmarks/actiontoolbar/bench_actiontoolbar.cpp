// An ActionToolBar of 100 actions, created and then resized 50 times,
// beside a Qt Quick Controls ToolBar whose ToolButtons take the same
// actions and, at each width, are shown or hidden, with a more button, as
// the toolbar's overflow rules decide for actions without display hints
// (none of them ever shows as an icon only): the peer sums the buttons'
// widths once, counts those that fit in a plain binding at each width,
// flips only the buttons between the old and the new count and leaves out
// the menu. The toolbar makes a full and an icon-only button per
// action. manyActions gives a shown toolbar 250 to 5,000 actions and
// reports when the first frame and the more button show, and how much
// resident memory the toolbar took; openOverflow opens the more button's
// menu of 500 to 2,000 hidden actions.
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <memory>

#include "benchmarksupport.h"

using namespace Qt::StringLiterals;

namespace
{
constexpr int actionCount = 100;
constexpr int widthChanges = 50;

// Widths from narrower than one button to wider than the whole row.
// "gradual": growing and shrinking in even steps, as a window resize does;
// a few buttons come and go at each step. "scattered": far-apart widths,
// so that dozens of buttons are shown or hidden at each step.
void addWidthRows()
{
    QTest::addColumn<bool>("scattered");
    QTest::newRow("gradual") << false;
    QTest::newRow("scattered") << true;
}

constexpr auto toolBarScene = R"(
import QtQuick
import org.vyx.tessaryn as Tessaryn

Tessaryn.ActionToolBar {
    width: 1000
    height: 40
}
)";

// Resident memory of this process in KiB, or -1.
qint64 residentKiB()
{
    QFile file(u"/proc/self/status"_s);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toLongLong();
        }
    }
    return -1;
}

constexpr auto actionScene = R"(
import org.vyx.tessaryn as Tessaryn

Tessaryn.Action {
    icon.name: "document-edit"
}
)";

// The same rules as the toolbar's for actions without hints: everything
// when the row fits, else the leading buttons that end before the more
// button and one spacing. The ends of the buttons are summed once.
const QByteArray rowScene = QByteArray(R"(
import QtQuick
import QtQuick.Controls

ToolBar {
    id: bar

    property list<QtObject> actions
)") + Tessaryn::Bench::overflowRule + QByteArray(R"(
    width: 1000
    height: 40
    padding: 0
    spacing: 4

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: bar.spacing

        Repeater {
            id: buttons

            model: bar.actions

            onItemAdded: (index, item) => item.visible = index < bar.appliedCount

            ToolButton {
                required property QtObject modelData

                action: modelData as Action
            }
        }
    }

    ToolButton {
        id: more

        x: bar.width - width
        anchors.verticalCenter: parent.verticalCenter
        icon.name: "overflow-menu"
        visible: bar.shownCount < buttons.count
    }
}
)");
}

class ActionToolBarBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(TESSARYN_QML_DIR));
        QQmlComponent actionComponent(&m_engine);
        actionComponent.setData(actionScene, QUrl(u"qrc:/action.qml"_s));
        for (int i = 0; i < actionCount; ++i) {
            QObject *action = actionComponent.createWithInitialProperties({{u"text"_s, u"Action %1"_s.arg(i)}});
            QVERIFY2(action, qPrintable(actionComponent.errorString()));
            action->setParent(this);
            m_actions.append(action);
        }
        // Compiled once, before any figure is taken.
        QVERIFY(create(toolBarScene));
        QVERIFY(create(rowScene));
    }

    void createActionToolBar()
    {
        QBENCHMARK {
            std::unique_ptr<QQuickItem> toolBar = filledToolBar();
            QVERIFY(toolBar);
            toolBar.reset();
            settle();
        }
    }

    void manyActions_data()
    {
        QTest::addColumn<int>("count");
        for (int count : {250, 500, 1000, 2000, 4000, 5000}) {
            QTest::addRow("%d", count) << count;
        }
    }

    // A shown window of 800 px incubating the buttons between frames, as
    // an application's window does.
    void manyActions()
    {
        QFETCH(int, count);
        QObjectList actions;
        QQmlComponent actionComponent(&m_engine);
        actionComponent.setData(actionScene, QUrl(u"qrc:/action.qml"_s));
        for (int i = 0; i < count; ++i) {
            QObject *action = actionComponent.createWithInitialProperties({{u"text"_s, u"Action %1"_s.arg(i)}});
            action->setParent(&actionComponent);
            actions.append(action);
        }

        QQuickWindow window;
        window.resize(800, 60);
        m_engine.setIncubationController(window.incubationController());
        std::unique_ptr<QQuickItem> toolBar = Tessaryn::Bench::createItem(m_engine, toolBarScene, QUrl(u"qrc:/scene.qml"_s));
        QVERIFY(toolBar);
        toolBar->setWidth(800);
        toolBar->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        auto *layout = toolBar->property("contentItem").value<QQuickItem *>();

        const qint64 before = residentKiB();
        qint64 firstFrame = -1;
        QElapsedTimer timer;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
            if (firstFrame < 0) {
                firstFrame = timer.elapsed();
            }
        });
        timer.start();
        QQmlListReference list(toolBar.get(), "actions");
        for (QObject *action : std::as_const(actions)) {
            list.append(action);
        }
        window.update();
        const auto moreShown = [layout] {
            const QList<QQuickItem *> children = layout->childItems();
            return std::any_of(children.cbegin(), children.cend(), [](QQuickItem *child) {
                const auto *action = child->property("action").value<QObject *>();
                return child->isVisible() && action && action->property("tooltip").toString() == "More Actions"_L1;
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(moreShown(), 120000);
        const qint64 moreButton = timer.elapsed();
        QTRY_VERIFY(firstFrame >= 0);
        const qint64 growth = residentKiB() - before;
        qInfo("%d actions: first frame %lld ms, more button %lld ms, memory +%lld MiB", count, firstFrame, moreButton, growth / 1024);
        QTest::setBenchmarkResult(moreButton, QTest::WalltimeMilliseconds);

        m_engine.setIncubationController(nullptr);
        toolBar.reset();
        settle();
    }

    void openOverflow_data()
    {
        QTest::addColumn<int>("count");
        for (int count : {500, 1000, 2000}) {
            QTest::addRow("%d", count) << count;
        }
    }

    void openOverflow()
    {
        QFETCH(int, count);
        QQmlComponent actionComponent(&m_engine);
        actionComponent.setData(actionScene, QUrl(u"qrc:/action.qml"_s));
        std::unique_ptr<QQuickItem> toolBar = create(toolBarScene);
        QVERIFY(toolBar);
        toolBar->setWidth(200);
        QQmlListReference list(toolBar.get(), "actions");
        for (int i = 0; i < count; ++i) {
            QObject *action = actionComponent.createWithInitialProperties({{u"text"_s, u"Action %1"_s.arg(i)}});
            action->setParent(toolBar.get());
            list.append(action);
        }
        Tessaryn::Bench::polishItems(m_window);
        auto *layout = toolBar->property("contentItem").value<QQuickItem *>();
        QObject *menu = nullptr;
        const QList<QQuickItem *> children = layout->childItems();
        for (QQuickItem *child : children) {
            const auto *action = child->property("action").value<QObject *>();
            if (action && action->property("tooltip").toString() == "More Actions"_L1) {
                menu = child->property("menu").value<QObject *>();
            }
        }
        QVERIFY(menu);
        QVERIFY(layout->property("hiddenActions").toList().size() > count - 10);
        QBENCHMARK {
            QMetaObject::invokeMethod(menu, "open");
            Tessaryn::Bench::polishItems(m_window);
            QCOMPARE(menu->property("count").toInt(), count);
            QMetaObject::invokeMethod(menu, "close");
            Tessaryn::Bench::polishItems(m_window);
        }
    }

    void createControlsToolBar()
    {
        QBENCHMARK {
            std::unique_ptr<QQuickItem> toolBar = filledPeer();
            QVERIFY(toolBar);
            toolBar.reset();
            settle();
        }
    }

    void resizeActionToolBar_data()
    {
        addWidthRows();
    }

    void resizeActionToolBar()
    {
        std::unique_ptr<QQuickItem> toolBar = filledToolBar();
        QVERIFY(toolBar);
        run(toolBar.get());
        QFETCH(bool, scattered);
        m_shownAtEnd[scattered] = shownButtons(toolBar->property("contentItem").value<QQuickItem *>());
    }

    void resizeControlsToolBar_data()
    {
        addWidthRows();
    }

    void resizeControlsToolBar()
    {
        std::unique_ptr<QQuickItem> toolBar = filledPeer();
        QVERIFY(toolBar);
        run(toolBar.get());
        // The peer ends showing the same buttons as the toolbar.
        QFETCH(bool, scattered);
        QQuickItem *row = toolBar->property("contentItem").value<QQuickItem *>()->childItems().constFirst();
        QCOMPARE(shownButtons(row), toolBar->property("shownCount").toInt());
        if (m_shownAtEnd.contains(scattered)) {
            QCOMPARE(shownButtons(row), m_shownAtEnd.value(scattered));
        }
    }

private:
    std::unique_ptr<QQuickItem> create(const QByteArray &scene)
    {
        std::unique_ptr<QQuickItem> item = Tessaryn::Bench::createItem(m_engine, scene, QUrl(u"qrc:/scene.qml"_s));
        if (!item) {
            return {};
        }
        item->setParentItem(m_window.contentItem());
        return item;
    }

    // The toolbar with its actions, laid out, with every button made.
    std::unique_ptr<QQuickItem> filledToolBar()
    {
        std::unique_ptr<QQuickItem> toolBar = create(toolBarScene);
        if (!toolBar) {
            return {};
        }
        QQmlListReference actions(toolBar.get(), "actions");
        for (QObject *action : std::as_const(m_actions)) {
            actions.append(action);
        }
        Tessaryn::Bench::polishItems(m_window);
        auto *layout = toolBar->property("contentItem").value<QQuickItem *>();
        // A full and an icon-only button per action, and the more button.
        if (layout->childItems().size() != 2 * actionCount + 1) {
            qWarning() << "not every button exists:" << layout->childItems().size();
            return {};
        }
        return toolBar;
    }

    // The peer with the same actions, assigned at once as QML assigns a
    // list, and laid out.
    std::unique_ptr<QQuickItem> filledPeer()
    {
        std::unique_ptr<QQuickItem> toolBar = create(rowScene);
        if (!toolBar) {
            return {};
        }
        QQmlProperty::write(toolBar.get(), u"actions"_s, QVariant::fromValue(m_actions));
        Tessaryn::Bench::polishItems(m_window);
        const int shown = toolBar->property("shownCount").toInt();
        if (shown <= 0 || shown >= actionCount) {
            qWarning() << "the peer does not overflow:" << shown;
            return {};
        }
        return toolBar;
    }

    // The shown buttons of actions among the item's children, without the
    // more button.
    static int shownButtons(QQuickItem *parent)
    {
        const QList<QQuickItem *> children = parent->childItems();
        return int(std::count_if(children.cbegin(), children.cend(), [](QQuickItem *child) {
            const auto *action = child->property("action").value<QObject *>();
            return child->isVisible() && action && action->property("tooltip").toString() != "More Actions"_L1;
        }));
    }

    // Runs what the deletion left queued, so that iterations do not pile up
    // work for each other.
    void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    void run(QQuickItem *toolBar)
    {
        QFETCH(bool, scattered);
        const QList<qreal> widths = Tessaryn::Bench::relayoutWidths(widthChanges, scattered);
        QBENCHMARK {
            Tessaryn::Bench::relayoutAt(m_window, toolBar, widths);
        }
    }

    QQmlEngine m_engine;
    QQuickWindow m_window;
    QObjectList m_actions;
    QHash<bool, int> m_shownAtEnd;
};

int main(int argc, char *argv[])
{
    Tessaryn::Bench::useOffscreenByDefault();
    Tessaryn::Bench::useBasicStyleByDefault();
    // Only manyActions shows a window; the offscreen platform draws it
    // with the software renderer.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    QGuiApplication app(argc, argv);
    ActionToolBarBenchmark benchmark;
    return QTest::qExec(&benchmark, argc, argv);
}

#include "bench_actiontoolbar.moc"
