#include <QCoreApplication>
#include <QLibrary>
#include <QTest>
#include <QThread>
#include <QTranslator>

#include "testsystemlocale.h"

using namespace Qt::StringLiterals;

// The library is loaded after the application object exists, on another
// thread, as a QML engine's loader thread may do.
class TranslationsDeferredTest : public QObject
{
    Q_OBJECT

    static int translatorCount()
    {
        return QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly).size();
    }

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning();
    }

    void loadOnTheApplicationThread()
    {
        QCOMPARE(translatorCount(), 0);

        bool loaded = false;
        std::unique_ptr<QThread> thread(QThread::create([&loaded] {
            QLibrary library(QStringLiteral(TESSARYN_LIBRARY));
            loaded = library.load();
        }));
        thread->start();
        QVERIFY(thread->wait(10000));
        QVERIFY(loaded);

        // Nothing was installed from the loading thread...
        QCOMPARE(translatorCount(), 0);
        // ...the application's event loop does it.
        QTRY_COMPARE(translatorCount(), 2);
        QCOMPARE(QCoreApplication::translate("TranslationTest", "hello"), u"Hallo"_s);
        const auto translators = QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly);
        for (const QTranslator *translator : translators) {
            QCOMPARE(translator->thread(), QCoreApplication::instance()->thread());
        }

        // The language-change watcher is in place.
        TestSystemLocale::set(u"pt_BR"_s);
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &languageChange);
        QCOMPARE(translatorCount(), 4);
        QCOMPARE(QCoreApplication::translate("TranslationTest", "hello"), u"Olá"_s);
    }
};

int main(int argc, char *argv[])
{
    TestSystemLocale::set(u"de_DE"_s);
    QCoreApplication app(argc, argv);
    TranslationsDeferredTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations_deferred.moc"
