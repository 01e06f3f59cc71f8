#include <QtQml/qqmlextensionplugin.h>

// Defined by the module library, which registers the module when loaded.
extern void qml_register_types_org_vyx_tessaryn_platform();

// Loaded by the engine only when the module is not registered yet; taking
// the address of the registration function keeps the module library linked.
class org_vyx_tessaryn_platformPlugin : public QQmlEngineExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlEngineExtensionInterface_iid)

public:
    explicit org_vyx_tessaryn_platformPlugin(QObject *parent = nullptr)
        : QQmlEngineExtensionPlugin(parent)
    {
        volatile auto registration = &qml_register_types_org_vyx_tessaryn_platform;
        Q_UNUSED(registration)
    }
};

#include "platformplugin.moc"
