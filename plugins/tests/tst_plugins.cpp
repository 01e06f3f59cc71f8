/*
 * Checks the five delivered QML plugins from two sides: what a plugin file declares and exports,
 * and which shared libraries an import of its module brings into a process. The first check loads
 * the plugin into the test's own process. The second starts a helper program with the qml folder
 * and a small document, then reads the loaded libraries from its output. Functions ending in _data
 * fill the rows, and the function of the same name runs once per row.
 */
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QProcess>
#include <QQmlEngineExtensionPlugin>
#include <QQmlExtensionPlugin>
#include <QTest>

using namespace Qt::StringLiterals;

// The five plugin files, their metadata, and what importing each module in
// a process of its own loads.
class PluginsTest : public QObject
{
    Q_OBJECT

    static QString moduleFolder(const QString &uri)
    {
        // Works on a copy, as replace() changes the string in place: org.vyx.tessaryn.platform
        // ends in org/vyx/tessaryn/platform.
        return QStringLiteral(QML_DIR) + u'/' + QString(uri).replace(u'.', u'/');
    }

    // For org.vyx.tessaryn.dialogs and TessarynDialogsplugin the file name is
    // libqml_org_vyx_tessaryn_dialogs_TessarynDialogsplugin.so. The rows of
    // importInCleanProcess_data() spell these names out by hand, so a change of the rule has to be
    // made there too.
    static QString pluginPath(const QString &uri, const QString &target)
    {
        return moduleFolder(uri) + u"/libqml_"_s + QString(uri).replace(u'.', u'_') + u'_' + target + u".so"_s;
    }

private Q_SLOTS:
    void init()
    {
        // The setting ends with the current test function, so it is renewed before each one.
        QTest::failOnWarning();
    }

    void metaData_data()
    {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("iid");
        QTest::addColumn<QString>("className");
        // Shared by the four sub-module plugins. Their class names follow from the URI, with
        // underscores for dots and Plugin at the end; the main plugin has its own interface and
        // class name.
        const QString engineExtension = u"org.qt-project.Qt.QQmlEngineExtensionInterface"_s;
        QTest::newRow("main") << u"org.vyx.tessaryn"_s << u"Tessarynplugin"_s
                              << u"org.qt-project.Qt.QQmlExtensionInterface"_s << u"TessarynPlugin"_s;
        QTest::newRow("platform") << u"org.vyx.tessaryn.platform"_s << u"TessarynPlatformplugin"_s
                                  << engineExtension << u"org_vyx_tessaryn_platformPlugin"_s;
        QTest::newRow("dialogs") << u"org.vyx.tessaryn.dialogs"_s << u"TessarynDialogsplugin"_s
                                 << engineExtension << u"org_vyx_tessaryn_dialogsPlugin"_s;
        QTest::newRow("primitives") << u"org.vyx.tessaryn.primitives"_s << u"TessarynPrimitivesplugin"_s
                                    << engineExtension << u"org_vyx_tessaryn_primitivesPlugin"_s;
        QTest::newRow("delegates") << u"org.vyx.tessaryn.delegates"_s << u"TessarynDelegatesplugin"_s
                                   << engineExtension << u"org_vyx_tessaryn_delegatesPlugin"_s;
    }

