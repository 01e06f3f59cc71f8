/*
 * Shows its child items as a row of columns that scrolls sideways, and tracks which one is
 * current. Placing and sliding are left to a ContentItem, the parent of the columns, while the
 * view keeps the current index, ownership and input. Items arrive through the QML lists,
 * insertItem() or plain reparenting and go through canAdopt(), takeFromOtherView() and adopt();
 * dispose() sends a removed one to its old parent or deletes it. Presses on the view and those
 * filtered from its children share one drag state, run by beginPress(), dragStep() and endPress().
 */
#include "columnview.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlEngine>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

#include "columnviewprivate_p.h"
#include "contentitem_p.h"
#include "layoutslogging.h"
#include "qmlcomponentspool_p.h"
#include "units.h"

using Tessaryn::Layouts::ColumnViewPrivate;
using Tessaryn::Layouts::ContentItem;
using Tessaryn::Layouts::QmlComponentsPool;

namespace
{
// The defaults of Units, for engines without it.
constexpr int defaultGridUnit = 18;
constexpr int defaultVeryLongDuration = 400;

// Creates the attached object when the item has none yet. Code that only wants to look, such as
// dispose(), passes false to qmlAttachedPropertiesObject() instead.
ColumnViewAttached *attachedTo(QObject *object)
{
    return qobject_cast<ColumnViewAttached *>(qmlAttachedPropertiesObject<ColumnView>(object, true));
}

// Mouse events made from touch (or a stylus) come from a device that is no
// mouse; the filtered ones are no QMouseEvent objects at all.
bool isSynthesized(const QSinglePointEvent *event)
{
    // An event without a device counts as coming from a mouse.
    const QInputDevice::DeviceType type = event->device() ? event->device()->type() : QInputDevice::DeviceType::Mouse;
    return type != QInputDevice::DeviceType::Mouse && type != QInputDevice::DeviceType::TouchPad;
}

int startDragDistance()
{
    return QGuiApplication::styleHints()->startDragDistance();
}
}

ColumnView::ColumnView(QQuickItem *parent)
    : QQuickItem(parent)
{
    m_contentItem = new ContentItem(this);

    setClip(true);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::BackButton | Qt::ForwardButton);
    setAcceptTouchEvents(false);
    // Without this, presses on the columns would go straight to their contents, and a drag could
    // start only on bare parts of the view.
    setFiltersChildMouseEvents(true);

    connect(m_contentItem, &QQuickItem::widthChanged, this, &ColumnView::contentWidthChanged);
    connect(m_contentItem, &QQuickItem::xChanged, this, &ColumnView::contentXChanged);
    // Focus given to the view is handed on to the current column.
    connect(this, &QQuickItem::activeFocusChanged, this, [this] {
        if (hasActiveFocus() && m_currentItem) {
            m_currentItem->forceActiveFocus();
        }
    });

    attachedTo(this)->setView(this);
    attachedTo(m_contentItem)->setView(this);
}

ColumnView::~ColumnView()
{
    // Every column leaves the view; those the view owns go with it, the
    // others lose their parent item with the content item.
    ContentItem *contentItem = m_contentItem;
    // Guarded pointers, since deleting one column may destroy another in this list; deleting a
    // cleared pointer then does nothing.
    QList<QPointer<QQuickItem>> owned;
    for (QQuickItem *item : contentItem->items()) {
        const ColumnViewAttached *attached = contentItem->attachedOf(item);
        if (attached && attached->shouldDeleteOnRemove()) {
            owned.append(item);
        }
    }
    contentItem->forgetAll();
    // Cleared before the deletion, as count(), removeColumn() and itemChange() may still be
    // reached while the content item goes; they test for null.
    m_contentItem = nullptr;
    delete contentItem;
    for (const QPointer<QQuickItem> &item : std::as_const(owned)) {
        delete item.data();
    }
}

ColumnView::ColumnResizeMode ColumnView::columnResizeMode() const
{
    return m_contentItem->columnResizeMode();
}

// The content item reports whether the value differed, and the signal follows only then. The
// padding, separator and duration setters work the same way.
void ColumnView::setColumnResizeMode(ColumnResizeMode mode)
{
    if (m_contentItem->setColumnResizeMode(mode, m_currentItem)) {
        Q_EMIT columnResizeModeChanged();
    }
}

qreal ColumnView::columnWidth() const
{
    return m_contentItem->columnWidth();
}

void ColumnView::setColumnWidth(qreal width)
{
    // A width set from outside ends the following of the grid unit that classBegin() set up, even
    // if the value is the same as before.
    disconnect(m_gridUnitConnection);
    if (m_contentItem->setColumnWidth(width)) {
        emitColumnWidthChanged();
    }
}

void ColumnView::emitColumnWidthChanged()
{
    Q_EMIT columnWidthChanged();
    // values() returns a copy, so the walk holds if an attached object changes its index or view
    // in the meantime.
    const QList<ColumnViewAttached *> followers = m_attachedByIndex.values();
    for (ColumnViewAttached *attached : followers) {
        ColumnViewPrivate::followColumnWidth(attached);
    }
}

