#include "platformpluginfactory.h"
#include "units.h"

using namespace Tessaryn::Platform;

// A platform plugin whose units have a grid unit of 24.
class TestPlatformPlugin : public PlatformPluginFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PlatformPluginFactory_iid)
    Q_INTERFACES(Tessaryn::Platform::PlatformPluginFactory)

public:
    PlatformTheme *themeForObject(QObject *) override
    {
        return nullptr;
    }

    Units *unitsForEngine(QObject *engine) override
    {
        auto *units = new Units(engine);
        units->setGridUnit(24);
        return units;
    }
};

#include "testplatformplugin.moc"
