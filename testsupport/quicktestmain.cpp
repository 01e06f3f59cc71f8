// The setup of Qt Quick test suites that need nothing of their own.
#include <QtQuickTest>

#include "quicktestsetup.h"

// Defined by the main library; referring to it keeps the library, and so
// every module of the framework, linked.
extern void qml_register_types_org_vyx_tessaryn();

int main(int argc, char **argv)
{
    [[maybe_unused]] volatile auto registration = &qml_register_types_org_vyx_tessaryn;
    QTEST_SET_MAIN_SOURCE_PATH
    Tessaryn::Test::QuickTestSetup setup;
    return quick_test_main_with_setup(argc, argv, TESSARYN_QUICK_TEST_NAME, QUICK_TEST_SOURCE_DIR, &setup);
}
