// Relayout of a row of 100 buttons on each of 50 width changes: the
// overflowing ToolBarLayout beside a Row of the same buttons that, at each
// width, shows or hides them, with a more button, as the layout's overflow
// rules decide for actions without display hints: the buttons' widths are
// summed once, a plain binding counts those that fit at each width and only
// the buttons between the old and the new count are flipped.
// manyActions makes and lays out rows of 250 to 4,000 actions and resizes
// them 10 times, to show how the work grows with the actions.
#include <QGuiApplication>
#include <QHash>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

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

// Everything when the row fits, else the leading buttons that end before
// the more button and one spacing. The ends of the buttons are summed once.
const QByteArray rowScene = QByteArray(R"(
import QtQuick
import QtQuick.Controls

Item {
    id: row

    readonly property int spacing: 4
)") + Tessaryn::Bench::overflowRule + QByteArray(R"(
    height: 40

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: row.spacing

        Repeater {
            id: buttons

            model: 100

            onItemAdded: (index, item) => item.visible = index < row.appliedCount

            Button {
                required property int index

                text: "Action " + index
            }
        }
    }

    Button {
        id: more

        x: row.width - width
        anchors.verticalCenter: parent.verticalCenter
        text: "More"
        visible: row.shownCount < buttons.count
    }
}
)");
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
        QFETCH(bool, scattered);
        m_shownAtEnd[scattered] = shownButtons(layout.get());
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

    void overflowingRow_data()
    {
        addWidthRows();
    }

    void overflowingRow()
    {
        std::unique_ptr<QQuickItem> layout = create(rowScene);
        QVERIFY(layout);
        layout->setWidth(1000);
        Tessaryn::Bench::polishItems(m_window);
        QCOMPARE(layout->childItems().size(), 2);
        QVERIFY(layout->property("shownCount").toInt() < actionCount);

        run(layout.get());
        // The peer ends showing the same buttons as the layout.
        QFETCH(bool, scattered);
        QQuickItem *buttons = layout->childItems().constFirst();
        QCOMPARE(shownButtons(buttons), layout->property("shownCount").toInt());
        if (m_shownAtEnd.contains(scattered)) {
            QCOMPARE(shownButtons(buttons), m_shownAtEnd.value(scattered));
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

    // The shown buttons of actions among the item's children, without the
    // more button.
    static int shownButtons(QQuickItem *parent)
    {
        const QList<QQuickItem *> children = parent->childItems();
        return int(std::count_if(children.cbegin(), children.cend(), [](QQuickItem *child) {
            return child->isVisible() && child->property("text").toString().startsWith("Action "_L1);
        }));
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
    QHash<bool, int> m_shownAtEnd;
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
