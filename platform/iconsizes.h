#ifndef TESSARYN_ICONSIZES_H
#define TESSARYN_ICONSIZES_H

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

#include "tessarynplatform_export.h"

namespace Tessaryn::Platform
{
class Units;

// The standard icon sizes, reached from QML as Units.iconSizes.
class TESSARYNPLATFORM_EXPORT IconSizes : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Grouped Property")

    Q_PROPERTY(int sizeForLabels READ sizeForLabels NOTIFY sizeForLabelsChanged FINAL)
    Q_PROPERTY(int small READ small NOTIFY smallChanged FINAL)
    Q_PROPERTY(int smallMedium READ smallMedium NOTIFY smallMediumChanged FINAL)
    Q_PROPERTY(int medium READ medium NOTIFY mediumChanged FINAL)
    Q_PROPERTY(int large READ large NOTIFY largeChanged FINAL)
    Q_PROPERTY(int huge READ huge NOTIFY hugeChanged FINAL)
    Q_PROPERTY(int enormous READ enormous NOTIFY enormousChanged FINAL)

public:
    explicit IconSizes(Units *units);

    // The label font's height, rounded down to a standard size.
    int sizeForLabels() const;
    int small() const { return 16; }
    int smallMedium() const { return 22; }
    int medium() const { return 32; }
    int large() const { return 48; }
    int huge() const { return 64; }
    int enormous() const { return 128; }

    // Rounds down to 16, 22, 32 or 48; sizes below 16 or from 64 on pass through.
    Q_INVOKABLE int roundedIconSize(int size) const;

Q_SIGNALS:
    void sizeForLabelsChanged();
    void smallChanged();
    void smallMediumChanged();
    void mediumChanged();
    void largeChanged();
    void hugeChanged();
    void enormousChanged();

private:
    Units *m_units;
};

}

#endif
