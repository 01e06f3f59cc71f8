/*
 * Checks how a page pool loads, caches, hands out and deletes pages made from QML files. Local
 * pages are written to a temporary folder and load at once; remote ones are served from memory by
 * a network access manager that the engine gets through a factory, and arrive only after a test
 * sets s_repliesReleased. Each test has an engine of its own, made in init() and ended in
 * cleanup(), and the pool is usually declared in pool.qml, which logs callbacks and signals in the
 * order they come. Deleted pages may wait for a deferred delete, so tests call deleteLaterNow()
 * before they check that a page is gone.
 */
#include <atomic>
#include <memory>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "pagepool.h"

using namespace Qt::StringLiterals;

namespace
{

// Network replies answer only once a test has released them, so that
// components surely load asynchronously.
std::atomic<bool> s_repliesReleased = false;

// Serves QML files from memory for http URLs.
class MemoryReply : public QNetworkReply
{
public:
    // A null data pointer means that the file does not exist and gives a 404. The bytes are kept
    // in m_data, so the reply does not depend on the pointer after construction.
    MemoryReply(const QNetworkRequest &request, const QByteArray *data, QObject *parent)
        : QNetworkReply(parent)
        , m_data(data ? *data : QByteArray())
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        // QIODevice refuses to read from a device that is not open, so this has to happen before
        // the engine gets the reply.
        open(QIODevice::ReadOnly);
        if (!data) {
            setError(ContentNotFoundError, u"Not found"_s);
        }
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, data ? 200 : 404);
        // The flag is set in the test's thread while the reply lives in the loader's, so the reply
        // asks for it every millisecond in its own event loop. That needs no signal across
        // threads, only an atomic flag.
        auto *wait = new QTimer(this);
        wait->start(1);
        // Whether the file was found is captured as a bool, since the data pointer is not kept.
        connect(wait, &QTimer::timeout, this, [this, wait, found = data != nullptr] {
            if (!s_repliesReleased) {
                return;
            }
            // Stopped before the signals go out, so that the reply finishes only once.
            wait->stop();
            // Set before the signals, so that a slot that reads to the end gets -1 from readData()
            // and not a 0 that asks it to wait.
            setFinished(true);
            if (found) {
                Q_EMIT metaDataChanged();
                Q_EMIT readyRead();
            } else {
                Q_EMIT errorOccurred(error());
            }
            Q_EMIT finished();
        });
    }

    // Pure virtual in QNetworkReply, so it has to be defined. The timer is a child of the reply
    // and ends with it.
    void abort() override
    {
    }

    qint64 bytesAvailable() const override
    {
        // The base class adds what QIODevice has already read into its own buffer. Without it,
        // bytes that were buffered but not yet consumed would be missing.
        return m_data.size() - m_offset + QNetworkReply::bytesAvailable();
    }

    bool isSequential() const override
    {
        return true;
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 size = std::min(maxSize, m_data.size() - m_offset);
        // Nothing is left to copy. Before the reply has finished, 0 means that more may come;
        // afterwards, -1 marks the end.
        if (size <= 0) {
            return isFinished() ? -1 : 0;
        }
        memcpy(data, m_data.constData() + m_offset, size);
        m_offset += size;
        return size;
    }

private:
    QByteArray m_data;
    // The number of bytes already handed out. It runs from 0 to the size of m_data, as readData()
    // never copies more than the rest.
    qint64 m_offset = 0;
};

// Answers requests from a table in memory instead of the network. Table and counter are static,
// because the engine creates the managers through the factory and the tests have no pointer to
// them.
class MemoryAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

    // Keyed by the URL's path with its leading slash, such as "/Remote.qml"; the host plays no
    // part. It is filled in initTestCase() before an engine exists and must not change later, as
    // the loader thread reads it without a lock.
    inline static QHash<QString, QByteArray> files;
    // Requests for QML files (not qmldirs); they come from the engine's
    // loader thread.
    inline static std::atomic<int> requests = 0;