int ColumnView::count() const
{
    return m_contentItem ? int(m_contentItem->items().size()) : 0;
}

int ColumnView::currentIndex() const
{
    return m_currentIndex;
}

// Accepts -1 for no current column and ignores anything else outside 0 to count() - 1, as well as
// the present index. Index and item are both updated before either signal goes out, so handlers
// see a matching pair.
void ColumnView::setCurrentIndex(int index)
{
    if (index < -1 || index == m_currentIndex || index >= count()) {
        return;
    }
    // An explicit choice overrules the column that contentChildrenClear() keeps in mind for its
    // return.
    if (m_heldCurrentItem) {
        m_heldCurrentItem.clear();
    }
    m_currentIndex = index;
    showCurrentColumn();
    Q_EMIT currentIndexChanged();
    Q_EMIT currentItemChanged();
}

// Takes m_currentIndex as given, which must be -1 or a valid index, and brings item, focus and
// scroll position in line with it. It emits nothing; callers do that.
void ColumnView::showCurrentColumn()
{
    if (m_currentIndex == -1) {
        m_currentItem.clear();
        return;
    }
    QQuickItem *item = m_contentItem->items().at(m_currentIndex);
    m_currentItem = item;
    item->forceActiveFocus();
    // While a button is down the pointer decides the position, so the column gets the focus but
    // the view does not scroll.
    if (m_mouseDown) {
        return;
    }

    QRectF rect = mapRectFromItem(item, QRectF(QPointF(), item->size()));
    // With x at -200, a slide ending at -500 and the column now at 100 in the view, its left edge
    // is judged at 100 + 200 - 500 = -200: out of view, though it is visible at this moment.
    if (m_contentItem->isSliding()) {
        // Judged where the running slide will leave the column.
        rect.moveLeft(rect.left() - m_contentItem->x() + m_contentItem->slideEndX());
    }
    // Pinned columns cover the edges. In a view 1000 wide with 200 pinned left and 100 right, a
    // column must lie between 200 and 900 to count as fully visible.
    const qreal leftPinned = m_contentItem->leftPinnedSpace();
    const QRectF viewport(leftPinned, 0, width() - m_contentItem->rightPinnedSpace() - leftPinned, height());
    if (viewport.contains(rect)) {
        m_contentItem->snapToItem();
    } else {
        m_contentItem->slideToColumn(item);
    }
}

// Expects the column to have left the list already; index is where it was. A current column before
// that index is unaffected, otherwise the left neighbour of the gap becomes current. With four
// columns, current 3 and index 2 removed, three remain and next is clamp(1, 0, 2) = 1.
void ColumnView::followRemovedColumn(int index)
{
    if (index < 0 || m_currentIndex < index) {
        return;
    }
    const int columns = count();
    const int next = columns == 0 ? -1 : std::clamp(index - 1, 0, columns - 1);
    if (next != m_currentIndex) {
        // Reached when the first column was removed while current: next is 0 again, so
        // setCurrentIndex() would return early although another item now stands there. An emptied
        // view never gets here, as its next is -1.
        setCurrentIndex(next);
    } else if (m_currentItem != m_contentItem->items().at(next)) {
        // The current column itself left: the one now at its index takes
        // its place.
        showCurrentColumn();
        Q_EMIT currentItemChanged();
    }
}

QQuickItem *ColumnView::currentItem() const
{
    return m_currentItem;
}

QQuickItem *ColumnView::contentItem() const
{
    return m_contentItem;
}

// Scrolling right moves the content item left, hence the opposite sign here and in setContentX().
qreal ColumnView::contentX() const
{
    return -m_contentItem->x();
}

void ColumnView::setContentX(qreal x)
{
    // Rounded to whole pixels: 120.4 puts the content item at -120. No bounds are applied here,
    // unlike in dragStep(), which uses setBoundedX().
    m_contentItem->setX(std::round(-x));
}

qreal ColumnView::contentWidth() const
{
    return m_contentItem->width();
}

qreal ColumnView::topPadding() const
{
    return m_contentItem->topPadding();
}

void ColumnView::setTopPadding(qreal padding)
{
    if (m_contentItem->setTopPadding(padding)) {
        Q_EMIT topPaddingChanged();
    }
}

qreal ColumnView::bottomPadding() const
{
    return m_contentItem->bottomPadding();
}

void ColumnView::setBottomPadding(qreal padding)
{
    if (m_contentItem->setBottomPadding(padding)) {
        Q_EMIT bottomPaddingChanged();
    }
}

int ColumnView::scrollDuration() const
{
    return m_contentItem->slideDuration();
}

void ColumnView::setScrollDuration(int duration)
{
    // As with the column width, an explicit duration stops following the units.
    disconnect(m_durationConnection);
    if (m_contentItem->setSlideDuration(duration)) {
        Q_EMIT scrollDurationChanged();
    }
}

bool ColumnView::separatorVisible() const
{
    return m_contentItem->separatorVisible();
}

void ColumnView::setSeparatorVisible(bool visible)
{
    if (m_contentItem->setSeparatorVisible(visible)) {
        Q_EMIT separatorVisibleChanged();
    }
}

