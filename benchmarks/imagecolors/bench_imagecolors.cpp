// The palette job of ImageColors on synthetic photo-like images: time, peak
// memory and the longest time the GUI thread goes without running its event
// loop while a palette is computed.
//
// Without arguments every size runs in a child process of its own, so that
// each reports its own peak memory:
//     bench_imagecolors [--runs N]
//     bench_imagecolors --size 1024 [--runs N]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "imagecolors.h"
#include "palettealgorithm.h"

using namespace Qt::StringLiterals;
using Tessaryn::ImageData;
namespace PaletteAlgorithm = Tessaryn::PaletteAlgorithm;

namespace
{
// Resident and peak resident memory of this process, in KiB.
qint64 statusField(const char *name)
{
    QFile file(u"/proc/self/status"_s);
    if (!file.open(QIODevice::ReadOnly)) {
        // Where /proc is missing, both readings in measure are -1 and their difference, the
        // reported peak, is 0.
        return -1;
    }
    // For VmRSS a line such as "VmRSS:   5120 kB" loses its prefix and padding, and the first word
    // left gives 5120. The colon keeps a name from matching a longer one that begins alike.
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong();
        }
    }
    return -1;
}

// Makes the peak resident memory start again from the current one.
void resetPeakMemory()
{
    // Without the reset, VmHWM would still include earlier peaks, such as one reached while Qt
    // started. If the file cannot be opened, the old peak stays.
    QFile file(u"/proc/self/clear_refs"_s);
    if (file.open(QIODevice::WriteOnly)) {
        file.write("5");
    }
}

// Sky, sun, hills, a few objects and sensor noise.
QImage photoLikeImage(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    // A fixed, nonzero start: the noise repeats from run to run, and these shifts and XORs would
    // turn zero into zero for ever.
    quint32 noise = 0x9e3779b9u;
    const auto nextNoise = [&noise] {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        // The remainder is 0 to 20, so the result is -10 to 10. It becomes an int before the
        // subtraction because an unsigned value would wrap below zero.
        return int(noise % 21) - 10;
    };
    // Centre and radius are fractions of the image side, so the same picture appears at every
    // size.
    struct Blob {
        double x, y, radius;
        QRgb color;
    };
    const Blob blobs[] = {
        {0.78, 0.18, 0.09, qRgb(250, 205, 90)},
        {0.30, 0.72, 0.12, qRgb(185, 45, 40)},
        {0.62, 0.80, 0.08, qRgb(40, 70, 160)},
        {0.15, 0.40, 0.06, qRgb(235, 235, 230)},
    };
    // t = 0 gives a and t = 1 gives b; between them each channel is cut to a whole number. Red 60
    // to 200 at t = 0.5 gives 130.
    const auto mix = [](QRgb a, QRgb b, double t) {
        return qRgb(int(qRed(a) + (qRed(b) - qRed(a)) * t), int(qGreen(a) + (qGreen(b) - qGreen(a)) * t),
                    int(qBlue(a) + (qBlue(b) - qBlue(a)) * t));
    };
    for (int y = 0; y < size; ++y) {
        // Format_RGB32 stores one 32-bit QRgb per pixel, which this cast relies on.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const double v = double(y) / size;
        for (int x = 0; x < size; ++x) {
            const double u = double(x) / size;
            // The sine keeps the horizon between 0.50 and 0.60, so neither division below can be
            // by zero and both blends stay within 0 and 1.
            const double horizon = 0.55 + 0.05 * std::sin(u * 9.0);
            QRgb color = v < horizon ? mix(qRgb(60, 120, 200), qRgb(200, 220, 240), v / horizon)
                                     : mix(qRgb(95, 130, 55), qRgb(50, 70, 30), (v - horizon) / (1 - horizon));
            for (const Blob &blob : blobs) {
                const double distance = std::hypot(u - blob.x, v - blob.y) / blob.radius;
                if (distance < 1.2) {
                    // Blobs have a soft edge: up to 0.8 of the radius the colour is pure, at 1.0
                    // it is half mixed and at 1.2 it is gone. Where blobs overlap, the later one
                    // is blended over the earlier.
                    color = mix(color, blob.color, std::clamp((1.2 - distance) / 0.4, 0.0, 1.0));
                }
            }
            line[x] = qRgb(std::clamp(qRed(color) + nextNoise(), 0, 255), std::clamp(qGreen(color) + nextNoise(), 0, 255),
                           std::clamp(qBlue(color) + nextNoise(), 0, 255));
        }
    }
    return image;
}

// jobMs runs from the start of setSource to the palette signal and so includes setSourceMs.
struct Result {
    double computeMs = 0;
    double jobMs = 0;
    double longestBlockMs = 0;
    double setSourceMs = 0;
    qint64 peakKiB = 0;
    qsizetype samples = 0;
    qsizetype clusters = 0;
};

