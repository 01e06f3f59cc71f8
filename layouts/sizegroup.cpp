/*
 * Equalizes the implicit sizes of a group by writing the largest width, height or both into each
 * member's attached Layout object. A full pass in equalizeSizes() reads every live member, records
 * the sizes in m_sizes and the maxima in m_written, then writes them out. Appends, resizes and
 * destructions consult those records first, to avoid a full pass where the maximum still holds.
 * Clearing the list or changing the mode invalidates the records, which forces a full pass at the
 * next append or relevant resize.
 */
#include "sizegroup.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <QtQuickLayouts/private/qquicklayout_p.h>

#include <algorithm>

using namespace Qt::StringLiterals;

SizeGroup::SizeGroup(QObject *parent)
    : QObject(parent)
{
}

SizeGroup::Mode SizeGroup::mode() const
{
    return m_mode;
}

void SizeGroup::setMode(Mode mode)
{
    if (m_mode == mode) {
        return;
    }
    m_mode = mode;
    // After Width, m_written holds a height of 0, so it cannot serve a switch to Both. Nothing is
    // written here; the next append, relevant resize or relayout() applies the new mode.
    m_writtenValid = false;
    Q_EMIT modeChanged();
}

QQmlListProperty<QQuickItem> SizeGroup::items()
{
    // Replacing and removing fall back to clearing and appending again.
    return QQmlListProperty<QQuickItem>(this, nullptr, &SizeGroup::appendItem, &SizeGroup::itemCount, &SizeGroup::itemAt, &SizeGroup::clearItems);
}

void SizeGroup::relayout()
{
    equalizeSizes(Both);
}

void SizeGroup::classBegin()
{
}

void SizeGroup::componentComplete()
{
    // Covers a mode that was set after the items, as setMode() itself makes no pass.
    equalizeSizes(Both);
}

void SizeGroup::appendItem(QQmlListProperty<QQuickItem> *list, QQuickItem *item)
{
    auto *group = static_cast<SizeGroup *>(list->object);
    group->m_members.append({item, {}, {}, {}});
    // The stored entry is passed, not a copy, so that clearItems() finds the connections made
    // here.
    group->watchItem(group->m_members.last());
    // A member no larger than the largest only needs the sizes written to
    // the others already, so that joining stays cheap in a large group.
    const QSizeF size = item ? QSizeF(item->implicitWidth(), item->implicitHeight()) : QSizeF();
    // With 100 x 20 written in mode Both, a member of 80 x 20 takes this short way, while one of
    // 80 x 30 needs the full pass.
    const bool fits = !(group->m_mode & Width) || size.width() <= group->m_written.width();
    if (item && group->m_writtenValid && fits && (!(group->m_mode & Height) || size.height() <= group->m_written.height())) {
        group->m_sizes.insert(item, size);
        group->writeSizes(item);
        return;
    }
    group->equalizeSizes(group->m_mode);
}

qsizetype SizeGroup::itemCount(QQmlListProperty<QQuickItem> *list)
{
    return static_cast<SizeGroup *>(list->object)->m_members.size();
}

QQuickItem *SizeGroup::itemAt(QQmlListProperty<QQuickItem> *list, qsizetype index)
{
    // value() gives a default Member for an index out of range, so the result is null there, as
    // for a destroyed item.
    return static_cast<SizeGroup *>(list->object)->m_members.value(index).item;
}

void SizeGroup::clearItems(QQmlListProperty<QQuickItem> *list)
{
    auto *group = static_cast<SizeGroup *>(list->object);
    // Without this, an item appended again after a clear would report each change twice.
    for (const Member &member : std::as_const(group->m_members)) {
        disconnect(member.widthConnection);
        disconnect(member.heightConnection);
        disconnect(member.destroyedConnection);
    }
    group->m_members.clear();
    group->m_sizes.clear();
    group->m_writtenValid = false;
}

void SizeGroup::watchItem(Member &member)
{
    if (!member.item) {
        return;
    }
    QQuickItem *item = member.item;
    member.widthConnection = connect(item, &QQuickItem::implicitWidthChanged, this, [this, item] {
        memberResized(item, Width);
    });
    member.heightConnection = connect(item, &QQuickItem::implicitHeightChanged, this, [this, item] {
        memberResized(item, Height);
    });
    // The others follow a destroyed largest member down.
    member.destroyedConnection = connect(item, &QObject::destroyed, this, [this](QObject *object) {
        // By now the object is no longer a QQuickItem, so only its address is used, as the key to
        // its last known size.
        memberDestroyed(object);
    });
}

