/*
 * Lays out actions as a row of delegate items, in full or icon form, and lists those that do not
 * fit in hiddenActions, for which a more button shows. Changes mark the measurement stale and call
 * polish(), which leads to arrangeItems(). One pass measures, chooses the forms and publishes the
 * implicit size; a later pass positions the items, with contentMeasured and placedSize telling
 * which is due. Items are created asynchronously, so passes stop early until the more button
 * exists and waitingDelegates is zero. delegateMap owns the delegates, while orderedDelegates
 * borrows them in list order and must be emptied before one is destroyed.
 */
#include "toolbarlayout.h"
#include "toolbarlayout_p.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>

#include "layoutslogging.h"

using namespace std::chrono_literals;

namespace
{
// Delegates of actions that left the list survive this long, so that
// re-filling the list with the same actions reuses their items.
constexpr auto purgeDelay = 1000ms;

// Nearest integer, halves away from zero.
qreal roundHalfAway(qreal value)
{
    // Centring an item of height 25 in a layout of 30 gives 2.5, which becomes 3; in a layout of
    // 20 it gives -2.5, which becomes -3.
    return value >= 0 ? std::trunc(value + 0.5) : std::trunc(value - 0.5);
}
}

namespace Tessaryn::Layouts
{

ToolBarLayoutPrivate::ToolBarLayoutPrivate(ToolBarLayout *owner)
    : layoutOwner(owner)
    , actionsProperty(owner, this, appendAction, actionCount, actionAt, clearActions)
    , purgeTimer(new QTimer(owner))
{
    purgeTimer->setInterval(purgeDelay);
    purgeTimer->setSingleShot(true);
    QObject::connect(purgeTimer, &QTimer::timeout, owner, [this] {
        purge();
    });
}

void ToolBarLayoutPrivate::appendAction(QQmlListProperty<QObject> *list, QObject *action)
{
    if (!action) {
        return;
    }
    auto *d = static_cast<ToolBarLayoutPrivate *>(list->data);
    d->actionList.append(action);
    // An action added again before the purge still has its delegate, so nothing new has to be
    // created for it.
    if (d->delegateMap.find(action) == d->delegateMap.end()) {
        d->delegatesMissing = true;
    }
    // One watch per action, however often it is listed; otherwise a single destruction would run
    // actionDestroyed() several times.
    if (!d->destructionWatches.contains(action)) {
        d->destructionWatches.insert(action, QObject::connect(action, &QObject::destroyed, d->layoutOwner, [d](QObject *object) {
                                         d->actionDestroyed(object);
                                     }));
    }
    d->actionsDirty = true;
    d->contentMeasured = false;
    d->layoutOwner->polish();
}

qsizetype ToolBarLayoutPrivate::actionCount(QQmlListProperty<QObject> *list)
{
    return static_cast<ToolBarLayoutPrivate *>(list->data)->actionList.size();
}

QObject *ToolBarLayoutPrivate::actionAt(QQmlListProperty<QObject> *list, qsizetype index)
{
    // value() gives a null pointer for an index out of range, where at() would assert.
    return static_cast<ToolBarLayoutPrivate *>(list->data)->actionList.value(index);
}

void ToolBarLayoutPrivate::clearActions(QQmlListProperty<QObject> *list)
{
    auto *d = static_cast<ToolBarLayoutPrivate *>(list->data);
    for (QObject *action : std::as_const(d->actionList)) {
        // The delegates are hidden but stay in delegateMap; purge() later erases those whose
        // actions have not come back.
        if (const auto it = d->delegateMap.find(action); it != d->delegateMap.end()) {
            it->second->hideBoth();
        }
        d->pendingRemovals.insert(action);
    }
    d->actionList.clear();
    d->actionsDirty = true;
    d->contentMeasured = false;
    d->layoutOwner->polish();
    // Starting a running timer restarts it, so a list that is cleared repeatedly is purged one
    // full delay after the last clearing.
    d->purgeTimer->start();
}

void ToolBarLayoutPrivate::actionDestroyed(QObject *action)
{
    // QObject emits destroyed from its own destructor, so the pointer serves here only as a key
    // and must not be dereferenced.
    destructionWatches.remove(action);
    eraseDelegate(action);
    actionList.removeAll(action);
    pendingRemovals.remove(action);
    // Never hand out a pointer to a destroyed object.
    if (hiddenActions.removeAll(action) > 0) {
        Q_EMIT layoutOwner->hiddenActionsChanged();
    }
    actionsDirty = true;
    contentMeasured = false;
    layoutOwner->polish();
}

void ToolBarLayoutPrivate::purge()
{
    bool erased = false;
    const QSet<QObject *> listed(actionList.cbegin(), actionList.cend());
    // The set is emptied before anything is erased, so an action queued while a delegate is being
    // destroyed lands in a fresh set for the next purge. If A and B were cleared and A was added
    // again, A is skipped here and B loses its delegate and its watch.
    for (QObject *action : std::exchange(pendingRemovals, {})) {
        if (listed.contains(action)) {
            continue;
        }
        erased = eraseDelegate(action) || erased;
        QObject::disconnect(destructionWatches.take(action));
    }
    // A delegate that never became ready may have held up the layout.
    if (erased) {
        layoutOwner->polish();
    }
}

bool ToolBarLayoutPrivate::eraseDelegate(QObject *action)
{
    const auto it = delegateMap.find(action);
    if (it == delegateMap.end()) {
        return false;
    }
    // The list holds raw pointers, possibly to this very delegate; the next pass rebuilds it.
    orderedDelegates.clear();
    // Ownership moves to a local, so the map no longer has the entry when the delegate's
    // destructor runs at the end of the function.
    const std::unique_ptr<ToolBarLayoutDelegate> erased = std::move(it->second);
    delegateMap.erase(it);
    // This delegate was counted in createDelegate() and will no longer announce its items. Without
    // the correction waitingDelegates would never return to zero and no later pass could finish.
    if (!erased->isReady()) {
        --waitingDelegates;
    }
    return true;
}

void ToolBarLayoutPrivate::clearDelegates()
{
    orderedDelegates.clear();
    waitingDelegates = 0;
    delegatesMissing = !actionList.isEmpty();
    // Swapping the map out first means that code run by the dying delegates finds an empty map
    // rather than one half destroyed.
    const auto erased = std::exchange(delegateMap, {});
}

void ToolBarLayoutPrivate::forgetMoreButton()
{
    QQuickItem *button = std::exchange(overflowButton, nullptr);
    if (!button) {
        return;
    }
    // The visibleChanged handler would set the button back to overflowWanted, so it is cut off
    // before the button is hidden.
    QObject::disconnect(button, nullptr, layoutOwner, nullptr);
    button->setVisible(false);
    button->deleteLater();
    Q_EMIT layoutOwner->minimumWidthChanged();
}

// Called from the layout's destructor. The handlers that reach this object through raw pointers
// are disconnected and the incubation is stopped before the items go, so none of them runs on
// state that is being torn down.
void ToolBarLayoutPrivate::destroyAll()
{
    for (const QMetaObject::Connection &watch : std::as_const(destructionWatches)) {
        QObject::disconnect(watch);
    }
    destructionWatches.clear();
    if (overflowIncubator) {
        overflowIncubator->clear();
        overflowIncubator.reset();
    }
    clearDelegates();
    if (QQuickItem *button = std::exchange(overflowButton, nullptr)) {
        QObject::disconnect(button, nullptr, layoutOwner, nullptr);
        delete button;
    }
}

QList<ToolBarLayoutDelegate *> ToolBarLayoutPrivate::createDelegates()
{
    QList<ToolBarLayoutDelegate *> delegates;
    delegates.reserve(actionList.size());
    // A copy: without an incubation controller the items complete, and run
    // their own code, while this loop creates them.
    const QList<QObject *> actions = actionList;
    // Appends made while the items run their code set it again.
    delegatesMissing = false;
    for (QObject *action : actions) {
        // An action listed twice yields the same delegate twice, so the result can hold duplicates
        // and the fitting code has to cope with them.
        if (const auto it = delegateMap.find(action); it != delegateMap.end()) {
            delegates.append(it->second.get());
        } else if (action) {
            delegates.append(createDelegate(action));
        }
    }
    if (!overflowButton && !overflowIncubator) {
        startMoreButton();
    }
    return delegates;
}

ToolBarLayoutDelegate *ToolBarLayoutPrivate::createDelegate(QObject *action)
{
    QQmlComponent *fullComponent = fullDelegate;
    const QVariant displayComponent = action->property("displayComponent");
    // An action may bring its own component for the full form; the icon form still comes from
    // iconDelegate. A missing property gives an invalid variant, which cannot be converted, and
    // the default stays.
    if (displayComponent.canConvert<QObject *>()) {
        if (auto *component = qobject_cast<QQmlComponent *>(displayComponent.value<QObject *>())) {
            fullComponent = component;
        }
    }

    auto *delegate = new ToolBarLayoutDelegate(layoutOwner);
    delegateMap.emplace(action, std::unique_ptr<ToolBarLayoutDelegate>(delegate));
    // Counting and connecting come before createItems(), because without an incubation controller
    // the items can complete inside that call. A connection made afterwards could miss itemsReady
    // and leave the count above zero for good.
    ++waitingDelegates;
    QObject::connect(delegate, &ToolBarLayoutDelegate::itemsReady, layoutOwner, [this] {
        --waitingDelegates;
    });
    delegate->bindAction(action);
    // Runs before the item's bindings, so they find ToolBarLayout.action.
    delegate->createItems(fullComponent, iconDelegate, [this, action = QPointer<QObject>(action)](QQuickItem *item) {
        // Hidden until a pass has given it a position; the parent is set here so that bindings can
        // already refer to it.
        item->setVisible(false);
        item->setParentItem(layoutOwner);
        auto *attached = qobject_cast<ToolBarLayoutAttached *>(qmlAttachedPropertiesObject<ToolBarLayout>(item, true));
        attached->setAction(action);
    });
    return delegate;
}

void ToolBarLayoutPrivate::startMoreButton()
{
    // The incubator is stored and both handlers are set before create(), which may run them before
    // it returns.
    overflowIncubator = std::make_unique<ToolBarDelegateIncubator>(moreButton);
    overflowIncubator->setInitialStateHandler([this](QQuickItem *item) {
        item->setVisible(false);
        item->setParentItem(layoutOwner);
    });
    overflowIncubator->setCompletionHandler([this](ToolBarDelegateIncubator *incubator) {
        moreButtonCreated(incubator->object());
    });
    overflowIncubator->create();
}

void ToolBarLayoutPrivate::moreButtonCreated(QObject *object)
{
    auto *button = qobject_cast<QQuickItem *>(object);
    if (!button) {
        // The incubator stays, so no other more button is tried.
        qCWarning(TessarynLayoutsLog, "ToolBarLayout: the more button must be an Item");
        if (object) {
            object->deleteLater();
        }
        return;
    }

    // Keeps the QML engine from garbage-collecting the button; forgetMoreButton() and destroyAll()
    // delete it instead.
    QQmlEngine::setObjectOwnership(button, QQmlEngine::CppOwnership);
    overflowButton = button;
    button->setVisible(false);
    // The layout alone decides whether the more button shows.
    QObject::connect(button, &QQuickItem::visibleChanged, layoutOwner, [this, button] {
        // Undoes a visibility change made from outside. The nested signal ends there, since
        // setting the value already in force emits nothing.
        button->setVisible(overflowWanted);
    });
    QObject::connect(button, &QQuickItem::widthChanged, layoutOwner, &ToolBarLayout::minimumWidthChanged);
    // Its width sets its place and the room left for the actions.
    QObject::connect(button, &QQuickItem::widthChanged, layoutOwner, &ToolBarLayout::relayout);
    layoutOwner->relayout();
    Q_EMIT layoutOwner->minimumWidthChanged();

    // The incubator is still inside its own statusChanged() when this function runs, so it is
    // released from the event loop. Releasing a finished incubator leaves the created button
    // alive.
    QTimer::singleShot(0, layoutOwner, [this] {
        overflowIncubator.reset();
        // The more button was replaced meanwhile: now a new one can start.
        if (!overflowButton) {
            layoutOwner->polish();
        }
    });
}

bool ToolBarLayoutPrivate::allItemsExist() const
{
    // Both are needed before measuring: the button's width decides how much room the row has, and
    // an item that does not exist yet has no width to add.
    return overflowButton && waitingDelegates == 0;
}

void ToolBarLayoutPrivate::pruneHiddenActions()
{
    if (hiddenActions.isEmpty()) {
        return;
    }
    const QSet<QObject *> listed(actionList.cbegin(), actionList.cend());
    const qsizetype removed = hiddenActions.removeIf([&listed](QObject *action) {
        return !listed.contains(action);
    });
    if (removed > 0) {
        Q_EMIT layoutOwner->hiddenActionsChanged();
    }
}

void ToolBarLayoutPrivate::arrangeItems()
{
    // Actions that left the list leave hiddenActions with them, also when
    // no pass follows because the list is now empty.
    if (actionsDirty) {
        pruneHiddenActions();
    }
    // Before completion the properties may still hold defaults; componentComplete() asks for the
    // pass that counts.
    if (!componentDone) {
        return;
    }
    if (actionList.isEmpty()) {
        clearRow();
        return;
    }

    if (!contentMeasured) {
        measureContent();
        // Components missing, items still incubating, or the measurement
        // went stale while it was published.
        if (!contentMeasured) {
            return;
        }
    } else if (placedSize == layoutOwner->size()) {
        return;
    }
    // A finished placing pass empties the list. When the size changes but the measurement stays
    // valid, it is rebuilt here from the existing delegates.
    if (orderedDelegates.isEmpty()) {
        orderedDelegates = createDelegates();
    }
    if (!allItemsExist()) {
        return;
    }

    const qreal layoutWidth = layoutOwner->width();
    const qreal layoutHeight = layoutOwner->height();
    const bool leftToRight = layoutDirection == Qt::LeftToRight;

    QQuickItem *button = overflowButton;
    // Set before setVisible() below, because the visibleChanged handler enforces this value and
    // would otherwise reverse the call.
    overflowWanted = !hiddenActions.isEmpty();
    if (overflowWanted) {
        button->setX(leftToRight ? layoutWidth - button->width() : 0);
        fitItemHeight(button);
        button->setY(roundHalfAway((layoutHeight - button->height()) / 2));
    }
    button->setVisible(overflowWanted);

    // Must follow the button's visibility change, since startPosition() reads it to find the room
    // left.
    qreal x = startPosition(occupiedWidth);
    // By index: code run by a change signal may empty the list.
    for (qsizetype i = 0; i < orderedDelegates.size(); ++i) {
        ToolBarLayoutDelegate *delegate = orderedDelegates.at(i);
        if (!delegate->isVisible()) {
            continue;
        }
        fitDelegateHeight(delegate);
        const qreal y = roundHalfAway((layoutHeight - delegate->shownHeight()) / 2);
        const qreal width = delegate->shownWidth();
        // From left to right x is the left edge of the next item: widths 40 and 30 with spacing 5
        // start at 0 and 45. From right to left x is its right edge: starting at 300, the same
        // items are placed at 260 and 225.
        if (leftToRight) {
            delegate->placeAt(x, y);
            x += width + spacing;
        } else {
            delegate->placeAt(x - width, y);
            x -= width + spacing;
        }
        // Shown only after being placed, so that it does not appear at its former position first.
        delegate->applyVisibility();
    }

    qreal widthInUse = occupiedWidth;
    if (button->isVisible()) {
        widthInUse += button->width();
        // occupiedWidth has no trailing spacing, so the gap before the button is added here, and
        // only if there is a row beside it. A row of 200, a button of 40 and spacing 5 make 245;
        // the button alone makes 40.
        if (occupiedWidth > 0) {
            widthInUse += spacing;
        }
    }
    if (!qFuzzyCompare(widthInUse, visibleWidth)) {
        visibleWidth = widthInUse;
        Q_EMIT layoutOwner->visibleWidthChanged();
    }

    // Records the size this pass worked with, not the current one. If a signal above resized the
    // layout, the two differ and the next pass places the items again.
    placedSize = QSizeF(layoutWidth, layoutHeight);
    // However many actions were appended since the last finished pass, the change is announced
    // once, when the row is in place.
    if (actionsDirty) {
        actionsDirty = false;
        Q_EMIT layoutOwner->actionsChanged();
    }
    orderedDelegates.clear();
}

void ToolBarLayoutPrivate::clearRow()
{
    // The items were hidden when the list was cleared; the more button goes
    // too, and the layout takes no room.
    overflowWanted = false;
    if (overflowButton) {
        overflowButton->setVisible(false);
    }
    occupiedWidth = 0;
    placedSize.reset();
    layoutOwner->setImplicitSize(0, 0);
    if (!qFuzzyIsNull(visibleWidth)) {
        visibleWidth = 0;
        Q_EMIT layoutOwner->visibleWidthChanged();
    }
    if (actionsDirty) {
        actionsDirty = false;
        Q_EMIT layoutOwner->actionsChanged();
    }
}

void ToolBarLayoutPrivate::measureContent()
{
    if (!componentDone) {
        return;
    }
    if (!fullDelegate || !iconDelegate || !moreButton) {
        qCWarning(TessarynLayoutsLog, "ToolBarLayout: Unable to layout, required properties are not set");
        return;
    }

    // Overflow is decided afresh in each measurement, so an action that was hidden can return when
    // there is more room.
    hiddenActions.clear();
    firstOverflowIndex = -1;
    // While items incubate, each one that arrives asks for a pass: one that
    // would only find the same delegates still waiting costs nothing.
    if (!delegatesMissing && waitingDelegates > 0 && (overflowButton || overflowIncubator)) {
        orderedDelegates.clear();
        return;
    }
    orderedDelegates = createDelegates();
    if (!allItemsExist()) {
        return;
    }

    qreal total = 0;
    qreal tallest = 0;
    bool anyShown = false;
    for (ToolBarLayoutDelegate *delegate : std::as_const(orderedDelegates)) {
        // An action that is not visible appears neither in the row nor in hiddenActions. One that
        // is hidden goes straight to hiddenActions and so makes the more button show even if the
        // rest fits.
        if (!delegate->isActionVisible()) {
            delegate->hideBoth();
            continue;
        }
        if (delegate->isHidden()) {
            delegate->hideBoth();
            hiddenActions.append(delegate->action());
            continue;
        }
        // Every action starts in its widest permitted form; fitOrOverflow() narrows it only if the
        // row turns out too wide.
        if (delegate->isIconOnly()) {
            delegate->useIcon();
        } else {
            delegate->useFull();
        }
        // Each item adds its spacing, leaving one too many at the end. Three items of 50 with
        // spacing 5 total 165, and the implicit width below becomes 160.
        total += delegate->shownWidth() + spacing;
        tallest = std::max(tallest, delegate->tallestImplicitHeight());
        anyShown = true;
    }

    const qreal layoutWidth = layoutOwner->width();
    const qreal buttonWidth = overflowButton->width();
    const qreal implicitWidth = anyShown ? total - spacing : 0;
    // Room for the button is set aside only if some action is already hidden. With a width of 160
    // and a button of 40, a row of 160 fits when none is hidden, but with one hidden it must keep
    // within 115.
    const qreal reserve = hiddenActions.isEmpty() ? 0 : buttonWidth + spacing;

    occupiedWidth = 0;
    if (implicitWidth > layoutWidth - reserve) {
        qreal available = layoutWidth - (buttonWidth + spacing);
        // A centred row keeps clear of the more button on both sides.
        if (alignment & Qt::AlignHCenter) {
            available -= buttonWidth + spacing;
        }
        movableIndices.clear();
        shrinkableIndices.clear();
        // Items are admitted from first to last, and occupiedWidth includes the spacing after
        // each. With three movable items of 50, spacing 5, a button of 40 and a width of 155, 110
        // is available: two items bring occupiedWidth to 110, the third overflows, and removing
        // the last spacing leaves 105.
        for (qsizetype i = 0; i < orderedDelegates.size(); ++i) {
            // Passed by reference: making room for this item may take width away from items
            // admitted earlier.
            fitOrOverflow(i, occupiedWidth, available);
            ToolBarLayoutDelegate *delegate = orderedDelegates.at(i);
            if (!delegate->isVisible()) {
                continue;
            }
            occupiedWidth += delegate->shownWidth() + spacing;
            // Remembers what an admitted item can still give up for a later one: its place, or
            // just the difference between its full and icon forms.
            if (!delegate->isKeepVisible()) {
                movableIndices.append(i);
            } else if (!delegate->isIconShown()) {
                shrinkableIndices.append(i);
            }
        }
        movableIndices.clear();
        shrinkableIndices.clear();
        if (!qFuzzyIsNull(occupiedWidth)) {
            occupiedWidth -= spacing;
        }
    } else {
        occupiedWidth = implicitWidth;
    }

    if (!hiddenActions.isEmpty()) {
        tallest = std::max(tallest, overflowButton->implicitHeight());
    }

    // Current before it is published: a size change that publishing causes
    // makes it stale again.
    contentMeasured = true;
    placedSize.reset();
    layoutOwner->setImplicitSize(implicitWidth, tallest);
    Q_EMIT layoutOwner->hiddenActionsChanged();
    // A second pass places the items once the new implicit size has had
    // its effect on the layout's own size.
    layoutOwner->polish();
}

void ToolBarLayoutPrivate::moveToOverflow(ToolBarLayoutDelegate *delegate)
{
    delegate->hideBoth();
    hiddenActions.append(delegate->action());
}

// Decides the form of one item, given the width used before it. An action that need not stay
// overflows at once; one that must stay tries its icon, then displaces earlier movable actions,
// then shrinks earlier kept ones, and overflows as the last resort.
void ToolBarLayoutPrivate::fitOrOverflow(qsizetype index, qreal &currentWidth, qreal availableWidth)
{
    ToolBarLayoutDelegate *delegate = orderedDelegates.at(index);
    if (!delegate->isVisible()) {
        return;
    }
    // Once firstOverflowIndex is set, later movable actions overflow too, even if narrow enough,
    // so that none of them jumps ahead of the one that did not fit.
    const bool afterOverflow = firstOverflowIndex >= 0 && firstOverflowIndex <= index;
    if (currentWidth + delegate->shownWidth() < availableWidth && !afterOverflow) {
        return;
    }

    if (!delegate->isKeepVisible()) {
        moveToOverflow(delegate);
        if (firstOverflowIndex < 0) {
            firstOverflowIndex = index;
        }
        return;
    }

    if (currentWidth + delegate->iconWidth() <= availableWidth) {
        delegate->useIcon();
        return;
    }

    // The widest item that fits now; an icon-only action never grows to
    // its full item.
    const auto fitsNow = [&] {
        if (!delegate->isIconOnly() && currentWidth + delegate->fullWidth() <= availableWidth) {
            delegate->useFull();
            return true;
        }
        if (currentWidth + delegate->iconWidth() <= availableWidth) {
            delegate->useIcon();
            return true;
        }
        return false;
    };

    // Make room by moving earlier actions that need not stay, nearest first.
    while (ToolBarLayoutDelegate *earlier = popMovable()) {
        const qreal width = earlier->shownWidth();
        moveToOverflow(earlier);
        // The caller added the spacing together with the width, so both come off.
        currentWidth -= width + spacing;
        if (fitsNow()) {
            return;
        }
    }
    if (currentWidth + delegate->shownWidth() <= availableWidth) {
        return;
    }

    // Then shrink earlier actions that must stay to their icons. Those that
    // show their icon already would change nothing: the tests below failed
    // at this width before.
    while (ToolBarLayoutDelegate *earlier = popShrinkable()) {
        // Computed before useIcon(), which changes shownWidth(). An item going from 60 to 24 frees
        // 36; its spacing stays, as it is still in the row.
        currentWidth -= earlier->shownWidth() - earlier->iconWidth();
        earlier->useIcon();
        if (fitsNow()) {
            return;
        }
    }
    if (currentWidth + delegate->shownWidth() <= availableWidth) {
        return;
    }
    moveToOverflow(delegate);
}

ToolBarLayoutDelegate *ToolBarLayoutPrivate::popMovable()
{
    // Indices are taken from the end, so the action nearest to the current one goes first. A taken
    // index is not put back, which also bounds the loops that call this.
    while (!movableIndices.isEmpty()) {
        ToolBarLayoutDelegate *delegate = orderedDelegates.at(movableIndices.takeLast());
        // An action listed twice may have left through its other place.
        if (delegate->isVisible()) {
            return delegate;
        }
    }
    return nullptr;
}

ToolBarLayoutDelegate *ToolBarLayoutPrivate::popShrinkable()
{
    while (!shrinkableIndices.isEmpty()) {
        ToolBarLayoutDelegate *delegate = orderedDelegates.at(shrinkableIndices.takeLast());
        if (delegate->isVisible() && !delegate->isIconShown()) {
            return delegate;
        }
    }
    return nullptr;
}

// Returns the left edge of the first item from left to right, and its right edge from right to
// left. For AlignRight with a width of 500, a button of 40, spacing 5 and a row of 200, room is
// 455: the row starts at 255 and ends at 455. Mirrored, it starts at 245 and runs down to 45,
// clear of the button at the left.
qreal ToolBarLayoutPrivate::startPosition(qreal occupied) const
{
    const qreal layoutWidth = layoutOwner->width();
    const bool leftToRight = layoutDirection == Qt::LeftToRight;
    const bool buttonShown = overflowButton && overflowButton->isVisible();
    const qreal room = layoutWidth - (buttonShown ? overflowButton->width() + spacing : 0);

    if (alignment & Qt::AlignLeft) {
        return leftToRight ? 0 : layoutWidth;
    }
    if (alignment & Qt::AlignHCenter) {
        return leftToRight ? layoutWidth / 2 - occupied / 2 : layoutWidth / 2 + occupied / 2;
    }
    if (alignment & Qt::AlignRight) {
        return leftToRight ? room - occupied : layoutWidth - (room - occupied);
    }
    return 0;
}

// resetHeight() returns an item to its implicit height. Under ConstrainIfLarger in a layout of 30,
// an item of 40 is cut to 30, while one of 20 keeps its height and is centred by the caller.
void ToolBarLayoutPrivate::fitItemHeight(QQuickItem *item) const
{
    const qreal layoutHeight = layoutOwner->height();
    switch (heightMode) {
    case ToolBarLayout::AlwaysCenter:
        if (item->height() != item->implicitHeight()) {
            item->resetHeight();
        }
        break;
    case ToolBarLayout::AlwaysFill:
        item->setHeight(layoutHeight);
        break;
    case ToolBarLayout::ConstrainIfLarger:
        if (item->implicitHeight() > layoutHeight) {
            item->setHeight(layoutHeight);
        } else if (item->height() != item->implicitHeight()) {
            item->resetHeight();
        }
        break;
    }
}

void ToolBarLayoutPrivate::fitDelegateHeight(ToolBarLayoutDelegate *delegate) const
{
    const qreal layoutHeight = layoutOwner->height();
    const bool fill = heightMode == ToolBarLayout::AlwaysFill
        || (heightMode == ToolBarLayout::ConstrainIfLarger && delegate->shownImplicitHeight() > layoutHeight);
    if (fill) {
        delegate->fitHeight(layoutHeight);
    } else {
        delegate->freeHeight();
    }
}

}

