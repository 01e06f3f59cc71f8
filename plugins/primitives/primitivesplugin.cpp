#include <QtQml/qqmlextensionplugin.h>

// Defined by the module library, which registers the module when loaded.
extern void qml_register_types_org_vyx_tessaryn_primitives();

// Loaded by the engine only when the module is not registered yet; taking
// the address of the registration function keeps the module library linked.
class org_vyx_tessaryn_primitivesPlugin : public QQmlEngineExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlEngineExtensionInterface_iid)

public:
    explicit org_vyx_tessaryn_primitivesPlugin(QObject *parent = nullptr)
        : QQmlEngineExtensionPlugin(parent)
    {
        volatile auto registration = &qml_register_types_org_vyx_tessaryn_primitives;
        Q_UNUSED(registration)
    }
};

#include "primitivesplugin.moc"
