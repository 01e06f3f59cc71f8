#include <QQmlEngine>
#include <QtQuickTest>

#include "tessaryntestsupport.h"

// Defined by the main library; referring to it keeps the library, and so
// its module registration, linked.
extern void qml_register_types_org_vyx_tessaryn();

class Setup : public QObject
{
    Q_OBJECT

public:
    Setup()
    {
        [[maybe_unused]] volatile auto registration = &qml_register_types_org_vyx_tessaryn;
        Tessaryn::Test::searchPlatformPluginQuietly();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(attached, Setup)

#include "tst_attached_qml.moc"
