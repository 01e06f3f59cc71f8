#include "peerbench.h"

using namespace Qt::StringLiterals;
using namespace Tessaryn;

// A page of 20 labels shown with pushDialogLayer from an application
// window's page row and closed with its closeDialog(), against the same
// page pushed on and popped off a StackView of a Controls ApplicationWindow
// without transition. Each step waits until a frame shows it done and
// Tessaryn's transitions take no time. In a wide window a mobile session
// shows the page as a dialog over the window, in a narrow one as a layer,
// on a desktop as a window of its own: the path taken is printed. The
// dialogs and windows stay alive after closing, as the row leaves them.

namespace
{
constexpr int cycles = 20;
constexpr int runs = 3;

// The page shown, the same in both scenes; Page is Tessaryn's in one,
// the Controls' in the other.
const QByteArray dialogPage = R"(
Component {
    id: dialogPage
    Page {
        title: "Dialog"
        Column {
            ROWS
        }
    }
}
)";

const QByteArray tessarynScene = R"(
import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn

ApplicationWindow {
    id: root

    property QQC2.Page page: null
    readonly property string path: !Settings.isMobile ? "a window" : width > Units.gridUnit * 40 ? "a dialog" : "a layer"
    readonly property bool shown: page !== null && page.visible && !pageStack.layers.busy
    readonly property bool hidden: (page === null || !page.visible) && !pageStack.layers.busy

    function open() { page = pageStack.pushDialogLayer(dialogPage); }
    function close() { page.closeDialog(); }

    pageStack.initialPage: Page {
        title: "Start"
    }

    DIALOG_PAGE
}
)";

const QByteArray qtScene = R"(
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    id: root

    property Page page: null
    readonly property bool shown: page !== null && page.visible && !stack.busy
    readonly property bool hidden: page === null && !stack.busy

    function open() { page = stack.push(dialogPage, {}, StackView.Immediate); }
    function close() { stack.pop(StackView.Immediate); }

    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Page {
            title: "Start"
        }
    }

    DIALOG_PAGE
}
)";

// Mean milliseconds of a cycle in a window of the width; -1 on failure.
double measure(const QByteArray &qml, const char *name, int width, QString *path)
{
    QQmlEngine engine;
    Bench::Peers::prepare(engine);
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(u"file:///bench/"_s + QLatin1StringView(name) + u".qml"_s));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(
        component.createWithInitialProperties({{u"width"_s, width}, {u"height"_s, 600}})));
    if (!window) {
        std::fprintf(stderr, "%s: %s\n", name, qPrintable(component.errorString()));
        return -1;
    }
    window->show();
    if (path) {
        *path = window->property("path").toString();
    }
    return Bench::Peers::cycleMs(window.get(), window.get(), cycles);
}
}

int main(int argc, char *argv[])
{
    Bench::Peers::Application app(argc, argv);

    using Bench::Peers::fill;
    const QByteArray ourScene = fill(tessarynScene, {{"DIALOG_PAGE", dialogPage}, {"ROWS", Bench::Peers::labelRows(20, "dialog's", "QQC2.Label")}});
    const QByteArray theirScene = fill(qtScene, {{"DIALOG_PAGE", dialogPage}, {"ROWS", Bench::Peers::labelRows(20, "dialog's")}});
    std::printf("best of %d runs of %d cycles\n", runs, cycles);
    Bench::Peers::printHeader();
    for (int width : {1000, 600}) {
        double ours = -1;
        double qt = -1;
        QString path;
        for (int run = 0; run < runs; ++run) {
            const double a = measure(ourScene, "Tessaryn", width, &path);
            const double b = measure(theirScene, "Qt", width, nullptr);
            if (a < 0 || b < 0) {
                return 1;
            }
            ours = Bench::Peers::best(ours, a);
            qt = Bench::Peers::best(qt, b);
        }
        const QString row = u"%1 px wide (%2)"_s.arg(width).arg(path);
        Bench::Peers::printRow(qPrintable(row), ours, qt);
    }
    return 0;
}
