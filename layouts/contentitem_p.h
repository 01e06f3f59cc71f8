#ifndef TESSARYN_CONTENTITEM_P_H
#define TESSARYN_CONTENTITEM_P_H

#include <QHash>
#include <QJSValue>
#include <QList>
#include <QPointer>
#include <QPropertyAnimation>
#include <QQuickItem>
#include <QSet>

#include "columnview.h"

class ColumnViewAttached;

namespace Tessaryn::Layouts
{
// The child of a ColumnView that holds the columns, lays them out and moves
// horizontally to scroll. Its x is the negated contentX of the view. It owns
// every input of the layout: the view stores them through the setters
// below, each of which invalidates the layout and asks for one once.
class ContentItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit ContentItem(ColumnView *parent);
    ~ContentItem() override;

    const QList<QQuickItem *> &items() const { return m_items; }
    bool isColumn(QQuickItem *item) const { return item && m_columns.contains(item); }
    // The index of a column, -1 for anything else.
    int indexOf(QQuickItem *item) const;
    ColumnViewAttached *attachedOf(QQuickItem *item) const;
    const QList<QQuickItem *> &visibleItems() const { return m_visibleItems; }

    // Layout inputs; the setters return whether the value changed.
    ColumnView::ColumnResizeMode columnResizeMode() const { return m_columnResizeMode; }
    // Anchors the view to current when switching to a single column.
    bool setColumnResizeMode(ColumnView::ColumnResizeMode mode, QQuickItem *current);
    qreal columnWidth() const { return m_columnWidth; }
    bool setColumnWidth(qreal width);
    // The width that follows the grid unit: stored without a layout.
    void followColumnWidth(qreal width);
    qreal topPadding() const { return m_topPadding; }
    bool setTopPadding(qreal padding);
    qreal bottomPadding() const { return m_bottomPadding; }
    bool setBottomPadding(qreal padding);
    bool separatorVisible() const { return m_separatorVisible; }
    bool setSeparatorVisible(bool visible);

    int slideDuration() const;
    bool setSlideDuration(int duration);
    bool isSliding() const;
    // Where the running slide leaves the content.
    qreal slideEndX() const;
    qreal leftPinnedSpace() const { return m_leftPinnedSpace; }
    qreal rightPinnedSpace() const { return m_rightPinnedSpace; }
    void setLastDragDelta(qreal delta) { m_lastDragDelta = delta; }

    // Puts item into the column list at index; adoption does the rest.
    void insertColumn(int index, QQuickItem *item);
    void moveColumn(int from, int to);
    // Drops every column from the list without any announcement.
    void forgetAll();

    // Width of child under the resize mode of the view.
    qreal childWidth(QQuickItem *child) const;

    // Sizes and places the columns and moves to the anchor column.
    void layoutItems();
    // Lays out at once, then jumps or slides to the anchor column.
    void relayout(bool animate);
    // Keeps pinned columns at the edges of the viewport at the current x.
    void updatePinnedColumns();
    void updateVisibleItems();
    void viewGeometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry);

    // Moves (jumps or slides) to x bounded to the content.
    void setBoundedX(qreal x);
    void animateX(qreal x);
    void stopSlide();
    void snapToItem();
    // Anchors the view to a column and slides it into view.
    void slideToColumn(QQuickItem *column);

    // Drops a column from the list; silently leaves count, the current
    // index and the layout to the caller.
    void forgetItem(QQuickItem *item, bool silently = false);
    void connectHeader(QQuickItem *column, QQuickItem *oldHeader, QQuickItem *newHeader);
    void connectFooter(QQuickItem *column, QQuickItem *oldFooter, QQuickItem *newFooter);

    QQuickItem *ensureLeadingSeparator(QQuickItem *item);
    QQuickItem *ensureTrailingSeparator(QQuickItem *item);

    // The topmost visible child at pos (content coordinates).
    QQuickItem *childAtPoint(const QPointF &pos) const;

    // Follows the moves in the model of a Repeater child of the view.
    void trackRepeaterModel(QObject *repeater);

    // Handles a child added to the content item.
    void childAdded(QQuickItem *item);

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private Q_SLOTS:
    void syncItemsOrder();
    void updateRepeaterModel();
    void separatorMirroringChanged();

