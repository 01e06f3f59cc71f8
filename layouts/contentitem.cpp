/*
 * Lays the columns of a view out side by side in one wide item and scrolls by moving that item to
 * a negative x inside the view. Columns come in through insertColumn or as plain children, get
 * their connections in childAdded and leave through forgetItem. A change usually just marks layout
 * slots as stale and polishes the view; layoutItems then resumes at the first stale slot. Hit
 * tests, viewport checks and separators search the slots it leaves behind. m_viewAnchorItem and
 * m_shouldAnimate tell the next pass where the content comes to rest and whether it slides or
 * jumps there.
 */
#include "contentitem_p.h"

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "columnviewattached.h"
#include "columnviewprivate_p.h"
#include "platformthemedata_p.h"
#include "qmlcomponentspool_p.h"

namespace Tessaryn::Layouts
{

namespace
{
// Greater than any index, so as the start value of a std::min it stands for no column noted: none
// changed during a pass, or none pinned.
constexpr qsizetype allColumns = std::numeric_limits<qsizetype>::max();
// The default grid unit of 18 times 20, until the view reads Units.
constexpr qreal defaultColumnWidth = 360;
}

ContentItem::ContentItem(ColumnView *parent)
    : QQuickItem(parent)
    , m_view(parent)
    , m_columnWidth(defaultColumnWidth)
{
    setFlag(ItemIsFocusScope);

    m_globalHeaderHolder = new QQuickItem(this);
    m_globalFooterHolder = new QQuickItem(this);

    m_slideAnimation = new QPropertyAnimation(this, "x", this);
    // With no duration, animateX jumps instead of sliding until setSlideDuration sets one.
    m_slideAnimation->setDuration(0);
    m_slideAnimation->setEasingCurve(QEasingCurve::OutExpo);
    connect(m_slideAnimation, &QPropertyAnimation::finished, this, &ContentItem::slideFinished);

    connect(this, &QQuickItem::xChanged, this, &ContentItem::contentXChanged);

    // itemChange ignores children up to here. Without that, the two holders made above would be
    // taken in as columns.
    m_creationInProgress = false;
}

ContentItem::~ContentItem()
{
    // Set before anything else, because itemChange, updateVisibleItems and slideFinished all
    // return early on it while the children go away.
    m_tearingDown = true;
    m_slideAnimation->stop();
    // The base destructor unparents the columns, whose signals must not
    // reach this half-destroyed object any more.
    for (auto it = m_columns.cbegin(); it != m_columns.cend(); ++it) {
        disconnect(it.key(), nullptr, this, nullptr);
        disconnect(it.key(), nullptr, m_view, nullptr);
        if (it->attached) {
            disconnect(it->attached, nullptr, this, nullptr);
        }
        for (QQuickItem *item : {it->header.data(), it->footer.data()}) {
            if (item) {
                disconnect(item, nullptr, this, nullptr);
            }
        }
    }
}

// Answers without a search when the index kept by the attached object still points at the item,
// and searches the list otherwise. Null and items that are not columns give -1.
int ContentItem::indexOf(QQuickItem *item) const
{
    const auto it = m_columns.constFind(item);
    if (!item || it == m_columns.cend()) {
        return -1;
    }
    // The index of the last layout is right unless the list changed since.
    if (const ColumnViewAttached *attached = it->attached) {
        const int index = attached->index();
        if (index >= 0 && index < m_items.size() && m_items.at(index) == item) {
            return index;
        }
    }
    return int(m_items.indexOf(item));
}

// The pointer kept in m_columns spares the lookup. For other items the attached object is looked
// up but not created, so callers must expect null.
ColumnViewAttached *ContentItem::attachedOf(QQuickItem *item) const
{
    const auto it = m_columns.constFind(item);
    if (it != m_columns.cend() && it->attached) {
        return it->attached;
    }
    return qobject_cast<ColumnViewAttached *>(qmlAttachedPropertiesObject<ColumnView>(item, false));
}

bool ContentItem::setColumnResizeMode(ColumnView::ColumnResizeMode mode, QQuickItem *current)
{
    if (mode == m_columnResizeMode) {
        return false;
    }
    m_columnResizeMode = mode;
    // All widths change with the mode, so the current column becomes the anchor and the next
    // layout brings it to the left edge rather than some neighbour.
    if (mode == ColumnView::SingleColumn && current) {
        m_viewAnchorItem = current;
    }
    m_shouldAnimate = false;
    invalidateLayout();
    m_view->polish();
    return true;
}

bool ContentItem::setColumnWidth(qreal width)
{
    if (!storeLayoutInput(m_columnWidth, width)) {
        return false;
    }
    m_shouldAnimate = false;
    return true;
}

// Unlike setColumnWidth, this neither compares, nor polishes, nor turns the animation off; it
// stores the width and marks every slot stale.
void ContentItem::followColumnWidth(qreal width)
{
    m_columnWidth = width;
    invalidateLayout();
}

bool ContentItem::setTopPadding(qreal padding)
{
    return storeLayoutInput(m_topPadding, padding);
}

bool ContentItem::setBottomPadding(qreal padding)
{
    return storeLayoutInput(m_bottomPadding, padding);
}

// Common path of the width and padding setters: input refers to the member itself. An equal value
// returns false and leaves the slots valid, so setting the same padding twice costs no layout.
bool ContentItem::storeLayoutInput(qreal &input, qreal value)
{
    if (value == input) {
        return false;
    }
    input = value;
    invalidateLayout();
    m_view->polish();
    return true;
}

bool ContentItem::setSeparatorVisible(bool visible)
{
    if (visible == m_separatorVisible) {
        return false;
    }
    m_separatorVisible = visible;
    // No layout of its own, but the next one makes the missing separators.
    invalidateLayout();
    updateAllSeparators();
    return true;
}

int ContentItem::slideDuration() const
{
    return m_slideAnimation->duration();
}

bool ContentItem::setSlideDuration(int duration)
{
    if (duration == m_slideAnimation->duration()) {
        return false;
    }
    m_slideAnimation->setDuration(duration);
    return true;
}

bool ContentItem::isSliding() const
{
    return m_slideAnimation->state() == QAbstractAnimation::Running;
}

// The end of the last animated slide, or 0 before the first. boundedX has already rounded it, so
// toInt drops no fraction. Jumps made without the animation do not change it.
qreal ContentItem::slideEndX() const
{
    return m_slideAnimation->endValue().toInt();
}

// Has to run before the item becomes a child: childAdded then finds it in m_columns and keeps this
// place instead of appending it at the end.
void ContentItem::insertColumn(int index, QQuickItem *item)
{
    m_items.insert(index, item);
    m_columns.insert(item, {});
    invalidateLayout(index);
}

void ContentItem::moveColumn(int from, int to)
{
    m_items.move(from, to);
    // Only the columns between the two places shift. Moving 4 to 1 changes columns 1 to 4, while
    // column 0 keeps its slot.
    invalidateLayout(std::min(from, to));
    m_shouldAnimate = true;
    m_view->polish();
}

void ContentItem::forgetAll()
{
    // A copy, since forgetItem takes each item out of m_items during the loop.
    const QList<QQuickItem *> items = m_items;
    for (QQuickItem *item : items) {
        forgetItem(item, true);
    }
}

void ContentItem::viewGeometryChanged(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    setY(m_topPadding);
    setHeight(newGeometry.height() - m_topPadding - m_bottomPadding);
    m_shouldAnimate = false;
    // A view that merely moved keeps its slots; any change of size makes them stale, as widths and
    // heights of columns derive from it.
    if (newGeometry.size() != oldGeometry.size()) {
        invalidateLayout();
    }
    if (newGeometry.width() != oldGeometry.width()) {
        // Mirrored separators look at the right edge of the viewport.
        updateAllSeparators();
    }
    m_view->polish();
    updateVisibleItems();
}

// Computes the width a column should get from the resize mode, without applying it. It is 0 while
// there is no parent to measure against.
qreal ContentItem::childWidth(QQuickItem *child) const
{
    if (!parentItem()) {
        return 0;
    }
    const qreal available = parentItem()->width();
    const ColumnViewAttached *attached = attachedOf(child);
    qreal width;
    if (m_columnResizeMode == ColumnView::SingleColumn) {
        width = available;
    } else if (attached && attached->fillWidth()) {
        // Fills the view minus the reserved space, but never gets narrower than m_columnWidth. In
        // a view of 1000 with a column width of 360, reserving 300 gives 700, and reserving 800
        // would leave 200 and so gives 360.
        width = std::max(m_columnWidth, std::min(available - attached->reservedSpace(), std::max(m_columnWidth, available)));
    } else if (m_columnResizeMode == ColumnView::DynamicColumns) {
        const qreal implicit = child->implicitWidth();
        // An implicit width below 1 counts as not set and falls back to m_columnWidth; a large one
        // is cut to the width of the view.
        width = std::min(m_view->width(), implicit < 1 ? m_columnWidth : implicit);
    } else {
        width = std::min(available, m_columnWidth);
    }
    return std::round(width);
}

// Walks the columns from left to right with a running state, and keeps in m_slots[k] the x and the
// implicit sizes reached before the k-th one. A later pass can therefore pick up at any valid k
// without measuring the columns before it.
void ContentItem::layoutItems()
{
    if (m_inLayout) {
        // Something this pass placed changed its size: lay out again next.
        m_view->polish();
        return;
    }
    m_inLayout = true;
    // Nothing has changed during this pass yet. invalidateLayout lowers this when a handler
    // touches a column, and the end of the pass takes it into account.
    m_dirtyDuringLayout = allColumns;

    setY(m_topPadding);
    setHeight(m_view->height() - m_topPadding - m_bottomPadding);
    // Both are built up again from the pinned columns met in the loop, which is one more reason
    // why a pass may not resume beyond the first pinned column.
    m_leftPinnedSpace = 0;
    m_rightPinnedSpace = 0;

    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    const qsizetype count = m_items.size();
    const bool singleColumn = m_columnResizeMode == ColumnView::SingleColumn;
    // Taken after setHeight, because it reads height(), and just once, so that every column of the
    // pass is placed against the same scroll position.
    const PassGeometry pass = passGeometry();

    // Left to right, the columns before the first one whose inputs changed
    // keep their places, so the pass resumes there; pinned columns depend
    // on the scroll position and are always placed again.
    const qsizetype from = rightToLeft || m_slots.isEmpty() ? 0 : std::min({m_validSlots, m_firstPinned, count});
    // One slot more than columns: the last holds the totals. With 5 columns, none pinned and
    // column 2 changed, m_validSlots is 2, so the pass starts at k = 2 from m_slots[2], whose x is
    // the right edge of column 1.
    m_slots.resize(count + 1);
    LayoutSlot state = from > 0 ? m_slots[from] : LayoutSlot{};
    qsizetype firstPinned = allColumns;

    qsizetype k = from;
    for (; k < count; ++k) {
        if (m_items.size() != count) {
            // A handler changed the columns; lay out again next.
            m_dirtyDuringLayout = 0;
            m_view->polish();
            break;
        }
        // k counts from the left edge, index through the list. Right to left with 3 columns, k = 0
        // is the item at index 2.
        const qsizetype index = rightToLeft ? count - 1 - k : k;
        QQuickItem *child = m_items[index];
        ColumnViewAttached *attached = attachedOf(child);
        // Stored before the column is placed, as this is what a pass resuming at this column
        // needs. A hidden column adds nothing to x, yet still counts in the implicit sizes below.
        m_slots[k] = state;

        if (child->isVisible()) {
            // In single column mode each column is as wide as the view, so pinning has no effect
            // there.
            if (attached && attached->isPinned() && !singleColumn) {
                firstPinned = std::min(firstPinned, k);
                state.x += layoutPinnedColumn(child, attached, state.x, pass);
            } else {
                state.x += layoutColumn(child, attached, state.x, pass);
            }
        }

        if (attached) {
            attached->setIndex(int(index));
        }
        state.implicitWidth += child->implicitWidth();
        state.implicitHeight = std::max(state.implicitHeight, child->implicitHeight());
    }

    if (!m_leadingSeparators.isEmpty()) {
        if (from == 0) {
            updateAllSeparators();
        } else {
            // Columns before the resume point did not move, so their separators stay right. Pinned
            // ones may stand elsewhere and are checked in any case.
            for (qsizetype i = from; i < m_items.size(); ++i) {
                updateColumnSeparators(m_items[i]);
            }
            for (QQuickItem *pinned : std::as_const(m_pinnedColumns)) {
                updateColumnSeparators(pinned);
            }
        }
        // Notes the position these separators were judged for. If the content moves further down,
        // contentXChanged starts from this value.
        m_separatorsContentX = -x();
    }

    // Right to left the slots run against the list order, and an interrupted pass left the later
    // ones unwritten, so neither can be looked up by list index. With no valid slot the next pass
    // starts over and searches look at each column instead.
    if (rightToLeft || k < count) {
        m_validSlots = 0;
        m_firstPinned = 0;
    } else {
        m_slots[count] = state;
        // Columns invalidated while the pass ran stay stale: if column 3 of 6 changed after it was
        // placed, only the first 3 count as valid.
        m_validSlots = std::min(count, m_dirtyDuringLayout);
        m_firstPinned = firstPinned;
    }
    // Cleared before setWidth, whose geometryChange leads to updateVisibleItems, which can search
    // the finished slots only outside a pass.
    m_inLayout = false;

    // Must come before the content is positioned below, since boundedX takes its left limit from
    // this width.
    setWidth(state.x);
    setImplicitSize(state.implicitWidth, state.implicitHeight);
    ColumnViewPrivate::setImplicitSize(m_view, state.implicitWidth, state.implicitHeight + m_topPadding + m_bottomPadding);

    // While a drag goes on, the pointer decides where the content is.
    if (!m_view->dragging()) {
        // The anchor is brought to the left edge of the view, as far as boundedX allows; without
        // one the content goes back to its start.
        const qreal target = m_viewAnchorItem ? -m_viewAnchorItem->x() : 0;
        if (m_shouldAnimate) {
            animateX(target);
        } else {
            setBoundedX(target);
        }
    }

    updateVisibleItems();
}

// Lays out at once instead of waiting for the polish, with the caller choosing between slide and
// jump.
void ContentItem::relayout(bool animate)
{
    m_shouldAnimate = animate;
    layoutItems();
}

ContentItem::PassGeometry ContentItem::passGeometry() const
{
    // The first value is the left edge of the viewport in content coordinates: an x of -720 means
    // the view starts at 720.
    return {-x(), m_view->width(), height()};
}

// Puts the header at the top, the footer at the bottom and gives the column the height between
// them: of 600, a header of 40 and a footer of 50 leave 510, starting at y 40.
qreal ContentItem::layoutColumn(QQuickItem *child, ColumnViewAttached *attached, qreal x, const PassGeometry &pass)
{
    const qreal width = childWidth(child);
    QQuickItem *header = attached ? attached->globalHeader() : nullptr;
    QQuickItem *footer = attached ? attached->globalFooter() : nullptr;
    const qreal headerHeight = header ? placeGlobalItem(header, GlobalItem::Header, x, width, Placement::InRow, pass) : 0;
    const qreal footerHeight = footer ? placeGlobalItem(footer, GlobalItem::Footer, x, width, Placement::InRow, pass) : 0;

    child->setSize(QSizeF(width, pass.contentHeight - headerHeight - footerHeight));
    // Trailing separators belong to pinned columns, so one left from an earlier pinned state goes.
    deleteTrailingSeparator(child);
    child->setPosition(QPointF(x, headerHeight));
    child->setZ(0);
    // Read back from the child, because a handler of the size change may have altered it, and the
    // next column has to start at the real edge.
    return child->width();
}

// The child is made wider by its trailing separator, but the width returned leaves that out, so
// the next column begins underneath the separator. A width of 360 with a separator of 1 makes the
// child 361 wide and moves the row on by 360.
qreal ContentItem::layoutPinnedColumn(QQuickItem *child, ColumnViewAttached *attached, qreal x, const PassGeometry &pass)
{
    const qreal separatorWidth = trailingSeparatorWidth(child);
    const qreal width = childWidth(child);
    // Stuck to the left edge once scrolled past it, to the right edge while
    // it would be beyond it.
    const qreal position = x < pass.contentX ? pass.contentX : std::min(x, std::max<qreal>(0, pass.viewWidth - child->width()) + pass.contentX);

    QQuickItem *header = attached->globalHeader();
    QQuickItem *footer = attached->globalFooter();
    const qreal headerHeight = header ? placeGlobalItem(header, GlobalItem::Header, position, width + separatorWidth, Placement::Pinned, pass) : 0;
    const qreal footerHeight = footer ? placeGlobalItem(footer, GlobalItem::Footer, position, width + separatorWidth, Placement::Pinned, pass) : 0;

    child->setSize(QSizeF(width + separatorWidth, pass.contentHeight - headerHeight - footerHeight));
    child->setPosition(QPointF(position, headerHeight));
    child->setZ(1);
    // Gets x, the place in the row, not the drawn position: only the row place tells at which edge
    // the column is stuck.
    notePinnedSpace(child, x, separatorWidth, pass);
    return width;
}

// Returns the height the item takes from its column, 0 when hidden. InRow and Pinned size and
// stack the item during a layout; PinnedMove is the scrolling case, which just moves it and
// ignores width.
qreal ContentItem::placeGlobalItem(QQuickItem *item, GlobalItem which, qreal x, qreal width, Placement placement, const PassGeometry &pass)
{
    if (placement == Placement::InRow) {
        // An item without an engine is left where it is and takes no height.
        if (!qmlEngine(item)) {
            return 0;
        }
        if (m_separatorVisible && !m_leadingSeparators.value(item).item) {
            if (QQuickItem *separator = ensureLeadingSeparator(item)) {
                separator->setProperty("inToolBar", true);
            }
        }
    }
    const qreal itemHeight = item->isVisible() ? item->height() : 0;
    if (placement != Placement::PinnedMove) {
        item->setWidth(width);
    }
    // A footer is placed from below: 50 high in a content height of 600, it sits at y 550.
    item->setPosition(QPointF(x, which == GlobalItem::Header ? 0 : pass.contentHeight - itemHeight));
    if (placement == Placement::InRow) {
        item->setZ(1);
        deleteTrailingSeparator(item);
    } else {
        if (placement == Placement::Pinned) {
            // Above its own column at 1, which in turn covers the unpinned columns at 0.
            item->setZ(2);
        }
        if (m_separatorVisible) {
            ensureTrailingSeparator(item);
        }
    }
    return itemHeight;
}

// Makes the separator if it is missing, so asking for the width has a side effect. It is 0 when
// separators are off or none could be made.
qreal ContentItem::trailingSeparatorWidth(QQuickItem *item)
{
    if (m_separatorVisible) {
        if (QQuickItem *separator = ensureTrailingSeparator(item)) {
            return int(separator->width());
        }
    }
    return 0;
}

// Records how much of the viewport is covered at either edge. Pinned columns at the same edge
// overlap, hence the maximum and not the sum. In a view of 1000 at contentX 0, a child of 361 with
// a separator of 1 covers 360 on the left when its row place is 0, and 361 on the right when it is
// beyond 640.
void ContentItem::notePinnedSpace(QQuickItem *child, qreal x, qreal separatorWidth, const PassGeometry &pass)
{
    if (x <= pass.contentX) {
        m_leftPinnedSpace = std::max(m_leftPinnedSpace, child->width() - separatorWidth);
    } else if (x > pass.viewWidth + pass.contentX - child->width() + separatorWidth) {
        m_rightPinnedSpace = std::max(m_rightPinnedSpace, child->width());
    }
}

// The light counterpart of a layout for scrolling: it runs on each change of x and moves pinned
// columns with their headers and footers, but resizes nothing.
void ContentItem::updatePinnedColumns()
{
    if (m_columnResizeMode == ColumnView::SingleColumn) {
        return;
    }
    m_leftPinnedSpace = 0;
    m_rightPinnedSpace = 0;
    // Spares the walk over all columns on each scroll step when nothing is pinned.
    if (m_pinnedColumns.isEmpty()) {
        return;
    }

    const PassGeometry pass = passGeometry();
    qreal position = 0;
    // A copy, because handlers of the moves below may change the list.
    const QList<QQuickItem *> items = m_items;
    for (QQuickItem *child : items) {
        if (!child->isVisible()) {
            continue;
        }
        ColumnViewAttached *attached = attachedOf(child);
        if (attached && attached->isPinned()) {
            const qreal separatorWidth = trailingSeparatorWidth(child);
            // Keeps the column within the viewport, letting just its separator hang over the right
            // edge. With contentX 500, a view of 1000, a width of 361 and a separator of 1, a row
            // place of 360 becomes 500 and one of 1440 becomes 1140.
            const qreal pinnedX = std::min(std::max(position, pass.contentX), pass.viewWidth + pass.contentX - child->width() + separatorWidth);
            QQuickItem *header = attached->globalHeader();
            const qreal headerHeight = header ? placeGlobalItem(header, GlobalItem::Header, pinnedX, 0, Placement::PinnedMove, pass) : 0;
            if (QQuickItem *footer = attached->globalFooter()) {
                placeGlobalItem(footer, GlobalItem::Footer, pinnedX, 0, Placement::PinnedMove, pass);
            }
            child->setPosition(QPointF(pinnedX, headerHeight));
            notePinnedSpace(child, position, separatorWidth, pass);
        }
        position += child->width();
    }
}

void ContentItem::contentXChanged()
{
    // Goes first, since the separators of pinned columns are judged by the x they get here.
    updatePinnedColumns();
    if (m_leadingSeparators.isEmpty()) {
        return;
    }
    // Only the columns between the viewports before and after the move can
    // have their separator shown or hidden by it.
    const qreal contentX = -x();
    // Scrolling from 0 to 720 in a view 1000 wide checks the columns between 0 and 1720.
    updateSeparators(std::min(contentX, m_separatorsContentX), std::max(contentX, m_separatorsContentX) + m_view->width());
    m_separatorsContentX = contentX;
}

void ContentItem::updateSeparator(QQuickItem *item)
{
    const auto it = m_leadingSeparators.constFind(item);
    if (it == m_leadingSeparators.cend() || !it->item) {
        return;
    }
    bool shown = false;
    if (m_separatorVisible) {
        const qreal contentX = -x();
        // A separator shows only while its item stands clear of the edge it borders on. At
        // contentX 360 the column at 360 shows none and the one at 720 does; a mirrored separator
        // compares right edges instead.
        shown = it->mirrored ? contentX + m_view->width() > item->x() + item->width() : contentX < item->x();
    }
    it->item->setVisible(shown);
}

void ContentItem::updateColumnSeparators(QQuickItem *column)
{
    updateSeparator(column);
    const auto it = m_columns.constFind(column);
    if (it != m_columns.cend()) {
        if (it->header) {
            updateSeparator(it->header);
        }
        if (it->footer) {
            updateSeparator(it->footer);
        }
    }
}

// Expects from to be no greater than to. Slots cover only the valid range, so columns after it and
// pinned ones, which stand away from their row place, are checked one by one.
void ContentItem::updateSeparators(qreal from, qreal to)
{
    if (!canSearchLayout()) {
        updateAllSeparators();
        return;
    }
    const qsizetype valid = m_validSlots;
    for (qsizetype i = firstColumnEndingAfter(from); i < valid && m_slots[i].x <= to; ++i) {
        updateColumnSeparators(m_items[i]);
    }
    for (qsizetype i = valid; i < m_items.size(); ++i) {
        updateColumnSeparators(m_items[i]);
    }
    for (QQuickItem *pinned : std::as_const(m_pinnedColumns)) {
        updateColumnSeparators(pinned);
    }
}

void ContentItem::updateAllSeparators()
{
    for (auto it = m_leadingSeparators.cbegin(); it != m_leadingSeparators.cend(); ++it) {
        updateSeparator(it.key());
    }
    m_separatorsContentX = -x();
}

void ContentItem::separatorMirroringChanged()
{
    auto *separator = qobject_cast<QQuickItem *>(sender());
    QQuickItem *item = separator ? separator->property("column").value<QQuickItem *>() : nullptr;
    const auto it = m_leadingSeparators.find(item);
    // A separator already taken out of the map can still signal until its deferred deletion, and
    // must not overwrite the entry of a newer one.
    if (it == m_leadingSeparators.end() || it->item != separator) {
        return;
    }
    // Kept in the map so that updateSeparator does not read a QML property on each scroll step.
    it->mirrored = separator->property("mirrored").toBool();
    updateSeparator(item);
}

// Tells whether the valid slots match where the columns really are: no pass is running, the slot
// after the last valid column exists to give its right edge, and no pinned column, drawn away from
// its slot, lies in the range.
bool ContentItem::canSearchLayout() const
{
    return !m_inLayout && m_validSlots <= m_items.size() && m_slots.size() > m_validSlots && m_firstPinned >= m_validSlots;
}

// A binary search that needs canSearchLayout to hold. For columns 360 wide, x = 360 gives column
// 1, because column 0 ends exactly there and not after it. When no valid column ends after x, the
// result is m_validSlots.
qsizetype ContentItem::firstColumnEndingAfter(qreal x) const
{
    // The right edge of column i is the running x before column i + 1.
    const auto begin = m_slots.cbegin() + 1;
    const auto end = begin + m_validSlots;
    const auto it = std::upper_bound(begin, end, x, [](qreal value, const LayoutSlot &slot) {
        return value < slot.x;
    });
    return it - begin;
}

bool ContentItem::isInViewport(QQuickItem *item) const
{
    // Here this is the x of the content itself, zero or negative when scrolled, so it is added. A
    // column that only touches an edge is outside: with x at -360, one from 0 to 360 ends at 0 and
    // does not count.
    const qreal contentX = x();
    return item->isVisible() && item->x() + contentX < m_view->width() && item->x() + item->width() + contentX > 0;
}

void ContentItem::setInViewport(QQuickItem *item, bool inside)
{
    if (ColumnViewAttached *attached = attachedOf(item)) {
        attached->setInViewport(inside);
    }
    // A disabled item gets no mouse or key events, so columns scrolled out of view cannot react to
    // them.
    item->setEnabled(inside);
}

void ContentItem::updateVisibleItems()
{
    if (m_tearingDown) {
        return;
    }
    QList<QQuickItem *> inside;
    const qsizetype count = m_items.size();

    if (canSearchLayout()) {
        // Columns of the valid range stand side by side in list order, so
        // only those around the viewport need a look; every column outside
        // the last list is already marked outside.
        const qreal viewWidth = m_view->width();
        const qreal contentX = x();
        const qsizetype valid = m_validSlots;
        for (qsizetype i = firstColumnEndingAfter(-contentX); i < valid && m_slots[i].x + contentX < viewWidth; ++i) {
            if (isInViewport(m_items[i])) {
                inside.append(m_items[i]);
            }
        }
        for (qsizetype i = valid; i < count; ++i) {
            if (isInViewport(m_items[i])) {
                inside.append(m_items[i]);
            }
        }
        // Handlers of the changes below may change these lists.
        const QList<QQuickItem *> previous = m_visibleItems;
        // New columns were never marked and are not in the previous list either, so they are
        // handed over here once to be marked outside if they are.
        const QList<QPointer<QQuickItem>> added = std::exchange(m_newColumns, {});
        for (QQuickItem *item : previous) {
            // Checked again for each item, as a handler run by an earlier change may have removed
            // the column.
            if (isColumn(item) && !inside.contains(item)) {
                setInViewport(item, false);
            }
        }
        for (const QPointer<QQuickItem> &item : added) {
            if (item && isColumn(item) && !inside.contains(item)) {
                setInViewport(item, false);
            }
        }
        for (QQuickItem *item : std::as_const(inside)) {
            if (isColumn(item)) {
                setInViewport(item, true);
            }
        }
    } else {
        // This branch marks each column in the list, so no new ones remain to be looked at.
        m_newColumns.clear();
        for (qsizetype i = 0; i < m_items.size(); ++i) {
            QQuickItem *item = m_items[i];
            const bool in = isInViewport(item);
            if (in) {
                inside.append(item);
            }
            setInViewport(item, in);
        }
    }

    // The order counts in this comparison too. Scrolling that neither brings in nor drops a column
    // ends here without signals.
    if (inside == m_visibleItems) {
        return;
    }

    for (const QMetaObject::Connection &watch : std::as_const(m_visibleItemWatches)) {
        disconnect(watch);
    }
    m_visibleItemWatches.clear();
    for (QQuickItem *item : std::as_const(inside)) {
        // m_visibleItems holds plain pointers, so a destroyed column has to leave it at once. The
        // captured pointer is compared and not dereferenced.
        m_visibleItemWatches.append(connect(item, &QObject::destroyed, this, [this, item] {
            m_visibleItems.removeOne(item);
        }));
    }

    // Read before the list is replaced, to announce only those ends that really changed.
    QQuickItem *oldLeading = m_view->leadingVisibleItem();
    QQuickItem *oldTrailing = m_view->trailingVisibleItem();
    m_visibleItems = inside;
    Q_EMIT m_view->visibleItemsChanged();
    if (oldLeading != m_view->leadingVisibleItem()) {
        Q_EMIT m_view->leadingVisibleItemChanged();
    }
    if (oldTrailing != m_view->trailingVisibleItem()) {
        Q_EMIT m_view->trailingVisibleItemChanged();
    }
}

qreal ContentItem::boundedX(qreal x) const
{
    // Keeps the content from leaving a gap at either side. With a view of 1000 and a content of
    // 1800, x stays between -800 and 0; content narrower than the view stays at 0. Needs a parent,
    // which callers check.
    return std::round(std::max(std::min<qreal>(0, parentItem()->width() - width()), std::min<qreal>(x, 0)));
}

void ContentItem::setBoundedX(qreal x)
{
    if (!parentItem()) {
        return;
    }
    // A slide still running would overwrite the new position with its next step.
    m_slideAnimation->stop();
    setX(boundedX(x));
}

void ContentItem::animateX(qreal x)
{
    if (!parentItem()) {
        return;
    }
    m_slideAnimation->stop();
    if (m_slideAnimation->duration() <= 0) {
        // What the animation would do at once, without its machinery.
        setX(boundedX(x));
        slideFinished();
        return;
    }
    // Starts from where the content is now, so a slide that interrupts another goes on from there
    // without a jump.
    m_slideAnimation->setStartValue(this->x());
    m_slideAnimation->setEndValue(boundedX(x));
    m_slideAnimation->start();
}

void ContentItem::stopSlide()
{
    m_slideAnimation->stop();
}

void ContentItem::snapToItem()
{
    const qreal contentX = -x();
    const qreal middle = height() / 2;
    // The first point not covered by pinned columns, at half height.
    QQuickItem *first = childAtPoint(QPointF(m_leftPinnedSpace + contentX, middle));
    if (!first) {
        return;
    }
    // One pixel past the right edge of the first column; null when nothing follows it.
    QQuickItem *next = childAtPoint(QPointF(first->x() + first->width() + 1, middle));

    QQuickItem *anchor = first;
    if (m_view->dragging()) {
        // While the drag is still on, its last direction decides, however little of the column is
        // hidden.
        if (next && m_lastDragDelta < 0) {
            anchor = next;
        }
    } else if (next) {
        const qreal hiddenAtLeft = m_leftPinnedSpace + contentX - first->x();
        const qreal beyondRight = width() - (m_view->width() + contentX - m_rightPinnedSpace);
        // Also takes the next column when the end of the content is nearer than the start of the
        // first one. With five columns of 360 in a view of 1000 scrolled to the end at 800, 80 is
        // hidden at the left and 0 at the right, so the content stays at the end instead of going
        // back to 720.
        if (beyondRight < hiddenAtLeft || m_leftPinnedSpace + contentX > first->x() + first->width() * 0.5) {
            anchor = next;
        }
    }

    m_viewAnchorItem = anchor;
    animateX(m_leftPinnedSpace - anchor->x());
}

void ContentItem::slideToColumn(QQuickItem *column)
{
    m_viewAnchorItem = column;
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft) {
        // Its right edge at the right edge of the view.
        animateX(-column->x() - column->width() + m_view->width());
    } else {
        // Rests the column beside the space covered at the left: with 360 covered, a column at 720
        // brings the content to -360.
        animateX(m_leftPinnedSpace - column->x());
    }
}

