// Start-up of an application window whose row holds three pages, against a
// Qt Quick Controls ApplicationWindow with a StackView of three pages; then
// the same with page headers of three actions each, against Controls pages
// whose header is a ToolBar with a title and three ToolButtons.
//
// Each sample is a fresh process (the executable started again with
// --sample NAME) that measures from the start of main() to the window's
// first frameSwapped; the parent prints the median of every scene.
//
//   bench_appwindow [--samples N]      (N >= 10, default 15)

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

#include "benchmarksupport.h"

using namespace Qt::StringLiterals;

namespace
{

struct Scene {
    const char *name;
    const char *url;
};

// In pairs: a Tessaryn scene, then the Qt scene it is measured against.
constexpr Scene scenes[] = {
    {"tessaryn", "qrc:/bench/TessarynScene.qml"},
    {"qt", "qrc:/bench/QtScene.qml"},
    {"tessaryn-headers", "qrc:/bench/TessarynHeadersScene.qml"},
    {"qt-headers", "qrc:/bench/QtHeadersScene.qml"},
};

// One sample: prints the milliseconds to the first frame, or fails.
int runSample(QElapsedTimer &clock, int argc, char *argv[], const QString &name)
{
    QGuiApplication app(argc, argv);
    const auto scene = std::find_if(std::begin(scenes), std::end(scenes), [&name](const Scene &s) {
        return name == QLatin1StringView(s.name);
    });
    if (scene == std::end(scenes)) {
        fprintf(stderr, "Unknown scene %s\n", qPrintable(name));
        return 2;
    }

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral(TESSARYN_QML_DIR));
    engine.load(QUrl(QString::fromLatin1(scene->url)));
    auto *window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window) {
        fprintf(stderr, "%s did not make a window\n", scene->url);
        return 1;
    }
    QObject::connect(
        window,
        &QQuickWindow::frameSwapped,
        &app,
        [&clock] {
            printf("%.3f\n", clock.nsecsElapsed() / 1e6);
            fflush(stdout);
            QCoreApplication::exit(0);
        },
        Qt::SingleShotConnection);
    return app.exec();
}

}

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();

    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--sample") == 0) {
            return runSample(clock, argc, argv, QString::fromLocal8Bit(argv[i + 1]));
        }
    }

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption samplesOption(u"samples"_s, u"Processes per scene (at least 10)."_s, u"N"_s, u"15"_s);
    parser.addOption(samplesOption);
    parser.process(app);
    const int samples = std::max(10, parser.value(samplesOption).toInt());

    QHash<QString, QList<double>> figures;
    // Interleaved, so that a change in the machine's load hits both alike.
    for (int sample = 0; sample < samples; ++sample) {
        for (const Scene &scene : scenes) {
            QProcess process;
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            process.start(QCoreApplication::applicationFilePath(), {u"--sample"_s, QString::fromLatin1(scene.name)});
            if (!process.waitForFinished(60000) || process.exitCode() != 0) {
                fprintf(stderr, "Sample of %s failed\n", scene.name);
                return 1;
            }
            bool ok = false;
            const double ms = QString::fromLatin1(process.readAllStandardOutput()).trimmed().toDouble(&ok);
            if (!ok) {
                fprintf(stderr, "Sample of %s printed no figure\n", scene.name);
                return 1;
            }
            figures[QLatin1StringView(scene.name)].append(ms);
        }
    }

    QTextStream out(stdout);
    out << "Start-up to the first frame, median of " << samples << " processes each ("
        << (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? QByteArray("default platform plugin") : qgetenv("QT_QPA_PLATFORM"))
        << "):\n";
    for (const Scene &scene : scenes) {
        const QList<double> &values = figures.value(QLatin1StringView(scene.name));
        out << "  " << scene.name << ": " << QString::number(Tessaryn::Bench::median(values), 'f', 1) << " ms (min "
            << QString::number(*std::min_element(values.begin(), values.end()), 'f', 1) << ", max "
            << QString::number(*std::max_element(values.begin(), values.end()), 'f', 1) << ")\n";
    }
    for (std::size_t i = 0; i + 1 < std::size(scenes); i += 2) {
        const QString ours = QLatin1StringView(scenes[i].name);
        const QString theirs = QLatin1StringView(scenes[i + 1].name);
        out << "  ratio " << ours << " / " << theirs << ": "
            << QString::number(Tessaryn::Bench::median(figures.value(ours)) / Tessaryn::Bench::median(figures.value(theirs)), 'f', 2) << "\n";
    }
    return 0;
}
