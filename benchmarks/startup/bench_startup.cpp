// Start-up of a Tessaryn application against a Qt Quick Controls
// application of the same shape and the same own documents (a window with a
// header, a drawer of eight entries, a page row or a stack view whose first
// page lists twenty rows): fresh processes of each, alternating, timed from
// the process start to the window's first swapped frame, split into process
// start (to main()), QML load, object creation and first frame.
//
//   bench_startup [--runs N] [--gallery] [--documents]
//
// --runs: starts of each application (default 15); --gallery: the gallery
// too, shown beside the pair but not in its ratio; --documents: before the
// timed starts, one start of each that counts the QML documents loaded up
// to the first frame, by origin, and how many come from files on disk (no
// precompiled unit of a library's resources answers for those).
//
// Run it under Xvfb with Mesa, from an optimised build.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QUrl>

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

bool runOnce(App &app, QList<QUrl> *documents = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (documents) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"STARTUP_PROBE_DOCUMENTS"_s, u"1"_s);
        process.setProcessEnvironment(environment);
    }
    const long long started = now();
    process.start(app.executable, {});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed\n", app.name);
        return false;
    }
    const QList<QByteArray> lines = process.readAllStandardOutput().trimmed().split('\n');
    const QList<QByteArray> words = lines.constFirst().split(' ');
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
    if (documents) {
        for (qsizetype i = 1; i < lines.size(); ++i) {
            if (lines.at(i).startsWith("document ")) {
                documents->append(QUrl(QString::fromUtf8(lines.at(i).mid(9))));
            }
        }
    }
    return true;
}

// The documents of one start by origin: the application's own, the
// framework's and Qt's; and how many of each were read from disk.
void printDocuments(const App &app, const QList<QUrl> &documents)
{
    int counts[3] = {};
    int fromDisk[3] = {};
    for (const QUrl &url : documents) {
        const QString path = url.path();
        const int origin = path.contains(u"/bench/startup/"_s) || path.contains(u"/org/vyx/tessaryn/gallery/"_s) ? 0
            : path.contains(u"/org/vyx/tessaryn/"_s)                                                          ? 1
                                                                                                               : 2;
        ++counts[origin];
        if (url.isLocalFile()) {
            ++fromDisk[origin];
        }
    }
    std::printf("%-10s %6lld documents: own %d (%d from disk), tessaryn %d (%d from disk), qt %d (%d from disk)\n", app.name,
                static_cast<long long>(documents.size()), counts[0], fromDisk[0], counts[1], fromDisk[1], counts[2], fromDisk[2]);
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
    const QCommandLineOption galleryOption(u"gallery"_s, u"Start the gallery too, beside the pair."_s);
    const QCommandLineOption documentsOption(u"documents"_s, u"Count the QML documents of one start of each."_s);
    parser.addOptions({runsOption, galleryOption, documentsOption});
    parser.process(application);
    const int runs = std::max(1, parser.value(runsOption).toInt());

    const QDir here(QCoreApplication::applicationDirPath());
    QList<App> apps = {
        {"tessaryn", here.filePath(u"bench_startup_tessaryn"_s), {}},
        {"controls", here.filePath(u"bench_startup_controls"_s), {}},
    };
    if (parser.isSet(galleryOption)) {
        apps.append({"gallery", here.filePath(u"bench_startup_gallery"_s), {}});
    }

    // A start of each first warms the disk cache; it is not counted.
    for (App &app : apps) {
        if (!runOnce(app)) {
            return 1;
        }
        app.samples.clear();
    }
    if (parser.isSet(documentsOption)) {
        for (App &app : apps) {
            QList<QUrl> documents;
            if (!runOnce(app, &documents)) {
                return 1;
            }
            app.samples.clear();
            printDocuments(app, documents);
        }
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
    const auto ratio = [&apps](double Sample::*field) {
        return medianOf(apps[0], field) / medianOf(apps[1], field);
    };
    std::printf("ratio tessaryn / controls: total %.2f, load %.2f, creation %.2f, first frame %.2f\n", ratio(&Sample::total),
                ratio(&Sample::load), ratio(&Sample::creation), ratio(&Sample::firstFrame));
    return 0;
}
