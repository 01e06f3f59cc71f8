// Loads a QML document in a process that links no Tessaryn library, with the
// build's qml folder as the only import path besides Qt's own, so that everything arrives
// through the qmldir files and plugins. Prints the Tessaryn libraries that
// ended up loaded ("loaded <file name>") and every message; the exit code is
// 0 when the document loaded without a warning, 1 on errors, 2 on warnings.

#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStringList>

#include <cstdio>
#include <link.h>

namespace
{
int warnings = 0;

void messageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg) {
        ++warnings;
    }
    fprintf(stderr, "%s\n", qPrintable(message));
}

int collectLibrary(dl_phdr_info *info, size_t, void *data)
{
    const QString name = QFileInfo(QString::fromLocal8Bit(info->dlpi_name)).fileName();
    if (name.contains(QLatin1StringView("Tessaryn"))) {
        static_cast<QStringList *>(data)->append(name);
    }
    return 0;
}
}

int main(int argc, char *argv[])
{
    qInstallMessageHandler(messageHandler);
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        fprintf(stderr, "usage: %s <import path> <qml document>\n", argv[0]);
        return 1;
    }

    int result = 0;
    {
        QQmlEngine engine;
        engine.setImportPathList({QString::fromLocal8Bit(argv[1]), QLibraryInfo::path(QLibraryInfo::QmlImportsPath)});
        QQmlComponent component(&engine);
        component.setData(QByteArray(argv[2]), QUrl(QStringLiteral("file:///importcheck.qml")));
        std::unique_ptr<QObject> object(component.create());
        if (!object) {
            fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            result = 1;
        }
    }

    QStringList libraries;
    dl_iterate_phdr(collectLibrary, &libraries);
    libraries.sort();
    for (const QString &library : std::as_const(libraries)) {
        printf("loaded %s\n", qPrintable(library));
    }
    if (result == 0 && warnings > 0) {
        result = 2;
    }
    return result;
}
