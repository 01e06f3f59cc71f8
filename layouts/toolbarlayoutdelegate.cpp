/*
 * Makes and drives the pair of items that stand for one action. bindAction() reads the action's
 * state, createItems() incubates both items, and itemCreated() takes each one over as it completes
 * and asks the layout for a new pass. The layout's choice of item is kept in two flags, which
 * applyVisibility() carries to the items. The methods that set position and height use both items
 * unchecked, so they may run only once isReady() is true.
 */
#include "toolbarlayoutdelegate_p.h"

#include <QQmlEngine>

#include "layoutslogging.h"
#include "toolbarlayout.h"

namespace Tessaryn::Layouts
{

ToolBarLayoutDelegate::ToolBarLayoutDelegate(ToolBarLayout *layout)
    : m_layoutOwner(layout)
{
}

ToolBarLayoutDelegate::~ToolBarLayoutDelegate()
{
    // Running incubations are aborted first, so that none completes into a delegate half
    // destroyed. clear() does not delete an item that is already finished; releaseItem() does.
    for (IncubatorPointer *incubator : {&m_fullItemIncubator, &m_iconItemIncubator}) {
        if (*incubator) {
            (*incubator)->clear();
            incubator->reset();
        }
    }
    releaseItem(m_fullItem);
    releaseItem(m_iconItem);
}

QObject *ToolBarLayoutDelegate::action() const
{
    return m_boundAction;
}

void ToolBarLayoutDelegate::bindAction(QObject *action)
{
    if (action == m_boundAction) {
        return;
    }
    if (m_boundAction) {
        disconnect(m_boundAction, nullptr, this, nullptr);
    }
    m_boundAction = action;
    if (!action) {
        return;
    }

    // Connect only to signals that exist, so that an action without them
    // is not reported as a failed connection.
    const QMetaObject *metaObject = action->metaObject();
    // An invalid value means that the action has no such property, and the member keeps its value.
    if (const QVariant visible = action->property("visible"); visible.isValid()) {
        if (metaObject->indexOfSignal("visibleChanged()") >= 0) {
            connect(action, SIGNAL(visibleChanged()), this, SLOT(actionVisibleChanged()));
        }
        m_actionShown = visible.toBool();
    }
    if (const QVariant hints = action->property("displayHint"); hints.isValid()) {
        if (metaObject->indexOfSignal("displayHintChanged()") >= 0) {
            connect(action, SIGNAL(displayHintChanged()), this, SLOT(displayHintChanged()));
        }
        m_hints = DisplayHint::DisplayHints::fromInt(hints.toInt());
    }
}

// itemsReady() can be emitted before this returns, so whoever waits for it must connect first or
// check isReady() afterwards.
void ToolBarLayoutDelegate::createItems(QQmlComponent *fullComponent, QQmlComponent *iconComponent,
                                        const ToolBarDelegateIncubator::InitialStateHandler &initialState)
{
    // Without an incubation controller each item completes inside create().
    m_fullItemIncubator = std::make_unique<ToolBarDelegateIncubator>(fullComponent);
    m_iconItemIncubator = std::make_unique<ToolBarDelegateIncubator>(iconComponent);
    startIncubation(*m_fullItemIncubator, m_fullItem, initialState);
    startIncubation(*m_iconItemIncubator, m_iconItem, initialState);
}

void ToolBarLayoutDelegate::startIncubation(ToolBarDelegateIncubator &incubator, QQuickItem *&item,
                                            const ToolBarDelegateIncubator::InitialStateHandler &initialState)
{
    incubator.setInitialStateHandler(initialState);
    // The handler keeps a reference to the pointer it fills, so item must be a member of this
    // delegate, never a local variable.
    incubator.setCompletionHandler([this, &item](ToolBarDelegateIncubator *finished) {
        itemCreated(item, finished->object());
    });
    incubator.create();
}

void ToolBarLayoutDelegate::itemCreated(QQuickItem *&item, QObject *object)
{
    item = qobject_cast<QQuickItem *>(object);
    // The pointer stays null here, so isReady() does not turn true and itemsReady() is not
    // emitted.
    if (!item) {
        qCWarning(TessarynLayoutsLog, "ToolBarLayout: a delegate must be an Item");
        if (object) {
            object->deleteLater();
        }
        return;
    }

    // Otherwise the QML engine could collect the item, which releaseItem() deletes.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setVisible(false);
    connect(item, &QQuickItem::implicitWidthChanged, m_layoutOwner, &ToolBarLayout::relayout);
    connect(item, &QQuickItem::implicitHeightChanged, m_layoutOwner, &ToolBarLayout::relayout);
    // The layout alone decides which item shows.
    connect(item, &QQuickItem::visibleChanged, this, &ToolBarLayoutDelegate::applyVisibility);

    // Whichever item completes second finds both pointers set.
    if (m_fullItem && m_iconItem) {
        m_itemsReady = true;
        Q_EMIT itemsReady();
    }
    m_layoutOwner->relayout();
    // Queued because this runs inside the incubator's own completion handler; resetting it now
    // would destroy an object still in use.
    QMetaObject::invokeMethod(this, &ToolBarLayoutDelegate::dropFinishedIncubators, Qt::QueuedConnection);
}

void ToolBarLayoutDelegate::dropFinishedIncubators()
{
    for (IncubatorPointer *incubator : {&m_fullItemIncubator, &m_iconItemIncubator}) {
        if (*incubator && (*incubator)->isFinished()) {
            incubator->reset();
        }
    }
}

void ToolBarLayoutDelegate::releaseItem(QQuickItem *&item)
{
    if (!item) {
        return;
    }
    // Disconnected first, so that nothing emitted while the item goes reaches the delegate or the
    // layout.
    disconnect(item, nullptr, this, nullptr);
    disconnect(item, nullptr, m_layoutOwner, nullptr);
    delete item;
    item = nullptr;
}

void ToolBarLayoutDelegate::hideBoth()
{
    // The flags go first: setVisible() emits visibleChanged, which re-enters applyVisibility(),
    // and old flags would show the item again.
    m_fullShown = false;
    m_iconShown = false;
    if (m_fullItem) {
        m_fullItem->setVisible(false);
    }
    if (m_iconItem) {
        m_iconItem->setVisible(false);
    }
}

// Also undoes a visibility change made elsewhere. The recursion through visibleChanged ends
// because setVisible() ignores a value already set.
void ToolBarLayoutDelegate::applyVisibility()
{
    if (m_fullItem) {
        m_fullItem->setVisible(m_fullShown);
    }
    if (m_iconItem) {
        m_iconItem->setVisible(m_iconShown);
    }
}

void ToolBarLayoutDelegate::placeAt(qreal x, qreal y)
{
    m_fullItem->setPosition(QPointF(x, y));
    m_iconItem->setPosition(QPointF(x, y));
}

void ToolBarLayoutDelegate::fitHeight(qreal height)
{
    m_fullItem->setHeight(height);
    m_iconItem->setHeight(height);
}

void ToolBarLayoutDelegate::freeHeight()
{
    // Every pass frees the heights; most of the time they are free already.
    for (QQuickItem *item : {m_fullItem, m_iconItem}) {
        // A height fixed at exactly the implicit height is left alone; if the implicit height
        // changes later, the two differ and the next call resets it.
        if (item->height() != item->implicitHeight()) {
            item->resetHeight();
        }
    }
}

void ToolBarLayoutDelegate::actionVisibleChanged()
{
    if (!m_boundAction) {
        return;
    }
    m_actionShown = m_boundAction->property("visible").toBool();
    m_layoutOwner->relayout();
}

void ToolBarLayoutDelegate::displayHintChanged()
{
    if (!m_boundAction) {
        return;
    }
    m_hints = DisplayHint::DisplayHints::fromInt(m_boundAction->property("displayHint").toInt());
    m_layoutOwner->relayout();
}

}