QList<QObject *> ColumnView::visibleItems() const
{
    const QList<QQuickItem *> &items = m_contentItem->visibleItems();
    return {items.cbegin(), items.cend()};
}

QQuickItem *ColumnView::leadingVisibleItem() const
{
    // value() gives null for an empty list, where at() would assert.
    return m_contentItem->visibleItems().value(0);
}

QQuickItem *ColumnView::trailingVisibleItem() const
{
    const QList<QQuickItem *> &items = m_contentItem->visibleItems();
    return items.isEmpty() ? nullptr : items.constLast();
}

bool ColumnView::dragging() const
{
    return m_dragging;
}

bool ColumnView::moving() const
{
    return m_moving;
}

bool ColumnView::interactive() const
{
    return m_interactive;
}

void ColumnView::setInteractive(bool interactive)
{
    if (interactive == m_interactive) {
        return;
    }
    m_interactive = interactive;
    // A drag under way ends at once, since the handlers stop following the pointer as soon as
    // m_interactive is false.
    if (!interactive) {
        stopDragging();
    }
    Q_EMIT interactiveChanged();
}

bool ColumnView::acceptsMouse() const
{
    return m_acceptsMouse;
}

void ColumnView::setAcceptsMouse(bool accepts)
{
    if (accepts == m_acceptsMouse) {
        return;
    }
    m_acceptsMouse = accepts;
    if (!accepts) {
        stopDragging();
    }
    Q_EMIT acceptsMouseChanged();
}

void ColumnView::setDragging(bool dragging)
{
    if (dragging == m_dragging) {
        return;
    }
    m_dragging = dragging;
    Q_EMIT draggingChanged();
}

void ColumnView::setMoving(bool moving)
{
    if (moving == m_moving) {
        return;
    }
    m_moving = moving;
    Q_EMIT movingChanged();
}

// Also called when no drag is running; then it merely snaps the columns and gives up a grab the
// view may hold.
void ColumnView::stopDragging()
{
    setDragging(false);
    m_contentItem->snapToItem();
    ungrabMouse();
}

void ColumnView::emitCountChanged()
{
    const int oldCount = m_followedCount;
    const int newCount = count();
    // Stored before the signal, so a handler that adds or removes columns starts a nested call
    // with the right old count.
    m_followedCount = newCount;
    Q_EMIT countChanged();

    // Only the attached objects at the old and the new last index can
    // change whether they are the last column.
    for (const int last : {oldCount - 1, newCount - 1}) {
        const QList<ColumnViewAttached *> followers = m_attachedByIndex.values(last);
        for (ColumnViewAttached *attached : followers) {
            ColumnViewPrivate::followCount(attached);
        }
        // Growing from 3 to 4 columns visits indexes 2 and 3. With equal counts both are the same
        // index, and a second pass would only repeat the first.
        if (oldCount == newCount) {
            break;
        }
    }
}

void ColumnView::attachedIndexChanged(ColumnViewAttached *attached, int oldIndex, int newIndex)
{
    // Several attached objects may share an index, so the exact pair is removed and not the whole
    // key.
    m_attachedByIndex.remove(oldIndex, attached);
    m_attachedByIndex.insert(newIndex, attached);
}

// The entry is looked up by the object's present index, so attachedIndexChanged() must have been
// told of each change before.
void ColumnView::attachedViewChanged(ColumnViewAttached *attached, bool following)
{
    if (following) {
        m_attachedByIndex.insert(attached->index(), attached);
    } else {
        m_attachedByIndex.remove(attached->index(), attached);
    }
}

QQmlListProperty<QQuickItem> ColumnView::contentChildren()
{
    return QQmlListProperty<QQuickItem>(this, nullptr, &ColumnView::contentChildrenAppend, &ColumnView::contentChildrenCount,
                                        &ColumnView::contentChildrenAt, &ColumnView::contentChildrenClear);
}

QQmlListProperty<QObject> ColumnView::contentData()
{
    return QQmlListProperty<QObject>(this, nullptr, &ColumnView::contentDataAppend, &ColumnView::contentDataCount, &ColumnView::contentDataAt,
                                     &ColumnView::contentDataClear);
}

// Null items, present columns and items that contain the view are skipped without an error to the
// caller.
void ColumnView::contentChildrenAppend(QQmlListProperty<QQuickItem> *list, QQuickItem *item)
{
    auto *view = static_cast<ColumnView *>(list->object);
    if (!item || view->m_contentItem->isColumn(item) || !view->canAdopt(item)) {
        return;
    }
    const QPointer<QQuickItem> guard(item);
    const bool moved = view->takeFromOtherView(item);
    // The other view's handlers may have destroyed or placed it.
    if (!guard || view->m_contentItem->isColumn(item)) {
        return;
    }
    view->adopt(item, true, moved);
    // The column that was current before the list was cleared is back. It is expected at the end,
    // where appending puts it, and index and item are set directly: setCurrentIndex() would also
    // move focus and scroll.
    if (item == view->m_heldCurrentItem) {
        view->m_heldCurrentItem.clear();
        view->m_currentIndex = view->count() - 1;
        view->m_currentItem = item;
        Q_EMIT view->currentIndexChanged();
        Q_EMIT view->currentItemChanged();
    }
}

