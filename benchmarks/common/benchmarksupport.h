// What the benchmarks share: the process set-up, frame timing, a stepped
// animation clock, scene creation and the statistics of their tables.
#ifndef TESSARYN_BENCHMARKSUPPORT_H
#define TESSARYN_BENCHMARKSUPPORT_H

#include <QAnimationDriver>
#include <QByteArray>
#include <QDebug>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QList>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSurfaceFormat>
#include <QUrl>

#if __has_include(<private/qquickwindow_p.h>)
#include <private/qquickwindow_p.h>
#define TESSARYN_BENCH_HAS_QUICK_PRIVATE
#endif

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

// Defined by the main library; referring to it keeps the library, and so
// every module it registers, linked and loaded.
extern void qml_register_types_org_vyx_tessaryn();

namespace Tessaryn::Bench
{

// The overflow rule of the toolbar peers, for a scene whose root has a
// `spacing`, a Repeater `buttons` whose items start hidden from
// `appliedCount` on and a more button `more`: everything when the row
// fits, else the leading buttons that end before the more button and one
// spacing. The ends of the buttons are summed once.
inline constexpr char overflowRule[] = R"(
    // Where each button ends in a row of all of them.
    readonly property list<real> ends: {
        const ends = [];
        let x = 0;
        for (let i = 0; i < buttons.count; ++i) {
            x += buttons.itemAt(i).implicitWidth;
            ends.push(x);
            x += spacing;
        }
        return ends;
    }
    readonly property int shownCount: {
        const count = ends.length;
        if (count === 0 || ends[count - 1] <= width) {
            return count;
        }
        const available = width - more.implicitWidth - spacing;
        let shown = 0;
        while (shown < count && ends[shown] < available) {
            ++shown;
        }
        return shown;
    }
    // The buttons before it are shown: a new count flips only those
    // between the two.
    property int appliedCount: 0

    onShownCountChanged: {
        const from = Math.min(appliedCount, shownCount);
        const to = Math.min(Math.max(appliedCount, shownCount), buttons.count);
        for (let i = from; i < to; ++i) {
            buttons.itemAt(i).visible = i < shownCount;
        }
        appliedCount = shownCount;
    }
)";

// Frames as fast as they render, not paced by the display, from the basic
// render loop on the main thread. Call before the application exists.
inline void renderUnpaced()
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    qputenv("QSG_RENDER_LOOP", "basic");
}

// The Basic Controls style unless the environment names another, so that
// both sides of a comparison draw alike whatever the session's style.
inline void useBasicStyleByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE")) {
        qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    }
}

// The offscreen platform unless the environment names another.
inline void useOffscreenByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

inline void keepMainLibraryLoaded()
{
    [[maybe_unused]] volatile auto registration = &qml_register_types_org_vyx_tessaryn;
}

// Moves animations on by one 60 Hz frame (16 ms) whenever it is told to.
// Install it after the first window is shown, so that the render loop's
// own driver does not replace it.
class SteppedAnimationDriver : public QAnimationDriver
{
public:
    static constexpr qint64 frameMs = 16;

    void step()
    {
        m_elapsed += frameMs;
        advance();
    }

    qint64 elapsed() const override
    {
        return m_elapsed;
    }

private:
    qint64 m_elapsed = 0;
};

// The item that the QML makes, or null with the errors warned.
inline std::unique_ptr<QQuickItem> createItem(QQmlEngine &engine, const QByteArray &qml, const QUrl &url)
{
    QQmlComponent component(&engine);
    component.setData(qml, url);
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
    if (!item) {
        qWarning().noquote() << component.errorString();
    }
    return item;
}

// Shows the view in a window of its size and moves its contentY on by the
// step each swapped frame until it reaches the end. Returns the
// milliseconds between swaps, the first warmUp frames left out.
inline std::vector<double> scrollToEnd(QQuickItem *view, qreal step, int warmUp = 10)
{
    QQuickWindow window;
    window.resize(view->size().toSize());
    view->setParentItem(window.contentItem());

    std::vector<double> times;
    QElapsedTimer timer;
    QEventLoop loop;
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
    view->setParentItem(nullptr);
    return times;
}

// Widths from 100 px up by 240 px steps for a relayout benchmark: not
// scattered, up in even steps and down in odd ones, as a window resize
// goes; scattered, far apart. Each differs from the one before, the first
// from the last too.
inline QList<qreal> relayoutWidths(int count, bool scattered)
{
    QList<qreal> widths;
    const int half = count / 2;
    for (int i = 0; i < count; ++i) {
        const int step = scattered ? (i * 17) % count : (i < half ? 2 * i : 2 * (count - 1 - i) + 1);
        widths.append(100 + step * 240);
    }
    return widths;
}

#ifdef TESSARYN_BENCH_HAS_QUICK_PRIVATE
// Lays out what is pending in the window, without rendering.
inline void polishItems(QQuickWindow &window)
{
    QQuickWindowPrivate::get(&window)->polishItems();
}

// Sets each width on the item in turn and lays the window out after each.
inline void relayoutAt(QQuickWindow &window, QQuickItem *item, const QList<qreal> &widths)
{
    for (qreal width : widths) {
        item->setWidth(width);
        polishItems(window);
    }
}
#endif

struct MeanAndWorst {
    double mean = -1;
    double worst = -1;
    int frames = 0;
};

// The mean and the worst of the frame times; -1 for both where there are none.
inline MeanAndWorst meanAndWorst(const std::vector<double> &times)
{
    MeanAndWorst result;
    result.frames = int(times.size());
    if (!times.empty()) {
        result.mean = std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
        result.worst = *std::max_element(times.begin(), times.end());
    }
    return result;
}

// The value at the percentile of sorted, non-empty values, without
// interpolation: the 50th is the upper middle one.
inline double percentile(const std::vector<double> &sorted, std::size_t percent)
{
    return sorted[std::min(sorted.size() - 1, sorted.size() * percent / 100)];
}

// The median of non-empty values, the mean of the middle two for an even count.
inline double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

} // namespace Tessaryn::Bench

#endif
