#ifndef TESSARYN_TESSARYNPLUGIN_H
#define TESSARYN_TESSARYNPLUGIN_H

#include <QQmlExtensionPlugin>

// The plugin of org.vyx.tessaryn: registers the public QML files in the
// variants of the style chain, sets up icon lookup and retranslates every
// engine that imports the module when the application's language changes.
class TessarynPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QQmlExtensionInterface")

public:
    explicit TessarynPlugin(QObject *parent = nullptr);

    void registerTypes(const char *uri) override;
    void initializeEngine(QQmlEngine *engine, const char *uri) override;

Q_SIGNALS:
    void languageChangeEvent();
};

#endif