qsizetype ColumnView::contentChildrenCount(QQmlListProperty<QQuickItem> *list)
{
    return static_cast<ColumnView *>(list->object)->count();
}

QQuickItem *ColumnView::contentChildrenAt(QQmlListProperty<QQuickItem> *list, qsizetype index)
{
    return static_cast<ColumnView *>(list->object)->m_contentItem->items().value(index);
}

void ColumnView::contentChildrenClear(QQmlListProperty<QQuickItem> *list)
{
    // Empties the list only: the items stay where they are, and appending
    // them again makes them columns again. Replacing through the list
    // clears and appends, so the current column is current again when it
    // comes back before the next layout.
    auto *view = static_cast<ColumnView *>(list->object);
    if (view->m_currentIndex >= 0) {
        // Read first, because setCurrentIndex(-1) clears m_currentItem, and stored last, because
        // that call also drops any held item.
        QQuickItem *current = view->m_currentItem;
        view->setCurrentIndex(-1);
        view->m_heldCurrentItem = current;
    }
    view->m_contentItem->forgetAll();
}

// Takes whatever is declared inside the view: plain objects become its children, repeaters stay
// children of the view itself, and other items become columns. All are recorded in m_contentData,
// also those that are refused as columns.
void ColumnView::contentDataAppend(QQmlListProperty<QObject> *list, QObject *object)
{
    auto *view = static_cast<ColumnView *>(list->object);
    if (!object) {
        return;
    }
    view->m_contentData.append(object);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        object->setParent(view);
    } else if (item->inherits("QQuickRepeater")) {
        item->setParentItem(view);
        // Repeater is a private Qt class, so the signal is connected by name.
        connect(item, SIGNAL(modelChanged()), view->m_contentItem, SLOT(updateRepeaterModel()));
        // A declared model is set before the repeater gets here.
        view->m_contentItem->trackRepeaterModel(item);
    } else if (!view->m_contentItem->isColumn(item) && view->canAdopt(item)) {
        const QPointer<QQuickItem> guard(item);
        const bool moved = view->takeFromOtherView(item);
        if (guard && !view->m_contentItem->isColumn(item)) {
            // Items declared with the view arrive before componentComplete(), so they are never
            // marked for deletion on removal.
            view->adopt(item, view->m_complete, moved);
        }
    }
}

qsizetype ColumnView::contentDataCount(QQmlListProperty<QObject> *list)
{
    return static_cast<ColumnView *>(list->object)->m_contentData.size();
}

QObject *ColumnView::contentDataAt(QQmlListProperty<QObject> *list, qsizetype index)
{
    return static_cast<ColumnView *>(list->object)->m_contentData.value(index);
}

// Forgets the recorded objects only; columns stay in the view.
void ColumnView::contentDataClear(QQmlListProperty<QObject> *list)
{
    static_cast<ColumnView *>(list->object)->m_contentData.clear();
}

// Makes the item a child of the content item and notes what dispose() will need later.
// viewComplete allows deletion on removal; fromOtherView keeps the notes made by the first view.
void ColumnView::adopt(QQuickItem *item, bool viewComplete, bool fromOtherView)
{
    ColumnViewAttached *attached = attachedTo(item);
    QQuickItem *parent = item->parentItem();
    // A column belongs to one view at a time, and goes back on removal to
    // where it was before the first view took it.
    if (parent != m_contentItem && !fromOtherView) {
        // An item made inside the view has no other place to go back to.
        attached->setOriginalParent(parent == this ? nullptr : parent);
        // An item JavaScript owns keeps that ownership, so the application
        // may destroy() it; the content item keeps it alive meanwhile.
        attached->setShouldDeleteOnRemove(!parent && viewComplete && QQmlEngine::objectOwnership(item) == QQmlEngine::JavaScriptOwnership);
    }
    // The connection outlasts the item's stay here. For an item that has left in the meantime
    // removeItem() finds no column and returns.
    connect(item, &QObject::destroyed, this, [this, item] {
        removeItem(item);
    });
    // Setting the same parent again changes nothing and would notify nobody, so the content item
    // is told by hand.
    if (parent == m_contentItem) {
        m_contentItem->childAdded(item);
    } else {
        item->setParentItem(m_contentItem);
    }
}

// Expects the item to be out of the column list. Hidden first, so that it does not appear at its
// old parent.
void ColumnView::dispose(QQuickItem *item)
{
    item->setVisible(false);
    auto *attached = qobject_cast<ColumnViewAttached *>(qmlAttachedPropertiesObject<ColumnView>(item, false));
    if (!attached) {
        item->setParentItem(nullptr);
    } else if (attached->shouldDeleteOnRemove()) {
        // Deleted later rather than now, as callers still pass the pointer to itemRemoved() and
        // return it.
        item->deleteLater();
    } else {
        item->setParentItem(attached->originalParent());
    }
}