// Needs runs to be at least 1, since the median is read from times without a check for empty; main
// raises smaller values to 1.
Result measure(int size, int runs)
{
    Result result;
    const QImage image = photoLikeImage(size);

    // The pure computation, median of the runs; the first also gives the
    // peak memory above what the image itself takes.
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        // Read after the image is built, so its memory is already in the base that is subtracted.
        const qint64 before = statusField("VmRSS");
        resetPeakMemory();
        QElapsedTimer timer;
        timer.start();
        const ImageData data = PaletteAlgorithm::computePalette(image);
        times.push_back(timer.nsecsElapsed() / 1e6);
        // Later runs could start with memory the first one left in the process, which would raise
        // the base and make the need look smaller.
        if (run == 0) {
            result.peakKiB = statusField("VmHWM") - before;
            result.samples = data.samples.size();
            result.clusters = data.clusters.size();
        }
    }
    std::sort(times.begin(), times.end());
    // With 3 runs this is index 1, the middle; with 4 it is index 2, the slower of the two middle
    // ones.
    result.computeMs = times[times.size() / 2];

    // The job through ImageColors while the GUI thread keeps a 1 ms timer.
    ImageColors colors;
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    // A tick needs this thread back in its event loop, so a long gap between two ticks shows how
    // long something held it.
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestGap = std::max(longestGap, now - lastTick);
        lastTick = now;
    });
    bool done = false;
    QObject::connect(&colors, &ImageColors::paletteChanged, [&] {
        done = true;
    });
    // The first turns of the event loop set things up: let them pass.
    clock.start();
    // The ticker also wakes the waiting loop below; with no events arriving, WaitForMoreEvents
    // would sleep past the 50 ms.
    ticker.start();
    while (clock.elapsed() < 50) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // The clock and lastTick must go back to zero together. With lastTick left at 49 ms, a tick 2
    // ms after the restart would count as a gap of -47 ms.
    clock.restart();
    lastTick = 0;
    longestGap = 0;
    colors.setSource(image);
    result.setSourceMs = clock.nsecsElapsed() / 1e6;
    // If the signal already came during setSource, done is set and the loop is skipped.
    while (!done) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    result.jobMs = clock.nsecsElapsed() / 1e6;

    // The time since the last tick has not been counted yet: with a tick at 10 ms and the end at
    // 14 ms, this adds a gap of 4 ms.
    longestGap = std::max(longestGap, clock.nsecsElapsed() - lastTick);
    result.longestBlockMs = longestGap / 1e6;
    return result;
}

void printHeader()
{
    std::printf("%6s %10s %11s %8s %9s %11s %14s %9s %9s\n", "size", "pixels", "compute ms", "job ms", "peak MiB",
                "GUI max ms", "setSource ms", "samples", "clusters");
}

void printResult(int size, const Result &result)
{
    // The widths follow those in printHeader and have to change with them. The size is widened
    // before multiplying, so the product is not computed as an int.
    std::printf("%6d %10lld %11.1f %8.1f %9.1f %11.2f %14.3f %9lld %9lld\n", size, qint64(size) * size, result.computeMs,
                result.jobMs, result.peakKiB / 1024.0, result.longestBlockMs, result.setSourceMs, qint64(result.samples),
                qint64(result.clusters));
    std::fflush(stdout);
}
}

int main(int argc, char **argv)
{
    // Has to come before QGuiApplication, which picks the platform plugin in its constructor. A
    // platform set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    int runs = 3;
    const qsizetype runsIndex = arguments.indexOf(u"--runs"_s);
    if (runsIndex > 0 && runsIndex + 1 < arguments.size()) {
        // Text that is not a number converts to 0 and so becomes 1 run.
        runs = std::max(1, arguments.at(runsIndex + 1).toInt());
    }

    const qsizetype sizeIndex = arguments.indexOf(u"--size"_s);
    if (sizeIndex > 0 && sizeIndex + 1 < arguments.size()) {
        const int size = arguments.at(sizeIndex + 1).toInt();
        // A child prints its row alone; the parent has already printed the header.
        printResult(size, measure(size, runs));
        return 0;
    }

    std::printf("compute: the palette function, median of %d runs; job: setSource to paletteChanged;\n"
                "peak: memory above the image's during the computation; GUI max: longest gap between\n"
                "the ticks of a 1 ms timer on the GUI thread during the job; setSource: time in the call.\n",
                runs);
    printHeader();
    for (int size : {256, 1024, 2048}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {u"--size"_s, QString::number(size), u"--runs"_s, QString::number(runs)});
        // -1 waits without limit, as a large size with many runs may outlast the default timeout.
        // One child at a time also keeps them from disturbing each other's times.
        child.waitForFinished(-1);
        std::fputs(child.readAllStandardOutput().constData(), stdout);
        std::fflush(stdout);
    }
    return 0;
}
