#ifndef TESSARYN_SIZEGROUP_H
#define TESSARYN_SIZEGROUP_H

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QSizeF>
#include <QtQmlIntegration/qqmlintegration.h>

#include "tessarynlayouts_export.h"

// Gives its items the largest implicit width and/or height among them as
// their Layout.preferredWidth and Layout.preferredHeight.
class TESSARYNLAYOUTS_EXPORT SizeGroup : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY modeChanged FINAL)
    Q_PROPERTY(QQmlListProperty<QQuickItem> items READ items CONSTANT FINAL)

public:
    enum Mode {
        None = 0,
        Width = 1,
        Height = 2,
        Both = 3,
    };
    Q_ENUM(Mode)

    explicit SizeGroup(QObject *parent = nullptr);

    Mode mode() const;
    void setMode(Mode mode);

    QQmlListProperty<QQuickItem> items();

    // Makes the sizes equal again in the dimensions of the mode.
    Q_INVOKABLE void relayout();

    void classBegin() override;
    void componentComplete() override;

Q_SIGNALS:
    void modeChanged();

private:
    struct Member {
        QPointer<QQuickItem> item;
        QMetaObject::Connection widthConnection;
        QMetaObject::Connection heightConnection;
        QMetaObject::Connection destroyedConnection;
    };

    static void appendItem(QQmlListProperty<QQuickItem> *list, QQuickItem *item);
    static qsizetype itemCount(QQmlListProperty<QQuickItem> *list);
    static QQuickItem *itemAt(QQmlListProperty<QQuickItem> *list, qsizetype index);
    static void clearItems(QQmlListProperty<QQuickItem> *list);

    void watchItem(Member &member);
    void equalizeSizes(Mode dimension);
    // Follows one member's implicit size; rewrites every member only when
    // the largest size changes.
    void memberResized(QQuickItem *item, Mode dimension);
    void memberDestroyed(const QObject *item);
    // Writes the largest sizes into item.
    void writeSizes(QQuickItem *item);
    QSizeF largestKnownSize() const;

    Mode m_mode = None;
    // Destroyed items stay as null entries.
    QList<Member> m_members;
    // The implicit size of every live member as last read, and the largest
    // sizes written to all of them; valid after a pass over every member.
    QHash<const QObject *, QSizeF> m_sizes;
    QSizeF m_written;
    bool m_writtenValid = false;
};

#endif
