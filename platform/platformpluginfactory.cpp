/*
 * Finds the plugin that supplies themes and units for a style, by scanning the library paths for a
 * matching file name and loading it. The first plugin with the right interface wins, and the
 * outcome is cached by name, so later calls skip the scan.
 */
#include "platformpluginfactory.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibrary>
#include <QPluginLoader>
#include <QQuickStyle>

#include "platformlogging.h"

namespace Tessaryn::Platform
{

namespace
{
using PluginCache = QHash<QString, PlatformPluginFactory *>;
Q_GLOBAL_STATIC(PluginCache, s_pluginCache)

constexpr QLatin1StringView s_pluginPrefix("libplugins_wexo6_tessaryn_platform_");
}

PlatformPluginFactory::PlatformPluginFactory(QObject *parent)
    : QObject(parent)
{
}

PlatformPluginFactory::~PlatformPluginFactory() = default;

PlatformPluginFactory *PlatformPluginFactory::findPlugin(const QString &preferredName)
{
    const QString name = preferredName.isEmpty() ? QQuickStyle::name() : preferredName;

    auto &cache = *s_pluginCache;
    if (const auto it = cache.constFind(name); it != cache.constEnd()) {
        return it.value();
    }
    // Creates the entry as null at once, which is what caches a miss; a hit overwrites it below.
    PlatformPluginFactory *&entry = cache[name];

    const auto paths = QCoreApplication::libraryPaths();
    for (const QString &path : paths) {
        const QDir dir(path);
        const auto files = dir.entryList(QDir::Files, QDir::NoSort);
        for (const QString &file : files) {
            // An empty name would be contained in any file name, so it is excluded.
            if (!file.startsWith(s_pluginPrefix) || !QLibrary::isLibrary(file) || name.isEmpty() || !file.contains(name)) {
                continue;
            }
            const QString filePath = dir.absoluteFilePath(file);
            QPluginLoader loader(filePath);
            QObject *root = loader.instance();
            qCDebug(TessarynPlatformLog) << "Loading style plugin from" << filePath;
            if (root) {
                // The interface string is checked, so a library of another kind yields null and
                // the search goes on.
                if (auto *factory = static_cast<PlatformPluginFactory *>(root->qt_metacast(PlatformPluginFactory_iid))) {
                    entry = factory;
                    break;
                }
            }
        }
        // The break above leaves only the inner loop.
        if (entry) {
            break;
        }
    }

    if (!entry) {
        qCWarning(TessarynPlatformLog) << "Failed to find a Tessaryn platform plugin for style" << QQuickStyle::name();
    }
    return entry;
}

}

#include "moc_platformpluginfactory.cpp"
