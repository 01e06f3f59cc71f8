/*
 * Runs the QML tests once the setup object has called searchPlatformPluginQuietly().
 */
#include <QtQuickTest>

#include "tessaryntestsupport.h"

class Setup : public QObject
{
    Q_OBJECT

public:
    Setup()
    {
        Tessaryn::Test::searchPlatformPluginQuietly();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(primitives, Setup)

#include "tst_primitives_qml.moc"
