#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

// Flicks a ListView of 10,000 rows from end to end by a fixed contentY step
// per frame, and creates 1,000 rows from a Repeater, with three delegates:
// the framework's SubtitleDelegate (text, subtitle, icon name), a plain
// Controls ItemDelegate and an ItemDelegate showing two Labels in a
// ColumnLayout. Prints the median and 95th-percentile frame times and the
// creation cost per delegate.

extern void qml_register_types_org_vyx_tessaryn();

namespace
{
constexpr int rowCount = 10000;
constexpr int createdCount = 1000;
constexpr qreal step = 150;

struct Delegate {
    const char *name;
    const char *imports;
    const char *source;
};

const Delegate delegates[] = {
    {"SubtitleDelegate", "import org.vyx.tessaryn.delegates\n",
     "SubtitleDelegate { required property int index; width: 400; text: \"Row \" + index; subtitle: \"Subtitle of row \" + index; icon.name: \"document-open\" }"},
    {"ItemDelegate", "",
     "QQC2.ItemDelegate { required property int index; width: 400; text: \"Row \" + index; icon.name: \"document-open\" }"},
    {"ItemDelegate+2 Labels", "import QtQuick.Layouts\n",
     "QQC2.ItemDelegate { id: row; required property int index; width: 400; icon.name: \"document-open\"\n"
     "    contentItem: ColumnLayout { spacing: 0\n"
     "        QQC2.Label { Layout.fillWidth: true; text: \"Row \" + row.index; elide: Text.ElideRight }\n"
     "        QQC2.Label { Layout.fillWidth: true; text: \"Subtitle of row \" + row.index; elide: Text.ElideRight; font.pointSize: 8 } } }"},
};

QByteArray header(const Delegate &delegate)
{
    return QByteArray("import QtQuick\nimport QtQuick.Controls as QQC2\n") + delegate.imports;
}

struct FrameTimes {
    double median = -1;
    double p95 = -1;
    int frames = 0;
};

FrameTimes flick(QQmlEngine &engine, const Delegate &delegate)
{
    QQmlComponent component(&engine);
    component.setData(header(delegate) + "ListView { width: 400; height: 600; reuseItems: true; model: "
                          + QByteArray::number(rowCount) + "\n delegate: " + delegate.source + " }",
                      QUrl(u"file:///bench/list.qml"_s));
    std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem *>(component.create()));
    if (!view) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return {};
    }
    QQuickWindow window;
    window.resize(400, 600);
    view->setParentItem(window.contentItem());

    std::vector<double> times;
    QElapsedTimer timer;
    QEventLoop loop;
    int warmUp = 10;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (warmUp > 0) {
            --warmUp;
            timer.start();
        } else {
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
            timer.restart();
        }
        const qreal contentY = view->property("contentY").toReal();
        const qreal end = view->property("contentHeight").toReal() - view->height();
        if (warmUp == 0 && contentY >= end) {
            loop.quit();
            return;
        }
        if (warmUp == 0) {
            view->setProperty("contentY", std::min(end, contentY + step));
        }
        window.update();
    });
    window.show();
    loop.exec();

    std::sort(times.begin(), times.end());
    FrameTimes result;
    result.frames = int(times.size());
    if (!times.empty()) {
        result.median = times[times.size() / 2];
        result.p95 = times[std::min(times.size() - 1, times.size() * 95 / 100)];
    }
    return result;
}

// Microseconds per delegate to create 1,000 of them, best of five.
double creation(QQmlEngine &engine, const Delegate &delegate)
{
    QQmlComponent component(&engine);
    component.setData(header(delegate) + "Column { Repeater { model: " + QByteArray::number(createdCount) + "\n delegate: "
                          + delegate.source + " } }",
                      QUrl(u"file:///bench/repeater.qml"_s));
    double best = -1;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QObject> root(component.create());
        const double micros = double(timer.nsecsElapsed()) / 1e3 / createdCount;
        if (!root) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return -1;
        }
        if (best < 0 || micros < best) {
            best = micros;
        }
    }
    return best;
}
}

int main(int argc, char *argv[])
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    qputenv("QSG_RENDER_LOOP", "basic");

    QGuiApplication app(argc, argv);
    // Keeps the main library, and so every module, loaded.
    [[maybe_unused]] volatile auto registration = &qml_register_types_org_vyx_tessaryn;

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(TESSARYN_QML_DIR));

    std::printf("%d rows flicked by %g px per frame; %d rows created from a Repeater\n", rowCount, step, createdCount);
    std::printf("%-24s %10s %10s %8s %14s\n", "delegate", "median ms", "p95 ms", "frames", "create us/row");
    int status = 0;
    for (const Delegate &delegate : delegates) {
        const FrameTimes frames = flick(engine, delegate);
        const double created = creation(engine, delegate);
        if (frames.median < 0 || created < 0) {
            status = 1;
            continue;
        }
        std::printf("%-24s %10.3f %10.3f %8d %14.1f\n", delegate.name, frames.median, frames.p95, frames.frames, created);
    }
    return status;
}