// Returns true when the item was a column elsewhere. It leaves that view without dispose(), so it
// is neither hidden nor deleted, nor sent to its original parent on the way.
bool ColumnView::takeFromOtherView(QQuickItem *item)
{
    auto *attached = qobject_cast<ColumnViewAttached *>(qmlAttachedPropertiesObject<ColumnView>(item, false));
    ColumnView *other = attached ? attached->view() : nullptr;
    if (!other || other == this || !other->containsItem(item)) {
        return false;
    }
    other->removeColumn(item, false);
    return true;
}

bool ColumnView::canAdopt(QQuickItem *item) const
{
    // Taking an ancestor as a column would make the view its own ancestor.
    if (item == this || item == m_contentItem || item->isAncestorOf(this)) {
        qCWarning(TessarynLayoutsLog) << "ColumnView cannot take" << item << "as a column: it holds the view.";
        return false;
    }
    return true;
}

void ColumnView::addItem(QQuickItem *item)
{
    insertItem(count(), item);
}

// Puts the item at pos, gives it the focus and lays out at once. A current column keeps being
// current, whatever index it ends up with.
void ColumnView::insertItem(int pos, QQuickItem *item)
{
    if (!item || m_contentItem->isColumn(item) || !canAdopt(item)) {
        return;
    }
    const QPointer<QQuickItem> guard(item);
    const bool moved = takeFromOtherView(item);
    // The other view's handlers may have destroyed or placed it.
    if (!guard || m_contentItem->isColumn(item)) {
        return;
    }
    // A position past the end is pulled in: 9 becomes 3 in a view of three columns. The place is
    // given before adopt(), which knows no position.
    m_contentItem->insertColumn(std::clamp(pos, 0, count()), item);
    adopt(item, true, moved);
    item->forceActiveFocus();

    m_contentItem->relayout(true);
    Q_EMIT contentChildrenChanged();

    // Only a current column moves along; without one nothing changes.
    if (m_currentIndex >= 0 && m_currentIndex >= pos) {
        // Inserting at 1 with current index 2 makes it 3. The current item is the same, so only
        // the index signal is sent.
        ++m_currentIndex;
        Q_EMIT currentIndexChanged();
    }
    Q_EMIT itemInserted(pos, item);
}

// Removes the column at pos and puts the item there. An item that is already a column elsewhere in
// this view stays where it is, so the view just loses the old column.
void ColumnView::replaceItem(int pos, QQuickItem *item)
{
    if (pos < 0 || pos >= count()) {
        qCWarning(TessarynLayoutsLog) << "Position" << pos << "passed to ColumnView::replaceItem is out of range.";
        return;
    }
    if (!item) {
        qCWarning(TessarynLayoutsLog) << "Null item passed to ColumnView::replaceItem.";
        return;
    }
    if (!canAdopt(item)) {
        return;
    }

    const QPointer<QQuickItem> guard(item);
    const bool moved = !m_contentItem->isColumn(item) && takeFromOtherView(item);
    // Handlers of the other view may have removed columns here, so the position is tested a second
    // time.
    if (!guard || pos >= count()) {
        return;
    }

    QQuickItem *oldItem = m_contentItem->items().at(pos);
    // Replacing column 2 while 3 is current steps back to 2, and the insertion below brings it to
    // 3 again. If column 2 itself is current, the index goes to 1 and stays there.
    if (m_currentIndex >= pos) {
        setCurrentIndex(m_currentIndex - 1);
    }
    m_contentItem->forgetItem(oldItem);
    dispose(oldItem);
    Q_EMIT itemRemoved(oldItem);

    if (!m_contentItem->isColumn(item)) {
        m_contentItem->insertColumn(std::clamp(pos, 0, count()), item);
        adopt(item, true, moved);

        if (m_currentIndex >= 0 && m_currentIndex >= pos) {
            ++m_currentIndex;
            Q_EMIT currentIndexChanged();
        }
        Q_EMIT itemInserted(pos, item);
    }

    m_contentItem->relayout(false);
    Q_EMIT contentChildrenChanged();
}

// Both indexes must exist before the move; to is the index the column has afterwards.
void ColumnView::moveItem(int from, int to)
{
    const int columns = count();
    if (from < 0 || from >= columns || to < 0 || to >= columns || from == to) {
        return;
    }
    m_contentItem->moveColumn(from, to);

    // The current item stays the same while its index may shift. Moving 1 to 3 turns a current 2
    // into 1; moving 3 to 1 turns it into 3.
    const int oldIndex = m_currentIndex;
    if (m_currentIndex == from) {
        m_currentIndex = to;
    } else if (from < m_currentIndex && m_currentIndex <= to) {
        --m_currentIndex;
    } else if (to <= m_currentIndex && m_currentIndex < from) {
        ++m_currentIndex;
    }
    if (m_currentIndex != oldIndex) {
        Q_EMIT currentIndexChanged();
    }
    Q_EMIT contentChildrenChanged();
}

void ColumnView::clear()
{
    // Nothing is current while the columns go, rather than each in turn
    // before its removal: the same end, without a current change per column.
    setCurrentIndex(-1);
    // The count is read anew each round, because handlers of the removal signals may change the
    // columns too.
    while (count() > 0) {
        removeItem(m_contentItem->items().constFirst());
    }
    Q_EMIT contentChildrenChanged();
}

