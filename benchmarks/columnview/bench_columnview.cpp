// ColumnView with 10, 100 and 1,000 columns: adding them one by one, the
// relayout after a width change and scrolling across all of them. Each step
// must cost the same per column whatever the count.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

#include "columnview.h"

using namespace Qt::StringLiterals;

namespace
{
// Columns added per measurement of the appending, whatever the count.
constexpr int appendedColumns = 20000;

void addCountRows()
{
    QTest::addColumn<int>("count");
    for (const int count : {10, 100, 1000}) {
        QTest::addRow("%d columns", count) << count;
    }
}
}

class ColumnViewBenchmark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_engine.addImportPath(QStringLiteral(TESSARYN_QML_DIR));
        m_viewComponent.setData("import org.vyx.tessaryn.layouts\nColumnView { width: 600; height: 400; scrollDuration: 0 }", QUrl(u"qrc:/View.qml"_s));
        m_columnComponent.setData("import QtQuick\nItem { implicitWidth: 300; implicitHeight: 400 }", QUrl(u"qrc:/Column.qml"_s));
        QVERIFY2(m_viewComponent.isReady(), qPrintable(m_viewComponent.errorString()));
        QVERIFY2(m_columnComponent.isReady(), qPrintable(m_columnComponent.errorString()));
        m_window.resize(600, 400);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
    }

    // Adding columns one by one, each laid out at once as it comes, and the
    // layout after the last. Reported per column: making the view and the
    // columns is left out, so this cannot use QBENCHMARK's loop.
    void append_data()
    {
        addCountRows();
    }

    void append()
    {
        QFETCH(int, count);
        qint64 elapsed = 0;
        for (int done = 0; done < appendedColumns; done += count) {
            std::unique_ptr<ColumnView> view = makeView();
            std::vector<std::unique_ptr<QQuickItem>> columns = makeColumns(count);
            QElapsedTimer timer;
            timer.start();
            for (const auto &column : columns) {
                view->addItem(column.get());
            }
            view->ensurePolished();
            elapsed += timer.nsecsElapsed();
            QCOMPARE(view->count(), count);
            view.reset();
        }
        QTest::setBenchmarkResult(qreal(elapsed) / appendedColumns, QTest::WalltimeNanoseconds);
    }

    // One layout of all columns after the view's width changed.
    void relayout_data()
    {
        addCountRows();
    }

    void relayout()
    {
        QFETCH(int, count);
        std::unique_ptr<ColumnView> view = makeView();
        std::vector<std::unique_ptr<QQuickItem>> columns = makeColumns(count);
        for (const auto &column : columns) {
            view->addItem(column.get());
        }
        view->ensurePolished();
        QBENCHMARK {
            view->setWidth(view->width() == 600 ? 700 : 600);
            view->ensurePolished();
        }
        QCOMPARE(columns.back()->x(), (count - 1) * view->columnWidth());
        view.reset();
    }

    // Making every column current in turn, there and back: each slides into
    // view (at once) and the columns in view are tracked.
    void scroll_data()
    {
        addCountRows();
    }

    void scroll()
    {
        QFETCH(int, count);
        std::unique_ptr<ColumnView> view = makeView();
        std::vector<std::unique_ptr<QQuickItem>> columns = makeColumns(count);
        for (const auto &column : columns) {
            view->addItem(column.get());
        }
        view->ensurePolished();
        QBENCHMARK {
            for (int i = 0; i < count; ++i) {
                view->setCurrentIndex(i);
            }
            for (int i = count - 1; i >= 0; --i) {
                view->setCurrentIndex(i);
            }
        }
        QCOMPARE(view->contentX(), 0);
        QCOMPARE(view->visibleItems().size(), 2);
        view.reset();
    }

private:
    std::unique_ptr<ColumnView> makeView()
    {
        std::unique_ptr<ColumnView> view(qobject_cast<ColumnView *>(m_viewComponent.create()));
        view->setParentItem(m_window.contentItem());
        return view;
    }

    std::vector<std::unique_ptr<QQuickItem>> makeColumns(int count)
    {
        std::vector<std::unique_ptr<QQuickItem>> columns;
        columns.reserve(count);
        for (int i = 0; i < count; ++i) {
            columns.emplace_back(qobject_cast<QQuickItem *>(m_columnComponent.create()));
        }
        return columns;
    }

    QQmlEngine m_engine;
    QQmlComponent m_viewComponent{&m_engine};
    QQmlComponent m_columnComponent{&m_engine};
    QQuickWindow m_window;
};

QTEST_MAIN(ColumnViewBenchmark)
#include "bench_columnview.moc"
