#include <QVariant>

#include "platformpluginfactory.h"
#include "platformtheme.h"
#include "platformthemeevents.h"
#include "units.h"

using namespace Tessaryn::Platform;

// A theme with text colour #123456 that also tells which theme event
// numbers this library sees.
class TestPluginTheme : public PlatformTheme
{
    Q_OBJECT

public:
    explicit TestPluginTheme(QObject *parent)
        : PlatformTheme(parent)
    {
        using namespace PlatformThemeEvents;
        setTextColor(QColor(0x12, 0x34, 0x56));
        QVariantList types;
        for (int type : {DataChangedEvent::type, ColorSetChangedEvent::type, ColorGroupChangedEvent::type, ColorChangedEvent::type, FontChangedEvent::type}) {
            types << type;
        }
        setProperty("eventTypes", types);
    }
};

// A platform plugin whose units have a grid unit of 24 and whose themes are
// TestPluginTheme, except for objects named "builtin".
class TestPlatformPlugin : public PlatformPluginFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PlatformPluginFactory_iid)
    Q_INTERFACES(Tessaryn::Platform::PlatformPluginFactory)

public:
    PlatformTheme *themeForObject(QObject *object) override
    {
        if (object->objectName() == QLatin1StringView("builtin")) {
            return nullptr;
        }
        return new TestPluginTheme(object);
    }

    Units *unitsForEngine(QObject *engine) override
    {
        auto *units = new Units(engine);
        units->setGridUnit(24);
        return units;
    }
};

#include "testplatformplugin.moc"
