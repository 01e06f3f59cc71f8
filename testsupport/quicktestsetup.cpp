#include "quicktestsetup.h"

#include <QHash>
#include <QMutex>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>

#include "quicktestharness.h"
#include "tessaryntestsupport.h"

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
    QuickTestHarness::registerType();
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
