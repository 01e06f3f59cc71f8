#include <QQmlEngine>
#include <QtQuickTest>

#include "tessaryntestsupport.h"

// Defined by the layouts library; referring to it keeps the library, and so
// its module registration, linked.
extern void qml_register_types_org_vyx_tessaryn_layouts();

class Setup : public QObject
{
    Q_OBJECT

public:
    Setup()
    {
        [[maybe_unused]] volatile auto registration = &qml_register_types_org_vyx_tessaryn_layouts;
        Tessaryn::Test::searchPlatformPluginQuietly();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(layouts, Setup)

#include "tst_layouts_qml.moc"
