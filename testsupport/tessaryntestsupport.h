#ifndef TESSARYN_TESTSUPPORT_H
#define TESSARYN_TESTSUPPORT_H

#include <QtGlobal>

#include "platformpluginfactory.h"

namespace Tessaryn::Test
{

// No platform plugin is installed for tests, so the first theme or units
// of a process warns that none was found. Searching once up front, with
// that warning silenced, keeps it out of the tests that don't test it.
inline void searchPlatformPluginQuietly(const QString &style = {})
{
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    Tessaryn::Platform::PlatformPluginFactory::findPlugin(style);
    qInstallMessageHandler(previous);
}

}

#endif
