#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <ctime>
#include <memory>

using namespace Qt::StringLiterals;

// Forms of 10, 100 and 200 labelled text fields, against a GridLayout of
// Label + TextField rows that switches between the form's two arrangements
// at the same width: creation up to the first frame, and one resize across
// that wide/narrow threshold.
// Then how forms grow: rows added one per event-loop turn, and forms that
// name each other as twins; both print the cost per row or per form.
class FormLayoutBenchmark : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;

    static QByteArray scene(bool form, int rows)
    {
        QByteArray source = "import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Layouts\n"_ba;
        if (form) {
            source += "import org.vyx.tessaryn\nimport org.vyx.tessaryn.layouts\nFormLayout {\n"_ba;
        } else {
            // The form's two arrangements at the same threshold: two columns
            // with right-aligned labels from its recorded two-column width
            // on, else one column with each label above its field.
            source += "GridLayout {\n    id: grid\n    property real wideWidth: 0\n"
                      "    readonly property bool wide: width >= wideWidth\n"
                      "    columns: wide ? 2 : 1\n"_ba;
        }
        for (int i = 0; i < rows; ++i) {
            const QByteArray label = "Field " + QByteArray::number(i) + ":";
            if (form) {
                source += "    TextField { FormData.label: \"" + label + "\" }\n";
            } else {
                source += "    Label {\n        text: \"" + label + "\"\n        wrapMode: Text.Wrap\n"
                          "        Layout.alignment: grid.wide ? Qt.AlignRight | Qt.AlignTop : Qt.AlignLeft | Qt.AlignBottom\n"
                          "        Layout.fillWidth: !grid.wide\n    }\n"
                          "    TextField { Layout.fillWidth: true }\n";
            }
        }
        return source + "}\n";
    }

    // This thread's CPU time, which a loaded machine does not inflate as
    // it does the time on the clock.
    static double cpuMs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }

    // The CPU time of an iteration, whole and per row; on a loaded machine
    // the figures to compare.
    static void printCpu(double cpu, int iterations, int rows)
    {
        const double perIteration = cpu / std::max(iterations, 1);
        qInfo("%s: %.2f ms of CPU per iteration, %.1f us per row", QTest::currentDataTag(), perIteration,
              perIteration * 1e3 / rows);
    }

    bool nextFrame()
    {
        QSignalSpy swapped(m_window.get(), &QQuickWindow::frameSwapped);
        m_window->contentItem()->update();
        return swapped.wait(5000);
    }

    std::unique_ptr<QQuickItem> create(QQmlComponent &component)
    {
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
        if (item) {
            item->setParentItem(m_window->contentItem());
            item->setWidth(m_window->width());
        }
        return item;
    }

    static void rows()
    {
        QTest::addColumn<bool>("form");
        QTest::addColumn<int>("count");
        for (int count : {10, 100, 200}) {
            QTest::addRow("FormLayout %d", count) << true << count;
            QTest::addRow("GridLayout %d", count) << false << count;
        }
    }

    // Lets the deferred work of the forms run, then renders.
    bool settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
        }
        QSignalSpy swapped(m_window.get(), &QQuickWindow::frameSwapped);
        m_window->update();
        return swapped.wait(60000);
    }

    // N forms of three rows, each naming all the others in twinFormLayouts.
    static QByteArray twinsScene(int forms)
    {
        QByteArray source = "import QtQuick\nimport QtQuick.Controls\nimport org.vyx.tessaryn\n"
                            "import org.vyx.tessaryn.layouts\nColumn {\n"_ba;
        for (int i = 0; i < forms; ++i) {
            QByteArray twins;
            for (int j = 0; j < forms; ++j) {
                if (j != i) {
                    twins += (twins.isEmpty() ? "f"_ba : ", f"_ba) + QByteArray::number(j);
                }
            }
            source += "    FormLayout {\n        id: f" + QByteArray::number(i) + "\n        width: 1000\n"
                      "        twinFormLayouts: [" + twins + "]\n";
            for (int row = 0; row < 3; ++row) {
                source += "        TextField { FormData.label: \"" + QByteArray(i + row + 1, 'x') + ":\" }\n";
            }
            source += "    }\n";
        }
        return source + "}\n";
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral(TESSARYN_QML_DIR));
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(1000, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_engine.reset();
    }

    void creation_data()
    {
        rows();
    }

    void creation()
    {
        QFETCH(bool, form);
        QFETCH(int, count);
        QQmlComponent component(m_engine.get());
        component.setData(scene(form, count), QUrl(u"qrc:/bench.qml"_s));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        double cpu = 0;
        int iterations = 0;
        QBENCHMARK {
            const double cpuStart = cpuMs();
            {
                auto item = create(component);
                QVERIFY(item);
                QVERIFY(nextFrame());
            }
            cpu += cpuMs() - cpuStart;
            ++iterations;
        }
        printCpu(cpu, iterations, count);
    }

    void resize_data()
    {
        rows();
    }

    void resize()
    {
        QFETCH(bool, form);
        QFETCH(int, count);
        QQmlComponent component(m_engine.get());
        component.setData(scene(form, count), QUrl(u"qrc:/bench.qml"_s));
        auto item = create(component);
        QVERIFY2(item, qPrintable(component.errorString()));
        QVERIFY(nextFrame());
        QTest::qWait(10);
        // The two-column width: narrower switches either side to one column.
        const qreal wide = item->implicitWidth();
        QVERIFY(wide > 0);
        if (!form) {
            item->setProperty("wideWidth", wide);
        }
        item->setWidth(wide);
        QVERIFY(nextFrame());
        bool narrow = false;
        double cpu = 0;
        int iterations = 0;
        QBENCHMARK {
            const double cpuStart = cpuMs();
            narrow = !narrow;
            item->setWidth(narrow ? wide - 1 : wide);
            QVERIFY(nextFrame());
            cpu += cpuMs() - cpuStart;
            ++iterations;
        }
        printCpu(cpu, iterations, count);
        // Either side is in the arrangement its last width asks for.
        QCOMPARE(item->property(form ? "wideMode" : "wide").toBool(), !narrow);
    }

    void rowsPerTurn_data()
    {
        QTest::addColumn<bool>("form");
        QTest::addColumn<int>("count");
        for (int count : {100, 200, 400, 800}) {
            QTest::addRow("FormLayout %d", count) << true << count;
            QTest::addRow("GridLayout %d", count) << false << count;
        }
    }

    // An application that adds one row per turn of the event loop, as a
    // model filling up would; the grid gets a Label and a TextField.
    void rowsPerTurn()
    {
        QFETCH(bool, form);
        QFETCH(int, count);
        QQmlComponent layoutComponent(m_engine.get());
        layoutComponent.setData(form ? "import org.vyx.tessaryn.layouts\nFormLayout {}"_ba
                                     : "import QtQuick.Layouts\nGridLayout { columns: 2 }"_ba,
                                QUrl(u"qrc:/layout.qml"_s));
        QQmlComponent rowComponent(m_engine.get());
        rowComponent.setData(form ? "import QtQuick\nimport QtQuick.Controls\nimport org.vyx.tessaryn\n"
                                    "Item { property list<Item> items: [TextField { FormData.label: \"Field:\" }] }"_ba
                                  : "import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Layouts\n"
                                    "Item { property list<Item> items: [Label { text: \"Field:\" },"
                                    " TextField { Layout.fillWidth: true }] }"_ba,
                             QUrl(u"qrc:/row.qml"_s));
        QVERIFY2(layoutComponent.isReady(), qPrintable(layoutComponent.errorString()));
        QVERIFY2(rowComponent.isReady(), qPrintable(rowComponent.errorString()));
        double perRow = 0;
        double cpuPerRow = 0;
        QBENCHMARK_ONCE {
            auto layout = create(layoutComponent);
            QVERIFY(layout);
            QVERIFY(nextFrame());
            std::vector<std::unique_ptr<QObject>> holders;
            QElapsedTimer timer;
            timer.start();
            const double cpuStart = cpuMs();
            for (int i = 0; i < count; ++i) {
                holders.emplace_back(rowComponent.create());
                QQmlListReference items(holders.back().get(), "items");
                for (qsizetype j = 0; j < items.count(); ++j) {
                    qobject_cast<QQuickItem *>(items.at(j))->setParentItem(layout.get());
                }
                QCoreApplication::processEvents();
            }
            QVERIFY(settle());
            perRow = double(timer.nsecsElapsed()) / 1e6 / count;
            cpuPerRow = (cpuMs() - cpuStart) / count;
            if (form) {
                QCOMPARE(QQmlListReference(layout->childItems().at(0), "knownItems").count(), count);
            }
            layout.reset();
        }
        qInfo("%s: %.3f ms per row, %.3f ms of CPU", QTest::currentDataTag(), perRow, cpuPerRow);
    }

    void twins_data()
    {
        QTest::addColumn<int>("forms");
        for (int forms : {4, 8, 16, 32}) {
            QTest::addRow("%d forms", forms) << forms;
        }
    }

    // Creation up to the frame after the twins have settled.
    void twins()
    {
        QFETCH(int, forms);
        QQmlComponent component(m_engine.get());
        component.setData(twinsScene(forms), QUrl(u"qrc:/twins.qml"_s));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        double total = 0;
        double cpu = 0;
        QBENCHMARK_ONCE {
            QElapsedTimer timer;
            timer.start();
            const double cpuStart = cpuMs();
            auto item = create(component);
            QVERIFY(item);
            QVERIFY(settle());
            QVERIFY(settle());
            total = double(timer.nsecsElapsed()) / 1e6;
            cpu = cpuMs() - cpuStart;
            // Every form's label column as wide as the widest one.
            const auto first = item->childItems().first()->childItems().first()->childItems().first();
            const auto last = item->childItems().last()->childItems().first()->childItems().first();
            QCOMPARE(first->property("width"), last->property("width"));
        }
        qInfo("%s: %.1f ms, %.2f ms per form, %.2f ms of CPU", QTest::currentDataTag(), total, total / forms,
              cpu / forms);
    }
};

QTEST_MAIN(FormLayoutBenchmark)
#include "bench_formlayout.moc"
