#include "quicktestsetup.h"

#include <QHash>
#include <QMutex>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>

#include "tessaryntestsupport.h"

// Defined with the module of this library; referring to it keeps the
// module's registration linked into every suite.
extern void qml_register_types_org_vyx_tessaryn_testsupport();

namespace Tessaryn::Test
{
namespace
{

// Counts the QML files the engines are asked to load. The type loader may
// ask from its own thread.
class LoadCounter : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl &url, DataType type) override
    {
        if (type == QmlFile) {
            QMutexLocker locker(&m_mutex);
            ++m_counts[url];
        }
        return url;
    }

    int count(const QUrl &url)
    {
        QMutexLocker locker(&m_mutex);
        return m_counts.value(url);
    }

    void reset()
    {
        QMutexLocker locker(&m_mutex);
        m_counts.clear();
    }

private:
    QMutex m_mutex;
    QHash<QUrl, int> m_counts;
};

LoadCounter &loadCounter()
{
    static LoadCounter counter;
    return counter;
}

}

QuickTestSetup::QuickTestSetup()
{
    [[maybe_unused]] volatile auto registration = &qml_register_types_org_vyx_tessaryn_testsupport;
}

void QuickTestSetup::applicationAvailable()
{
    searchPlatformPluginQuietly();
}

void QuickTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    engine->addUrlInterceptor(&loadCounter());
}

int quickTestLoadCount(const QUrl &url)
{
    return loadCounter().count(url);
}

void resetQuickTestLoadCounts()
{
    loadCounter().reset();
}

}