// Finds the column under a point given in content coordinates. One binary search settles the valid
// range, and only the columns after it are tested in turn.
QQuickItem *ContentItem::childAtPoint(const QPointF &pos) const
{
    if (canSearchLayout()) {
        QQuickItem *found = nullptr;
        int hits = 0;
        auto test = [&](QQuickItem *item) {
            if (item->isVisible() && item->contains(item->mapFromItem(this, pos))) {
                found = item;
                ++hits;
            }
        };
        const qsizetype index = firstColumnEndingAfter(pos.x());
        if (index < m_validSlots) {
            test(m_items[index]);
        }
        for (qsizetype i = m_validSlots; i < m_items.size(); ++i) {
            test(m_items[i]);
        }
        // Overlapping columns leave the choice to the stacking order.
        if (hits <= 1) {
            return found;
        }
    }
    return childAt(pos.x(), pos.y());
}

void ContentItem::slideFinished()
{
    if (m_tearingDown) {
        return;
    }
    if (m_view->dragging()) {
        // A slide without duration ended at once in the snap that ends a
        // drag; like any other it counts once the drag is over.
        if (!m_slideEndPending) {
            m_slideEndPending = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_slideEndPending = false;
                    // A new drag or slide may have begun before this call is delivered; then that
                    // movement reports its own end.
                    if (!m_view->dragging() && m_slideAnimation->state() != QAbstractAnimation::Running) {
                        slideFinished();
                    }
                },
                Qt::QueuedConnection);
        }
        return;
    }
    QQuickItem *current = m_view->currentItem();
    bool lostCurrent = !current;
    if (current) {
        const QRectF rect = m_view->mapRectFromItem(current, QRectF(QPointF(), current->size()));
        // A current column that is still partly visible stays current; only one wholly out of view
        // gives way to the anchor.
        lostCurrent = !QRectF(QPointF(), m_view->size()).intersects(rect);
    }
    if (lostCurrent) {
        m_view->setCurrentIndex(indexOf(m_viewAnchorItem));
    }
    // Comes last, so that the current index is settled by the time the movement is reported as
    // over.
    ColumnViewPrivate::setMoving(m_view, false);
}

