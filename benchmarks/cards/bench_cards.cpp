#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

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

extern void qml_register_types_org_vyx_tessaryn();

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

// Moves animations on by one 60 Hz frame whenever it is told to.
class SteppedAnimationDriver : public QAnimationDriver
{
public:
    void step()
    {
        m_elapsed += 16;
        advance();
    }

    qint64 elapsed() const override
    {
        return m_elapsed;
    }

private:
    qint64 m_elapsed = 0;
};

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

struct Round {
    double mean = -1;
    double worst = -1;
    int frames = 0;
};

Round scroll(QQuickWindow &window, QQuickItem *view, SteppedAnimationDriver &driver, DrainingIncubationController &incubation)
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

    Round result;
    result.frames = int(times.size());
    if (!times.empty()) {
        result.mean = std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
        result.worst = *std::max_element(times.begin(), times.end());
    }
    return result;
}

std::unique_ptr<QQuickItem> createList(QQmlEngine &engine, const QByteArray &scene, const char *name)
{
    QQmlComponent component(&engine);
    component.setData(scene, QUrl(u"file:///bench/"_s + QLatin1StringView(name) + u".qml"_s));
    std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem *>(component.create()));
    if (!view) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    }
    return view;
}
}

int main(int argc, char *argv[])
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    qputenv("QSG_RENDER_LOOP", "basic");
    // Both lists in the same Controls style, whatever the session's.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE")) {
        qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    }

    QGuiApplication app(argc, argv);
    // Keeps the main library, and so every module, loaded.
    [[maybe_unused]] volatile auto registration = &qml_register_types_org_vyx_tessaryn;

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(TESSARYN_QML_DIR));
    DrainingIncubationController incubation;
    engine.setIncubationController(&incubation);

    QQuickWindow window;
    window.resize(400, 600);
    window.show();

    // Installed after the window, so that the render loop's own driver
    // does not replace it.
    SteppedAnimationDriver driver;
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
        list.view = createList(engine, list.scene, list.name);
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
