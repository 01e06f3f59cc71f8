// PageRow against a Controls StackView: pushing 10, 100 and 200 pages one by one,
// by the URL of one page file and by Component, then popping them again.
// Reported per page, the least of a few rounds; neither must grow with the
// count. Popped pages are destroyed within the measurement in every
// container. The row without column separators shows what they cost, a bare
// ColumnView without them what is left to the row itself.
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// Pages pushed (and popped) per round, whatever the count.
constexpr int pagesPerRound = 1000;
constexpr int rounds = 5;

enum Container {
    PageRow,
    PageRowWithoutSeparators,
    StackView,
    BareColumnView,
};

void addRows()
{
    QTest::addColumn<int>("container");
    QTest::addColumn<bool>("byUrl");
    QTest::addColumn<int>("count");
    constexpr const char *names[] = {"PageRow", "PageRow without separators", "StackView", "ColumnView"};
    for (const int count : {10, 100, 200}) {
        for (const bool byUrl : {true, false}) {
            for (const int container : {PageRow, PageRowWithoutSeparators, StackView, BareColumnView}) {
                QTest::addRow("%s, %s, %d pages", names[container], byUrl ? "URL" : "Component", count)
                    << container << byUrl << count;
            }
        }
    }
}
}

class PageRowBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(TESSARYN_QML_DIR));
        QQmlComponent component(&m_engine, QUrl(u"qrc:/bench/pagerow/Scene.qml"_s));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        m_scene.reset(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY(m_scene);
        m_scene->setParentItem(m_window.contentItem());
        m_window.resize(1600, 600);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        for (const int container : {PageRow, PageRowWithoutSeparators, StackView, BareColumnView}) {
            QCOMPARE(depth(container), 1);
        }
    }

    void cleanupTestCase()
    {
        m_scene.reset();
    }

    void push_data()
    {
        addRows();
    }

    void push()
    {
        QFETCH(int, container);
        QFETCH(bool, byUrl);
        QFETCH(int, count);
        QTest::setBenchmarkResult(measure(container, byUrl, count).push, QTest::WalltimeNanoseconds);
    }

    void pop_data()
    {
        addRows();
    }

    void pop()
    {
        QFETCH(int, container);
        QFETCH(bool, byUrl);
        QFETCH(int, count);
        QTest::setBenchmarkResult(measure(container, byUrl, count).pop, QTest::WalltimeNanoseconds);
    }

private:
    struct Costs {
        qreal push = 0;
        qreal pop = 0;
    };

    // Nanoseconds per page of pushing count pages one by one and popping
    // them again: the least of a few rounds of pagesPerRound pages, so that
    // other work on the machine counts as little as it can.
    Costs measure(int container, bool byUrl, int count)
    {
        // Once untimed, so that the page type is compiled and cached.
        cycle(container, byUrl, count);
        Costs best{std::numeric_limits<qreal>::max(), std::numeric_limits<qreal>::max()};
        for (int round = 0; round < rounds; ++round) {
            qint64 pushTime = 0;
            qint64 popTime = 0;
            for (int done = 0; done < pagesPerRound; done += count) {
                const auto [push, pop] = cycle(container, byUrl, count);
                pushTime += push;
                popTime += pop;
            }
            best.push = std::min(best.push, qreal(pushTime) / pagesPerRound);
            best.pop = std::min(best.pop, qreal(popTime) / pagesPerRound);
        }
        return best;
    }

    std::pair<qint64, qint64> cycle(int container, bool byUrl, int count)
    {
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(m_scene.get(), "push", Q_ARG(int, container), Q_ARG(bool, byUrl), Q_ARG(int, count));
        const qint64 push = timer.nsecsElapsed();
        if (depth(container) != count + 1) {
            qFatal("pushing left %d pages instead of %d", depth(container), count + 1);
        }
        timer.restart();
        QMetaObject::invokeMethod(m_scene.get(), "pop", Q_ARG(int, container), Q_ARG(int, count));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qint64 pop = timer.nsecsElapsed();
        if (depth(container) != 1) {
            qFatal("popping left %d pages instead of 1", depth(container));
        }
        return {push, pop};
    }

    int depth(int container)
    {
        int result = -1;
        QMetaObject::invokeMethod(m_scene.get(), "depth", Q_RETURN_ARG(int, result), Q_ARG(int, container));
        return result;
    }

    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_scene;
};

int main(int argc, char **argv)
{
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    QGuiApplication app(argc, argv);
    PageRowBenchmark benchmark;
    return QTest::qExec(&benchmark, argc, argv);
}

#include "bench_pagerow.moc"