    // Reads the metadata before asking for the instance: metaData() runs no code of the plugin, so
    // a wrong IID or class name is reported even when the library could not be loaded.
    void metaData()
    {
        QFETCH(QString, uri);
        QFETCH(QString, target);
        QFETCH(QString, iid);
        QFETCH(QString, className);

        QPluginLoader loader(pluginPath(uri, target));
        const QJsonObject metaData = loader.metaData();
        QCOMPARE(metaData.value("IID"_L1).toString(), iid);
        QCOMPARE(metaData.value("className"_L1).toString(), className);
        // The whole array is compared, so a plugin that claimed a second module would fail as
        // well.
        QCOMPARE(metaData.value("uri"_L1).toArray(), QJsonArray{uri});

        QObject *plugin = loader.instance();
        QVERIFY2(plugin, qPrintable(loader.errorString()));
        QCOMPARE(plugin->metaObject()->className(), className.toLatin1());
        // qt_metacast() returns null for a name that is neither the class, nor a base, nor a
        // declared interface. Asking with the IID below therefore proves that the interface cast
        // works across the library border.
        QVERIFY(plugin->qt_metacast(className.toLatin1().constData()));
        if (target == "Tessarynplugin"_L1) {
            QVERIFY(qobject_cast<QQmlExtensionPlugin *>(plugin));
            QVERIFY(plugin->qt_metacast("QQmlExtensionPlugin"));
            QVERIFY(plugin->qt_metacast(QQmlExtensionInterface_iid));
        } else {
            QVERIFY(qobject_cast<QQmlEngineExtensionPlugin *>(plugin));
            QVERIFY(plugin->qt_metacast("QQmlEngineExtensionPlugin"));
            QVERIFY(plugin->qt_metacast(QQmlEngineExtensionInterface_iid));
            // Nothing of its own beyond the base class.
            QCOMPARE(plugin->metaObject()->methodCount(), QQmlEngineExtensionPlugin::staticMetaObject.methodCount());
            QCOMPARE(plugin->metaObject()->propertyCount(), QQmlEngineExtensionPlugin::staticMetaObject.propertyCount());
            // The count includes inherited entries, so zero also covers the base classes.
            QCOMPARE(plugin->metaObject()->classInfoCount(), 0);
        }
    }

    // Each document runs in a clean process with the build's qml folder as
    // the only import path; a sub-module alone comes through its own plugin.
    void importInCleanProcess_data()
    {
        // Libraries in loaded must be there and those in notLoaded must not; a library in neither
        // list is not checked, so a new dependency passes unless a row names it.
        QTest::addColumn<QString>("imports");
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QStringList>("notLoaded");

        const QString mainLibrary = u"libTessaryn.so"_s;
        const QString mainPlugin = u"libqml_org_vyx_tessaryn_Tessarynplugin.so"_s;
        const QString platformPlugin = u"libqml_org_vyx_tessaryn_platform_TessarynPlatformplugin.so"_s;
        const QString primitivesPlugin = u"libqml_org_vyx_tessaryn_primitives_TessarynPrimitivesplugin.so"_s;
        const QString dialogsPlugin = u"libqml_org_vyx_tessaryn_dialogs_TessarynDialogsplugin.so"_s;
        const QString delegatesPlugin = u"libqml_org_vyx_tessaryn_delegates_TessarynDelegatesplugin.so"_s;
        const QStringList everyLibrary = {
            mainLibrary,
            u"libTessarynDelegates.so"_s,
            u"libTessarynDialogs.so"_s,
            u"libTessarynLayouts.so"_s,
            u"libTessarynPlatform.so"_s,
            u"libTessarynPrimitives.so"_s,
            u"libTessarynPrivate.so"_s,
            mainPlugin,
        };
        // Once the main plugin has loaded every library, the sub-modules are
        // registered, so their optional plugins stay unloaded.
        const QStringList subModulePlugins = {platformPlugin, primitivesPlugin, dialogsPlugin, delegatesPlugin};
        // A sub-module imported alone must pull in neither of these.
        const QStringList mainModule = {mainLibrary, mainPlugin};

        QTest::newRow("platform") << u"import org.vyx.tessaryn.platform 2.0"_s
                                  << QStringList{u"libTessarynPlatform.so"_s, platformPlugin} << mainModule;
        QTest::newRow("primitives") << u"import org.vyx.tessaryn.primitives 2.0"_s
                                    << QStringList{u"libTessarynPrimitives.so"_s, primitivesPlugin} << mainModule;
        // Dialogs is the one sub-module row that expects a second library, the platform one;
        // whether the platform plugin is loaded too is left open.
        QTest::newRow("dialogs") << u"import org.vyx.tessaryn.dialogs 2.0"_s
                                 << QStringList{u"libTessarynDialogs.so"_s, u"libTessarynPlatform.so"_s, dialogsPlugin}
                                 << mainModule;
        QTest::newRow("delegates") << u"import org.vyx.tessaryn.delegates 254.0"_s
                                   << QStringList{u"libTessarynDelegates.so"_s, delegatesPlugin} << mainModule;
        QTest::newRow("main") << u"import org.vyx.tessaryn"_s << everyLibrary << subModulePlugins;
        QTest::newRow("main 2.0") << u"import org.vyx.tessaryn 2.0"_s << everyLibrary << subModulePlugins;
        QTest::newRow("every module")
            << u"import org.vyx.tessaryn\n"
               "import org.vyx.tessaryn.templates\n"
               "import org.vyx.tessaryn.templates.private 1.0\n"
               "import org.vyx.tessaryn.platform 2.0\n"
               "import org.vyx.tessaryn.primitives 2.0\n"
               "import org.vyx.tessaryn.layouts 2.0\n"
               "import org.vyx.tessaryn.dialogs 2.0\n"
               "import org.vyx.tessaryn.delegates 254.0\n"
               "import org.vyx.tessaryn.delegates 254.254 as Delegates\n"
               "import org.vyx.tessaryn.private 254.0\n"
               "import org.vyx.tessaryn.private 254.254 as Private\n"_s
            << everyLibrary << subModulePlugins;
        // The layouts and private modules have no delivered plugin: they come
        // with the main library.
        QTest::newRow("private through main")
            << u"import org.vyx.tessaryn\nimport org.vyx.tessaryn.private 254.0\n"
               "QtObject { property QtObject helper: ActionHelper }"_s
            << everyLibrary << subModulePlugins;
        QTest::newRow("layouts through main")
            << u"import org.vyx.tessaryn\nQtObject { property QtObject hint: DisplayHint }"_s << everyLibrary
            << subModulePlugins;
    }

