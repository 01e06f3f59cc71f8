#include "tessarynplugin.h"

#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QQmlEngine>
#include <QResource>
#include <QThread>
#include <qqml.h>

#include "languagechangeeventfilter.h"
#include "publictypes.h"
#include "styleselector.h"

using namespace Qt::StringLiterals;

using Tessaryn::Platform::StyleSelector;

// Defined by libTessaryn, which registers the module's native types.
extern void qml_register_types_org_vyx_tessaryn();

namespace
{

// The application package: its assets on Android, the application's folder
// elsewhere.
QString packagePath(const QString &path)
{
#ifdef Q_OS_ANDROID
    return u"assets:/"_s + path;
#else
    return QCoreApplication::applicationDirPath() + u'/' + path;
#endif
}

// The platform's icon theme when there is one (or a desktop that may supply
// it), else the internal theme from the application package.
void setUpIcons()
{
    if (!QIcon::themeName().isEmpty() || qEnvironmentVariableIsSet("XDG_CURRENT_DESKTOP")) {
        QIcon::setFallbackSearchPaths(QIcon::fallbackSearchPaths() << StyleSelector::resolveFilePath(u"icons"_s));
    } else {
        QIcon::setThemeSearchPaths({packagePath(u"qml/org/vyx/tessaryn"_s), u":/icons"_s});
        QIcon::setThemeName(u"calyra-internal"_s);
    }
}

}

TessarynPlugin::TessarynPlugin(QObject *parent)
    : QQmlExtensionPlugin(parent)
{
    volatile auto registration = &qml_register_types_org_vyx_tessaryn;
    Q_UNUSED(registration)

    // The engine may construct the plugin on its loader thread, which ends
    // with that engine; what serves every engine lives on the application's
    // thread, so that later engines keep being retranslated.
    QThread *applicationThread = QCoreApplication::instance()->thread();
    if (!parent) {
        moveToThread(applicationThread);
    }

    auto *filter = new LanguageChangeEventFilter;
    filter->moveToThread(applicationThread);
    QCoreApplication::instance()->installEventFilter(filter);
    connect(filter, &LanguageChangeEventFilter::languageChangeEvent, this, &TessarynPlugin::languageChangeEvent);
}

void TessarynPlugin::registerTypes(const char *uri)
{
    QResource::registerResource(packagePath(u"android_rcc_bundle.rcc"_s));

    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    StyleSelector::setBaseUrl(baseUrl());
    QT_WARNING_POP

    // Icon settings belong to the application's thread.
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
        setUpIcons();
    } else {
        QMetaObject::invokeMethod(QCoreApplication::instance(), &setUpIcons, Qt::QueuedConnection);
    }

    // The first lookup fixes the style chain for the process.
    StyleSelector::styleChain();
    for (const PublicType &type : publicTypes) {
        const QString fileName = QLatin1StringView(type.name) + ".qml"_L1;
        if (!QFile::exists(StyleSelector::resolveFilePath(fileName))) {
            continue;
        }
        qmlRegisterType(StyleSelector::componentUrl(fileName), uri, 2, type.minorVersion, type.name);
    }
}

void TessarynPlugin::initializeEngine(QQmlEngine *engine, const char *uri)
{
    Q_UNUSED(uri)
    connect(this, &TessarynPlugin::languageChangeEvent, engine, &QQmlEngine::retranslate);
}
