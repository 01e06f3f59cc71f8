#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QTranslator>

#include "testsystemlocale.h"

using namespace Qt::StringLiterals;

// Catalogues exist for en, de, pt and fr (test data) in the shared data
// folder that the environment names. The library is linked, so it loads the
// catalogues when the application object is constructed.
class TranslationsTest : public QObject
{
    Q_OBJECT

    // The loaded catalogues, oldest first, as locale tags.
    static QStringList loadedCatalogues()
    {
        QStringList tags;
        const auto translators = QCoreApplication::instance()->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly);
        for (const QTranslator *translator : translators) {
            // .../locale/<tag>/LC_MESSAGES/libtessaryn6_qt.qm
            tags.append(QDir::cleanPath(translator->filePath()).section(u'/', -3, -3));
        }
        return tags;
    }

    static void changeSystemLocale(const QString &name)
    {
        TestSystemLocale::set(name);
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &languageChange);
    }

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning();
    }

    // de_DE has no catalogue of its own; its BCP 47 name "de" has.
    void loadedAtApplicationStart()
    {
        QCOMPARE(QLocale::system().name(), u"de_DE"_s);
        QCOMPARE(loadedCatalogues(), (QStringList{u"en"_s, u"de"_s}));
        QCOMPARE(QCoreApplication::translate("TranslationTest", "hello"), u"Hallo"_s);
    }

    void unchangedLocaleLoadsNothing()
    {
        const QStringList before = loadedCatalogues();
        changeSystemLocale(u"de_DE"_s);
        QCOMPARE(loadedCatalogues(), before);
    }

    // Language changes of other objects reach the application-wide filter
    // too; they reload only when the locale has changed.
    void languageChangeOfAnyObject()
    {
        const QStringList before = loadedCatalogues();
        QObject object;
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&object, &languageChange);
        QCOMPARE(loadedCatalogues(), before);
    }

    // pt_BR has no catalogue; its BCP 47 name is "pt", which has.
    // Catalogues stack: the German one stays installed.
    void localeChanges()
    {
        QStringList expected = loadedCatalogues();
        changeSystemLocale(u"pt_BR"_s);
        expected << u"en"_s << u"pt"_s;
        QCOMPARE(loadedCatalogues(), expected);
        QCOMPARE(QCoreApplication::translate("TranslationTest", "hello"), u"Olá"_s);

        changeSystemLocale(u"fr_FR"_s);
        expected << u"en"_s << u"fr"_s;
        QCOMPARE(loadedCatalogues(), expected);
        QCOMPARE(QCoreApplication::translate("TranslationTest", "hello"), u"Bonjour"_s);

        // pt-PT has no catalogue either; the language part before "_" has.
        changeSystemLocale(u"pt_PT"_s);
        expected << u"en"_s << u"pt"_s;
        QCOMPARE(loadedCatalogues(), expected);

        // Nothing for Swedish: only the English catalogue comes again.
        changeSystemLocale(u"sv_SE"_s);
        expected << u"en"_s;
        QCOMPARE(loadedCatalogues(), expected);
        QCOMPARE(QCoreApplication::translate("TranslationTest", "hello"), u"hello (en)"_s);
    }
};

int main(int argc, char *argv[])
{
    TestSystemLocale::set(u"de_DE"_s);
    QCoreApplication app(argc, argv);
    TranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