// Marks the column at index and all after it as stale. It can only lower the valid range; raising
// it is left to a finished pass.
void ContentItem::invalidateLayout(qsizetype index)
{
    if (m_inLayout) {
        // The running pass overwrites m_validSlots at its end, so the change is noted here as well
        // or it would be lost.
        m_dirtyDuringLayout = std::min(m_dirtyDuringLayout, index);
    }
    m_validSlots = std::min(m_validSlots, index);
}

void ContentItem::invalidateColumn(QQuickItem *item)
{
    const int index = indexOf(item);
    if (index >= 0) {
        invalidateLayout(index);
    }
}

void ContentItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (!m_creationInProgress && !m_tearingDown) {
        switch (change) {
        case ItemChildAddedChange:
            childAdded(value.item);
            break;
        case ItemChildRemovedChange:
            // A column destroyed or moved elsewhere leaves the list too.
            if (isColumn(value.item)) {
                forgetItem(value.item);
                Q_EMIT m_view->contentChildrenChanged();
            }
            break;
        // The children of a hidden item are not visible either, so hiding or showing the content
        // changes which columns are in the viewport.
        case ItemVisibleHasChanged:
            updateVisibleItems();
            if (value.boolValue) {
                m_view->polish();
            }
            break;
        default:
            break;
        }
    }
    QQuickItem::itemChange(change, value);
}

void ContentItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    // Scrolling changes x and therefore arrives here too, which keeps the viewport list up to date
    // on each step.
    updateVisibleItems();
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

// Completes a column once it is a child, whether insertColumn has already given it a place or it
// was merely parented here.
void ContentItem::childAdded(QQuickItem *item)
{
    auto *attached = qobject_cast<ColumnViewAttached *>(qmlAttachedPropertiesObject<ColumnView>(item, true));
    if (!attached) {
        return;
    }
    attached->setView(m_view);
    connect(attached, &ColumnViewAttached::fillWidthChanged, this, [this, item] {
        invalidateColumn(item);
        m_view->polish();
    });
    connect(attached, &ColumnViewAttached::reservedSpaceChanged, this, [this, item] {
        invalidateColumn(item);
        m_view->polish();
    });
    item->setVisible(true);

    auto it = m_columns.find(item);
    if (it == m_columns.end()) {
        // Not adopted by insertItem: appended, and its own width changes
        // ask for a layout.
        m_items.append(item);
        it = m_columns.insert(item, {});
        invalidateLayout(m_items.size() - 1);
        connect(item, &QQuickItem::widthChanged, m_view, &QQuickItem::polish);
        connect(item, &QObject::destroyed, m_view, [view = m_view, item] {
            view->removeItem(item);
        });
    }
    it->attached = attached;
    if (QQmlEngine *engine = qmlEngine(item); engine && QQmlEngine::objectOwnership(item) == QQmlEngine::JavaScriptOwnership) {
        // Holds a JavaScript reference for as long as the column is listed, since the garbage
        // collector could otherwise delete an item owned by the engine.
        it->keepAlive = engine->newQObject(item);
    }
    watchColumn(item, attached);

    // A header set before the column came in sends no change signal any more, so it is connected
    // by hand with no old item.
    if (QQuickItem *header = attached->globalHeader()) {
        connectHeader(item, nullptr, header);
    }
    if (QQuickItem *footer = attached->globalFooter()) {
        connectFooter(item, nullptr, footer);
    }
    connect(attached, &ColumnViewAttached::globalHeaderChanged, this, [this, item](QQuickItem *oldHeader, QQuickItem *newHeader) {
        connectHeader(item, oldHeader, newHeader);
    });
    connect(attached, &ColumnViewAttached::globalFooterChanged, this, [this, item](QQuickItem *oldFooter, QQuickItem *newFooter) {
        connectFooter(item, oldFooter, newFooter);
    });

    if (m_separatorVisible) {
        ensureLeadingSeparator(item);
    }
    m_shouldAnimate = true;
    m_view->polish();
    // Sent after all bookkeeping is in place, so that handlers find the column in the list.
    ColumnViewPrivate::emitCountChanged(m_view);
}