bool ColumnView::containsItem(QQuickItem *item)
{
    return m_contentItem->isColumn(item);
}

QQuickItem *ColumnView::itemAt(qreal x, qreal y)
{
    return m_contentItem->childAtPoint(QPointF(x, y));
}

// Accepts an item or an index. The item is tried first; anything that is neither gives null.
QQuickItem *ColumnView::removeItem(const QVariant &item)
{
    if (auto *column = item.value<QQuickItem *>()) {
        return removeItem(column);
    }
    bool isIndex = false;
    const int index = item.toInt(&isIndex);
    return isIndex ? removeItemAt(index) : nullptr;
}

QQuickItem *ColumnView::removeItem(QQuickItem *item)
{
    return removeColumn(item, true);
}

// Shared by plain removal and the move to another view, which passes false for goHome to skip
// dispose(). Returns null when the item is no column here.
QQuickItem *ColumnView::removeColumn(QQuickItem *item, bool goHome)
{
    if (!m_contentItem || !m_contentItem->isColumn(item)) {
        return nullptr;
    }
    // Done while the column is still listed, so setCurrentIndex() checks against the old count.
    // Removing the only column takes the index from 0 to -1.
    if (m_currentIndex >= m_contentItem->indexOf(item)) {
        setCurrentIndex(m_currentIndex - 1);
    }
    m_contentItem->forgetItem(item);
    if (goHome) {
        dispose(item);
    }
    Q_EMIT contentChildrenChanged();
    Q_EMIT itemRemoved(item);
    // The item may be due for deletion by now; the pointer holds until control returns to the
    // event loop.
    return item;
}

QQuickItem *ColumnView::removeItemAt(int index)
{
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    return removeItem(m_contentItem->items().at(index));
}

// Removes columns from the end until item is the last one. Null, or an item that is no column,
// empties the view. Returns the last one removed: with five columns and the item at 1, indexes 4,
// 3 and 2 go, and the one from 2 is returned.
QQuickItem *ColumnView::popUntil(QQuickItem *item)
{
    // A reference to the live list, not a copy: the loop below relies on it shrinking with each
    // removal.
    const QList<QQuickItem *> &items = m_contentItem->items();
    if (items.isEmpty() || items.constLast() == item) {
        return nullptr;
    }
    // The current index ends at the kept last column at most: set once,
    // rather than stepping back with every removal.
    const int kept = m_contentItem->isColumn(item) ? m_contentItem->indexOf(item) : -1;
    if (m_currentIndex > kept) {
        setCurrentIndex(kept);
    }
    QQuickItem *removed = nullptr;
    while (!items.isEmpty() && items.constLast() != item) {
        removed = removeItem(items.constLast());
    }
    return removed;
}

// An item or an index names the column to keep as the last one, -1 removes all, and a null value
// removes just the last column.
QQuickItem *ColumnView::pop(const QVariant &item)
{
    if (auto *column = item.value<QQuickItem *>()) {
        return popUntil(column);
    }
    bool isIndex = false;
    const int index = item.toInt(&isIndex);
    if (isIndex) {
        if (index == -1) {
            return popUntil(nullptr);
        }
        // The last index has nothing after it to remove, so it gives null, like an index out of
        // range.
        if (index >= 0 && index < count() - 1) {
            return popUntil(m_contentItem->items().at(index));
        }
        return nullptr;
    }
    if (item.isNull()) {
        return pop();
    }
    return nullptr;
}

QQuickItem *ColumnView::pop()
{
    if (count() == 0) {
        return nullptr;
    }
    return removeItem(m_contentItem->items().constLast());
}

ColumnViewAttached *ColumnView::qmlAttachedProperties(QObject *object)
{
    return new ColumnViewAttached(object);
}

void ColumnView::itemChange(ItemChange change, const ItemChangeData &value)
{
    // Items parented to the view directly, from QML or C++, become columns here. The content item
    // is left out, and the null test covers the time before the constructor has assigned it.
    if (change == ItemChildAddedChange && m_contentItem && value.item != m_contentItem && !value.item->inherits("QQuickRepeater")) {
        insertItem(count(), value.item);
    }
    QQuickItem::itemChange(change, value);
}

void ColumnView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    m_contentItem->viewGeometryChanged(newGeometry, oldGeometry);
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

