#ifndef TESSARYN_TOOLBARLAYOUT_P_H
#define TESSARYN_TOOLBARLAYOUT_P_H

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <memory>
#include <optional>
#include <unordered_map>

#include "toolbardelegateincubator_p.h"
#include "toolbarlayout.h"
#include "toolbarlayoutdelegate_p.h"

namespace Tessaryn::Layouts
{
class ToolBarLayoutPrivate
{
public:
    explicit ToolBarLayoutPrivate(ToolBarLayout *owner);

    // The list operations of the actions property.
    static void appendAction(QQmlListProperty<QObject> *list, QObject *action);
    static qsizetype actionCount(QQmlListProperty<QObject> *list);
    static QObject *actionAt(QQmlListProperty<QObject> *list, qsizetype index);
    static void clearActions(QQmlListProperty<QObject> *list);

    void actionDestroyed(QObject *action);
    void purge();
    // Both keep orderedDelegates from pointing at deleted delegates.
    bool eraseDelegate(QObject *action);
    void clearDelegates();
    void forgetMoreButton();
    void destroyAll();

    // The delegates of the actions in order, creating the missing ones and
    // starting the more button if it does not exist yet.
    QList<ToolBarLayoutDelegate *> createDelegates();
    ToolBarLayoutDelegate *createDelegate(QObject *action);
    void startMoreButton();
    void moreButtonCreated(QObject *object);
    bool allItemsExist() const;

    void arrangeItems();
    // The pass of an empty list: nothing shown, no more button, no size.
    void clearRow();
    void measureContent();
    void fitOrOverflow(qsizetype index, qreal &currentWidth, qreal availableWidth);
    qreal startPosition(qreal occupied) const;
    void moveToOverflow(ToolBarLayoutDelegate *delegate);
    void pruneHiddenActions();
    // Pops the nearest earlier delegate that a walk of fitOrOverflow may
    // change, skipping those that changed since they were pushed.
    ToolBarLayoutDelegate *popMovable();
    ToolBarLayoutDelegate *popShrinkable();
    // Applies heightMode to one item; the caller centres it.
    void fitItemHeight(QQuickItem *item) const;
    void fitDelegateHeight(ToolBarLayoutDelegate *delegate) const;

    ToolBarLayout *const layoutOwner;
    QList<QObject *> actionList;
    QQmlListProperty<QObject> actionsProperty;
    QList<QObject *> hiddenActions;
    QPointer<QQmlComponent> fullDelegate;
    QPointer<QQmlComponent> iconDelegate;
    QPointer<QQmlComponent> moreButton;
    qreal spacing = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    qreal occupiedWidth = 0;
    qreal visibleWidth = 0;
    Qt::LayoutDirection layoutDirection = Qt::LeftToRight;
    ToolBarLayout::HeightMode heightMode = ToolBarLayout::ConstrainIfLarger;
    bool componentDone = false;
    bool actionsDirty = false;
    bool contentMeasured = false;
    // The size the current measurement was last placed at; a pass at that
    // size would place everything where it is.
    std::optional<QSizeF> placedSize;
    std::unordered_map<QObject *, std::unique_ptr<ToolBarLayoutDelegate>> delegateMap;
    // The delegates in delegateMap whose items are not all there yet.
    qsizetype waitingDelegates = 0;
    // Some listed action has no delegate yet.
    bool delegatesMissing = false;
    QList<ToolBarLayoutDelegate *> orderedDelegates;
    QPointer<QQuickItem> overflowButton;
    std::unique_ptr<ToolBarDelegateIncubator> overflowIncubator;
    bool overflowWanted = false;
    qsizetype firstOverflowIndex = -1;
    // While the delegates overflow: the indices of the shown delegates that
    // may be moved to the overflow, and of the keep-visible ones that still
    // show their full item, in order. Each index is pushed and popped at
    // most once, so the walks back of fitOrOverflow stay linear.
    QList<qsizetype> movableIndices;
    QList<qsizetype> shrinkableIndices;
    QSet<QObject *> pendingRemovals;
    QTimer *const purgeTimer;
    // One destruction watch per distinct action, however often it is listed.
    QHash<QObject *, QMetaObject::Connection> destructionWatches;
};

}

#endif
