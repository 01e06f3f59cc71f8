#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTest>

#include <deque>

using namespace Qt::StringLiterals;

// Propagating a theme change through a tree of 10,000 items that each read
// a colour of their attached theme: Tessaryn's Theme (colour set and one
// colour changed on the root) beside Qt Quick Controls Material
// (Material.theme changed on the root). Each round includes the event-loop
// turn that delivers Tessaryn's coalesced colour signals.
namespace
{
constexpr int s_itemCount = 10000;
constexpr int s_fanOut = 10;

// Builds the tree breadth first, each node made from nodeQml with its
// parent set before its bindings run.
std::unique_ptr<QQuickItem> buildTree(QQmlEngine &engine, const QByteArray &nodeQml)
{
    QQmlComponent node(&engine);
    node.setData(nodeQml, QUrl(u"qrc:/node.qml"_s));
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(node.create()));
    if (!root) {
        qFatal("%s", qPrintable(node.errorString()));
    }
    std::deque<QQuickItem *> parents{root.get()};
    int count = 1;
    while (count < s_itemCount) {
        QQuickItem *parent = parents.front();
        parents.pop_front();
        for (int i = 0; i < s_fanOut && count < s_itemCount; ++i, ++count) {
            auto *item = qobject_cast<QQuickItem *>(node.beginCreate(engine.rootContext()));
            item->setParent(parent);
            item->setParentItem(parent);
            node.completeCreate();
            parents.push_back(item);
        }
    }
    QCoreApplication::sendPostedEvents();
    return root;
}

QQuickItem *lastLeaf(QQuickItem *root)
{
    QQuickItem *item = root;
    while (!item->childItems().isEmpty()) {
        item = item->childItems().constLast();
    }
    return item;
}
}

class ThemePropagationBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tessarynTheme()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(TESSARYN_QML_DIR));
        const auto root = buildTree(engine,
                                    "import QtQuick\n"
                                    "import org.vyx.tessaryn.platform\n"
                                    "Item { property color tint: Theme.backgroundColor }\n");
        QQmlProperty colorSet(root.get(), u"Theme.colorSet"_s, qmlContext(root.get()));
        QQmlProperty highlightColor(root.get(), u"Theme.highlightColor"_s, qmlContext(root.get()));
        QVERIFY(colorSet.isValid() && highlightColor.isValid());
        QQuickItem *leaf = lastLeaf(root.get());

        bool view = false;
        QBENCHMARK {
            view = !view;
            colorSet.write(view ? 0 : 1); // View, Window
            highlightColor.write(view ? QColor(Qt::red) : QColor(Qt::blue));
            QCoreApplication::sendPostedEvents();
        }
        QCOMPARE(leaf->property("tint").value<QColor>(), view ? QColor(u"#FCFCFC"_s) : QColor(u"#EFF0F1"_s));
    }

    void materialTheme()
    {
        QQmlEngine engine;
        const auto root = buildTree(engine,
                                    "import QtQuick\n"
                                    "import QtQuick.Controls.Material\n"
                                    "Item { property color tint: Material.backgroundColor }\n");
        QQmlProperty theme(root.get(), u"Material.theme"_s, qmlContext(root.get()));
        QVERIFY(theme.isValid());
        QQuickItem *leaf = lastLeaf(root.get());
        const QColor light = leaf->property("tint").value<QColor>();

        bool dark = false;
        QBENCHMARK {
            dark = !dark;
            theme.write(dark ? 1 : 0); // Dark, Light
            QCoreApplication::sendPostedEvents();
        }
        QCOMPARE(leaf->property("tint").value<QColor>() != light, dark);
    }
};

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    ThemePropagationBenchmark benchmark;
    return QTest::qExec(&benchmark, argc, argv);
}

#include "bench_themepropagation.moc"
