#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QImage>

#include "peerbench.h"

using namespace Qt::StringLiterals;
using namespace Tessaryn;

// 100 icons given by theme name (10 names, each ten times) at 16, 32 and
// 64 px, created and shown until a frame is swapped: Tessaryn's Icon
// against Qt Quick Controls' IconImage with the same names and sizes and,
// with a theme, a plain Image of the same files. Once with no icon theme
// (every name missing), once with an installed one: the first theme found
// in the icon search paths and the icons folders of the XDG data folders
// (those of TESSARYN_BENCH_ICON_PATHS first, separated by ':'), Adwaita
// preferred; without one that case is
// skipped with a message (see install-icon-theme). Scalable themes need
// Qt's SVG image and icon engine plugins.

namespace
{
constexpr int creations = 8;
constexpr int runs = 3;
constexpr int sizes[] = {16, 32, 64};
const QStringList names = {u"document-open"_s, u"document-save"_s, u"edit-copy"_s,   u"edit-paste"_s,    u"edit-delete"_s,
                           u"go-next"_s,       u"go-previous"_s,   u"list-add"_s,    u"view-refresh"_s,  u"window-close"_s};

// A flow of 100 icons of the given type, from the module `import` (none for
// Qt Quick's own), whose lines after the size name the icon.
QByteArray scene(const QByteArray &import, const QByteArray &type, const QByteArray &naming)
{
    const QByteArray importLine = import.isEmpty() ? QByteArray() : "import " + import + '\n';
    return "import QtQuick\n" + importLine + R"(
Item {
    id: root
    required property list<string> names
    required property int iconSize

    Flow {
        anchors.fill: parent
        Repeater {
            model: 100
            )" + type + R"( {
                required property int index
                width: root.iconSize
                height: root.iconSize
)" + naming + R"(
            }
        }
    }
}
)";
}

const QByteArray tessarynScene = scene("org.vyx.tessaryn.primitives", "Icon",
                                       "                source: root.names[index % root.names.length]");
const QByteArray iconImageScene = scene("QtQuick.Controls.impl", "IconImage",
                                        "                sourceSize: Qt.size(root.iconSize, root.iconSize)\n"
                                        "                name: root.names[index % root.names.length]");
// The names are file URLs here.
const QByteArray imageScene = scene({}, "Image",
                                    "                sourceSize: Qt.size(root.iconSize, root.iconSize)\n"
                                    "                source: root.names[index % root.names.length]");

// The folder of an installed icon theme, empty when there is none.
QString findTheme()
{
    QStringList paths = qEnvironmentVariable("TESSARYN_BENCH_ICON_PATHS").split(u':', Qt::SkipEmptyParts);
    paths += QIcon::themeSearchPaths();
    // Where Debian installs themes, also on platforms that do not search there.
    const QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS", u"/usr/local/share:/usr/share"_s);
    for (const QString &dir : dataDirs.split(u':', Qt::SkipEmptyParts)) {
        paths.append(dir + u"/icons"_s);
    }
    QString found;
    for (const QString &path : paths) {
        const QDir dir(path);
        for (const QString &theme : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (theme == "hicolor"_L1 || theme == "locolor"_L1 || !QFileInfo::exists(dir.filePath(theme + u"/index.theme"_s))) {
                continue;
            }
            if (theme == "Adwaita"_L1) {
                return dir.filePath(theme);
            }
            if (found.isEmpty()) {
                found = dir.filePath(theme);
            }
        }
    }
    return found;
}

// File URLs of the names in the theme folder, the scalable or the
// largest bitmap one of each; missing names are left out.
QStringList themeFiles(const QString &themeDir)
{
    QHash<QString, QString> files;
    QDirIterator it(themeDir, {u"*.svg"_s, u"*.png"_s}, QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString name = info.completeBaseName();
        if (!names.contains(name)) {
            continue;
        }
        const QString current = files.value(name);
        const bool scalable = info.suffix() == "svg"_L1;
        if (current.isEmpty() || (scalable && !current.endsWith(".svg"_L1)) || (!current.endsWith(".svg"_L1) && info.size() > QFileInfo(current).size())) {
            files.insert(name, info.filePath());
        }
    }
    QStringList urls;
    for (const QString &name : names) {
        if (files.contains(name)) {
            urls.append(QUrl::fromLocalFile(files.value(name)).toString());
        }
    }
    return urls;
}