QSizeF SizeGroup::largestKnownSize() const
{
    QSizeF largest(0, 0);
    for (const QSizeF &size : m_sizes) {
        largest = largest.expandedTo(size);
    }
    return largest;
}

void SizeGroup::memberResized(QQuickItem *item, Mode dimension)
{
    if ((dimension == Height && m_mode == Width) || (dimension == Width && m_mode == Height)) {
        return;
    }
    const auto it = m_sizes.find(item);
    if (!m_writtenValid || it == m_sizes.end()) {
        equalizeSizes(dimension);
        return;
    }
    // The item already reports the new size; the old one survives only in m_sizes.
    const QSizeF before = *it;
    const QSizeF after(item->implicitWidth(), item->implicitHeight());
    *it = after;
    const bool width = m_mode & Width;
    const bool height = m_mode & Height;
    const bool grew = (width && after.width() > m_written.width()) || (height && after.height() > m_written.height());
    const bool largestShrank = (width && before.width() >= m_written.width() && after.width() < before.width())
        || (height && before.height() >= m_written.height() && after.height() < before.height());
    if (grew) {
        equalizeSizes(dimension);
    } else if (largestShrank) {
        // Another member may be as large. When one of 100, 100 and 60 shrinks to 80, the largest
        // stays 100 and nothing is written; with just 100 and 60 it falls to 80 and a pass
        // follows.
        const QSizeF largest = largestKnownSize();
        if ((width && largest.width() < m_written.width()) || (height && largest.height() < m_written.height())) {
            equalizeSizes(dimension);
        }
    }
}

void SizeGroup::memberDestroyed(const QObject *item)
{
    const auto it = m_sizes.constFind(item);
    if (it == m_sizes.cend()) {
        return;
    }
    const QSizeF gone = *it;
    m_sizes.erase(it);
    if (!m_writtenValid) {
        return;
    }
    const bool width = m_mode & Width;
    const bool height = m_mode & Height;
    if ((width && gone.width() >= m_written.width()) || (height && gone.height() >= m_written.height())) {
        const QSizeF largest = largestKnownSize();
        if ((width && largest.width() < m_written.width()) || (height && largest.height() < m_written.height())) {
            equalizeSizes(m_mode);
        }
    }
}

void SizeGroup::writeSizes(QQuickItem *item)
{
    if (!qmlEngine(item) || !qmlContext(item)) {
        return;
    }
    auto *layout = qobject_cast<QQuickLayoutAttached *>(qmlAttachedPropertiesObject<QQuickLayout>(item, true));
    if (!layout) {
        return;
    }
    const QPointer<QQuickItem> guard(item);
    if (m_mode & Width) {
        layout->setPreferredWidth(m_written.width());
    }
    // The width write may have destroyed the item.
    if ((m_mode & Height) && guard) {
        layout->setPreferredHeight(m_written.height());
    }
}

void SizeGroup::equalizeSizes(Mode dimension)
{
    // dimension only decides whether a pass is due: in mode Both, a width change rewrites the
    // heights as well.
    if ((dimension == Height && m_mode == Width) || (dimension == Width && m_mode == Height) || m_members.isEmpty()) {
        return;
    }

    const bool width = m_mode & Width;
    const bool height = m_mode & Height;
    if (!width && !height) {
        return;
    }

    qreal maxWidth = 0;
    qreal maxHeight = 0;
    for (const Member &member : std::as_const(m_members)) {
        if (const QQuickItem *item = member.item) {
            const QSizeF size(item->implicitWidth(), item->implicitHeight());
            m_sizes.insert(item, size);
            if (width) {
                maxWidth = std::max(maxWidth, size.width());
            }
            if (height) {
                maxHeight = std::max(maxHeight, size.height());
            }
        }
    }
    // Stored before the writes, because writeSizes() reads it at each write: if a binding triggers
    // a nested pass, the outer loop goes on with the newer maxima.
    m_written = QSizeF(maxWidth, maxHeight);
    m_writtenValid = true;

    // The attached Layout object is reached through its type, so a member
    // declared in a file that does not import QtQuick.Layouts gets its size
    // too. The writes run bindings that may change the members, hence the
    // copy.
    const QList<Member> members = m_members;
    for (const Member &member : members) {
        if (QQuickItem *item = member.item) {
            writeSizes(item);
        }
    }
}
