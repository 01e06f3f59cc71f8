// Start-up of the gallery against an equivalent Qt Quick Controls
// application: fresh processes of each, alternating, timed from the
// process start to the window's first swapped frame, split into process
// start (to main()), QML load, object creation and first frame.
//
//   bench_startup [--runs N]      (default 15 of each)
//
// Run it under Xvfb with Mesa, from an optimised build.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "benchmarksupport.h"

using namespace Qt::StringLiterals;

namespace
{

struct Sample {
    double toMain = 0;
    double load = 0;
    double creation = 0;
    double firstFrame = 0;
    double total = 0;
};

struct App {
    const char *name;
    QString executable;
    QList<Sample> samples;
};

long long now()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool runOnce(App &app)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const long long started = now();
    process.start(app.executable, {});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed\n", app.name);
        return false;
    }
    const QList<QByteArray> words = process.readAllStandardOutput().trimmed().split(' ');
    if (words.size() != 5 || words.first() != "marks") {
        std::fprintf(stderr, "%s printed no marks\n", app.name);
        return false;
    }
    const long long mainReached = words.at(1).toLongLong();
    const long long loaded = words.at(2).toLongLong();
    const long long created = words.at(3).toLongLong();
    const long long frame = words.at(4).toLongLong();
    const auto ms = [](long long us) {
        return double(us) / 1000;
    };
    app.samples.append({ms(mainReached - started), ms(loaded - mainReached), ms(created - loaded), ms(frame - created),
                        ms(frame - started)});
    return true;
}

double medianOf(const App &app, double Sample::*field)
{
    QList<double> values;
    for (const Sample &sample : app.samples) {
        values.append(sample.*field);
    }
    return Tessaryn::Bench::median(values);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption runsOption(u"runs"_s, u"Starts of each application (default 15)."_s, u"n"_s, u"15"_s);
    parser.addOption(runsOption);
    parser.process(application);
    const int runs = std::max(1, parser.value(runsOption).toInt());

    const QDir here(QCoreApplication::applicationDirPath());
    App apps[] = {
        {"tessaryn", here.filePath(u"bench_startup_gallery"_s), {}},
        {"controls", here.filePath(u"bench_startup_controls"_s), {}},
    };

    // A start of each first warms the disk cache; it is not counted.
    for (App &app : apps) {
        if (!runOnce(app)) {
            return 1;
        }
        app.samples.clear();
    }
    for (int run = 0; run < runs; ++run) {
        for (App &app : apps) {
            if (!runOnce(app)) {
                return 1;
            }
        }
    }

    std::printf("Medians of %d starts each (ms):\n", runs);
    std::printf("%-10s %10s %10s %10s %12s %10s\n", "app", "to main", "load", "creation", "first frame", "total");
    for (const App &app : apps) {
        std::printf("%-10s %10.1f %10.1f %10.1f %12.1f %10.1f\n", app.name, medianOf(app, &Sample::toMain),
                    medianOf(app, &Sample::load), medianOf(app, &Sample::creation), medianOf(app, &Sample::firstFrame),
                    medianOf(app, &Sample::total));
    }
    std::printf("ratio tessaryn / controls (total): %.2f\n", medianOf(apps[0], &Sample::total) / medianOf(apps[1], &Sample::total));
    return 0;
}
