/*
 * Tests the default values of the units object, the rounding of icon sizes, the change signals of
 * the setters, and how the label icon size follows the application font. The cases work on a fresh
 * Units object on the stack, so values set in one do not reach the next. The application font is
 * shared state that some cases change, so it is restored after each one. Setter cases find a
 * property and its signal by name through the meta-object, which lets one function serve many
 * rows.
 */
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include "units.h"

using namespace Qt::StringLiterals;

using namespace Tessaryn::Platform;

class UnitsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Repeated before each test because the setting lasts only until the current test function
    // ends.
    void init()
    {
        QTest::failOnWarning();
    }

    // Runs after failed rows too, so a font set by one case cannot alter the label size that the
    // next one measures.
    void cleanup()
    {
        QGuiApplication::setFont(m_defaultFont);
    }

    void defaults()
    {
        Units units;
        QCOMPARE(units.gridUnit(), 18);
        QCOMPARE(units.smallSpacing(), 4);
        QCOMPARE(units.mediumSpacing(), 6);
        QCOMPARE(units.largeSpacing(), 8);
        QCOMPARE(units.veryLongDuration(), 400);
        QCOMPARE(units.longDuration(), 200);
        QCOMPARE(units.shortDuration(), 100);
        QCOMPARE(units.veryShortDuration(), 50);
        QCOMPARE(units.humanMoment(), 2000);
        QCOMPARE(units.toolTipDelay(), 700);
        QCOMPARE(units.cornerRadius(), 5.0);

        IconSizes *sizes = units.iconSizes();
        QVERIFY(sizes);
        // The icon sizes object is a child of the units object and is destroyed with it, so
        // callers must not delete it.
        QCOMPARE(sizes->parent(), &units);
        QCOMPARE(sizes->small(), 16);
        QCOMPARE(sizes->smallMedium(), 22);
        QCOMPARE(sizes->medium(), 32);
        QCOMPARE(sizes->large(), 48);
        QCOMPARE(sizes->huge(), 64);
        QCOMPARE(sizes->enormous(), 128);
    }

    // Sizes between two steps go down to the lower one: 21 gives 16, 31 gives 22 and 63 gives 48.
    // Sizes below the smallest step come back unchanged, as 15 and -5 do.
    void roundedIconSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("rounded");
        QTest::newRow("negative") << -5 << -5;
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("15") << 15 << 15;
        QTest::newRow("16") << 16 << 16;
        QTest::newRow("21") << 21 << 16;
        QTest::newRow("22") << 22 << 22;
        QTest::newRow("31") << 31 << 22;
        QTest::newRow("32") << 32 << 32;
        QTest::newRow("47") << 47 << 32;
        QTest::newRow("48") << 48 << 48;
        QTest::newRow("63") << 63 << 48;
        QTest::newRow("64") << 64 << 64;
        // 100 lies between 64 and the enormous size of 128 but stays 100, so rounding down stops
        // applying somewhere above 64.
        QTest::newRow("100") << 100 << 100;
        QTest::newRow("200") << 200 << 200;
    }

    void roundedIconSize()
    {
        QFETCH(int, size);
        QFETCH(int, rounded);
        Units units;
        QCOMPARE(units.iconSizes()->roundedIconSize(size), rounded);
    }

    // Each setter stores and announces a new value once, and a repeated
    // value not at all.
    void setters_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        // True for the properties whose change counts as the platform choosing its own lengths.
        QTest::addColumn<bool>("length");
        QTest::newRow("gridUnit") << QByteArray("gridUnit") << QVariant(20) << true;
        QTest::newRow("smallSpacing") << QByteArray("smallSpacing") << QVariant(3) << true;
        QTest::newRow("mediumSpacing") << QByteArray("mediumSpacing") << QVariant(7) << true;
        QTest::newRow("largeSpacing") << QByteArray("largeSpacing") << QVariant(10) << true;
        QTest::newRow("veryLongDuration") << QByteArray("veryLongDuration") << QVariant(500) << false;
        QTest::newRow("longDuration") << QByteArray("longDuration") << QVariant(250) << false;
        QTest::newRow("shortDuration") << QByteArray("shortDuration") << QVariant(120) << false;
        QTest::newRow("veryShortDuration") << QByteArray("veryShortDuration") << QVariant(60) << false;
        QTest::newRow("humanMoment") << QByteArray("humanMoment") << QVariant(2500) << false;
        QTest::newRow("toolTipDelay") << QByteArray("toolTipDelay") << QVariant(800) << false;
        // Converted to float this value would become 5.0 again, so the row passes only if it stays
        // a double all the way.
        QTest::newRow("cornerRadius") << QByteArray("cornerRadius") << QVariant(5.0000001) << false;
    }

    void setters()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(bool, length);

        Units units;
        // A misspelled name gives index -1 and an invalid property, which the next check catches.
        const QMetaProperty meta = units.metaObject()->property(units.metaObject()->indexOfProperty(property));
        QVERIFY(meta.isValid());
        // Writing is reserved for the C++ setters, which is why the test needs the set() helper.
        QVERIFY(!meta.isWritable());
        QSignalSpy changed(&units, meta.notifySignal());
        QSignalSpy labels(units.iconSizes(), &IconSizes::sizeForLabelsChanged);

        // The value the object already holds; writing it back must stay silent.
        const QVariant initial = meta.read(&units);
        set(units, property, initial);
        QCOMPARE(changed.count(), 0);

        set(units, property, value);
        QCOMPARE(meta.read(&units), value);
        QCOMPARE(changed.count(), 1);

        set(units, property, value);
        QCOMPARE(changed.count(), 1);

        // A platform that picked its own lengths no longer hears of label
        // size changes; durations leave that alone.
        QFont font = QGuiApplication::font();
        font.setPixelSize(23);
        // The font change event is delivered within this call, so the counts can be read right
        // after it without running an event loop.
        QGuiApplication::setFont(font);
        QCOMPARE(labels.count(), length ? 0 : 1);
        // The size itself follows the font in every row; only its signal is held back once a
        // length was set.
        QCOMPARE(units.iconSizes()->sizeForLabels(), units.iconSizes()->roundedIconSize(int(QFontMetricsF(font).height())));
    }

    void cornerRadiusComparesExactly()
    {
        Units units;
        QSignalSpy changed(&units, &Units::cornerRadiusChanged);
        units.setcornerRadius(5.0);
        QCOMPARE(changed.count(), 0);
        units.setcornerRadius(5.0000001);
        QCOMPARE(changed.count(), 1);
    }

    void sizeForLabelsFollowsFont_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("small") << 9;
        QTest::newRow("medium") << 18;
        QTest::newRow("large") << 40;
    }

    void sizeForLabelsFollowsFont()
    {
        QFETCH(int, pixelSize);
        Units units;
        QSignalSpy labels(units.iconSizes(), &IconSizes::sizeForLabelsChanged);

        QFont font = QGuiApplication::font();
        font.setPixelSize(pixelSize);
        QGuiApplication::setFont(font);

        QCOMPARE(labels.count(), 1);
        // The height is cut to an int before rounding: 21.9 counts as 21 and gives a label size of
        // 16, not 22.
        const int height = int(QFontMetricsF(font).height());
        QCOMPARE(units.iconSizes()->sizeForLabels(), units.iconSizes()->roundedIconSize(height));
    }

