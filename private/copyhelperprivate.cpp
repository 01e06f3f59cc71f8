/*
 * Hands text to the application's clipboard, so a QGuiApplication must exist before the call.
 */
#include "copyhelperprivate.h"

#include <QClipboard>
#include <QGuiApplication>

CopyHelperPrivate::CopyHelperPrivate(QObject *parent)
    : QObject(parent)
{
}

void CopyHelperPrivate::copyTextToClipboard(const QString &text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}