void ContentItem::watchColumn(QQuickItem *item, ColumnViewAttached *attached)
{
    // What the layout of a column depends on; changes made by the layout
    // itself are already in its results.
    connect(item, &QQuickItem::widthChanged, this, [this, item] {
        if (!m_inLayout) {
            invalidateColumn(item);
        }
    });
    connect(item, &QQuickItem::implicitWidthChanged, this, [this, item] {
        invalidateColumn(item);
    });
    connect(item, &QQuickItem::implicitHeightChanged, this, [this, item] {
        invalidateColumn(item);
    });
    // A column shown or hidden takes or gives back its room.
    connect(item, &QQuickItem::visibleChanged, this, [this, item] {
        invalidateColumn(item);
        m_view->polish();
    });
    if (attached->isPinned()) {
        m_pinnedColumns.insert(item);
    }
    connect(attached, &ColumnViewAttached::pinnedChanged, this, [this, item, attached] {
        if (attached->isPinned()) {
            m_pinnedColumns.insert(item);
        } else {
            m_pinnedColumns.remove(item);
        }
        invalidateColumn(item);
    });
    // Waits here until updateVisibleItems has marked it inside or outside for the first time.
    m_newColumns.append(item);
}

// Takes a column out of everything that refers to it and hands header and footer back. Unknown
// items are ignored, so a second call for the same column does nothing.
void ContentItem::forgetItem(QQuickItem *item, bool silently)
{
    const auto it = m_columns.constFind(item);
    if (it == m_columns.cend()) {
        return;
    }
    // A copy, because remove destroys the entry. It also holds keepAlive, so a column owned by the
    // JavaScript engine is not collected while it is being let go.
    const Column column = *it;
    // Out of every list before anything is announced.
    const int index = indexOf(item);
    m_columns.remove(item);
    m_pinnedColumns.remove(item);
    if (index >= 0) {
        m_items.removeAt(index);
        invalidateLayout(index);
    }

    ColumnViewAttached *attached = column.attached;
    if (attached) {
        disconnect(attached, nullptr, this, nullptr);
    }
    disconnect(item, nullptr, this, nullptr);
    disconnect(item, nullptr, m_view, nullptr);

    deleteSeparators(item);
    for (QQuickItem *headerOrFooter : {column.header.data(), column.footer.data()}) {
        if (headerOrFooter) {
            disconnect(headerOrFooter, nullptr, this, nullptr);
            // Hidden and returned to its column, as the holder of this item must not go on showing
            // it.
            headerOrFooter->setVisible(false);
            headerOrFooter->setParentItem(item);
            deleteSeparators(headerOrFooter);
        }
    }
    // Last, so that what the column does on leaving, such as letting its
    // header go, no longer lays out the view.
    if (attached) {
        attached->setView(nullptr);
        attached->setIndex(-1);
    }

    // For forgetAll: no layout, no signals and no change of the current column, only the dangling
    // entry is removed.
    if (silently) {
        m_visibleItems.removeOne(item);
        return;
    }

    updateVisibleItems();
    m_shouldAnimate = true;
    m_view->polish();

    ColumnViewPrivate::followRemovedColumn(m_view, index);
    ColumnViewPrivate::emitCountChanged(m_view);
}

