#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Forms of 10, 100 and 200 labelled text fields, against a GridLayout of
// Label + TextField rows: creation up to the first frame, and one resize
// across the form's wide/narrow threshold (the same widths for the grid).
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
            source += "GridLayout {\n    columns: 2\n"_ba;
        }
        for (int i = 0; i < rows; ++i) {
            const QByteArray label = "Field " + QByteArray::number(i) + ":";
            if (form) {
                source += "    TextField { FormData.label: \"" + label + "\" }\n";
            } else {
                source += "    Label { text: \"" + label + "\"; Layout.alignment: Qt.AlignRight }\n"
                          "    TextField { Layout.fillWidth: true }\n";
            }
        }
        return source + "}\n";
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
        QBENCHMARK {
            auto item = create(component);
            QVERIFY(item);
            QVERIFY(nextFrame());
        }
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
        // The form's two-column width: narrower switches it to one column.
        const qreal wide = form ? item->implicitWidth() : 600;
        QVERIFY(wide > 0);
        item->setWidth(wide);
        QVERIFY(nextFrame());
        bool narrow = false;
        QBENCHMARK {
            narrow = !narrow;
            item->setWidth(narrow ? wide - 1 : wide);
            QVERIFY(nextFrame());
        }
        if (form) {
            QVERIFY(item->property("wideMode").isValid());
        }
    }
};

QTEST_MAIN(FormLayoutBenchmark)
#include "bench_formlayout.moc"
