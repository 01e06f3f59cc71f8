// The gallery's icons suite: the shared setup, with the gallery's module and
// its icon resources linked in as the gallery itself has them.
#include <QQmlExtensionPlugin>
#include <QtQuickTest>

#include "quicktestsetup.h"

Q_IMPORT_QML_PLUGIN(org_vyx_tessaryn_galleryPlugin)

extern void qml_register_types_org_vyx_tessaryn();

int main(int argc, char **argv)
{
    [[maybe_unused]] volatile auto registration = &qml_register_types_org_vyx_tessaryn;
    QTEST_SET_MAIN_SOURCE_PATH
    Tessaryn::Test::QuickTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "tst_galleryicons", QUICK_TEST_SOURCE_DIR, &setup);
}
