#ifndef TESSARYN_FORMLAYOUTATTACHED_H
#define TESSARYN_FORMLAYOUTATTACHED_H

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQmlIntegration/qqmlintegration.h>

#include "tessarynlayouts_export.h"

// What a child of a FormLayout tells the form: its label, the label's
// alignment, whether it is a section heading, and the item the label is for.
class TESSARYNLAYOUTS_EXPORT FormLayoutAttached : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(FormData)
    QML_UNCREATABLE("")
    QML_ATTACHED(FormLayoutAttached)

    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged FINAL)
    Q_PROPERTY(int labelAlignment READ labelAlignment WRITE setLabelAlignment NOTIFY labelAlignmentChanged FINAL)
    Q_PROPERTY(bool isSection READ isSection WRITE setIsSection NOTIFY isSectionChanged FINAL)
    Q_PROPERTY(QQuickItem *buddyFor READ buddyFor WRITE setBuddyFor NOTIFY buddyForChanged FINAL)

public:
    explicit FormLayoutAttached(QObject *parent = nullptr);

    QString label() const;
    void setLabel(const QString &label);

    // Qt alignment flags; 0 lets the form choose.
    int labelAlignment() const;
    void setLabelAlignment(int alignment);

    bool isSection() const;
    void setIsSection(bool section);

    // The attachee itself or one of its direct child items.
    QQuickItem *buddyFor() const;
    void setBuddyFor(QQuickItem *buddy);

    static FormLayoutAttached *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void labelChanged();
    void isSectionChanged();
    void buddyForChanged();
    void labelAlignmentChanged();

private:
    QString m_label;
    int m_labelAlignment = 0;
    bool m_isSection = false;
    QPointer<QQuickItem> m_buddyFor;
    QMetaObject::Connection m_buddyDestroyed;
};

#endif
