/*
 * Declares an attached QML type that carries one boolean for the object it is attached to and
 * signals its changes.
 */
#ifndef TESSARYN_SPELLCHECKATTACHED_H
#define TESSARYN_SPELLCHECKATTACHED_H

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "tessaryn_export.h"

// Marks a text input as wanting spell checking; styles and applications
// read the flag.
class TESSARYN_EXPORT SpellCheckAttached : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SpellCheck)
    QML_UNCREATABLE("Attached property only")
    QML_ATTACHED(SpellCheckAttached)

    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged FINAL)

public:
    explicit SpellCheckAttached(QObject *parent = nullptr);

    bool enabled() const;
    void setEnabled(bool enabled);

    // Called by the QML engine for an object that uses the attached property; the result is a
    // child of that object and is deleted with it.
    static SpellCheckAttached *qmlAttachedProperties(QObject *object);

Q_SIGNALS:
    void enabledChanged();

private:
    bool m_enabled = false;
};

#endif
