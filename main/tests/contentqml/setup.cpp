// The content suite: the shared setup, plus a singleton that records the
// URLs opened externally and reads the clipboard.
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QUrl>
#include <QtQuickTest>

#include "quicktestsetup.h"

using namespace Qt::StringLiterals;

// Referred to in main() so that the linker keeps the library that defines it.
extern void qml_register_types_org_vyx_tessaryn();

// Stands in for the desktop's URL handling: QDesktopServices calls openUrl() for the schemes that
// ContentSetup registers, and QML reads the list back through openedUrls.
class ExternalRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList openedUrls READ openedUrls NOTIFY openedUrlsChanged)

public:
    using QObject::QObject;

    QStringList openedUrls() const
    {
        return m_urls;
    }

    Q_INVOKABLE void clear()
    {
        // Both the list and the system clipboard are emptied, so a test that clears first sees
        // nothing left by an earlier one.
        m_urls.clear();
        QGuiApplication::clipboard()->clear();
        Q_EMIT openedUrlsChanged();
    }

    Q_INVOKABLE QString clipboardText() const
    {
        return QGuiApplication::clipboard()->text();
    }

    Q_INVOKABLE void setClipboardText(const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
    }

Q_SIGNALS:
    void openedUrlsChanged();

public Q_SLOTS:
    void openUrl(const QUrl &url)
    {
        // Fully encoded text keeps escapes visible: a space in a path is recorded as %20.
        m_urls.append(url.toString(QUrl::FullyEncoded));
        Q_EMIT openedUrlsChanged();
    }

private:
    QStringList m_urls;
};

class ContentSetup : public Tessaryn::Test::QuickTestSetup
{
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable()
    {
        QuickTestSetup::applicationAvailable();
        // Other schemes are not redirected to the recorder. Handlers are called by method name, so
        // openUrl must remain a slot or invokable.
        for (const QString &scheme : {u"http"_s, u"https"_s, u"mailto"_s, u"file"_s}) {
            QDesktopServices::setUrlHandler(scheme, &m_recorder, "openUrl");
        }
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QuickTestSetup::qmlEngineAvailable(engine);
        qmlRegisterSingletonInstance("org.vyx.tessaryn.contenttest", 1, 0, "External", &m_recorder);
    }

    void cleanupTestCase()
    {
        // The list has to match the one in applicationAvailable(); a scheme left registered would
        // still point at the recorder after setup is destroyed.
        for (const QString &scheme : {u"http"_s, u"https"_s, u"mailto"_s, u"file"_s}) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }

private:
    ExternalRecorder m_recorder;
};

int main(int argc, char **argv)
{
    // Volatile keeps the compiler from dropping the otherwise unused reference.
    [[maybe_unused]] volatile auto registration = &qml_register_types_org_vyx_tessaryn;
    QTEST_SET_MAIN_SOURCE_PATH
    ContentSetup setup;
    return quick_test_main_with_setup(argc, argv, "tst_content_qml", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "setup.moc"
