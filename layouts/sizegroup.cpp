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
    equalizeSizes(Both);
}

void SizeGroup::appendItem(QQmlListProperty<QQuickItem> *list, QQuickItem *item)
{
    auto *group = static_cast<SizeGroup *>(list->object);
    group->m_members.append({item, {}, {}});
    group->watchItem(group->m_members.last());
    group->equalizeSizes(group->m_mode);
}

qsizetype SizeGroup::itemCount(QQmlListProperty<QQuickItem> *list)
{
    return static_cast<SizeGroup *>(list->object)->m_members.size();
}

QQuickItem *SizeGroup::itemAt(QQmlListProperty<QQuickItem> *list, qsizetype index)
{
    return static_cast<SizeGroup *>(list->object)->m_members.value(index).item;
}

void SizeGroup::clearItems(QQmlListProperty<QQuickItem> *list)
{
    auto *group = static_cast<SizeGroup *>(list->object);
    for (const Member &member : std::as_const(group->m_members)) {
        disconnect(member.widthConnection);
        disconnect(member.heightConnection);
    }
    group->m_members.clear();
}

void SizeGroup::watchItem(Member &member)
{
    if (!member.item) {
        return;
    }
    member.widthConnection = connect(member.item, &QQuickItem::implicitWidthChanged, this, [this] {
        equalizeSizes(Width);
    });
    member.heightConnection = connect(member.item, &QQuickItem::implicitHeightChanged, this, [this] {
        equalizeSizes(Height);
    });
}

void SizeGroup::equalizeSizes(Mode dimension)
{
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
            if (width) {
                maxWidth = std::max(maxWidth, item->implicitWidth());
            }
            if (height) {
                maxHeight = std::max(maxHeight, item->implicitHeight());
            }
        }
    }

    // The attached Layout object is reached through its type, so a member
    // declared in a file that does not import QtQuick.Layouts gets its size
    // too. The writes run bindings that may change the members, hence the
    // copy.
    const QList<Member> members = m_members;
    for (const Member &member : members) {
        QQuickItem *item = member.item;
        if (!item || !qmlEngine(item) || !qmlContext(item)) {
            continue;
        }
        auto *layout = qobject_cast<QQuickLayoutAttached *>(qmlAttachedPropertiesObject<QQuickLayout>(item, true));
        if (!layout) {
            continue;
        }
        if (width) {
            layout->setPreferredWidth(maxWidth);
        }
        // The width write may have destroyed the item.
        if (height && member.item) {
            layout->setPreferredHeight(maxHeight);
        }
    }
}