private:
    // Calls the setter that belongs to a property name. The name must be cornerRadius or a key of
    // the table, since a lookup of an unknown key yields a null member pointer. A new row in
    // setters_data() therefore needs an entry here as well.
    static void set(Units &units, const QByteArray &property, const QVariant &value)
    {
        static const QHash<QByteArray, void (Units::*)(int)> intSetters = {
            {"gridUnit", &Units::setGridUnit},
            {"smallSpacing", &Units::setSmallSpacing},
            {"mediumSpacing", &Units::setMediumSpacing},
            {"largeSpacing", &Units::setLargeSpacing},
            {"veryLongDuration", &Units::setVeryLongDuration},
            {"longDuration", &Units::setLongDuration},
            {"shortDuration", &Units::setShortDuration},
            {"veryShortDuration", &Units::setVeryShortDuration},
            {"humanMoment", &Units::setHumanMoment},
            {"toolTipDelay", &Units::setToolTipDelay},
        };
        // This setter takes a qreal, so its pointer does not fit the table of int setters.
        if (property == "cornerRadius") {
            units.setcornerRadius(value.toDouble());
        } else {
            (units.*intSetters.value(property))(value.toInt());
        }
    }

    // Read while the test object is constructed, when the application already exists and no case
    // has changed its font yet.
    const QFont m_defaultFont = QGuiApplication::font();
};

QTEST_MAIN(UnitsTest)
#include "tst_units.moc"
