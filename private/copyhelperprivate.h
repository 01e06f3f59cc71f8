#ifndef TESSARYN_COPYHELPERPRIVATE_H
#define TESSARYN_COPYHELPERPRIVATE_H

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include "tessarynprivate_export.h"

// Puts text on the clipboard for the system's own QML.
class TESSARYNPRIVATE_EXPORT CopyHelperPrivate : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit CopyHelperPrivate(QObject *parent = nullptr);

    // Replaces the clipboard's text (clipboard mode, not the selection).
    Q_INVOKABLE void copyTextToClipboard(const QString &text);
};

#endif