void ContentItem::connectHeader(QQuickItem *column, QQuickItem *oldHeader, QQuickItem *newHeader)
{
    connectHeaderOrFooter(column, oldHeader, newHeader, true);
}

void ContentItem::connectFooter(QQuickItem *column, QQuickItem *oldFooter, QQuickItem *newFooter)
{
    connectHeaderOrFooter(column, oldFooter, newFooter, false);
}

void ContentItem::connectHeaderOrFooter(QQuickItem *column, QQuickItem *oldItem, QQuickItem *newItem, bool header)
{
    const auto it = m_columns.find(column);
    if (it == m_columns.end()) {
        return;
    }
    // A QPointer becomes null with its item, so the comparison with oldItem below holds only while
    // that item still exists and can be used.
    QPointer<QQuickItem> &placed = header ? it->header : it->footer;
    if (oldItem) {
        // A destroyed item is only a key here.
        if (placed == oldItem) {
            disconnect(oldItem, nullptr, this, nullptr);
            oldItem->setParentItem(nullptr);
        }
        deleteSeparators(oldItem);
    }
    placed = newItem;
    if (newItem) {
        auto relayout = [this, column] {
            invalidateColumn(column);
            // Lays out at once so that column and header change together. During a pass
            // layoutItems merely asks for another one.
            layoutItems();
        };
        connect(newItem, &QQuickItem::heightChanged, this, relayout);
        connect(newItem, &QQuickItem::visibleChanged, this, relayout);
        // The holders are plain children of the content, so the item is placed in content
        // coordinates without being taken for a column.
        newItem->setParentItem(header ? m_globalHeaderHolder : m_globalFooterHolder);
    }
    invalidateColumn(column);
    m_view->polish();
}

