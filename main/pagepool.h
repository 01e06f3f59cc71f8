#ifndef TESSARYN_PAGEPOOL_H
#define TESSARYN_PAGEPOOL_H

#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "tessaryn_export.h"

class QQmlComponent;
class QQmlEngine;

// Creates pages from QML files by URL and, while cachePages is on, keeps
// one page per URL. A file that cannot be compiled at once (a remote one)
// hands its page to a callback when it is ready.
class TESSARYN_EXPORT PagePool : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QUrl lastLoadedUrl READ lastLoadedUrl NOTIFY lastLoadedUrlChanged FINAL)
    Q_PROPERTY(QQuickItem *lastLoadedItem READ lastLoadedItem NOTIFY lastLoadedItemChanged FINAL)
    Q_PROPERTY(QList<QQuickItem *> items READ items NOTIFY itemsChanged FINAL)
    Q_PROPERTY(QList<QUrl> urls READ urls NOTIFY urlsChanged FINAL)
    Q_PROPERTY(bool cachePages READ cachePages WRITE setCachePages NOTIFY cachePagesChanged FINAL)

public:
    explicit PagePool(QObject *parent = nullptr);
    ~PagePool() override;

    QUrl lastLoadedUrl() const;
    QQuickItem *lastLoadedItem() const;
    QList<QQuickItem *> items() const;
    QList<QUrl> urls() const;

    bool cachePages() const;
    void setCachePages(bool cache);

    // With a callable callback the result is null and the callback gets
    // the page.
    Q_INVOKABLE QQuickItem *loadPage(const QString &url, QJSValue callback = QJSValue());
    Q_INVOKABLE QQuickItem *loadPageWithProperties(const QString &url, const QVariantMap &properties, QJSValue callback = QJSValue());

    Q_INVOKABLE QUrl urlForPage(QQuickItem *item) const;
    Q_INVOKABLE QQuickItem *pageForUrl(const QUrl &url) const;
    // A page or the URL of one.
    Q_INVOKABLE bool contains(const QVariant &page) const;
    Q_INVOKABLE void deletePage(const QVariant &page);
    // Relative to the QML file that declared the pool.
    Q_INVOKABLE QUrl resolvedUrl(const QString &file) const;
    Q_INVOKABLE bool isLocalUrl(const QUrl &url);
    // Forgets every page; those that are not shown anywhere are deleted.
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void lastLoadedUrlChanged();
    void lastLoadedItemChanged();
    void itemsChanged();
    void urlsChanged();
    void cachePagesChanged();

private:
    QQuickItem *createPage(QQmlComponent *component, const QVariantMap &properties);
    void finishLoading(const QUrl &url, QQmlComponent *component, const QJSValue &callback, const QVariantMap &properties);
    void callBack(const QJSValue &callback, QQuickItem *page);
    void setLastLoaded(const QUrl &url, QQuickItem *page);
    void cachePage(const QUrl &url, QQuickItem *page);
    void uncachePage(QQuickItem *page);
    void pageDestroyed(QQuickItem *page);

    QUrl m_lastLoadedUrl;
    QPointer<QQuickItem> m_lastLoadedItem;
    QMetaObject::Connection m_lastLoadedItemDestroyed;
    QHash<QUrl, QQuickItem *> m_itemForUrl;
    // Kept for reuse while pages are not cached, and while loading.
    QHash<QUrl, QQmlComponent *> m_componentForUrl;
    QHash<QQuickItem *, QUrl> m_urlForItem;
    QHash<QQuickItem *, QMetaObject::Connection> m_pageDestroyed;
    bool m_cachePages = true;
};

#endif
