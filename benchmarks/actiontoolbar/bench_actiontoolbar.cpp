// An ActionToolBar of 100 actions, created and then resized 50 times,
// beside a Qt Quick Controls ToolBar holding a RowLayout of 100 ToolButtons,
// which does no overflow at all. The toolbar makes a full and an icon-only
// button per action.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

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

constexpr auto actionScene = R"(
import org.vyx.tessaryn as Tessaryn

Tessaryn.Action {
    icon.name: "document-edit"
}
)";

constexpr auto rowScene = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ToolBar {
    width: 1000
    height: 40
    RowLayout {
        anchors.fill: parent
        Repeater {
            model: 100
            ToolButton {
                text: "Action " + index
                icon.name: "document-edit"
            }
        }
    }
}
)";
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

    void createControlsToolBar()
    {
        QBENCHMARK {
            std::unique_ptr<QQuickItem> toolBar = create(rowScene);
            Tessaryn::Bench::polishItems(m_window);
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
    }

    void resizeControlsToolBar_data()
    {
        addWidthRows();
    }

    void resizeControlsToolBar()
    {
        std::unique_ptr<QQuickItem> toolBar = create(rowScene);
        QVERIFY(toolBar);
        Tessaryn::Bench::polishItems(m_window);
        run(toolBar.get());
    }

private:
    std::unique_ptr<QQuickItem> create(const char *scene)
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
};

int main(int argc, char *argv[])
{
    Tessaryn::Bench::useOffscreenByDefault();
    Tessaryn::Bench::useBasicStyleByDefault();
    QGuiApplication app(argc, argv);
    ActionToolBarBenchmark benchmark;
    return QTest::qExec(&benchmark, argc, argv);
}

#include "bench_actiontoolbar.moc"
