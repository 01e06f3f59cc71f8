/*
 * Loads QML pages by URL and hands them out directly or through a callback. A request is answered
 * with the cached page if there is one; otherwise a component is created or reused, and its status
 * decides between creating the page now, waiting for finishLoading(), or logging errors. The maps
 * between URLs and pages mirror each other, and each cached page has one destroyed connection, so
 * all three must change together. Cached pages belong to C++, the others to the JavaScript
 * collector.
 */
#include "pagepool.h"

#include <memory>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include "tessarynlogging.h"

using namespace Qt::StringLiterals;

PagePool::PagePool(QObject *parent)
    : QObject(parent)
{
}

// Pages outlive the pool; without it nothing would ever delete those that
// are not shown, so the collector may have them once unreferenced.
PagePool::~PagePool()
{
    for (QQuickItem *page : std::as_const(m_itemForUrl)) {
        QQmlEngine::setObjectOwnership(page, QQmlEngine::JavaScriptOwnership);
    }
    qDeleteAll(m_componentForUrl);
}

QUrl PagePool::lastLoadedUrl() const
{
    return m_lastLoadedUrl;
}

QQuickItem *PagePool::lastLoadedItem() const
{
    return m_lastLoadedItem;
}

QList<QQuickItem *> PagePool::items() const
{
    // Hash order is arbitrary, so the entries of items() and urls() do not correspond by index.
    return m_itemForUrl.values();
}

QList<QUrl> PagePool::urls() const
{
    return m_urlForItem.values();
}

bool PagePool::cachePages() const
{
    return m_cachePages;
}

void PagePool::setCachePages(bool cache)
{
    if (m_cachePages == cache) {
        return;
    }
    if (cache) {
        clear();
    }
    m_cachePages = cache;
    Q_EMIT cachePagesChanged();
}

QQuickItem *PagePool::loadPage(const QString &url, QJSValue callback)
{
    return loadPageWithProperties(url, QVariantMap(), callback);
}

QQuickItem *PagePool::loadPageWithProperties(const QString &url, const QVariantMap &properties, QJSValue callback)
{
    QQmlEngine *engine = qmlEngine(this);
    const QUrl resolved = resolvedUrl(url);
    if (!engine) {
        qCWarning(TessarynLog) << "PagePool needs a QML engine to load" << resolved;
        return nullptr;
    }

    if (QQuickItem *page = m_itemForUrl.value(resolved)) {
        // Set before the callback runs, so the callback already reads the new values, although the
        // change signals follow it. The given properties are not applied to a page that exists
        // already.
        setLastLoaded(resolved, page);
        if (callback.isCallable()) {
            callBack(callback, page);
            Q_EMIT lastLoadedUrlChanged();
            Q_EMIT lastLoadedItemChanged();
            return nullptr;
        }
        Q_EMIT lastLoadedUrlChanged();
        Q_EMIT lastLoadedItemChanged();
        return page;
    }

    QQmlComponent *component = m_componentForUrl.value(resolved);
    // Decides the cleanup below: a component from the map must be taken out of it before it is
    // deleted, while a new one is not in it yet.
    const bool stored = component;
    if (!component) {
        component = new QQmlComponent(engine, resolved, QQmlComponent::PreferSynchronous);
    }

    switch (component->status()) {
    case QQmlComponent::Loading: {
        if (!callback.isCallable()) {
            // A stored one is loading for another caller's callback.
            if (!stored) {
                component->deleteLater();
            }
            return nullptr;
        }
        // Further requests for the URL find this component and wait on it too, each with a
        // connection and a page of its own.
        m_componentForUrl.insert(resolved, component);
        // The lambda has to cut its own connection, but the handle exists only once connect() has
        // returned; the shared pointer lets it read the handle later.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(component, &QQmlComponent::statusChanged, this,
                              [this, resolved, component, callback, properties, connection](QQmlComponent::Status status) {
                                  if (status == QQmlComponent::Loading) {
                                      return;
                                  }
                                  disconnect(*connection);
                                  finishLoading(resolved, component, callback, properties);
                              });
        return nullptr;
    }
    case QQmlComponent::Ready: {
        QQuickItem *page = createPage(component, properties);
        // When creation fails, a component from the map stays there for another attempt.
        if (!page) {
            if (!stored) {
                component->deleteLater();
            }
            return nullptr;
        }
        if (m_cachePages) {
            if (stored) {
                m_componentForUrl.remove(resolved);
            }
            component->deleteLater();
            // Set explicitly, because a parentless object returned from an invokable method
            // otherwise passes to the collector, which could delete a page the maps still point
            // to.
            QQmlEngine::setObjectOwnership(page, QQmlEngine::CppOwnership);
            cachePage(resolved, page);
            Q_EMIT itemsChanged();
            Q_EMIT urlsChanged();
        } else {
            // The next load of the URL creates a fresh page from it.
            m_componentForUrl.insert(resolved, component);
            QQmlEngine::setObjectOwnership(page, QQmlEngine::JavaScriptOwnership);
        }
        setLastLoaded(resolved, page);
        Q_EMIT lastLoadedUrlChanged();
        Q_EMIT lastLoadedItemChanged();
        if (callback.isCallable()) {
            callBack(callback, page);
            return nullptr;
        }
        return page;
    }
    case QQmlComponent::Null:
    case QQmlComponent::Error:
        break;
    }

    // A failed load ends without a call of the callback. Dropping the component makes the next
    // request for the URL start afresh.
    qCWarning(TessarynLog) << component->errors();
    if (stored) {
        m_componentForUrl.remove(resolved);
    }
    component->deleteLater();
    return nullptr;
}

