#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "benchmarksupport.h"

using namespace Qt::StringLiterals;
using namespace Tessaryn;

// Scrolls a list of 1,000 cards from end to end by a fixed contentY step
// per frame: a CardsListView of Cards (banner image, label, two actions)
// against a ListView of Controls Frames holding an Image, a Label and two
// ToolButtons, with the same reuse, cache buffer, spacing and margins. Both
// run in one process on one window, in alternating rounds. Animations step
// 16 ms per frame, and the incubation that a frame starts (the action
// toolbars create their buttons asynchronously) is finished before that
// frame's time is taken; the Controls style is Basic unless the
// environment names another. Prints the mean and worst frame time of each
// list's best round and their ratio.

namespace
{
constexpr int rowCount = 1000;
constexpr qreal step = 60;
constexpr int rounds = 3;
constexpr int warmUpFrames = 10;

const QByteArray cardsScene = R"(
import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn as Tessaryn

Tessaryn.CardsListView {
    width: 400
    height: 600
    cacheBuffer: 400
    model: 1000
    delegate: Tessaryn.Card {
        id: card
        required property int index
        banner.source: "qrc:/bench/banner.png"
        contentItem: QQC2.Label {
            text: "Card " + card.index + " of the list"
            wrapMode: Text.WordWrap
        }
        actions: [
            Tessaryn.Action {
                text: "Open"
                icon.name: "document-open"
            },
            Tessaryn.Action {
                text: "Share"
                icon.name: "document-share"
            }
        ]
    }
}
)";

const QByteArray framesScene = R"(
import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts

ListView {
    width: 400
    height: 600
    cacheBuffer: 400
    reuseItems: true
    spacing: 16
    leftMargin: 16
    rightMargin: 16
    topMargin: 16
    model: 1000
    delegate: QQC2.Frame {
        id: frame
        required property int index
        width: ListView.view.width - 32
        contentItem: ColumnLayout {
            Image {
                Layout.fillWidth: true
                Layout.preferredHeight: width / 2
                source: "qrc:/bench/banner.png"
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
            }
            QQC2.Label {
                Layout.fillWidth: true
                text: "Card " + frame.index + " of the list"
                wrapMode: Text.WordWrap
            }
            RowLayout {
                QQC2.ToolButton {
                    text: "Open"
                    icon.name: "document-open"
                }
                QQC2.ToolButton {
                    text: "Share"
                    icon.name: "document-share"
                }
            }
        }
    }
}
)";

// Incubates only when asked, and then to the end, so that a frame's
// incubation is part of its time.
class DrainingIncubationController : public QQmlIncubationController
{
public:
    void drain()
    {
        while (incubatingObjectCount() > 0) {
            incubateFor(1000);
        }
    }
};

using Round = Bench::MeanAndWorst;

Round scroll(QQuickWindow &window, QQuickItem *view, Bench::SteppedAnimationDriver &driver, DrainingIncubationController &incubation)
{
    view->setProperty("contentY", view->property("originY").toReal() - view->property("topMargin").toReal());
    std::vector<double> times;
    QElapsedTimer timer;
    QEventLoop loop;
    int warmUp = warmUpFrames;
    const QMetaObject::Connection connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        incubation.drain();
        driver.step();
        if (warmUp > 0) {
            --warmUp;
        } else {
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        const qreal contentY = view->property("contentY").toReal();
        const qreal end = view->property("originY").toReal() + view->property("contentHeight").toReal()
            + view->property("bottomMargin").toReal() - view->height();
        if (warmUp == 0 && contentY >= end) {
            loop.quit();
            return;
        }
        timer.restart();
        if (warmUp == 0) {
            view->setProperty("contentY", std::min(end, contentY + step));
        }
        window.update();
    });
    timer.start();
    window.update();
    loop.exec();
    QObject::disconnect(connection);

    return Bench::meanAndWorst(times);
}

}

int main(int argc, char *argv[])
{
    Bench::renderUnpaced();
    // Both lists in the same Controls style, whatever the session's.
    Bench::useBasicStyleByDefault();
    QGuiApplication app(argc, argv);
    Bench::keepMainLibraryLoaded();

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(TESSARYN_QML_DIR));
    DrainingIncubationController incubation;
    engine.setIncubationController(&incubation);

    QQuickWindow window;
    window.resize(400, 600);
    window.show();

    // Installed after the window, so that the render loop's own driver
    // does not replace it.
    Bench::SteppedAnimationDriver driver;
    driver.install();

    struct List {
        const char *name;
        const QByteArray &scene;
        std::unique_ptr<QQuickItem> view;
        Round best;
    };
    List lists[] = {
        {"CardsListView of Cards", cardsScene, nullptr, {}},
        {"ListView of Frames", framesScene, nullptr, {}},
    };
    for (List &list : lists) {
        list.view = Bench::createItem(engine, list.scene, QUrl(u"file:///bench/"_s + QLatin1StringView(list.name) + u".qml"_s));
        if (!list.view) {
            return 1;
        }
        list.view->setVisible(false);
        list.view->setParentItem(window.contentItem());
    }

    for (int round = 0; round < rounds; ++round) {
        for (List &list : lists) {
            list.view->setVisible(true);
            const Round result = scroll(window, list.view.get(), driver, incubation);
            list.view->setVisible(false);
            if (result.frames == 0) {
                return 1;
            }
            if (list.best.mean < 0 || result.mean < list.best.mean) {
                list.best = result;
            }
        }
    }

    std::printf("%d rows scrolled by %g px per frame, best of %d alternating rounds\n", rowCount, step, rounds);
    std::printf("%-24s %10s %10s %8s\n", "list", "mean ms", "worst ms", "frames");
    for (const List &list : lists) {
        std::printf("%-24s %10.3f %10.3f %8d\n", list.name, list.best.mean, list.best.worst, list.best.frames);
    }
    std::printf("ratio of means %.2f, of worst frames %.2f (goal: mean at most 1.5)\n", lists[0].best.mean / lists[1].best.mean,
                lists[0].best.worst / lists[1].best.worst);
    return 0;
}
