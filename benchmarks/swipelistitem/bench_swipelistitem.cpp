#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>

#include <cstdio>
#include <memory>
#include <vector>

#include "benchmarksupport.h"

using namespace Qt::StringLiterals;
using namespace Tessaryn;

// Scrolls a ListView of 1,000 rows from top to bottom by a fixed contentY
// step per frame, with three delegates: SwipeListItem in swipe mode (the
// default in tablet mode) and in inline mode, each with a label and two
// actions, and a Controls SwipeDelegate with a label and two ToolButtons.
// The three alternate over several rounds; each prints the best round's
// mean frame time and that round's worst frame.

namespace
{
constexpr int rowCount = 1000;
constexpr qreal step = 40;
constexpr int rounds = 5;

struct Delegate {
    const char *name;
    const char *source;
};

const Delegate delegates[] = {
    {"SwipeListItem swipe",
     "SwipeListItem { required property int index\n"
     "    actions: [ Action { text: \"Edit\"; icon.name: \"document-edit\" }, Action { text: \"Delete\"; icon.name: \"edit-delete\" } ]\n"
     "    contentItem: QQC2.Label { text: \"Row \" + parent.index } }"},
    {"SwipeListItem inline",
     "SwipeListItem { required property int index; alwaysVisibleActions: true\n"
     "    actions: [ Action { text: \"Edit\"; icon.name: \"document-edit\" }, Action { text: \"Delete\"; icon.name: \"edit-delete\" } ]\n"
     "    contentItem: QQC2.Label { text: \"Row \" + parent.index } }"},
    {"SwipeDelegate",
     "QQC2.SwipeDelegate { id: row; required property int index; width: ListView.view.width\n"
     "    contentItem: RowLayout {\n"
     "        QQC2.Label { Layout.fillWidth: true; text: \"Row \" + row.index }\n"
     "        QQC2.ToolButton { icon.name: \"document-edit\"; display: QQC2.AbstractButton.IconOnly; text: \"Edit\" }\n"
     "        QQC2.ToolButton { icon.name: \"edit-delete\"; display: QQC2.AbstractButton.IconOnly; text: \"Delete\" } } }"},
};

using FrameTimes = Bench::MeanAndWorst;

FrameTimes scroll(QQmlEngine &engine, const Delegate &delegate)
{
    std::unique_ptr<QQuickItem> view =
        Bench::createItem(engine,
                          QByteArray("import QtQuick\nimport QtQuick.Controls as QQC2\nimport QtQuick.Layouts\nimport org.vyx.tessaryn\n")
                              + "ListView { width: 400; height: 600; model: " + QByteArray::number(rowCount) + "\n delegate: " + delegate.source
                              + " }",
                          QUrl(u"file:///bench/list.qml"_s));
    if (!view) {
        return {};
    }
    return Bench::meanAndWorst(Bench::scrollToEnd(view.get(), step));
}
}

int main(int argc, char *argv[])
{
    Bench::renderUnpaced();
    QGuiApplication app(argc, argv);
    Bench::keepMainLibraryLoaded();

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(TESSARYN_QML_DIR));

    constexpr int count = int(std::size(delegates));
    FrameTimes best[count];
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < count; ++i) {
            const FrameTimes frames = scroll(engine, delegates[i]);
            if (frames.mean < 0) {
                return 1;
            }
            if (best[i].mean < 0 || frames.mean < best[i].mean) {
                best[i] = frames;
            }
        }
    }

    std::printf("%d rows scrolled by %g px per frame; best of %d alternating rounds\n", rowCount, step, rounds);
    std::printf("%-22s %12s %10s %8s %10s\n", "delegate", "ms/frame", "worst ms", "frames", "ratio");
    for (int i = 0; i < count; ++i) {
        std::printf("%-22s %12.3f %10.3f %8d %10.2f\n", delegates[i].name, best[i].mean, best[i].worst, best[i].frames,
                    best[i].mean / best[count - 1].mean);
    }
    return 0;
}