QQuickItem *ContentItem::ensureLeadingSeparator(QQuickItem *item)
{
    // The map holds a guarded pointer: when the separator was destroyed it reads null, and a new
    // one is made.
    if (QQuickItem *separator = m_leadingSeparators.value(item).item) {
        return separator;
    }
    return createSeparator(item, true);
}

QQuickItem *ContentItem::ensureTrailingSeparator(QQuickItem *item)
{
    if (QQuickItem *separator = m_trailingSeparators.value(item)) {
        return separator;
    }
    return createSeparator(item, false);
}

// Creates a separator inside the item and files it under that item. Returns null when the pool,
// the component or the object is not available, which callers have to handle.
QQuickItem *ContentItem::createSeparator(QQuickItem *item, bool leading)
{
    QQmlEngine *engine = qmlEngine(item);
    QmlComponentsPool *pool = QmlComponentsPool::instance(engine);
    QQmlComponent *component = !pool ? nullptr : leading ? pool->leadingSeparator() : pool->trailingSeparator();
    if (!component) {
        return nullptr;
    }
    QQmlContext *context = qmlContext(item);
    // Creation is split in two so that the properties set below are in place before completeCreate
    // finishes the object and runs its completion handlers.
    QObject *object = component->beginCreate(context ? context : engine->rootContext());
    auto *separator = qobject_cast<QQuickItem *>(object);
    if (!separator) {
        if (object) {
            component->completeCreate();
            delete object;
        }
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(separator, QQmlEngine::CppOwnership);
    // Made with its colour set, so that it never takes and syncs another
    // set's colours first.
    Tessaryn::Platform::attachOwnTheme(separator, Tessaryn::Platform::PlatformTheme::Header);
    // Two different parents: the content item owns it as an object, while the column carries it
    // visually, so it moves along with the column.
    separator->setParent(this);
    separator->setParentItem(item);
    separator->setZ(9999);
    separator->setProperty("column", QVariant::fromValue(item));
    if (leading) {
        separator->setProperty("view", QVariant::fromValue(m_view));
    }
    component->completeCreate();
    if (leading) {
        m_leadingSeparators.insert(item, {separator, separator->property("mirrored").toBool()});
        connect(separator, SIGNAL(mirroredChanged()), this, SLOT(separatorMirroringChanged()));
        updateSeparator(item);
    } else {
        m_trailingSeparators.insert(item, separator);
    }
    return separator;
}

void ContentItem::deleteSeparators(QQuickItem *item)
{
    // Leaves the map at once but is deleted later, since this can run from within a signal.
    if (QQuickItem *separator = m_leadingSeparators.take(item).item) {
        separator->deleteLater();
    }
    deleteTrailingSeparator(item);
}

void ContentItem::deleteTrailingSeparator(QQuickItem *item)
{
    // A quick way out, as the layout calls this for each unpinned column.
    if (m_trailingSeparators.isEmpty()) {
        return;
    }
    if (QPointer<QQuickItem> separator = m_trailingSeparators.take(item)) {
        separator->deleteLater();
    }
}

void ContentItem::syncItemsOrder()
{
    // A Repeater orders its delegates by restacking them next to itself,
    // which cannot work once they are columns here, so the delegates of
    // the repeaters of this model take each other's places in the column
    // list in the repeater's order; other columns stay where they are.
    QObject *model = sender();
    bool changed = false;
    // Several repeaters may share one model, so the loop goes on after the first match.
    for (auto it = m_repeaterModels.cbegin(); it != m_repeaterModels.cend(); ++it) {
        if (it.value() != model) {
            continue;
        }
        QObject *repeater = it.key();
        QList<QQuickItem *> delegates;
        QSet<QQuickItem *> isDelegate;
        const int count = repeater->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem *delegate = nullptr;
            QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, delegate), Q_ARG(int, i));
            // Delegates not created yet or placed elsewhere are no columns here and are left out.
            if (isColumn(delegate) && !isDelegate.contains(delegate)) {
                delegates.append(delegate);
                isDelegate.insert(delegate);
            }
        }
        // Fills the places held by delegates in the repeater's order. From A, d1, B, d2 and the
        // order d2, d1 comes A, d2, B, d1.
        qsizetype next = 0;
        for (qsizetype i = 0; i < m_items.size() && next < delegates.size(); ++i) {
            if (isDelegate.contains(m_items[i])) {
                if (m_items[i] != delegates[next]) {
                    m_items[i] = delegates[next];
                    changed = true;
                }
                ++next;
            }
        }
    }
    if (!changed) {
        return;
    }
    // Any place may have changed hands, so nothing before the first swap is assumed to be valid.
    invalidateLayout(0);
    layoutItems();
    Q_EMIT m_view->contentChildrenChanged();
}

void ContentItem::updateRepeaterModel()
{
    if (QObject *repeater = sender()) {
        trackRepeaterModel(repeater);
    }
}

void ContentItem::trackRepeaterModel(QObject *repeater)
{
    if (QObject *oldModel = m_repeaterModels.value(repeater)) {
        disconnect(oldModel, nullptr, this, nullptr);
    }
    QObject *model = repeater->property("model").value<QObject *>();
    // A number or a JavaScript array as model is no QObject and has no signals to watch, so the
    // repeater is dropped from the map.
    if (!model) {
        m_repeaterModels.remove(repeater);
        return;
    }
    m_repeaterModels.insert(repeater, model);
    if (auto *itemModel = qobject_cast<QAbstractItemModel *>(model)) {
        // Other models are watched through childrenChanged, connected by name and only if the
        // model has such a signal.
        connect(itemModel, &QAbstractItemModel::rowsMoved, this, &ContentItem::syncItemsOrder);
    } else if (model->metaObject()->indexOfSignal("childrenChanged()") >= 0) {
        connect(model, SIGNAL(childrenChanged()), this, SLOT(syncItemsOrder()));
    }
}

}
