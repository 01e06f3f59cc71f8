/*
 * Holds the form data that QML attaches to an item, with that item as its own buddy until another
 * is set. Each setter ignores an unchanged value and otherwise stores it before emitting its
 * signal, so handlers read the new state. The buddy also needs a watch on its lifetime, which
 * moves along with it.
 */
#include "formlayoutattached.h"

#include "layoutslogging.h"

FormLayoutAttached::FormLayoutAttached(QObject *parent)
    : QObject(parent)
    , m_buddyFor(qobject_cast<QQuickItem *>(parent))
{
    if (!m_buddyFor) {
        qCWarning(TessarynLayoutsLog) << "FormData must be attached to an Item";
    }
}

QString FormLayoutAttached::label() const
{
    return m_label;
}

void FormLayoutAttached::setLabel(const QString &label)
{
    if (m_label == label) {
        return;
    }
    m_label = label;
    Q_EMIT labelChanged();
}

int FormLayoutAttached::labelAlignment() const
{
    return m_labelAlignment;
}

void FormLayoutAttached::setLabelAlignment(int alignment)
{
    if (m_labelAlignment == alignment) {
        return;
    }
    m_labelAlignment = alignment;
    Q_EMIT labelAlignmentChanged();
}

bool FormLayoutAttached::isSection() const
{
    return m_isSection;
}

void FormLayoutAttached::setIsSection(bool section)
{
    if (m_isSection == section) {
        return;
    }
    m_isSection = section;
    Q_EMIT isSectionChanged();
}

QQuickItem *FormLayoutAttached::buddyFor() const
{
    return m_buddyFor;
}

void FormLayoutAttached::setBuddyFor(QQuickItem *buddy)
{
    if (m_buddyFor == buddy) {
        return;
    }
    // With an Item as attachee, null is accepted and leaves no buddy.
    auto *attachee = qobject_cast<QQuickItem *>(parent());
    if (!attachee) {
        return;
    }
    if (buddy && buddy != attachee && buddy->parentItem() != attachee) {
        qCWarning(TessarynLayoutsLog).nospace() << "FormData.buddyFor must be a direct child of the attachee. Attachee: "
                                                << attachee << ", buddyFor: " << buddy;
        return;
    }

    // A watch left on the former buddy would, at its destruction, replace the buddy chosen since
    // with the attachee.
    disconnect(m_buddyDestroyed);
    m_buddyFor = buddy;
    // The attachee outlives this object, so only a child buddy can go first.
    if (buddy && buddy != attachee) {
        // The QPointer is already null when destroyed is emitted, so the equality test in
        // setBuddyFor lets the attachee in and the change is announced.
        m_buddyDestroyed = connect(buddy, &QObject::destroyed, this, [this] {
            setBuddyFor(qobject_cast<QQuickItem *>(parent()));
        });
    } else {
        m_buddyDestroyed = {};
    }
    Q_EMIT buddyForChanged();
}

FormLayoutAttached *FormLayoutAttached::qmlAttachedProperties(QObject *object)
{
    return new FormLayoutAttached(object);
}
