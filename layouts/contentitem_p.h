#ifndef TESSARYN_CONTENTITEM_P_H
#define TESSARYN_CONTENTITEM_P_H

#include <QHash>
#include <QList>
#include <QPointer>
#include <QPropertyAnimation>
#include <QQuickItem>
#include <QSet>

#include "columnview.h"

class ColumnViewAttached;

// The child of a ColumnView that holds the columns, lays them out and moves
// horizontally to scroll. Its x is the negated contentX of the view.
class ContentItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit ContentItem(ColumnView *parent);
    ~ContentItem() override;

    // Width of child under the resize mode of the view.
    qreal childWidth(QQuickItem *child) const;

    // Sizes and places the columns and moves to the anchor column.
    void layoutItems();
    // Keeps pinned columns at the edges of the viewport at the current x.
    void updatePinnedColumns();
    void updateVisibleItems();

    // Moves (jumps or slides) to x bounded to the content.
    void setBoundedX(qreal x);
    void animateX(qreal x);
    void snapToItem();

    // Drops a column from the list; silently leaves count, the current
    // index and the layout to the caller.
    void forgetItem(QQuickItem *item, bool silently = false);
    void connectHeader(QQuickItem *column, QQuickItem *oldHeader, QQuickItem *newHeader);
    void connectFooter(QQuickItem *column, QQuickItem *oldFooter, QQuickItem *newFooter);

    QQuickItem *ensureLeadingSeparator(QQuickItem *item);
    QQuickItem *ensureTrailingSeparator(QQuickItem *item);

    // The topmost visible child at pos (content coordinates).
    QQuickItem *childAtPoint(const QPointF &pos) const;

    bool isColumn(QQuickItem *item) const;

    // Follows the moves in the model of a Repeater child of the view.
    void trackRepeaterModel(QObject *repeater);

    // The layout results from index on are out of date.
    void invalidateLayout(qsizetype index = 0);
    void invalidateColumn(QQuickItem *item);

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private Q_SLOTS:
    void syncItemsOrder();
    void updateRepeaterModel();
    void separatorMirroringChanged();

private:
    friend class ColumnView;

    // Running values of a layout pass before one column.
    struct LayoutSlot {
        qreal x = 0;
        qreal implicitWidth = 0;
        qreal implicitHeight = 0;
    };

    void childAdded(QQuickItem *item);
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
    ColumnViewAttached *attachedOf(QQuickItem *item) const;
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
    qreal m_lastDragDelta = 0;
    ColumnView::ColumnResizeMode m_columnResizeMode = ColumnView::FixedColumns;
    bool m_shouldAnimate = false;
    bool m_creationInProgress = true;
};

#endif
