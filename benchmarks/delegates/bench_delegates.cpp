/*
 * Turns each entry of a delegate table into two QML scenes, times both and prints one table row
 * per entry. main() sets up rendering before the application, then calls flick() and creation()
 * for each entry on one shared engine. Both build their scene text with header() and report a
 * failure as a negative figure. Such an entry gets no row and makes the exit status 1, but the
 * entries after it are still measured.
 */
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "benchmarksupport.h"

using namespace Qt::StringLiterals;
using namespace Tessaryn;

// Flicks a ListView of 10,000 rows from end to end by a fixed contentY step
// per frame, and creates 1,000 rows from a Repeater, with three delegates:
// the framework's SubtitleDelegate (text, subtitle, icon name), a plain
// Controls ItemDelegate and, as its like-for-like peer, an ItemDelegate
// showing the same icon in an IconImage beside two Labels. Prints the median and 95th-percentile frame times and the
// creation cost per delegate.

namespace
{
constexpr int rowCount = 10000;
constexpr int createdCount = 1000;
// A quarter of the 600 px high view that flick() builds.
constexpr qreal step = 150;

struct Delegate {
    const char *name;
    const char *imports;
    const char *source;
};

// Each source is spliced in after "delegate: ", so it has to be a single QML object. The QQC2
// prefix comes from header(), and each non-empty imports string ends its last line itself.
const Delegate delegates[] = {
    {"SubtitleDelegate", "import org.vyx.tessaryn.delegates\n",
     "SubtitleDelegate { required property int index; width: 400; text: \"Row \" + index; subtitle: \"Subtitle of row \" + index; icon.name: \"document-open\" }"},
    {"ItemDelegate", "",
     "QQC2.ItemDelegate { required property int index; width: 400; text: \"Row \" + index; icon.name: \"document-open\" }"},
    {"ItemDelegate+Icon+Labels", "import QtQuick.Controls.impl\nimport QtQuick.Layouts\n",
     "QQC2.ItemDelegate { id: row; required property int index; width: 400; icon.name: \"document-open\"\n"
     "    contentItem: RowLayout { spacing: row.spacing\n"
     "        IconImage { name: row.icon.name; color: row.icon.color\n"
     "            sourceSize.width: row.icon.width; sourceSize.height: row.icon.height }\n"
     "        ColumnLayout { spacing: 0; Layout.fillWidth: true\n"
     "            QQC2.Label { Layout.fillWidth: true; text: \"Row \" + row.index; elide: Text.ElideRight }\n"
     "            QQC2.Label { Layout.fillWidth: true; text: \"Subtitle of row \" + row.index; elide: Text.ElideRight; font.pointSize: 8 } } } }"},
};

// QML wants its imports ahead of the root object, so callers append the scene to this.
QByteArray header(const Delegate &delegate)
{
    return QByteArray("import QtQuick\nimport QtQuick.Controls as QQC2\n") + delegate.imports;
}

// A median still at -1 tells main() that nothing was measured.
struct FrameTimes {
    double median = -1;
    double p95 = -1;
    int frames = 0;
};

// The view reuses its items, so the frame times mostly show the cost of rebinding rows rather than
// of creating them.
FrameTimes flick(QQmlEngine &engine, const Delegate &delegate)
{
    std::unique_ptr<QQuickItem> view = Bench::createItem(engine,
                                                         header(delegate) + "ListView { width: 400; height: 600; reuseItems: true; model: "
                                                             + QByteArray::number(rowCount) + "\n delegate: " + delegate.source + " }",
                                                         QUrl(u"file:///bench/list.qml"_s));
    if (!view) {
        return {};
    }
    std::vector<double> times = Bench::scrollToEnd(view.get(), step);

    // percentile() indexes straight into the sorted values: of 200 frames, the 50th is index 100
    // and the 95th index 190.
    std::sort(times.begin(), times.end());
    FrameTimes result;
    result.frames = int(times.size());
    if (!times.empty()) {
        result.median = Bench::percentile(times, 50);
        result.p95 = Bench::percentile(times, 95);
    }
    return result;
}

// Microseconds per delegate to create 1,000 of them, best of five.
double creation(QQmlEngine &engine, const Delegate &delegate)
{
    // Set up once, outside the timer, so that the runs time the creation of objects and not the
    // parsing of the source.
    QQmlComponent component(&engine);
    component.setData(header(delegate) + "Column { Repeater { model: " + QByteArray::number(createdCount) + "\n delegate: "
                          + delegate.source + " } }",
                      QUrl(u"file:///bench/repeater.qml"_s));
    double best = -1;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QObject> root(component.create());
        // Read before root goes out of scope, so destruction is not counted. 5,000,000 ns are
        // 5,000 us, or 5 us for each of 1,000 rows; the Column and Repeater are spread over the
        // rows too.
        const double micros = double(timer.nsecsElapsed()) / 1e3 / createdCount;
        if (!root) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return -1;
        }
        // A negative best means no run yet, so the first is taken as it is.
        if (best < 0 || micros < best) {
            best = micros;
        }
    }
    return best;
}
}

int main(int argc, char *argv[])
{
    Bench::renderUnpaced();
    QGuiApplication app(argc, argv);
    Bench::keepMainLibraryLoaded();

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