QUrl PagePool::urlForPage(QQuickItem *item) const
{
    return m_urlForItem.value(item);
}

QQuickItem *PagePool::pageForUrl(const QUrl &url) const
{
    // The keys are resolved URLs, so a relative one has to be resolved the same way before the
    // lookup.
    return m_itemForUrl.value(resolvedUrl(url.toString()));
}

bool PagePool::contains(const QVariant &page) const
{
    if (auto *item = page.value<QQuickItem *>()) {
        return m_urlForItem.contains(item);
    }
    if (page.canConvert<QString>()) {
        return m_itemForUrl.contains(resolvedUrl(page.toString()));
    }
    return false;
}

void PagePool::deletePage(const QVariant &page)
{
    if (!contains(page)) {
        return;
    }
    QQuickItem *item = page.value<QQuickItem *>();
    if (!item) {
        const QString url = page.toString();
        if (!url.isEmpty()) {
            item = m_itemForUrl.value(resolvedUrl(url));
        }
    }
    if (!item) {
        return;
    }
    const QUrl url = m_urlForItem.value(item);
    if (url.isEmpty()) {
        return;
    }
    // Uncaching first cuts the destroyed connection, so the deferred deletion does not announce
    // items and urls a second time.
    uncachePage(item);
    item->deleteLater();
    Q_EMIT itemsChanged();
    Q_EMIT urlsChanged();
}

QUrl PagePool::resolvedUrl(const QString &file) const
{
    const QUrl url(file, QUrl::TolerantMode);
    // A scheme marks the URL as complete. For a pool declared in qrc:/ui/Main.qml, "Home.qml"
    // becomes qrc:/ui/Home.qml, while "qrc:/Home.qml" stays as it is.
    if (!url.scheme().isEmpty()) {
        return url;
    }
    const QQmlContext *context = qmlContext(this);
    return context ? context->resolvedUrl(url) : url;
}

bool PagePool::isLocalUrl(const QUrl &url)
{
    return url.isLocalFile() || url.scheme().isEmpty() || url.scheme() == "qrc"_L1;
}

void PagePool::clear()
{
    for (QQmlComponent *component : std::as_const(m_componentForUrl)) {
        component->deleteLater();
    }
    m_componentForUrl.clear();

    // Cut before the maps are emptied: the pages no longer belong to the pool, and their later
    // deletion must not report here.
    for (const QMetaObject::Connection &connection : std::as_const(m_pageDestroyed)) {
        disconnect(connection);
    }
    m_pageDestroyed.clear();
    for (QQuickItem *page : std::as_const(m_itemForUrl)) {
        // A page with a parent item is in use and is not deleted here; it only passes to the
        // collector like the rest.
        if (!page->parentItem()) {
            page->deleteLater();
        }
        QQmlEngine::setObjectOwnership(page, QQmlEngine::JavaScriptOwnership);
    }
    m_itemForUrl.clear();
    m_urlForItem.clear();

    setLastLoaded(QUrl(), nullptr);
    Q_EMIT lastLoadedUrlChanged();
    Q_EMIT lastLoadedItemChanged();
    Q_EMIT itemsChanged();
    Q_EMIT urlsChanged();
}