using Tessaryn::Layouts::ToolBarLayoutPrivate;

ToolBarLayout::ToolBarLayout(QQuickItem *parent)
    : QQuickItem(parent)
    , d(std::make_unique<ToolBarLayoutPrivate>(this))
{
}

ToolBarLayout::~ToolBarLayout()
{
    // Done here, while d and the QQuickItem base are still intact, because the items being
    // destroyed are children of this layout.
    d->destroyAll();
}

QQmlListProperty<QObject> ToolBarLayout::actionsProperty() const
{
    return d->actionsProperty;
}

QList<QObject *> ToolBarLayout::hiddenActions() const
{
    return d->hiddenActions;
}

QQmlComponent *ToolBarLayout::fullDelegate() const
{
    return d->fullDelegate;
}

void ToolBarLayout::setFullDelegate(QQmlComponent *component)
{
    if (d->fullDelegate == component) {
        return;
    }
    // Existing items were built from the old component and cannot be converted, so all delegates
    // go and the next pass creates them anew.
    d->clearDelegates();
    d->fullDelegate = component;
    relayout();
    Q_EMIT fullDelegateChanged();
}

QQmlComponent *ToolBarLayout::iconDelegate() const
{
    return d->iconDelegate;
}

void ToolBarLayout::setIconDelegate(QQmlComponent *component)
{
    if (d->iconDelegate == component) {
        return;
    }
    d->clearDelegates();
    d->iconDelegate = component;
    relayout();
    Q_EMIT iconDelegateChanged();
}

