/*
 * Exposes four message kinds to QML and Qt's meta-object system through a namespace, without a
 * QObject class.
 */
#ifndef TESSARYN_MESSAGETYPE_H
#define TESSARYN_MESSAGETYPE_H

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "tessaryn_export.h"

// Kinds of inline messages.
namespace MessageType
{
Q_NAMESPACE_EXPORT(TESSARYN_EXPORT)
QML_ELEMENT

enum Type {
    Information = 0,
    Positive,
    Warning,
    Error,
};
Q_ENUM_NS(Type)
}

#endif
