/*
 * Keeps one shared object per QML engine, so that column views in that engine use the same
 * separator components and listen to the same Units. instance() looks the engine up in a global
 * hash and builds the pool on a miss; the constructor then compiles the separator source and
 * relays two Units signals. The entry leaves the hash when the engine or the pool is destroyed,
 * whichever comes first, so a lookup does not return a dead pool.
 */
#include "qmlcomponentspool_p.h"

#include <QHash>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include "layoutslogging.h"
#include "units.h"

using namespace Qt::StringLiterals;
using Tessaryn::Platform::Units;

namespace Tessaryn::Layouts
{

namespace
{
using PoolRegistry = QHash<QQmlEngine *, QmlComponentsPool *>;
Q_GLOBAL_STATIC(PoolRegistry, poolRegistry)

void unregisterPool(QQmlEngine *engine, QmlComponentsPool *pool)
{
    // The global hash may already be gone when an engine outlives it at program exit; touching it
    // then would be invalid.
    if (poolRegistry.isDestroyed()) {
        return;
    }
    const auto it = poolRegistry->constFind(engine);
    // A null pool removes whatever entry the engine has. A given pool removes only its own entry,
    // so a late destructor leaves a newer pool under the same address alone.
    if (it != poolRegistry->cend() && (!pool || it.value() == pool)) {
        poolRegistry->erase(it);
    }
}

// The separators need Separator and ColumnView through the main module, so
// they exist only where that module can be imported. The view gives each
// its own theme in the Header colour set, not inheriting.
const QByteArray separatorSource = R"(import QtQuick
import org.vyx.tessaryn

QtObject {
    readonly property Component leadingSeparator: Component {
        Separator {
            property Item column
            property bool inToolBar
            property ColumnView view
            // The view shows the separator while view.contentX < column.x,
            // or when mirrored while view.contentX + view.width > column.x +
            // column.width, and hides it without view.separatorVisible. It
            // looks only at the columns the viewport passes as it scrolls,
            // where a binding here would be evaluated for every separator
            // at every step.
            readonly property bool mirrored: LayoutMirroring.enabled

            anchors.top: column.top
            anchors.left: column.left
            anchors.bottom: column.bottom
            anchors.topMargin: inToolBar ? Units.largeSpacing : 0
            anchors.bottomMargin: inToolBar ? Units.largeSpacing : 0
        }
    }

    readonly property Component trailingSeparator: Component {
        Separator {
            property Item column

            anchors.top: column.top
            anchors.right: column.right
            anchors.bottom: column.bottom
        }
    }
}
)";
}

QmlComponentsPool::QmlComponentsPool(QQmlEngine *engine)
    : QObject(engine)
    , m_engine(engine)
{
    {
        QQmlComponent component(engine);
        component.setData(separatorSource, QUrl(u"columnview"_s));
        if (component.isReady()) {
            m_instance = component.create(engine->rootContext());
        }
        if (m_instance) {
            // The pool keeps the instance alive, and with it the components read from its
            // properties; the QQmlComponent that made it goes at the end of this block.
            m_instance->setParent(this);
            m_leadingSeparator = m_instance->property("leadingSeparator").value<QQmlComponent *>();
            m_trailingSeparator = m_instance->property("trailingSeparator").value<QQmlComponent *>();
        } else {
            qCDebug(TessarynLayoutsLog) << "Column separators are not available:" << component.errorString();
        }
    }

    m_units = engine->singletonInstance<Units *>(u"org.vyx.tessaryn.platform"_s, u"Units"_s);
    if (m_units) {
        connect(m_units, &Units::gridUnitChanged, this, &QmlComponentsPool::gridUnitChanged);
        connect(m_units, &Units::longDurationChanged, this, &QmlComponentsPool::longDurationChanged);
    }
}

QmlComponentsPool::~QmlComponentsPool()
{
    unregisterPool(m_engine, this);
}

QmlComponentsPool *QmlComponentsPool::instance(QQmlEngine *engine)
{
    if (!engine) {
        return nullptr;
    }
    if (QmlComponentsPool *pool = poolRegistry->value(engine)) {
        return pool;
    }
    auto *pool = new QmlComponentsPool(engine);
    poolRegistry->insert(engine, pool);
    // destroyed is emitted before the engine deletes its children, so this runs ahead of the
    // pool's destructor, which then finds no entry. The connection does not depend on the pool,
    // and the captured engine serves only as a key.
    connect(engine, &QObject::destroyed, [engine] {
        unregisterPool(engine, nullptr);
    });
    return pool;
}

QQmlComponent *QmlComponentsPool::leadingSeparator() const
{
    return m_leadingSeparator;
}

QQmlComponent *QmlComponentsPool::trailingSeparator() const
{
    return m_trailingSeparator;
}

Units *QmlComponentsPool::units() const
{
    return m_units;
}

}
