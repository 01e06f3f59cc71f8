#ifndef TESSARYN_PLATFORMPLUGINFACTORY_H
#define TESSARYN_PLATFORMPLUGINFACTORY_H

#include <QObject>

#include "tessarynplatform_export.h"

namespace Tessaryn::Platform
{
class PlatformTheme;
class Units;

// Interface of platform plugins that replace the built-in theme and units.
// Plugin files are named "libplugins_wexo6_tessaryn_platform_" + something
// that contains the style name they serve.
class TESSARYNPLATFORM_EXPORT PlatformPluginFactory : public QObject
{
    Q_OBJECT

public:
    explicit PlatformPluginFactory(QObject *parent = nullptr);
    ~PlatformPluginFactory() override;

    // The theme for object, parented to it; null asks for the built-in theme.
    virtual PlatformTheme *themeForObject(QObject *object) = 0;

    // The units of a QML engine; null asks for the built-in units.
    virtual Units *unitsForEngine(QObject *engine) = 0;

    // The plugin serving pluginName (empty: the Qt Quick Controls style).
    // Misses are cached too and warned about once per name.
    static PlatformPluginFactory *findPlugin(const QString &pluginName = {});
};

}

#define PlatformPluginFactory_iid "org.vyx.tessaryn.PlatformPluginFactory"
Q_DECLARE_INTERFACE(Tessaryn::Platform::PlatformPluginFactory, PlatformPluginFactory_iid)

#endif
