#ifndef TESSARYN_QUICKTESTSETUP_H
#define TESSARYN_QUICKTESTSETUP_H

#include <QObject>

class QQmlEngine;

namespace Tessaryn::Test
{

// Setup object of the Qt Quick test suites: keeps the test-support module
// (Harness, TestKit, ShellTestCase) registered and installs the load counter
// on every engine. A suite's own setup derives from it
// and calls these slots from any it overrides.
class QuickTestSetup : public QObject
{
    Q_OBJECT

public:
    QuickTestSetup();

public Q_SLOTS:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);
};

// Loads of QML files seen by the engines since the last reset.
int quickTestLoadCount(const QUrl &url);
void resetQuickTestLoadCounts();

}

#endif
