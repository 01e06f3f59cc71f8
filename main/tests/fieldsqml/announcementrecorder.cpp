/*
 * Collects announcements in one list for the whole process, filled by a plain function that Qt
 * calls on accessibility updates and read by every recorder object. The handler has no object to
 * write to, hence the shared list; clear() on one recorder empties it for all.
 */
#include "announcementrecorder.h"

#include <QAccessible>
#include <QList>
#include <QPointer>

namespace
{

struct Announcement {
    QString message;
    QPointer<QObject> source;
};

QList<Announcement> &recorded()
{
    static QList<Announcement> announcements;
    return announcements;
}

void recordUpdate(QAccessibleEvent *event)
{
    // The event type is checked first because the cast below is valid for announcement events
    // only.
    if (event->type() == QAccessible::Announcement) {
        recorded().append({static_cast<QAccessibleAnnouncementEvent *>(event)->message(), event->object()});
    }
}

}

void AnnouncementRecorder::install()
{
    QAccessible::installUpdateHandler(&recordUpdate);
    QAccessible::setActive(true);
}

QStringList AnnouncementRecorder::messages() const
{
    QStringList messages;
    for (const Announcement &announcement : std::as_const(recorded())) {
        messages.append(announcement.message);
    }
    return messages;
}

// Follows the same order as messages(), so equal indexes belong to one announcement.
QObjectList AnnouncementRecorder::sources() const
{
    QObjectList sources;
    for (const Announcement &announcement : std::as_const(recorded())) {
        sources.append(announcement.source.data());
    }
    return sources;
}

void AnnouncementRecorder::clear()
{
    recorded().clear();
}