// Runs before QML assigns the declared properties, so the values set here act as defaults and an
// explicit columnWidth or scrollDuration replaces them and cuts the connection.
void ColumnView::classBegin()
{
    m_pool = QmlComponentsPool::instance(qmlEngine(this));
    auto gridUnit = [this] {
        const Tessaryn::Platform::Units *units = m_pool ? m_pool->units() : nullptr;
        return units ? units->gridUnit() : defaultGridUnit;
    };
    auto veryLongDuration = [this] {
        const Tessaryn::Platform::Units *units = m_pool ? m_pool->units() : nullptr;
        return units ? units->veryLongDuration() : defaultVeryLongDuration;
    };

    if (m_pool) {
        m_gridUnitConnection = connect(m_pool, &QmlComponentsPool::gridUnitChanged, this, [this, gridUnit] {
            m_contentItem->followColumnWidth(gridUnit() * 20);
            emitColumnWidthChanged();
        });
    }
    // Twenty grid units: 360 with the fallback unit of 18. This goes through followColumnWidth(),
    // as setColumnWidth() of the view would end the following.
    m_contentItem->followColumnWidth(gridUnit() * 20);
    emitColumnWidthChanged();

    if (m_pool) {
        m_durationConnection = connect(m_pool, &QmlComponentsPool::longDurationChanged, this, [this, veryLongDuration] {
            m_contentItem->setSlideDuration(veryLongDuration());
            Q_EMIT scrollDurationChanged();
        });
    }
    m_contentItem->setSlideDuration(veryLongDuration());
    Q_EMIT scrollDurationChanged();

    QQuickItem::classBegin();
}

void ColumnView::componentComplete()
{
    m_complete = true;
    QQuickItem::componentComplete();
}

// Positions are in view coordinates. The start is what the drag threshold is measured from; the
// old position gives the movement of each step.
void ColumnView::beginPress(QPointF pos)
{
    m_oldMouseX = m_startMouseX = pos.x();
    m_oldMouseY = m_startMouseY = pos.y();
    m_mouseDown = true;
    // A grab kept from an earlier drag would let dragStep() start dragging at the first movement,
    // with no threshold.
    setKeepMouseGrab(false);
}

// Handles one pointer movement and returns true only for the step that starts the drag. distance
// is the way from the press, x the present position.
bool ColumnView::dragStep(qreal distance, qreal x, int threshold)
{
    const bool wasDragging = m_dragging;
    // Once started, a drag goes on within the threshold: with a threshold of 30, moving 31 starts
    // it, and returning to 5 still drags because the grab is kept.
    const bool dragging = keepMouseGrab() || std::abs(distance) > threshold;
    if (dragging != m_dragging) {
        m_dragging = dragging;
        setMoving(true);
        Q_EMIT draggingChanged();
    }
    setKeepMouseGrab(m_dragging);
    if (m_dragging) {
        // Moves by the step, not the whole distance: from x -100, going from 50 to 62 leads to
        // -88, within the bounds.
        m_contentItem->setBoundedX(m_contentItem->x() + x - m_oldMouseX);
    }
    m_contentItem->setLastDragDelta(x - m_oldMouseX);
    m_oldMouseX = x;
    return m_dragging && !wasDragging;
}

void ColumnView::endPress(bool snap)
{
    m_mouseDown = false;
    if (snap) {
        m_contentItem->snapToItem();
    }
    // Reset after snapping, so the last movement is still set while snapToItem() runs.
    m_contentItem->setLastDragDelta(0);
    setDragging(false);
}

bool ColumnView::navigateByButton(QSinglePointEvent *event)
{
    if (event->button() == Qt::ForwardButton) {
        setCurrentIndex(m_currentIndex + 1);
    } else if (event->button() == Qt::BackButton) {
        // Without this test, going back from the first column would set -1, which
        // setCurrentIndex() takes as no current column. Going forward needs none, as an index past
        // the end is ignored there.
        if (m_currentIndex >= 1) {
            setCurrentIndex(m_currentIndex - 1);
        }
    } else {
        return false;
    }
    event->accept();
    return true;
}

// An ignored press goes on to the items below the view. Touch and stylus presses pass even when
// acceptsMouse is off.
void ColumnView::mousePressEvent(QMouseEvent *event)
{
    if (!m_acceptsMouse && !isSynthesized(event)) {
        event->ignore();
        return;
    }
    if (event->button() == Qt::BackButton || event->button() == Qt::ForwardButton) {
        // What they do comes with the release.
        event->accept();
        return;
    }
    if (!m_interactive) {
        event->ignore();
        return;
    }
    m_contentItem->snapToItem();
    beginPress(event->position());
    event->accept();
}

void ColumnView::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & (Qt::BackButton | Qt::ForwardButton)) {
        event->accept();
        return;
    }
    if (!m_interactive) {
        event->ignore();
        return;
    }
    // Twice the platform's drag distance starts a drag here, three times in filterMove(), where
    // the child under the pointer may want the movement itself.
    dragStep(event->position().x() - m_startMouseX, std::round(event->position().x()), startDragDistance() * 2);
    event->accept();
}

void ColumnView::mouseReleaseEvent(QMouseEvent *event)
{
    // Tried before the test for interactive, so the back and forward buttons work on a view that
    // cannot be dragged.
    if (navigateByButton(event)) {
        return;
    }
    if (!m_interactive) {
        // Interactive may have been turned off since the press. If the flag stayed set,
        // showCurrentColumn() would no longer scroll.
        m_mouseDown = false;
        return;
    }
    endPress(true);
    ungrabMouse();
    event->accept();
}

// The grab can be lost without a release, so the press is ended here as well. A slide already
// running, perhaps started by the release, is left to finish.
void ColumnView::mouseUngrabEvent()
{
    endPress(!m_contentItem->isSliding());
    ungrabMouse();
}