protected:
    QNetworkReply *createRequest(Operation, const QNetworkRequest &request, QIODevice *) override
    {
        // Looking for a qmldir next to a remote file is a request too. Counting it would blur the
        // number of page loads that the tests compare.
        if (request.url().path().endsWith(".qml"_L1)) {
            ++requests;
        }
        const auto it = files.constFind(request.url().path());
        return new MemoryReply(request, it == files.cend() ? nullptr : &it.value(), this);
    }
};

class MemoryAccessManagerFactory : public QQmlNetworkAccessManagerFactory
{
public:
    // The engine may call this from several threads. Nothing is kept in the factory, so the calls
    // do not get in each other's way. The manager belongs to the given parent.
    QNetworkAccessManager *create(QObject *parent) override
    {
        return new MemoryAccessManager(parent);
    }
};

const QByteArray pageSource = "import QtQuick\nItem { property int version: 1 }\n";

// Objects released with deleteLater() go only when control returns to an event loop, which a test
// function does not do by itself. Naming the event type here delivers those deletions at once.
void deleteLaterNow()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Counts warnings on their way to the test's own message handler, so that
// a test can wait for one that comes from the event loop.
class WarningCounter
{
public:
    WarningCounter()
    {
        s_count = 0;
        // The former handler is kept so that messages can be passed on and the handler put back.
        // There is one static slot for it, so two counters must not exist at the same time.
        s_previous = qInstallMessageHandler(&WarningCounter::handle);
    }

    ~WarningCounter()
    {
        qInstallMessageHandler(s_previous);
    }

    int count() const
    {
        return s_count;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg) {
            ++s_count;
        }
        // Passing the message on lets ignoreMessage() and failOnWarning() still see it.
        s_previous(type, context, message);
    }

    // Static because a message handler is a plain function and has no object to keep the count in.
    inline static int s_count = 0;
    inline static QtMessageHandler s_previous = nullptr;
};

}

class PagePoolTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<QQmlEngine> m_engine;
    // The engine does not take ownership of the factory, so it must be gone first. cleanup() sees
    // to that.
    MemoryAccessManagerFactory m_factory;

    QString path(const QString &file) const
    {
        return m_dir.filePath(file);
    }

    // QVERIFY returns from the function it stands in, so this must be void, and on failure the
    // caller carries on with a test already marked as failed.
    void writeFile(const QString &file, const QByteArray &content)
    {
        QFile out(path(file));
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
    }

    // A pool declared in a QML file of the folder, which keeps a log of its
    // callbacks and signals.
    std::unique_ptr<PagePool> createPool()
    {
        // The file is local and therefore ready at once, so create() needs no waiting. Its URL is
        // also the base against which the pool resolves names such as "Page.qml".
        QQmlComponent component(m_engine.get(), QUrl::fromLocalFile(path(u"pool.qml"_s)));
        std::unique_ptr<PagePool> pool(qobject_cast<PagePool *>(component.create()));
        if (!pool) {
            qWarning() << component.errors();
        }
        return pool;
    }

    static QStringList log(const PagePool *pool)
    {
        return pool->property("log").toStringList();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        writeFile(u"Page.qml"_s, pageSource);
        writeFile(u"Other.qml"_s, pageSource);
        writeFile(u"NotAnItem.qml"_s, "import QtQml\nQtObject {}\n");
        writeFile(u"Broken.qml"_s, "import QtQuick\nItem { unknownProperty: 1 }\n");
        // The log is replaced through concat() and not changed in place. A load that returns a
        // page would add "page", one that leaves the page to the callback adds "null".
        writeFile(u"pool.qml"_s,
                  "import org.vyx.tessaryn\n"
                  "PagePool {\n"
                  "    property var log: []\n"
                  "    onLastLoadedUrlChanged: log = log.concat([\"lastLoadedUrlChanged\"])\n"
                  "    function loadWithCallback(url) {\n"
                  "        const result = loadPage(url, page => { log = log.concat([\"callback \" + page.version]) })\n"
                  "        log = log.concat([result === null ? \"null\" : \"page\"])\n"
                  "    }\n"
                  "}\n");
        MemoryAccessManager::files.insert(u"/Remote.qml"_s, pageSource);
    }

    void init()
    {
        QTest::failOnWarning();
        // A new engine has an empty component cache, so a file compiled in an earlier test cannot
        // answer for this one.
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->setNetworkAccessManagerFactory(&m_factory);
        MemoryAccessManager::requests = 0;
        // Must be reset each time, as a test that released the replies leaves the flag set, and
        // the next remote page could then arrive too early.
        s_repliesReleased = false;
    }

    void cleanup()
    {
        // Pools are local to the test functions and are destroyed before this runs, so no pool
        // outlives its engine.
        m_engine.reset();
        deleteLaterNow();
    }

    void caching_data()
    {
        QTest::addColumn<bool>("cachePages");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }

    void caching()
    {
        QFETCH(bool, cachePages);
        auto pool = createPool();
        QVERIFY(pool);
        pool->setCachePages(cachePages);
        QSignalSpy itemsSpy(pool.get(), &PagePool::itemsChanged);
        QSignalSpy urlsSpy(pool.get(), &PagePool::urlsChanged);
        QSignalSpy lastUrlSpy(pool.get(), &PagePool::lastLoadedUrlChanged);
        QSignalSpy lastItemSpy(pool.get(), &PagePool::lastLoadedItemChanged);

        // Without caching the pool does not list this page, so the test has to keep its own
        // pointer to it.
        QPointer<QQuickItem> first = pool->loadPage(u"Page.qml"_s);
        QVERIFY(first);
        QQuickItem *second = pool->loadPage(u"Page.qml"_s);
        QVERIFY(second);
        QCOMPARE(second == first, cachePages);
        // Loading the same cached page again still signals both properties, so a signal does not
        // mean that the page is a different one.
        QCOMPARE(lastUrlSpy.count(), 2);
        QCOMPARE(lastItemSpy.count(), 2);
        QCOMPARE(pool->lastLoadedItem(), second);
        const QUrl url = QUrl::fromLocalFile(path(u"Page.qml"_s));
        QCOMPARE(pool->lastLoadedUrl(), url);

        QCOMPARE(itemsSpy.count(), cachePages ? 1 : 0);
        QCOMPARE(urlsSpy.count(), cachePages ? 1 : 0);
        QCOMPARE(pool->items(), cachePages ? QList<QQuickItem *>{first} : QList<QQuickItem *>{});
        QCOMPARE(pool->urls(), cachePages ? QList<QUrl>{url} : QList<QUrl>{});
        // The relative name finds the page that is stored under the full file URL.
        QCOMPARE(pool->pageForUrl(QUrl(u"Page.qml"_s)), cachePages ? first.get() : nullptr);
        QCOMPARE(pool->urlForPage(first), cachePages ? url : QUrl());
        // A cached page belongs to C++, so the collector cannot take it while the pool still lists
        // it. An uncached one is left to the collector.
        QCOMPARE(QQmlEngine::objectOwnership(second),
                 cachePages ? QQmlEngine::CppOwnership : QQmlEngine::JavaScriptOwnership);
        // Only pages in the pool go with clear(). The others are deleted by hand here, as the test
        // is their last user.
        if (cachePages) {
            pool->clear();
        } else {
            delete first;
            delete second;
        }
    }

    // Without caching the pool keeps the component: a new page comes from
    // the unit compiled first even after the file has changed.
    void componentKeptWithoutCaching_data()
    {
        caching_data();
    }

    void componentKeptWithoutCaching()
    {
        QFETCH(bool, cachePages);
        writeFile(u"Versioned.qml"_s, pageSource);
        auto pool = createPool();
        pool->setCachePages(cachePages);
        QQuickItem *first = pool->loadPage(u"Versioned.qml"_s);
        QVERIFY(first);
        QCOMPARE(first->property("version").toInt(), 1);
        if (cachePages) {
            // With caching, the page has to leave the pool, or the next load would hand it out
            // again instead of making a new one.
            pool->deletePage(QVariant::fromValue(first));
        } else {
            delete first;
        }
        deleteLaterNow();
        // Takes the engine's own cache out of the picture. A page of version 1 can then come only
        // from a component that the pool has kept.
        m_engine->clearComponentCache();

        writeFile(u"Versioned.qml"_s, "import QtQuick\nItem { property int version: 2 }\n");
        QQuickItem *second = pool->loadPage(u"Versioned.qml"_s);
        QVERIFY(second);
        // Deleting the cached page let the pool compile the changed file, so it shows 2. Without
        // caching, the kept component still makes pages of version 1.
        QCOMPARE(second->property("version").toInt(), cachePages ? 2 : 1);
        if (cachePages) {
            pool->clear();
        } else {
            delete second;
        }
    }

    void initialProperties()
    {
        auto pool = createPool();
        QQuickItem *page = pool->loadPageWithProperties(u"Page.qml"_s, {{u"version"_s, 7}});
        QVERIFY(page);
        // The file itself sets version to 1, so the 7 can come only from the passed properties.
        QCOMPARE(page->property("version").toInt(), 7);
        pool->clear();
    }

    // A cached page reaches the callback before the signals, a new one after.
    void callbackOrder()
    {
        auto pool = createPool();
        // The load starts from a QML function because the callback has to be a script function.
        // Functions in QML files take their arguments as QVariant.
        QMetaObject::invokeMethod(pool.get(), "loadWithCallback", Q_ARG(QVariant, u"Page.qml"_s));
        // "null" comes last: the callback has already run when loadPage() returns, and the return
        // value does not repeat the page.
        QCOMPARE(log(pool.get()), (QStringList{u"lastLoadedUrlChanged"_s, u"callback 1"_s, u"null"_s}));
        QCOMPARE(pool->items().size(), 1);

        pool->setProperty("log", QStringList());
        QMetaObject::invokeMethod(pool.get(), "loadWithCallback", Q_ARG(QVariant, u"Page.qml"_s));
        QCOMPARE(log(pool.get()), (QStringList{u"callback 1"_s, u"lastLoadedUrlChanged"_s, u"null"_s}));
        QCOMPARE(pool->items().size(), 1);
        pool->clear();
    }

    void containsAndDelete()
    {
        auto pool = createPool();
        QPointer<QQuickItem> page = pool->loadPage(u"Page.qml"_s);
        QVERIFY(pool->contains(u"Page.qml"_s));
        QVERIFY(pool->contains(QVariant::fromValue(page.get())));
        QVERIFY(!pool->contains(u"Other.qml"_s));
        // The pool is an object but no page, so it must be turned down rather than mistaken for
        // one.
        QVERIFY(!pool->contains(QVariant::fromValue(pool.get())));

        QSignalSpy itemsSpy(pool.get(), &PagePool::itemsChanged);
        pool->deletePage(QString());
        pool->deletePage(u"Other.qml"_s);
        // Deleting something that the pool does not hold changes nothing and signals nothing.
        QCOMPARE(itemsSpy.count(), 0);

        pool->deletePage(u"Page.qml"_s);
        QCOMPARE(itemsSpy.count(), 1);
        // The page has left the pool but still exists until the deferred delete runs, so its
        // pointer can be used here.
        QVERIFY(!pool->contains(QVariant::fromValue(page.get())));
        QVERIFY(pool->items().isEmpty());
        QVERIFY(pool->urls().isEmpty());
        deleteLaterNow();
        QVERIFY(!page);
        QCOMPARE(pool->lastLoadedItem(), nullptr);
    }

    void clearSparesShownPages()
    {
        auto pool = createPool();
        QQuickItem row;
        QPointer<QQuickItem> shown = pool->loadPage(u"Page.qml"_s);
        QPointer<QQuickItem> hidden = pool->loadPage(u"Other.qml"_s);
        // Having a parent item is what makes this page count as shown. It does not make the row
        // its owner.
        shown->setParentItem(&row);
        QSignalSpy itemsSpy(pool.get(), &PagePool::itemsChanged);
        QSignalSpy lastItemSpy(pool.get(), &PagePool::lastLoadedItemChanged);

        pool->clear();
        QVERIFY(pool->items().isEmpty());
        QVERIFY(pool->urls().isEmpty());
        QCOMPARE(pool->lastLoadedItem(), nullptr);
        QCOMPARE(pool->lastLoadedUrl(), QUrl());
        // Two pages leave the pool, but the change is signalled once.
        QCOMPARE(itemsSpy.count(), 1);
        QCOMPARE(lastItemSpy.count(), 1);
        deleteLaterNow();
        QVERIFY(!hidden);
        QVERIFY(shown);
        // The shown page survives and passes from the pool to the collector, so the view that
        // shows it can go on using it.
        QCOMPARE(QQmlEngine::objectOwnership(shown), QQmlEngine::JavaScriptOwnership);
        delete shown;
    }

    void switchingCache()
    {
        auto pool = createPool();
        QSignalSpy cacheSpy(pool.get(), &PagePool::cachePagesChanged);
        QQuickItem *page = pool->loadPage(u"Page.qml"_s);
        // Switching caching off leaves the stored pages in place, and the load below still returns
        // the stored one.
        pool->setCachePages(false);
        QCOMPARE(cacheSpy.count(), 1);
        QCOMPARE(pool->items(), QList<QQuickItem *>{page});
        QCOMPARE(pool->loadPage(u"Page.qml"_s), page);

        pool->setCachePages(false);
        QCOMPARE(cacheSpy.count(), 1);
        // Switching it on again is what empties the pool. A repeated value before it is ignored,
        // so the signal count rises only here.
        pool->setCachePages(true);
        QCOMPARE(cacheSpy.count(), 2);
        QVERIFY(pool->items().isEmpty());
    }

    // A page deleted behind the pool's back leaves it.
    void pageDeletedElsewhere()
    {
        auto pool = createPool();
        QQuickItem *page = pool->loadPage(u"Page.qml"_s);
        QSignalSpy itemsSpy(pool.get(), &PagePool::itemsChanged);
        QSignalSpy urlsSpy(pool.get(), &PagePool::urlsChanged);
        QSignalSpy lastItemSpy(pool.get(), &PagePool::lastLoadedItemChanged);
        delete page;
        // The pool has taken note by the time delete returns, with no event loop in between. This
        // keeps a dangling pointer out of items() and lastLoadedItem().
        QCOMPARE(itemsSpy.count(), 1);
        QCOMPARE(urlsSpy.count(), 1);
        QCOMPARE(lastItemSpy.count(), 1);
        QVERIFY(pool->items().isEmpty());
        QVERIFY(pool->urls().isEmpty());
        QVERIFY(!pool->contains(u"Page.qml"_s));
        QCOMPARE(pool->lastLoadedItem(), nullptr);

        // The URL is free again, so this load must make a new page instead of finding the old
        // entry.
        QQuickItem *again = pool->loadPage(u"Page.qml"_s);
        QVERIFY(again);
        QCOMPARE(pool->items(), QList<QQuickItem *>{again});
        pool->clear();
        deleteLaterNow();
    }

    void failures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("warning");
        QTest::newRow("not an item") << u"NotAnItem.qml"_s << u"^Storing Non-QQuickItem in PagePool not supported$"_s;
        // The numbers 2:8 are line and column of the unknown property in Broken.qml.
        QTest::newRow("broken") << u"Broken.qml"_s << u"^QList\\(file://.*Broken\\.qml:2:8: .*unknownProperty.*\\)$"_s;
        QTest::newRow("missing") << u"Missing.qml"_s << u"^QList\\(file://.*Missing\\.qml: .*\\)$"_s;
    }

    void failures()
    {
        QFETCH(QString, file);
        QFETCH(QString, warning);
        auto pool = createPool();
        QSignalSpy lastItemSpy(pool.get(), &PagePool::lastLoadedItemChanged);
        // Exempts the expected warning from failOnWarning() and also fails the test if it does not
        // come. The dot has to match line breaks, as an error text can span several lines.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning, QRegularExpression::DotMatchesEverythingOption));
        QCOMPARE(pool->loadPage(file), nullptr);
        QVERIFY(pool->items().isEmpty());
        QCOMPARE(lastItemSpy.count(), 0);
    }

    void asynchronousLoading_data()
    {
        caching_data();
    }

    // A remote page goes to the callback only, cached or not; without
    // caching the kept component gives the next page at once.
    void asynchronousLoading()
    {
        QFETCH(bool, cachePages);
        auto pool = createPool();
        pool->setCachePages(cachePages);
        QSignalSpy lastItemSpy(pool.get(), &PagePool::lastLoadedItemChanged);
        QSignalSpy itemsSpy(pool.get(), &PagePool::itemsChanged);

        QMetaObject::invokeMethod(pool.get(), "loadWithCallback", Q_ARG(QVariant, u"http://pages.test/Remote.qml"_s));
        // The replies are still held back, so the callback cannot have run and the log shows only
        // the return value.
        QCOMPARE(log(pool.get()), QStringList{u"null"_s});
        s_repliesReleased = true;
        // Runs the event loop until the reply has been read and compiled. A plain comparison would
        // come too early.
        QTRY_COMPARE(log(pool.get()), (QStringList{u"null"_s, u"callback 1"_s}));
        // Even with caching on, a page that arrives later is neither stored nor made the last
        // loaded item.
        QCOMPARE(lastItemSpy.count(), 0);
        QCOMPARE(itemsSpy.count(), 0);
        QVERIFY(pool->items().isEmpty());
        QCOMPARE(MemoryAccessManager::requests.load(), 1);

        if (!cachePages) {
            // No callback is passed, so the page has to be the return value. The request count
            // stays at 1, which shows that nothing was fetched a second time.
            QQuickItem *page = pool->loadPage(u"http://pages.test/Remote.qml"_s);
            QVERIFY(page);
            QCOMPARE(MemoryAccessManager::requests.load(), 1);
            delete page;
        }
    }

    // A page pool action pushes a remote page, made with its properties,
    // once the pool has loaded it.
    void actionPushesRemotePage()
    {
        writeFile(u"action.qml"_s,
                  "import QtQuick\n"
                  "import org.vyx.tessaryn\n"
                  "Item {\n"
                  "    property alias row: row\n"
                  "    property alias action: action\n"
                  "    PageRow { id: row }\n"
                  "    PagePool { id: pool }\n"
                  "    PagePoolAction { id: action; page: \"http://pages.test/Remote.qml\"\n"
                  "        initialProperties: ({ version: 7 }); pagePool: pool; pageStack: row }\n"
                  "}\n");
        // The first page row of the process looks for the style's plugin.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Failed to find a Tessaryn platform plugin"_s));
        QQmlComponent component(m_engine.get(), QUrl::fromLocalFile(path(u"action.qml"_s)));
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *row = root->property("row").value<QObject *>();
        auto *action = root->property("action").value<QObject *>();
        QMetaObject::invokeMethod(action, "trigger", Q_ARG(QObject *, nullptr));
        // The action has been triggered but its page is still on the way, so nothing may have been
        // pushed yet.
        QCOMPARE(row->property("depth").toInt(), 0);
        s_repliesReleased = true;
        QTRY_COMPARE(row->property("depth").toInt(), 1);
        auto *page = row->property("currentItem").value<QQuickItem *>();
        QVERIFY(page);
        // Remote.qml sets version to 1; the 7 shows that the action's initial properties reached a
        // page that was created later.
        QCOMPARE(page->property("version").toInt(), 7);
        QCOMPARE(MemoryAccessManager::requests.load(), 1);
    }

    // The collector owns what went to the callback.
    void asynchronousPageOwnership()
    {
        auto pool = createPool();
        QPointer<QQuickItem> received;
        // Creates the global variable that the callback assigns to. While it holds the page, the
        // collector cannot take it, which keeps the pointer below valid.
        m_engine->globalObject().setProperty(u"received"_s, QJSValue());
        const QJSValue function = m_engine->evaluate(u"(function(page) { received = page })"_s);
        QCOMPARE(pool->loadPage(u"http://pages.test/Remote.qml"_s, function), nullptr);
        s_repliesReleased = true;
        QTRY_VERIFY(m_engine->globalObject().property(u"received"_s).isQObject());
        received = qobject_cast<QQuickItem *>(m_engine->globalObject().property(u"received"_s).toQObject());
        QVERIFY(received);
        QCOMPARE(QQmlEngine::objectOwnership(received), QQmlEngine::JavaScriptOwnership);
    }

    void asynchronousFailures()
    {
        auto pool = createPool();
        // Still loading and nobody to hand the page to.
        QCOMPARE(pool->loadPage(u"http://pages.test/Remote.qml"_s), nullptr);

        // Installed before the load, so that the warning is counted whenever it comes from the
        // event loop.
        WarningCounter warnings;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^QList\\(http://pages.test/Missing.qml.*\\)$"_s, QRegularExpression::DotMatchesEverythingOption));
        QMetaObject::invokeMethod(pool.get(), "loadWithCallback", Q_ARG(QVariant, u"http://pages.test/Missing.qml"_s));
        s_repliesReleased = true;
        QTRY_COMPARE(warnings.count(), 1);
        // The callback is not run for a page that failed, and the log shows nothing of the first
        // load either, as that one had no callback.
        QCOMPARE(log(pool.get()), QStringList{u"null"_s});
    }

    void isLocalUrl_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<bool>("local");
        QTest::newRow("qrc") << QUrl(u"qrc:/Page.qml"_s) << true;
        QTest::newRow("file") << QUrl::fromLocalFile(u"/tmp/Page.qml"_s) << true;
        // A URL without a scheme counts as local, whereas the last row shows that an unknown
        // scheme does not.
        QTest::newRow("relative") << QUrl(u"Page.qml"_s) << true;
        QTest::newRow("https") << QUrl(u"https://example.org/Page.qml"_s) << false;
        QTest::newRow("other scheme") << QUrl(u"image://provider/page"_s) << false;
    }

    void isLocalUrl()
    {
        QFETCH(QUrl, url);
        QFETCH(bool, local);
        // Made without an engine or a QML file, so the answer can depend only on the URL.
        PagePool pool;
        QCOMPARE(pool.isLocalUrl(url), local);
    }

    void resolvedUrl()
    {
        auto pool = createPool();
        // No folder named sub is ever written: resolving works on the URL alone and does not look
        // for the file. A URL that already has a scheme comes back unchanged.
        QCOMPARE(pool->resolvedUrl(u"sub/Page.qml"_s), QUrl::fromLocalFile(path(u"sub/Page.qml"_s)));
        QCOMPARE(pool->resolvedUrl(u"qrc:/Page.qml"_s), QUrl(u"qrc:/Page.qml"_s));
    }
};

QTEST_MAIN(PagePoolTest)
#include "tst_pagepool.moc"
