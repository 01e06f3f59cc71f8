#ifndef ANNOUNCEMENTRECORDER_H
#define ANNOUNCEMENTRECORDER_H

#include <QObject>
#include <QStringList>

// The QML singleton Announcements: what was announced to assistive
// technology since the last clear(), in order, with the objects that
// announced it. install() makes accessibility active and records its
// announcement events.
class AnnouncementRecorder : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    static void install();

    Q_INVOKABLE QStringList messages() const;
    // The announcing objects; null for one that is gone.
    Q_INVOKABLE QObjectList sources() const;
    Q_INVOKABLE void clear();
};

#endif
