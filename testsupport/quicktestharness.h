#ifndef TESSARYN_QUICKTESTHARNESS_H
#define TESSARYN_QUICKTESTHARNESS_H

#include <QFont>
#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantMap>

class QAction;

namespace Tessaryn::Platform
{
class Settings;
class Units;
}

namespace Tessaryn::Test
{

// The QML singleton Harness of module org.vyx.tessaryn.testsupport: lets a
// Qt Quick test set what an application cannot set from QML (the engine's
// Settings and Units, application-wide font, layout direction and drag
// distance), make QActions and count component loads. reset() puts back
// everything as it was when the engine first used the harness.
class QuickTestHarness : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Harness)
    QML_SINGLETON

public:
    explicit QuickTestHarness(QQmlEngine *engine);
    ~QuickTestHarness() override;

    static QuickTestHarness *create(QQmlEngine *engine, QJSEngine *);

    Q_INVOKABLE void setDesktop();
    Q_INVOKABLE void setMobile(bool mobile);
    Q_INVOKABLE void setTabletMode(bool tablet);
    Q_INVOKABLE void setTouchInput(bool touch);

    // Keys are Units member names: gridUnit, smallSpacing, ..., cornerRadius.
    Q_INVOKABLE void setUnits(const QVariantMap &values);
    // Every duration of Units (humanMoment and toolTipDelay included).
    Q_INVOKABLE void useShortDurations(int milliseconds = 1);

    Q_INVOKABLE void setApplicationFont(const QFont &font);
    Q_INVOKABLE void setFontPointSize(qreal pointSize);
    Q_INVOKABLE void setLayoutDirection(int direction);
    Q_INVOKABLE void setStartDragDistance(int distance);

    Q_INVOKABLE QObject *createAction(const QString &text, const QStringList &shortcuts = {});

    // How often the engine was asked to load the QML file at url.
    Q_INVOKABLE int loadCount(const QUrl &url) const;

    Q_INVOKABLE void reset();

private:
    struct UnitsValues {
        int gridUnit = 0;
        int smallSpacing = 0;
        int mediumSpacing = 0;
        int largeSpacing = 0;
        int veryLongDuration = 0;
        int longDuration = 0;
        int shortDuration = 0;
        int veryShortDuration = 0;
        int humanMoment = 0;
        int toolTipDelay = 0;
        qreal cornerRadius = 0;
    };

    Platform::Settings *m_settings = nullptr;
    Platform::Units *m_units = nullptr;
    bool m_mobile = false;
    bool m_tabletMode = false;
    bool m_touchInput = false;
    UnitsValues m_unitsValues;
    QFont m_font;
    Qt::LayoutDirection m_layoutDirection = Qt::LeftToRight;
    int m_startDragDistance = 0;
    QList<QAction *> m_actions;
};

}

#endif
