// The text fields and placeholders, with announcements to assistive
// technology recorded for the Announcements singleton.
#include <QQmlEngine>
#include <QtQuickTest>

#include "announcementrecorder.h"
#include "quicktestsetup.h"

// Defined by the main library; referring to it keeps the library, and so
// every module of the framework, linked.
extern void qml_register_types_org_vyx_tessaryn();

class Setup : public Tessaryn::Test::QuickTestSetup
{
    Q_OBJECT

public:
    Setup()
    {
        [[maybe_unused]] volatile auto registration = &qml_register_types_org_vyx_tessaryn;
        qmlRegisterSingletonType<AnnouncementRecorder>("org.vyx.tessaryn.fieldstest", 1, 0, "Announcements",
                                                       [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                           return new AnnouncementRecorder;
                                                       });
    }

public Q_SLOTS:
    void applicationAvailable()
    {
        QuickTestSetup::applicationAvailable();
        AnnouncementRecorder::install();
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tst_fields_qml, Setup)

#include "tst_fields_qml.moc"
