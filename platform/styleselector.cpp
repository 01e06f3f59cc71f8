/*
 * Finds the file that supplies a component, preferring style-specific variants in the embedded
 * resources to the plain file. The chain is derived from the current Qt Quick Controls style and
 * cached, so a style set after the first lookup has no effect on it. Forced mode bypasses the
 * cache and reads the style name on each call.
 */
#include "styleselector.h"

#include <QFile>
#include <QQuickStyle>

#include "platformlogging.h"

using namespace Qt::StringLiterals;

namespace Tessaryn::Platform
{

namespace
{
bool styleForced()
{
    return qEnvironmentVariableIntValue("TESSARYN_FORCE_STYLE") == 1;
}
}

QStringList StyleSelector::styleChain()
{
    if (styleForced()) {
        return {QQuickStyle::name()};
    }

    if (!s_styleChain.isEmpty()) {
        return s_styleChain;
    }

    const QString name = QQuickStyle::name();
    QStringList chain{u"Material"_s};
    if (!name.isEmpty() && QFile::exists(resolveFilePath(u"/styles/"_s + name)) && !chain.contains(name)) {
        // With both style directories present, "org.vyx.desktop" gives org.vyx.desktop.ondrel,
        // org.vyx.desktop, Material.
        chain.prepend(name);
        if (name == "org.vyx.desktop"_L1 && QFile::exists(resolveFilePath(u"/styles/org.vyx.desktop.ondrel"_s))) {
            chain.prepend(u"org.vyx.desktop.ondrel"_s);
        }
    }

    s_styleChain = chain;
    return s_styleChain;
}

QString StyleSelector::style()
{
    if (styleForced()) {
        return QQuickStyle::name();
    }
    return styleChain().constFirst();
}

QString StyleSelector::resolveFilePath(const QString &path)
{
    return u":/qt/qml/org/vyx/tessaryn/"_s + path;
}

QString StyleSelector::resolveFileUrl(const QString &path)
{
    return u"qrc:/qt/qml/org/vyx/tessaryn/"_s + path;
}

QUrl StyleSelector::componentUrl(const QString &fileName)
{
    const auto chain = styleChain();
    for (const QString &style : chain) {
        const QString candidate = u"styles/"_s + style + u'/' + fileName;
        if (QFile::exists(resolveFilePath(candidate))) {
            return QUrl(resolveFileUrl(candidate));
        }
    }

    // A missing plain file is only logged; its URL is still returned, so loading it fails later at
    // the caller.
    if (!QFile::exists(resolveFilePath(fileName))) {
        qCWarning(TessarynPlatformLog) << "Requested an unexisting component" << fileName;
    }
    return QUrl(resolveFileUrl(fileName));
}

void StyleSelector::setBaseUrl(const QUrl &baseUrl)
{
    s_baseUrl = baseUrl;
}

}