QQmlComponent *ToolBarLayout::moreButton() const
{
    return d->moreButton;
}

void ToolBarLayout::setMoreButton(QQmlComponent *component)
{
    if (d->moreButton == component) {
        return;
    }
    d->moreButton = component;
    // polish() only schedules a pass, so the old button is already forgotten when that pass runs
    // and starts the new one.
    relayout();
    Q_EMIT moreButtonChanged();
    d->forgetMoreButton();
}

qreal ToolBarLayout::spacing() const
{
    return d->spacing;
}

void ToolBarLayout::setSpacing(qreal spacing)
{
    // It would make every position and width of the row meaningless.
    if (!std::isfinite(spacing)) {
        qCWarning(TessarynLayoutsLog) << "ToolBarLayout: ignoring a spacing that is not a finite number:" << spacing;
        return;
    }
    if (d->spacing == spacing) {
        return;
    }
    d->spacing = spacing;
    relayout();
    Q_EMIT spacingChanged();
}

Qt::Alignment ToolBarLayout::alignment() const
{
    return d->alignment;
}

void ToolBarLayout::setAlignment(Qt::Alignment alignment)
{
    if (d->alignment == alignment) {
        return;
    }
    d->alignment = alignment;
    relayout();
    Q_EMIT alignmentChanged();
}

