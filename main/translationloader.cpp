// Loads the catalogue "libtessaryn6_qt.qm" into the application as soon as
// both this library and the application object exist, and again whenever
// the system locale has changed at a language change.

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QThread>
#include <QTimerEvent>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace
{

QString catalogueRelativePath(const QString &tag)
{
    return u"locale/"_s + tag + u"/LC_MESSAGES/libtessaryn6_qt.qm"_s;
}

// Empty when there is no catalogue for the tag.
QString cataloguePath(const QString &tag)
{
#ifdef Q_OS_ANDROID
    const QString path = u"assets:/share/"_s + catalogueRelativePath(tag);
    return QFileInfo::exists(path) ? path : QString();
#else
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, catalogueRelativePath(tag));
#endif
}

bool loadCatalogue(const QString &tag)
{
    const QString path = cataloguePath(tag);
    if (path.isEmpty()) {
        return false;
    }
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(path)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void loadTranslations(bool reloading);

// Reloads when a language change comes with a new system locale. Installed
// on the application object, it sees the events of all its thread's objects.
class LanguageChangeWatcher : public QObject
{
public:
    explicit LanguageChangeWatcher(QObject *parent)
        : QObject(parent)
        , m_localeName(QLocale::system().name())
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            const QString name = QLocale::system().name();
            if (name != m_localeName) {
                // Stored first: the translators installed below send language
                // changes of their own, which must not load again.
                m_localeName = name;
                loadTranslations(true);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_localeName;
};

// Runs the first load on the application's thread when the library was
// loaded on another one.
class Loader : public QObject
{
protected:
    void timerEvent(QTimerEvent *) override
    {
        loadTranslations(false);
        deleteLater();
    }
};

void loadTranslations(bool reloading)
{
    loadCatalogue(u"en"_s);

    const QLocale locale = QLocale::system();
    const QString name = locale.name();
    if (name != "en"_L1) {
        const qsizetype separator = name.indexOf(u'_');
        if (!loadCatalogue(name) && !loadCatalogue(locale.bcp47Name()) && separator > 0) {
            loadCatalogue(name.left(separator));
        }
    }

    if (!reloading) {
        QCoreApplication *application = QCoreApplication::instance();
        application->installEventFilter(new LanguageChangeWatcher(application));
    }
}

void loadTranslationsPreRoutine()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (QThread::currentThread() == application->thread()) {
        loadTranslations(false);
        return;
    }
    auto *loader = new Loader;
    loader->moveToThread(application->thread());
    QCoreApplication::postEvent(loader, new QTimerEvent(0), Qt::HighEventPriority);
}

}

Q_COREAPP_STARTUP_FUNCTION(loadTranslationsPreRoutine)