private:
    // Running values of a layout pass before one column.
    struct LayoutSlot {
        qreal x = 0;
        qreal implicitWidth = 0;
        qreal implicitHeight = 0;
    };

    // What a pass reads of the view and the content item, once.
    struct PassGeometry {
        qreal contentX = 0;
        qreal viewWidth = 0;
        qreal contentHeight = 0;
    };

    enum class GlobalItem { Header, Footer };
    enum class Placement {
        // Beside the other columns.
        InRow,
        // Pinned to an edge, sized and stacked.
        Pinned,
        // Pinned, moved only.
        PinnedMove,
    };

    // The layout results from index on are out of date.
    void invalidateLayout(qsizetype index = 0);
    void invalidateColumn(QQuickItem *item);
    // Stores a layout input and asks for a layout once.
    bool storeLayoutInput(qreal &input, qreal value);

    PassGeometry passGeometry() const;
    // Sizes and places one visible column at x; returns how far it moves x.
    qreal layoutColumn(QQuickItem *child, ColumnViewAttached *attached, qreal x, const PassGeometry &pass);
    qreal layoutPinnedColumn(QQuickItem *child, ColumnViewAttached *attached, qreal x, const PassGeometry &pass);
    // Places the global header or footer of a column at x, sized to width
    // unless it is only moved; returns the height it takes.
    qreal placeGlobalItem(QQuickItem *item, GlobalItem which, qreal x, qreal width, Placement placement, const PassGeometry &pass);
    // Width of the trailing separator of a pinned item, made if missing.
    qreal trailingSeparatorWidth(QQuickItem *item);
    // Counts a pinned column laid out from x into the pinned spaces.
    void notePinnedSpace(QQuickItem *child, qreal x, qreal separatorWidth, const PassGeometry &pass);

    void watchColumn(QQuickItem *item, ColumnViewAttached *attached);
    void connectHeaderOrFooter(QQuickItem *column, QQuickItem *oldItem, QQuickItem *newItem, bool header);
    void slideFinished();
    QQuickItem *createSeparator(QQuickItem *item, bool leading);
    // Shows or hides the leading separator of item (a column, a global
    // header or footer) by the scroll position.
    void updateSeparator(QQuickItem *item);
    void updateColumnSeparators(QQuickItem *column);
    // Those of the columns overlapping from .. to in content coordinates.
    void updateSeparators(qreal from, qreal to);
    void updateAllSeparators();
    void contentXChanged();
    void deleteSeparators(QQuickItem *item);
    void deleteTrailingSeparator(QQuickItem *item);
    void setInViewport(QQuickItem *item, bool inside);
    bool isInViewport(QQuickItem *item) const;
    // Whether the layout results of the first valid columns can be searched
    // by position.
    bool canSearchLayout() const;
    // First column of the valid range whose laid-out right edge is past x.
    qsizetype firstColumnEndingAfter(qreal x) const;
    qreal boundedX(qreal x) const;

    ColumnView *const m_view;
    QQuickItem *m_globalHeaderHolder = nullptr;
    QQuickItem *m_globalFooterHolder = nullptr;
    QPropertyAnimation *m_slideAnimation = nullptr;

    QList<QQuickItem *> m_items;
    struct Column {
        QPointer<ColumnViewAttached> attached;
        // The global header and footer placed for the column.
        QPointer<QQuickItem> header;
        QPointer<QQuickItem> footer;
        // Keeps a column that JavaScript owns from the garbage collector,
        // which a parent item does not, while leaving it the application's
        // to destroy().
        QJSValue keepAlive;
    };

    // Every column, for membership and its placed header and footer.
    QHash<QQuickItem *, Column> m_columns;
    QList<QQuickItem *> m_visibleItems;
    QList<QMetaObject::Connection> m_visibleItemWatches;
    // Adopted columns whose viewport state is still to be set.
    QList<QPointer<QQuickItem>> m_newColumns;
    QSet<QQuickItem *> m_pinnedColumns;
    QPointer<QQuickItem> m_viewAnchorItem;
    struct LeadingSeparator {
        QPointer<QQuickItem> item;
        bool mirrored = false;
    };
    QHash<QQuickItem *, LeadingSeparator> m_leadingSeparators;
    QHash<QQuickItem *, QPointer<QQuickItem>> m_trailingSeparators;
    QHash<QObject *, QPointer<QObject>> m_repeaterModels;

    // Layout results per column: valid before index m_validSlots of the
    // last left-to-right pass, which had no pinned column before
    // m_firstPinned.
    QList<LayoutSlot> m_slots;
    qsizetype m_validSlots = 0;
    qsizetype m_firstPinned = 0;
    qsizetype m_dirtyDuringLayout = 0;
    bool m_inLayout = false;
    bool m_tearingDown = false;
    bool m_slideEndPending = false;

    // The scroll position the separators were last shown for.
    qreal m_separatorsContentX = 0;
    qreal m_leftPinnedSpace = 0;
    qreal m_rightPinnedSpace = 0;
    qreal m_columnWidth = 0;
    qreal m_topPadding = 0;
    qreal m_bottomPadding = 0;
    qreal m_lastDragDelta = 0;
    ColumnView::ColumnResizeMode m_columnResizeMode = ColumnView::FixedColumns;
    bool m_separatorVisible = true;
    bool m_shouldAnimate = false;
    bool m_creationInProgress = true;
};

}

#endif
