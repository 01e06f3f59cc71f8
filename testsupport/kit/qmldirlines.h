#ifndef TESSARYN_QMLDIRLINES_H
#define TESSARYN_QMLDIRLINES_H

#include <QFile>
#include <QStringList>
#include <QtDebug>

namespace Tessaryn::Test
{

// The lines of a module's qmldir, without the trailing newline: by default
// the copy in the library's resources, otherwise the one below the given
// import path. Warns, and gives nothing, when there is none.
inline QStringList qmldirLines(const QString &uri, const QString &importPath = QStringLiteral(":/qt/qml"))
{
    QFile file(importPath + u'/' + QString(uri).replace(u'.', u'/') + QStringLiteral("/qmldir"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "No qmldir at" << file.fileName();
        return {};
    }
    return QString::fromUtf8(file.readAll()).trimmed().split(u'\n');
}

}

#endif
