#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <deque>
#include <limits>

using namespace Qt::StringLiterals;

// Propagating a theme change through a tree of 10,000 items that each read
// a colour of their attached theme: Tessaryn's Theme (colour set and one
// colour changed on the root) beside Qt Quick Controls Material
// (Material.theme changed on the root). Each round includes the event-loop
// turn that delivers Tessaryn's coalesced colour signals.
//
// Creating 1,000 rectangles from a Component under a themed root: plain,
// reading a colour of a theme that inherits the root's, reading one of a
// theme that owns its record (a separator's Header set), and reading
// Material's attached background. Reported per item, the least of a few
// rounds; a round includes the turn that runs the themes' deferred work.
namespace
{
constexpr int s_itemCount = 10000;
constexpr int s_fanOut = 10;
constexpr int s_createdCount = 1000;
constexpr int s_creationRounds = 7;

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
    void creation_data()
    {
        QTest::addColumn<QByteArray>("imports");
        QTest::addColumn<QByteArray>("item");
        const QByteArray tessaryn = "import QtQuick\nimport org.vyx.tessaryn.platform\n";
        QTest::newRow("Rectangle") << QByteArray("import QtQuick\n") << QByteArray("Rectangle { color: \"red\" }");
        QTest::newRow("Theme, inheriting") << tessaryn << QByteArray("Rectangle { color: Theme.backgroundColor }");
        QTest::newRow("Theme, owning") << tessaryn
                                       << QByteArray("Rectangle { color: Theme.backgroundColor; "
                                                     "Theme.colorSet: Theme.Header; Theme.inherit: false }");
        QTest::newRow("Material.background") << QByteArray("import QtQuick\nimport QtQuick.Controls.Material\n")
                                             << QByteArray("Rectangle { color: Material.background }");
    }

    void creation()
    {
        QFETCH(QByteArray, imports);
        QFETCH(QByteArray, item);
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(TESSARYN_QML_DIR));
        // The root reads its theme too, so that the items have an owning
        // ancestor to inherit from.
        QQmlComponent component(&engine);
        component.setData(imports + "Item {\n property color tint: typeof Theme === \"undefined\" ? \"white\" : Theme.backgroundColor\n"
                              "property Component delegate: " + item + "\n"
                              "function fill(count) { for (let i = 0; i < count; ++i) delegate.createObject(this) }\n"
                              "function clear() { for (const child of children) child.destroy() }\n}\n",
                          QUrl(u"qrc:/creation.qml"_s));
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(root, qPrintable(component.errorString()));

        qint64 best = std::numeric_limits<qint64>::max();
        // The first round, untimed, compiles the item and loads the theme.
        for (int round = 0; round <= s_creationRounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            QMetaObject::invokeMethod(root.get(), "fill", Q_ARG(QVariant, s_createdCount));
            QCoreApplication::sendPostedEvents();
            const qint64 elapsed = timer.nsecsElapsed();
            QCOMPARE(root->childItems().size(), s_createdCount);
            if (round > 0) {
                best = std::min(best, elapsed);
            }
            QMetaObject::invokeMethod(root.get(), "clear");
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(root->childItems().size(), 0);
        }
        QTest::setBenchmarkResult(qreal(best) / s_createdCount, QTest::WalltimeNanoseconds);
    }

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
