#ifndef TESSARYN_STYLESELECTOR_H
#define TESSARYN_STYLESELECTOR_H

#include <QStringList>
#include <QUrl>

#include "tessarynplatform_export.h"

namespace Tessaryn::Platform
{

// Resolves main-module file names to their style-specific variants. The
// style chain is computed once per process, at the first lookup.
class TESSARYNPLATFORM_EXPORT StyleSelector
{
public:
    // Styles to try, most specific first; always ends with "Material"
    // unless TESSARYN_FORCE_STYLE=1 restricts it to the Controls style.
    static QStringList styleChain();

    // The style whose variants win.
    static QString style();

    static QString resolveFilePath(const QString &path);
    static QString resolveFileUrl(const QString &path);

    // URL of the first variant of fileName along the chain, else the plain file.
    static QUrl componentUrl(const QString &fileName);

    static void setBaseUrl(const QUrl &baseUrl);

private:
    static inline QUrl s_baseUrl;
    static inline QStringList s_styleChain;
};

}

#endif
