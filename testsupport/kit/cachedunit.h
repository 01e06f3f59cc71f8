#ifndef TESSARYN_CACHEDUNIT_H
#define TESSARYN_CACHEDUNIT_H

#include <QUrl>
#include <private/qqmlmetatype_p.h>

namespace Tessaryn::Test
{

// The compiled unit the libraries' unit-cache hooks hand the engine for
// url, or null. Tests using it link Qt6::QmlPrivate.
inline const QQmlPrivate::CachedQmlUnit *cachedUnit(const QUrl &url)
{
    auto status = QQmlMetaType::CachedUnitLookupError::NoError;
    return QQmlMetaType::findCachedCompilationUnit(url, QQmlMetaType::AcceptUntyped, &status);
}

}

#endif
