// Relayout of a row of 100 buttons on each of 50 width changes: the
// overflowing ToolBarLayout beside a Qt Quick Layouts RowLayout of the same
// buttons, which does no overflow at all. manyActions makes and lays out
// rows of 250 to 4,000 actions and resizes them 10 times, to show how the
// work grows with the actions.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "benchmarksupport.h"
#include "toolbarlayout.h"

using namespace Qt::StringLiterals;

namespace
{
constexpr int actionCount = 100;
constexpr int widthChanges = 50;

// Widths from narrower than one button to wider than the whole row.
// "resize": growing and shrinking in even steps, as a window resize does;
// a few buttons come and go at each step. "scattered": far-apart widths,
// so that dozens of buttons are shown or hidden at each step.
void addWidthRows()
{
    QTest::addColumn<bool>("scattered");
    QTest::newRow("resize") << false;
    QTest::newRow("scattered") << true;
}

constexpr auto toolBarScene = R"(
import QtQuick
import QtQuick.Controls
import org.vyx.tessaryn.layouts

ToolBarLayout {
    height: 40
    spacing: 4
    property Component actionComponent: Component { Action {} }
    fullDelegate: Button { text: ToolBarLayout.action.text }
    iconDelegate: Button { text: ToolBarLayout.action.text.charAt(7) }
    moreButton: Button { text: "More" }
}
)";

constexpr auto rowScene = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

RowLayout {
    height: 40
    spacing: 4
    Repeater {
        model: 100
        Button { text: "Action " + index }
    }
}
)";
}

class ToolBarLayoutBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(TESSARYN_QML_DIR));
    }

    void toolBarLayout_data()
    {
        addWidthRows();
    }

    void toolBarLayout()
    {
        std::unique_ptr<QQuickItem> layout = create(toolBarScene);
        QVERIFY(layout);
        auto *actionComponent = layout->property("actionComponent").value<QQmlComponent *>();
        QQmlListReference actions(layout.get(), "actions");
        for (int i = 0; i < actionCount; ++i) {
            QObject *action = actionComponent->createWithInitialProperties({{u"text"_s, u"Action %1"_s.arg(i)}});
            action->setParent(layout.get());
            actions.append(action);
        }
        layout->setWidth(1000);
        Tessaryn::Bench::polishItems(m_window);
        // Every button exists and the row is laid out.
        QCOMPARE(layout->childItems().size(), 2 * actionCount + 1);
        QVERIFY(!static_cast<ToolBarLayout *>(layout.get())->hiddenActions().isEmpty());

        run(layout.get());
    }

    void manyActions_data()
    {
        QTest::addColumn<int>("count");
        for (int count : {250, 500, 1000, 2000, 4000}) {
            QTest::addRow("%d", count) << count;
        }
    }

    void manyActions()
    {
        QFETCH(int, count);
        const QList<qreal> widths = Tessaryn::Bench::relayoutWidths(10, true);
        QBENCHMARK_ONCE {
            std::unique_ptr<QQuickItem> layout = create(toolBarScene);
            QVERIFY(layout);
            auto *actionComponent = layout->property("actionComponent").value<QQmlComponent *>();
            QQmlListReference actions(layout.get(), "actions");
            for (int i = 0; i < count; ++i) {
                QObject *action = actionComponent->createWithInitialProperties({{u"text"_s, u"Action %1"_s.arg(i)}});
                action->setParent(layout.get());
                actions.append(action);
            }
            layout->setWidth(800);
            Tessaryn::Bench::polishItems(m_window);
            QCOMPARE(layout->childItems().size(), 2 * count + 1);
            QVERIFY(!static_cast<ToolBarLayout *>(layout.get())->hiddenActions().isEmpty());
            Tessaryn::Bench::relayoutAt(m_window, layout.get(), widths);
        }
    }

    void rowLayout_data()
    {
        addWidthRows();
    }

    void rowLayout()
    {
        std::unique_ptr<QQuickItem> layout = create(rowScene);
        QVERIFY(layout);
        layout->setWidth(1000);
        Tessaryn::Bench::polishItems(m_window);
        QCOMPARE(layout->childItems().size(), actionCount + 1);

        run(layout.get());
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

    void run(QQuickItem *layout)
    {
        QFETCH(bool, scattered);
        const QList<qreal> widths = Tessaryn::Bench::relayoutWidths(widthChanges, scattered);
        QBENCHMARK {
            Tessaryn::Bench::relayoutAt(m_window, layout, widths);
        }
    }

    QQmlEngine m_engine;
    QQuickWindow m_window;
};

int main(int argc, char *argv[])
{
    Tessaryn::Bench::useOffscreenByDefault();
    Tessaryn::Bench::useBasicStyleByDefault();
    QGuiApplication app(argc, argv);
    ToolBarLayoutBenchmark benchmark;
    return QTest::qExec(&benchmark, argc, argv);
}

#include "bench_toolbarlayout.moc"