    void importInCleanProcess()
    {
        QFETCH(QString, imports);
        QFETCH(QStringList, loaded);
        QFETCH(QStringList, notLoaded);

        QString document = u"import QtQml\n"_s + imports;
        // A document needs exactly one root object. Rows that bring their own are recognised by
        // this text, so they must write it with a single blank before the brace.
        if (!document.contains(u"QtObject {"_s)) {
            document += u"\nQtObject {}"_s;
        }
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // An import path from the caller's environment could let another copy of the modules win,
        // and the result would then describe that copy.
        environment.remove(u"QML_IMPORT_PATH"_s);
        environment.remove(u"QML2_IMPORT_PATH"_s);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(IMPORTCHECK), {QStringLiteral(QML_DIR), document});
        // Also false when the helper could not be started at all.
        QVERIFY(process.waitForFinished(30000));
        const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
        const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, qPrintable(errors));
        // Warnings of the QML engine do not change the exit code, so any text on the error channel
        // fails the row.
        QCOMPARE(errors, QString());

        QStringList libraries;
        for (const QString &line : output.split(u'\n', Qt::SkipEmptyParts)) {
            // Drops the seven characters of the prefix: loaded libTessaryn.so becomes
            // libTessaryn.so. A line shorter than the prefix would break the precondition of
            // sliced().
            libraries.append(line.sliced(strlen("loaded ")));
        }
        // Whole names are compared, so libTessarynPrivate.so does not pass for libTessaryn.so.
        for (const QString &library : std::as_const(loaded)) {
            QVERIFY2(libraries.contains(library), qPrintable(library + u" not loaded: "_s + libraries.join(u", "_s)));
        }
        for (const QString &library : std::as_const(notLoaded)) {
            QVERIFY2(!libraries.contains(library), qPrintable(library + u" loaded"_s));
        }
    }
};

// The QML documents run in the helper process, so no GUI application is needed here.
QTEST_GUILESS_MAIN(PluginsTest)
#include "tst_plugins.moc"
