/*
 * Declares the object through which QML reads common sizes and timings. The properties are
 * read-only to QML and report changes by signal, except for the icon sizes, whose object stays the
 * same. Values change through the C++ setters and live in a private class, so new fields do not
 * alter the layout of this one.
 */
#ifndef TESSARYN_UNITS_H
#define TESSARYN_UNITS_H

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include <memory>

#include "iconsizes.h"
#include "tessarynplatform_export.h"

// Only pointers and references to these types appear below, so declarations are enough.
class QFontMetricsF;
class QJSEngine;
class QQmlEngine;

namespace Tessaryn::Platform
{
class UnitsPrivate;

// Shared metrics of one QML engine: grid unit, spacings, durations, corner
// radius and icon sizes. Platform plugins may supply their own instance,
// which is why the setters are public.
class TESSARYNPLATFORM_EXPORT Units : public QObject
{
    Q_OBJECT

    Q_PROPERTY(int gridUnit READ gridUnit NOTIFY gridUnitChanged FINAL)
    Q_PROPERTY(Tessaryn::Platform::IconSizes *iconSizes READ iconSizes CONSTANT FINAL)
    Q_PROPERTY(int smallSpacing READ smallSpacing NOTIFY smallSpacingChanged FINAL)
    Q_PROPERTY(int mediumSpacing READ mediumSpacing NOTIFY mediumSpacingChanged FINAL)
    Q_PROPERTY(int largeSpacing READ largeSpacing NOTIFY largeSpacingChanged FINAL)
    Q_PROPERTY(int veryLongDuration READ veryLongDuration NOTIFY veryLongDurationChanged FINAL)
    Q_PROPERTY(int longDuration READ longDuration NOTIFY longDurationChanged FINAL)
    Q_PROPERTY(int shortDuration READ shortDuration NOTIFY shortDurationChanged FINAL)
    Q_PROPERTY(int veryShortDuration READ veryShortDuration NOTIFY veryShortDurationChanged FINAL)
    Q_PROPERTY(int humanMoment READ humanMoment NOTIFY humanMomentChanged FINAL)
    Q_PROPERTY(int toolTipDelay READ toolTipDelay NOTIFY toolTipDelayChanged FINAL)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius NOTIFY cornerRadiusChanged FINAL)

public:
    // Reads the application font and installs an event filter on the application, so the
    // application object has to exist first.
    explicit Units(QObject *parent = nullptr);
    ~Units() override;

    int gridUnit() const;
    // A new value here or in the three spacing setters also stops the automatic announcement of
    // label icon sizes. Durations and the corner radius do not.
    void setGridUnit(int size);

    int smallSpacing() const;
    void setSmallSpacing(int size);

    int mediumSpacing() const;
    void setMediumSpacing(int size);

    int largeSpacing() const;
    void setLargeSpacing(int size);

    int veryLongDuration() const;
    void setVeryLongDuration(int duration);

    int longDuration() const;
    void setLongDuration(int duration);

    int shortDuration() const;
    void setShortDuration(int duration);

    int veryShortDuration() const;
    void setVeryShortDuration(int duration);

    int humanMoment() const;
    void setHumanMoment(int duration);

    int toolTipDelay() const;
    void setToolTipDelay(int delay);

    qreal cornerRadius() const;
    void setcornerRadius(qreal radius);

    // Owned by this object and valid as long as it lives; callers must not delete it.
    IconSizes *iconSizes() const;

    // Singleton factory: the platform plugin's units, else built-in ones.
    static Units *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

Q_SIGNALS:
    void gridUnitChanged();
    void smallSpacingChanged();
    void mediumSpacingChanged();
    void largeSpacingChanged();
    void veryLongDurationChanged();
    void longDurationChanged();
    void shortDurationChanged();
    void veryShortDurationChanged();
    void humanMomentChanged();
    void toolTipDelayChanged();
    void wheelScrollLinesChanged();
    void cornerRadiusChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Gives IconSizes access to the private fontMetrics() without making it public.
    friend class IconSizes;
    // Refers to a member that is overwritten on a font change, so copy it to keep the old metrics.
    const QFontMetricsF &fontMetrics() const;

    std::unique_ptr<UnitsPrivate> d;
};

}

#endif
