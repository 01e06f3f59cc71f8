#ifndef TESSARYN_SETTINGS_H
#define TESSARYN_SETTINGS_H

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

#include "tessarynplatform_export.h"

namespace Tessaryn::Platform
{
class SettingsPrivate;

// What kind of device and input the application runs on, how the mouse
// wheel scrolls, and a few facts for about pages. Platform implementations
// change the values through the public setters.
class TESSARYNPLATFORM_EXPORT Settings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool tabletModeAvailable READ isTabletModeAvailable NOTIFY tabletModeAvailableChanged FINAL)
    Q_PROPERTY(bool isMobile READ isMobile NOTIFY isMobileChanged FINAL)
    Q_PROPERTY(bool tabletMode READ tabletMode NOTIFY tabletModeChanged FINAL)
    Q_PROPERTY(bool hasPlatformMenuBar READ hasPlatformMenuBar CONSTANT FINAL)
    Q_PROPERTY(bool hasTransientTouchInput READ hasTransientTouchInput NOTIFY hasTransientTouchInputChanged FINAL)
    Q_PROPERTY(QString style READ style CONSTANT FINAL)
    Q_PROPERTY(int mouseWheelScrollLines READ mouseWheelScrollLines CONSTANT FINAL)
    Q_PROPERTY(bool smoothScroll READ smoothScroll NOTIFY smoothScrollChanged FINAL)
    Q_PROPERTY(QStringList information READ information CONSTANT FINAL)
    Q_PROPERTY(QVariant applicationWindowIcon READ applicationWindowIcon CONSTANT FINAL)

public:
    explicit Settings(QObject *parent = nullptr);
    ~Settings() override;

    bool isTabletModeAvailable() const;
    void setTabletModeAvailable(bool available);

    bool isMobile() const;
    void setIsMobile(bool mobile);

    bool tabletMode() const;
    void setTabletMode(bool tablet);

    bool hasPlatformMenuBar() const;

    // True in tablet mode, else whether the latest pointer input was a touch.
    bool hasTransientTouchInput() const;
    void setTransientTouchInput(bool touch);

    QString style() const;
    void setStyle(const QString &style);

    // "WheelScrollLines" of the "vyxglobals" configuration file, at least 1.
    int mouseWheelScrollLines() const;

    bool smoothScroll() const;

    // The framework, windowing system and Qt versions, one per line.
    QStringList information() const;

    // The application's window icon, or an invalid variant when it has none.
    QVariant applicationWindowIcon() const;

    // Tracks whether pointer input comes from touch; install the object as
    // an event filter (on the application, for instance) to use it.
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void tabletModeAvailableChanged();
    void tabletModeChanged();
    void isMobileChanged();
    void hasTransientTouchInputChanged();
    void smoothScrollChanged();

private:
    std::unique_ptr<SettingsPrivate> d;
};

}

#endif