// Sees the events of the columns' contents before they do; returning true keeps an event from the
// child.
bool ColumnView::childMouseEventFilter(QQuickItem *item, QEvent *event)
{
    if (!m_interactive || item == m_contentItem) {
        return QQuickItem::childMouseEventFilter(item, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return filterPress(item, static_cast<QSinglePointEvent *>(event));
    case QEvent::MouseMove:
        return filterMove(item, static_cast<QSinglePointEvent *>(event));
    case QEvent::MouseButtonRelease:
        return filterRelease(item, static_cast<QSinglePointEvent *>(event));
    default:
        return QQuickItem::childMouseEventFilter(item, event);
    }
}

// For an item outside the content item this ends at its topmost ancestor, so callers must check
// the parent of the result.
QQuickItem *ColumnView::columnOf(QQuickItem *item) const
{
    // The ancestor of item right below the content item.
    QQuickItem *column = item;
    while (column->parentItem() && column->parentItem() != m_contentItem) {
        column = column->parentItem();
    }
    return column;
}

bool ColumnView::filterPress(QQuickItem *item, QSinglePointEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        return false;
    }
    QQuickItem *column = columnOf(item);
    if (column->parentItem() == m_contentItem && m_contentItem->isColumn(column)) {
        // The pressed column becomes current. m_mouseDown is not set yet, so this may start a
        // slide, which goes on for a plain mouse press the view does not accept and is stopped
        // below for the others.
        setCurrentIndex(m_contentItem->indexOf(column));
    }
    if (!m_acceptsMouse && !isSynthesized(event)) {
        event->setAccepted(false);
        return false;
    }
    m_contentItem->stopSlide();
    if (item->property("preventStealing").toBool()) {
        // The slide was just stopped, possibly between two columns, and no drag of the view will
        // follow to put that right.
        m_contentItem->snapToItem();
        return false;
    }
    beginPress(mapFromItem(item, event->position()));
    // The child still gets the press.
    event->setAccepted(false);
    return QQuickItem::childMouseEventFilter(item, event);
}

// Returns true once the view drags, and the child gets no further movements. Until then the child
// sees them all.
bool ColumnView::filterMove(QQuickItem *item, QSinglePointEvent *event)
{
    if ((!m_acceptsMouse && !isSynthesized(event)) || !(event->buttons() & Qt::LeftButton)) {
        return false;
    }
    const QPointF pos = mapFromItem(item, event->position());
    QQuickItem *column = columnOf(item);
    const ColumnViewAttached *columnAttached = column->parentItem() == m_contentItem ? m_contentItem->attachedOf(column) : nullptr;
    if (columnAttached && columnAttached->preventStealing()) {
        return false;
    }

    if (ColumnViewAttached *attached = attachedTo(column)) {
        // Carries the movement since the last event, not since the press: from 75 to 80 is 5.
        ScrollIntentionEvent intention(QPointF(pos.x() - m_oldMouseX, pos.y() - m_oldMouseY));
        Q_EMIT attached->scrollIntention(&intention);
        if (intention.isAccepted()) {
            // The column keeps this movement: no drag starts with it.
            event->accept();
            m_oldMouseX = pos.x();
            m_oldMouseY = pos.y();
            return false;
        }
    }

    // A child holding a grab, or one that keeps its drags, is left alone.
    const bool childHoldsGrab = !keepMouseGrab() && (item->keepMouseGrab() || item->keepTouchGrab());
    // The old position moves along even though the view stays put; otherwise the first step of a
    // later drag would jump by all the movement made meanwhile.
    if (childHoldsGrab || item->property("preventStealing").toBool()) {
        m_contentItem->snapToItem();
        m_oldMouseX = pos.x();
        m_oldMouseY = pos.y();
        return false;
    }
    // Only the vertical position is updated here: dragStep() still needs the old horizontal one
    // and updates it itself.
    m_oldMouseY = pos.y();
    if (dragStep(pos.x() - m_startMouseX, pos.x(), startDragDistance() * 3)) {
        // The rest of the drag comes to the view itself.
        grabMouse();
    }
    event->setAccepted(m_dragging);
    return m_dragging;
}

bool ColumnView::filterRelease(QQuickItem *item, QSinglePointEvent *event)
{
    if (item->property("preventStealing").toBool()) {
        return false;
    }
    if (navigateByButton(event)) {
        return true;
    }
    if ((!m_acceptsMouse && !isSynthesized(event)) || event->button() != Qt::LeftButton) {
        return false;
    }
    endPress(m_dragging);
    // True after a drag, as dragStep() keeps the two in step. The release is then withheld, so the
    // child does not take the end of a drag for a click.
    const bool keptGrab = keepMouseGrab();
    ungrabMouse();
    event->setAccepted(keptGrab);
    return keptGrab;
}

// Runs before the next frame is drawn. By then a replaced list has been filled again, so a held
// column that did not return is given up.
void ColumnView::updatePolish()
{
    if (m_heldCurrentItem) {
        m_heldCurrentItem.clear();
    }
    m_contentItem->layoutItems();
}