// Mean milliseconds of creating the scene and showing it in a frame, of
// the best of five rounds; -1 on failure. With ink, the pixels that are
// not white in a frame of the scene, to tell drawn icons from none.
double showMs(const QByteArray &qml, const char *name, const QStringList &iconNames, int size, qsizetype *ink = nullptr)
{
    Bench::Peers::Stage stage;
    const auto component = stage.component(qml, name);
    if (!component) {
        return -1;
    }
    const QVariantMap properties = {{u"parent"_s, QVariant::fromValue(stage.window.contentItem())},
                                    {u"width"_s, stage.window.width()},
                                    {u"height"_s, stage.window.height()},
                                    {u"names"_s, iconNames},
                                    {u"iconSize"_s, size}};
    const auto show = [&] {
        const std::unique_ptr<QObject> scene(component->createWithInitialProperties(properties));
        return scene && Bench::Peers::waitFor(&stage.window, [] {
                   return true;
               });
    };
    if (!show()) {
        std::fprintf(stderr, "%s: %s\n", name, qPrintable(component->errorString()));
        return -1;
    }
    if (ink) {
        const std::unique_ptr<QObject> scene(component->createWithInitialProperties(properties));
        Bench::Peers::waitFor(&stage.window, [] {
            return true;
        });
        const QImage image = stage.window.grabWindow();
        *ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                *ink += image.pixel(x, y) != qRgb(255, 255, 255);
            }
        }
    }
    double best = -1;
    QElapsedTimer timer;
    for (int round = 0; round < 5; ++round) {
        timer.start();
        for (int i = 0; i < creations; ++i) {
            show();
        }
        best = Bench::Peers::best(best, double(timer.nsecsElapsed()) / 1e6 / creations);
    }
    return best;
}

// One table: Tessaryn, IconImage and, given files, Image; false on failure.
bool table(const QStringList &files)
{
    std::printf("%-10s %12s %14s %10s %8s %18s\n", "size", "Tessaryn ms", "IconImage ms", "Image ms", "ratio", "inked px (T / II)");
    for (int size : sizes) {
        double ours = -1;
        double iconImage = -1;
        double image = -1;
        qsizetype oursInk = 0;
        qsizetype iconImageInk = 0;
        for (int run = 0; run < runs; ++run) {
            const double a = showMs(tessarynScene, "Tessaryn", names, size, &oursInk);
            const double b = showMs(iconImageScene, "IconImage", names, size, &iconImageInk);
            const double c = files.isEmpty() ? 0 : showMs(imageScene, "Image", files, size);
            if (a < 0 || b < 0 || c < 0) {
                return false;
            }
            ours = Bench::Peers::best(ours, a);
            iconImage = Bench::Peers::best(iconImage, b);
            image = files.isEmpty() ? -1 : Bench::Peers::best(image, c);
        }
        const QString imageText = image < 0 ? u"-"_s : QString::number(image, 'f', 3);
        const QString inkText = u"%1 / %2"_s.arg(oursInk).arg(iconImageInk);
        std::printf("%-10s %12.3f %14.3f %10s %8.2f %18s\n", qPrintable(u"%1 px"_s.arg(size)), ours, iconImage, qPrintable(imageText),
                    ours / iconImage, qPrintable(inkText));
    }
    return true;
}
}

int main(int argc, char *argv[])
{
    Bench::renderUnpaced();
    Bench::useBasicStyleByDefault();
    QGuiApplication app(argc, argv);
    Bench::keepMainLibraryLoaded();

    const QString themeDir = findTheme();

    std::printf("100 icons created and shown, mean of %d, best of 5 rounds and %d runs; ratio Tessaryn / IconImage\n", creations, runs);
    std::printf("\nno icon theme:\n");
    QIcon::setThemeSearchPaths({});
    QIcon::setThemeName(u"tessaryn-bench-none"_s);
    QIcon::setFallbackThemeName(u"tessaryn-bench-none"_s);
    if (!table({})) {
        return 1;
    }

    if (themeDir.isEmpty()) {
        std::printf("\ninstalled theme: skipped, no icon theme found (see benchmarks/icon/install-icon-theme)\n");
        return 0;
    }
    const QFileInfo theme(themeDir);
    QIcon::setThemeSearchPaths({theme.absolutePath()});
    QIcon::setThemeName(theme.fileName());
    QIcon::setFallbackThemeName(u"hicolor"_s);
    const QStringList files = themeFiles(themeDir);
    std::printf("\ninstalled theme %s (%lld of %lld names as files):\n", qPrintable(themeDir), qlonglong(files.size()), qlonglong(names.size()));
    return table(files) ? 0 : 1;
}
