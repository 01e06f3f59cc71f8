/*
 * Stores one column's layout settings and ties them to the view that lays it out. Joining a view
 * through setView takes defaults from its count and column width, and later changes arrive through
 * setIndex, followCount and followColumnWidth. Writing fillWidth or reservedSpace raises a custom
 * flag that makes that value ignore the view from then on. Setters that affect the layout call
 * polish on the view, so several writes in a row share one later layout pass.
 */
#include "columnviewattached.h"

#include <QtMath>

#include "columnview.h"
#include "columnviewprivate_p.h"

using Tessaryn::Layouts::ColumnViewPrivate;

ColumnViewAttached::ColumnViewAttached(QObject *parent)
    : QObject(parent)
{
}

ColumnViewAttached::~ColumnViewAttached()
{
    // The view keeps plain pointers to the attached objects following it, so this one has to be
    // dropped before it is gone. m_view is already null if the view was destroyed first.
    if (m_view) {
        ColumnViewPrivate::attachedViewChanged(m_view, this, false);
    }
}

int ColumnViewAttached::index() const
{
    return m_index;
}

void ColumnViewAttached::setIndex(int index)
{
    // Checked before the early return below because the count can change while the index does not:
    // index 2 fills in a view of 3, but after a fourth column is appended 2 is no longer 4 - 1 and
    // the flag drops. Handlers of this fillWidthChanged still read the old index.
    if (!m_customFillWidth && m_view) {
        const bool fill = index == m_view->count() - 1;
        if (fill != m_fillWidth) {
            m_fillWidth = fill;
            Q_EMIT fillWidthChanged();
        }
    }
    if (index == m_index) {
        return;
    }
    const int oldIndex = m_index;
    m_index = index;
    // The view files attached objects in a hash keyed by index, so it needs the old key along with
    // the new one.
    if (m_view) {
        ColumnViewPrivate::attachedIndexChanged(m_view, this, oldIndex, index);
    }
    Q_EMIT indexChanged();
}

bool ColumnViewAttached::fillWidth() const
{
    return m_fillWidth;
}

void ColumnViewAttached::setFillWidth(bool fill)
{
    // Set before the comparison, so writing the value already held also ends the following.
    m_customFillWidth = true;
    if (fill == m_fillWidth) {
        return;
    }
    m_fillWidth = fill;
    Q_EMIT fillWidthChanged();
    if (m_view) {
        m_view->polish();
    }
}

qreal ColumnViewAttached::reservedSpace() const
{
    return m_reservedSpace;
}

void ColumnViewAttached::setReservedSpace(qreal space)
{
    m_customReservedSpace = true;
    // The tolerance scales with the smaller value, so from the initial 0 every nonzero space
    // counts as a change.
    if (qFuzzyCompare(space, m_reservedSpace)) {
        return;
    }
    m_reservedSpace = space;
    Q_EMIT reservedSpaceChanged();
    if (m_view) {
        m_view->polish();
    }
}

bool ColumnViewAttached::preventStealing() const
{
    return m_preventStealing;
}

void ColumnViewAttached::setPreventStealing(bool prevent)
{
    if (prevent == m_preventStealing) {
        return;
    }
    m_preventStealing = prevent;
    Q_EMIT preventStealingChanged();
}

bool ColumnViewAttached::isPinned() const
{
    return m_pinned;
}

void ColumnViewAttached::setPinned(bool pinned)
{
    if (pinned == m_pinned) {
        return;
    }
    m_pinned = pinned;
    Q_EMIT pinnedChanged();
    if (m_view) {
        m_view->polish();
    }
}

ColumnView *ColumnViewAttached::view() const
{
    return m_view;
}

void ColumnViewAttached::setView(ColumnView *view)
{
    if (view == m_view) {
        return;
    }
    // Leaves the old view first, so two views never follow this object at once.
    if (m_view) {
        ColumnViewPrivate::attachedViewChanged(m_view, this, false);
    }
    m_view = view;
    if (view) {
        // Works with the index held so far; a later setIndex corrects the flag when the column
        // gets another place.
        if (!m_customFillWidth) {
            m_fillWidth = m_index == view->count() - 1;
        }
        if (!m_customReservedSpace) {
            m_reservedSpace = view->columnWidth();
        }
        ColumnViewPrivate::attachedViewChanged(view, this, true);
    }
    Q_EMIT viewChanged();
}

void ColumnViewAttached::followCount()
{
    if (m_customFillWidth || !m_view) {
        return;
    }
    const bool fill = m_index == m_view->count() - 1;
    if (fill != m_fillWidth) {
        m_fillWidth = fill;
        Q_EMIT fillWidthChanged();
    }
}

void ColumnViewAttached::followColumnWidth()
{
    if (m_customReservedSpace || !m_view) {
        return;
    }
    const qreal space = m_view->columnWidth();
    if (qFuzzyCompare(space, m_reservedSpace)) {
        return;
    }
    m_reservedSpace = space;
    Q_EMIT reservedSpaceChanged();
}

bool ColumnViewAttached::inViewport() const
{
    return m_inViewport;
}

void ColumnViewAttached::setInViewport(bool inViewport)
{
    if (inViewport == m_inViewport) {
        return;
    }
    m_inViewport = inViewport;
    Q_EMIT inViewportChanged();
}

QQuickItem *ColumnViewAttached::globalHeader() const
{
    return m_globalHeader;
}

void ColumnViewAttached::setGlobalHeader(QQuickItem *header)
{
    QQuickItem *oldHeader = m_globalHeader;
    if (header == oldHeader) {
        return;
    }
    // Without the disconnect, a replaced header destroyed later would still announce a change to
    // null while another header is set.
    if (oldHeader) {
        disconnect(oldHeader, nullptr, this, nullptr);
    }
    m_globalHeader = header;
    if (header) {
        // QPointers are cleared before destroyed is emitted, so globalHeader() already returns
        // null in the handlers. The captured pointer only identifies the old item, whose
        // QQuickItem part no longer exists.
        connect(header, &QObject::destroyed, this, [this, header] {
            Q_EMIT globalHeaderChanged(header, nullptr);
        });
    }
    Q_EMIT globalHeaderChanged(oldHeader, header);
}

QQuickItem *ColumnViewAttached::globalFooter() const
{
    return m_globalFooter;
}

void ColumnViewAttached::setGlobalFooter(QQuickItem *footer)
{
    QQuickItem *oldFooter = m_globalFooter;
    if (footer == oldFooter) {
        return;
    }
    if (oldFooter) {
        disconnect(oldFooter, nullptr, this, nullptr);
    }
    m_globalFooter = footer;
    if (footer) {
        connect(footer, &QObject::destroyed, this, [this, footer] {
            Q_EMIT globalFooterChanged(footer, nullptr);
        });
    }
    Q_EMIT globalFooterChanged(oldFooter, footer);
}

QQuickItem *ColumnViewAttached::originalParent() const
{
    return m_originalParent;
}

void ColumnViewAttached::setOriginalParent(QQuickItem *parent)
{
    m_originalParent = parent;
}

bool ColumnViewAttached::shouldDeleteOnRemove() const
{
    return m_shouldDeleteOnRemove;
}

void ColumnViewAttached::setShouldDeleteOnRemove(bool remove)
{
    m_shouldDeleteOnRemove = remove;
}