qreal ToolBarLayout::visibleWidth() const
{
    return d->visibleWidth;
}

qreal ToolBarLayout::minimumWidth() const
{
    // Zero until the button has been created; its arrival and later width changes emit
    // minimumWidthChanged.
    return d->overflowButton ? d->overflowButton->width() : 0;
}

Qt::LayoutDirection ToolBarLayout::layoutDirection() const
{
    return d->layoutDirection;
}

void ToolBarLayout::setLayoutDirection(Qt::LayoutDirection direction)
{
    if (d->layoutDirection == direction) {
        return;
    }
    d->layoutDirection = direction;
    relayout();
    Q_EMIT layoutDirectionChanged();
}

ToolBarLayout::HeightMode ToolBarLayout::heightMode() const
{
    return d->heightMode;
}

void ToolBarLayout::setHeightMode(HeightMode mode)
{
    if (d->heightMode == mode) {
        return;
    }
    d->heightMode = mode;
    relayout();
    Q_EMIT heightModeChanged();
}

ToolBarLayoutAttached *ToolBarLayout::qmlAttachedProperties(QObject *object)
{
    return new ToolBarLayoutAttached(object);
}

// The common path for changes that affect measuring. Calls made before the next polish collapse
// into one pass, so setting several properties in a row measures once.
void ToolBarLayout::relayout()
{
    d->contentMeasured = false;
    polish();
}

void ToolBarLayout::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    // isVisible() reports effective visibility, so under a hidden layout the button reads as
    // hidden as well. Results obtained then do not hold once the layout shows.
    if (change == ItemSceneChange || change == ItemVisibleHasChanged) {
        relayout();
    }
}

void ToolBarLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry == oldGeometry) {
        return;
    }
    // Settling at the implicit size that a measurement just published
    // needs no new measurement.
    if (newGeometry.size() != QSizeF(implicitWidth(), implicitHeight())) {
        d->contentMeasured = false;
    }
    polish();
}

void ToolBarLayout::componentComplete()
{
    QQuickItem::componentComplete();
    // Set before relayout(), because both arranging and measuring return early without it.
    d->componentDone = true;
    relayout();
}

void ToolBarLayout::updatePolish()
{
    d->arrangeItems();
}
