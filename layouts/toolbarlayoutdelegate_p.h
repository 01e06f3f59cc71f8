/*
 * Declares the delegate that pairs a full and an icon-only item for one action, with inline
 * queries about hints, choice and size. Choosing an item changes flags only, so sizes can be
 * compared and choices revised before anything changes on screen. The size getters read the items
 * directly and need isReady() to be true.
 */
#ifndef TESSARYN_TOOLBARLAYOUTDELEGATE_P_H
#define TESSARYN_TOOLBARLAYOUTDELEGATE_P_H

#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <algorithm>
#include <memory>

#include "displayhint.h"
#include "toolbardelegateincubator_p.h"

class QQmlComponent;
class ToolBarLayout;

namespace Tessaryn::Layouts
{
// The two items of one action in a ToolBarLayout: the full item and the
// icon-only item, of which the layout shows at most one.
class ToolBarLayoutDelegate : public QObject
{
    Q_OBJECT

public:
    explicit ToolBarLayoutDelegate(ToolBarLayout *layout);
    ~ToolBarLayoutDelegate() override;

    QObject *action() const;
    // Follows the action's "visible" and "displayHint" when it has them.
    void bindAction(QObject *action);

    // Starts the full item's incubation, then the icon item's.
    void createItems(QQmlComponent *fullComponent, QQmlComponent *iconComponent, const ToolBarDelegateIncubator::InitialStateHandler &initialState);

    bool isReady() const
    {
        return m_itemsReady;
    }
    // The action's own wish, true for an action without a "visible" property; isVisible() tells
    // what the layout chose.
    bool isActionVisible() const
    {
        return m_actionShown;
    }
    bool isVisible() const
    {
        return m_fullShown || m_iconShown;
    }
    bool isIconShown() const
    {
        return m_iconShown;
    }
    bool isHidden() const
    {
        return DisplayHint::displayHintSet(m_hints, DisplayHint::AlwaysHide);
    }
    bool isIconOnly() const
    {
        return DisplayHint::displayHintSet(m_hints, DisplayHint::IconOnly);
    }
    bool isKeepVisible() const
    {
        return DisplayHint::displayHintSet(m_hints, DisplayHint::KeepVisible);
    }

    // Choose the item to show; applyVisibility() puts it on screen.
    void useFull()
    {
        m_fullShown = true;
        m_iconShown = false;
    }
    void useIcon()
    {
        m_fullShown = false;
        m_iconShown = true;
    }
    // Shows neither item, at once.
    void hideBoth();
    void applyVisibility();

    void placeAt(qreal x, qreal y);
    void fitHeight(qreal height);
    void freeHeight();

    qreal shownWidth() const
    {
        return shownItem()->width();
    }
    qreal shownHeight() const
    {
        return shownItem()->height();
    }
    qreal shownImplicitHeight() const
    {
        return shownItem()->implicitHeight();
    }
    // Covers both items, so the result does not depend on which one shows: implicit heights of 32
    // and 24 give 32 either way.
    qreal tallestImplicitHeight() const
    {
        return std::max(m_fullItem->implicitHeight(), m_iconItem->implicitHeight());
    }
    qreal fullWidth() const
    {
        return m_fullItem->width();
    }
    qreal iconWidth() const
    {
        return m_iconItem->width();
    }

Q_SIGNALS:
    // Both items exist now.
    void itemsReady();

private Q_SLOTS:
    void actionVisibleChanged();
    void displayHintChanged();

private:
    using IncubatorPointer = std::unique_ptr<ToolBarDelegateIncubator>;

    // Falls back on the full item when neither is chosen, so after hideBoth() the shown sizes are
    // those of the full item.
    QQuickItem *shownItem() const
    {
        return m_iconShown ? m_iconItem : m_fullItem;
    }
    void startIncubation(ToolBarDelegateIncubator &incubator, QQuickItem *&item, const ToolBarDelegateIncubator::InitialStateHandler &initialState);
    void itemCreated(QQuickItem *&item, QObject *object);
    void dropFinishedIncubators();
    void releaseItem(QQuickItem *&item);

    // Must outlive the delegate, whose destructor still disconnects the items from it.
    ToolBarLayout *const m_layoutOwner;
    // Weak, as the action is not owned here and may be destroyed first.
    QPointer<QObject> m_boundAction;
    // Owned, and deleted by releaseItem(); null until their incubation completes.
    QQuickItem *m_fullItem = nullptr;
    QQuickItem *m_iconItem = nullptr;
    // Null before createItems() and again once the finished incubators are dropped.
    IncubatorPointer m_fullItemIncubator;
    IncubatorPointer m_iconItemIncubator;
    DisplayHint::DisplayHints m_hints = DisplayHint::NoPreference;
    bool m_itemsReady = false;
    bool m_actionShown = true;
    // At most one of these two is true; both are false while the action has no item on show.
    bool m_fullShown = false;
    bool m_iconShown = false;
};

}

#endif