QQuickItem *PagePool::createPage(QQmlComponent *component, const QVariantMap &properties)
{
    // Initial properties are set before creation completes, so they can fill required properties
    // and are there when Component.onCompleted runs. The page is created in the context that
    // declared the pool.
    QObject *object = component->createWithInitialProperties(properties, qmlContext(this));
    // An object can come back even though the component reports an error; it is discarded as well.
    if (!object || component->isError()) {
        qCWarning(TessarynLog) << component->errors();
        if (object) {
            object->deleteLater();
        }
        return nullptr;
    }
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        qCWarning(TessarynLog) << "Storing Non-QQuickItem in PagePool not supported";
        object->deleteLater();
        return nullptr;
    }
    return item;
}

// A page loaded asynchronously goes to the callback only; the collector
// owns it.
void PagePool::finishLoading(const QUrl &url, QQmlComponent *component, const QJSValue &callback, const QVariantMap &properties)
{
    if (component->status() == QQmlComponent::Ready) {
        if (QQuickItem *page = createPage(component, properties)) {
            QQmlEngine::setObjectOwnership(page, QQmlEngine::JavaScriptOwnership);
            callBack(callback, page);
        }
        if (!m_cachePages) {
            m_componentForUrl.insert(url, component);
            return;
        }
    } else {
        qCWarning(TessarynLog) << component->errors();
    }
    // The callback may have loaded the same URL or cleared the pool, so the map can hold another
    // component or none by now.
    if (m_componentForUrl.value(url) == component) {
        m_componentForUrl.remove(url);
    }
    // Deletion must be deferred: this runs inside the component's own statusChanged, and other
    // requests waiting on it still have to create their pages from it.
    component->deleteLater();
}

void PagePool::callBack(const QJSValue &callback, QQuickItem *page)
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine) {
        return;
    }
    // A JavaScript exception comes back as an error value, so a failing callback is logged and the
    // load carries on.
    const QJSValue result = callback.call({engine->toScriptValue(page)});
    if (result.isError()) {
        qCWarning(TessarynLog).noquote() << "PagePool callback failed:" << result.toString();
    }
}

void PagePool::setLastLoaded(const QUrl &url, QQuickItem *page)
{
    m_lastLoadedUrl = url;
    if (m_lastLoadedItem == page) {
        return;
    }
    disconnect(m_lastLoadedItemDestroyed);
    m_lastLoadedItem = page;
    m_lastLoadedItemDestroyed = {};
    if (page) {
        // The QPointer is already null when destroyed is emitted, so listeners read no item, while
        // lastLoadedUrl keeps its value.
        m_lastLoadedItemDestroyed = connect(page, &QObject::destroyed, this, &PagePool::lastLoadedItemChanged);
    }
}

void PagePool::cachePage(const QUrl &url, QQuickItem *page)
{
    m_itemForUrl.insert(url, page);
    m_urlForItem.insert(page, url);
    // A page deleted elsewhere leaves the pool.
    m_pageDestroyed.insert(page, connect(page, &QObject::destroyed, this, [this, page] {
        pageDestroyed(page);
    }));
}

void PagePool::uncachePage(QQuickItem *page)
{
    // take() yields the URL that is the key in the other map, so both entries go together. The
    // page serves only as a key and is not dereferenced, which pageDestroyed() relies on.
    m_itemForUrl.remove(m_urlForItem.take(page));
    disconnect(m_pageDestroyed.take(page));
}

// The page is gone: only its address is left to look it up.
void PagePool::pageDestroyed(QQuickItem *page)
{
    if (!m_urlForItem.contains(page)) {
        return;
    }
    uncachePage(page);
    Q_EMIT itemsChanged();
    Q_EMIT urlsChanged();
}
