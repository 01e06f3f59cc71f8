/*
 * Checks colour arithmetic against tables of worked values: grey level, blending, interpolation,
 * adjusting, scaling, tinting and conversion to XYZ and Lab. Each _data() function supplies rows
 * to the test of the same name. The adjusting and scaling tests share checkAdjustment(), which
 * evaluates a row's JavaScript text, records the messages printed during the call and compares
 * both messages and colour. Results that end in 8-bit channels are compared exactly, the others
 * within a tolerance suited to their scale. The last test covers how long the QML singleton lives.
 */
#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>
#include <QTest>

#include "colorutils.h"

using namespace Qt::StringLiterals;

namespace
{
// Every message printed while it lives, in order, as "category: text".
class MessageRecorder
{
public:
    // Takes over from QTest's own message handler, so messages recorded here neither reach the
    // test log nor trip failOnWarning(). Clearing the shared list means only one recorder may be
    // in use at a time.
    MessageRecorder()
    {
        s_messages.clear();
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            // Everything below or beside critical becomes "other", so a message printed at the
            // wrong level shows up as a mismatch. An entry reads, for instance, "critical
            // wexo.tessaryn.platform: Red is out of bounds".
            const char *level = type == QtCriticalMsg ? "critical" : "other";
            // The three arguments are filled in by one arg() call, so a percent sign and digit
            // inside the message are not taken for a placeholder.
            s_messages.append(u"%1 %2: %3"_s.arg(QLatin1StringView(level), QLatin1StringView(context.category), message));
        });
    }

    ~MessageRecorder()
    {
        // Puts back the handler that was installed before, so QTest sees messages again.
        qInstallMessageHandler(m_previous);
    }

    QStringList messages() const
    {
        return s_messages;
    }

private:
    // Static because the handler must be a plain function pointer and its lambda therefore cannot
    // capture the recorder.
    static inline QStringList s_messages;
    QtMessageHandler m_previous = nullptr;
};

// Builds expected entries in the recorder's format, so the rows only spell out the message text.
// Rows that expect silence use an empty list instead.
QStringList criticals(const QStringList &texts)
{
    QStringList messages;
    for (const QString &text : texts) {
        messages.append(u"critical wexo.tessaryn.platform: "_s + text);
    }
    return messages;
}

const QString s_mixed = u"It is an error to have both RGB and HSV values in an adjustment."_s;

// Absolute difference with the limit included. A NaN compares false and so fails the check.
bool near(double actual, double expected, double tolerance)
{
    return std::abs(actual - expected) <= tolerance;
}
}

class ColorUtilsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning();
    }

    void gray_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<double>("gray");
        QTest::addColumn<ColorUtils::Brightness>("brightness");
        QTest::newRow("white") << QColor(Qt::white) << 1.0 << ColorUtils::Light;
        QTest::newRow("black") << QColor(Qt::black) << 0.0 << ColorUtils::Dark;
        // This row and the next enclose the limit between dark and light: 128/255 is about 0.502
        // and counts as light, 127/255 is about 0.498 and counts as dark.
        QTest::newRow("#808080") << QColor(0x80, 0x80, 0x80) << 128 / 255.0 << ColorUtils::Light;
        QTest::newRow("#7F7F7F") << QColor(0x7f, 0x7f, 0x7f) << 127 / 255.0 << ColorUtils::Dark;
        // Pure channels expose the weights: 0.587 for green and 0.114 for blue. As white gives 1,
        // red is left with 0.299.
        QTest::newRow("green weighs most") << QColor(0, 255, 0) << 0.587 << ColorUtils::Light;
        QTest::newRow("blue weighs least") << QColor(0, 0, 255) << 0.114 << ColorUtils::Dark;
    }

    void gray()
    {
        QFETCH(QColor, color);
        QFETCH(double, gray);
        QFETCH(ColorUtils::Brightness, brightness);
        ColorUtils utils;
        // The tolerance is far below one 8-bit step, so the grey level must not be rounded to
        // whole channel values.
        QVERIFY(near(utils.grayForColor(color), gray, 1e-9));
        QCOMPARE(utils.brightnessForColor(color), brightness);
    }

    void alphaBlend_data()
    {
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("expected");
        const QColor translucentBlue(0, 0, 255, 100);
        // With nothing in front, the background must come back with its own alpha of 100, not made
        // opaque.
        QTest::newRow("transparent foreground") << QColor(255, 0, 0, 0) << translucentBlue << translucentBlue;
        QTest::newRow("opaque foreground") << QColor(10, 20, 30) << translucentBlue << QColor(10, 20, 30);
        // Green and blue keep 255 * (255 - 128) / 255 = 127 of the white, while red is 255 in both
        // colours and stays.
        QTest::newRow("half red over white") << QColor(255, 0, 0, 128) << QColor(Qt::white) << QColor(255, 127, 127);
        // The resulting alpha is 128 + 128 * 127 / 255 = 191.75. Red is 255 * 128 / 191.75 = 170.2
        // and blue 128 * 127 / 191.75 = 84.8. The expected 191, 170 and 84 are these values cut
        // off, not rounded.
        QTest::newRow("half red over half blue") << QColor(255, 0, 0, 128) << QColor(0, 0, 255, 128) << QColor(170, 0, 84, 191);
        // A fully transparent background must not darken the result, although its channels are
        // black.
        QTest::newRow("over transparent") << QColor(0, 200, 0, 100) << QColor(0, 0, 0, 0) << QColor(0, 200, 0, 100);
    }

    void alphaBlend()
    {
        QFETCH(QColor, foreground);
        QFETCH(QColor, background);
        QFETCH(QColor, expected);
        QCOMPARE(ColorUtils().alphaBlend(foreground, background).rgba(), expected.rgba());
    }

    void linearInterpolation_data()
    {
        QTest::addColumn<QColor>("one");
        QTest::addColumn<QColor>("two");
        QTest::addColumn<double>("balance");
        // Expected hue, saturation, value and alpha, each 0..1.
        QTest::addColumn<QList<double>>("hsva");

        const QColor grey(0x80, 0x80, 0x80);
        const QColor blue = QColor::fromHsvF(240 / 360.0, 1.0, 1.0);
        const QColor red = QColor::fromHsvF(0, 1.0, 1.0);
        // Differs from blue in hue, saturation, value and alpha, so a component left out of the
        // interpolation shows.
        const QColor faint = QColor::fromHsvF(0.25, 0.2, 0.4, 0.6);
        const double greyValue = 128 / 255.0;

        QTest::newRow("balance 0 is one") << faint << blue << 0.0 << QList<double>{0.25, 0.2, 0.4, 0.6};
        QTest::newRow("balance 1 is two") << faint << blue << 1.0 << QList<double>{240 / 360.0, 1.0, 1.0, 1.0};
        // Each component is averaged on its own: saturation (0.2 + 1) / 2 = 0.6, value (0.4 + 1) /
        // 2 = 0.7, alpha (0.6 + 1) / 2 = 0.8.
        QTest::newRow("halfway") << faint << blue << 0.5 << QList<double>{(0.25 + 240 / 360.0) / 2, 0.6, 0.7, 0.8};
        // Grey has no hue of its own, so the other colour's hue holds over the whole range and
        // only saturation and value move. Otherwise the blend would pass through unrelated hues.
        QTest::newRow("grey to blue, start") << grey << blue << 0.0 << QList<double>{240 / 360.0, 0.0, greyValue, 1.0};
        QTest::newRow("grey to blue, middle") << grey << blue << 0.5 << QList<double>{240 / 360.0, 0.5, (greyValue + 1) / 2, 1.0};
        QTest::newRow("blue to grey, end") << blue << grey << 1.0 << QList<double>{240 / 360.0, 0.0, greyValue, 1.0};
        // Red's hue is 0, and it is treated like a colour without hue: at balance 0.25 the hue is
        // already blue's 0.667, not a quarter of the way at 0.167. The next row shows the same in
        // the other direction.
        QTest::newRow("red takes blue's hue") << red << blue << 0.25 << QList<double>{240 / 360.0, 1.0, 1.0, 1.0};
        QTest::newRow("blue to red keeps blue's hue") << blue << red << 0.75 << QList<double>{240 / 360.0, 1.0, 1.0, 1.0};
        // With no hue on either side the result must report hue 0, not the -1 that QColor gives
        // for colours without one.
        QTest::newRow("two greys") << grey << QColor(Qt::white) << 0.5 << QList<double>{0.0, 0.0, (greyValue + 1) / 2, 1.0};
        // The hue moves along the number range, from 0.1 to 0.9 through 0.5, and does not take the
        // shorter way round through 0.
        QTest::newRow("hue along the range")
            << QColor::fromHsvF(0.1, 1, 1) << QColor::fromHsvF(0.9, 1, 1) << 0.5 << QList<double>{0.5, 1.0, 1.0, 1.0};
        // A balance outside 0..1 is clamped, not extrapolated; 1.5 gives exactly the second
        // colour.
        QTest::newRow("balance above 1 is two") << faint << blue << 1.5 << QList<double>{240 / 360.0, 1.0, 1.0, 1.0};
        QTest::newRow("balance below 0 is one") << faint << blue << -2.0 << QList<double>{0.25, 0.2, 0.4, 0.6};
    }

    void linearInterpolation()
    {
        QFETCH(QColor, one);
        QFETCH(QColor, two);
        QFETCH(double, balance);
        QFETCH(QList<double>, hsva);

        const QColor result = ColorUtils().linearInterpolation(one, two, balance);
        QVERIFY(result.isValid());
        // QColor keeps hues in hundredths of a degree and the rest in 16 bits.
        const double tolerance = 1e-4;
        // A hundredth of a degree is 1/36000, about 2.8e-5, and a 16-bit step about 1.5e-5. The
        // tolerance thus leaves room for a few rounding steps, yet is far finer than one 8-bit
        // step of about 0.004.
        QVERIFY2(near(result.hsvHueF(), hsva[0], tolerance), qPrintable(QString::number(result.hsvHueF())));
        QVERIFY2(near(result.hsvSaturationF(), hsva[1], tolerance), qPrintable(QString::number(result.hsvSaturationF())));
        QVERIFY2(near(result.valueF(), hsva[2], tolerance), qPrintable(QString::number(result.valueF())));
        QVERIFY2(near(result.alphaF(), hsva[3], tolerance), qPrintable(QString::number(result.alphaF())));
    }

    void adjustColor_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("adjustments");
        QTest::addColumn<QColor>("expected");
        QTest::addColumn<QStringList>("messages");

        const QColor base(100, 150, 200, 200);
        const QColor hued = QColor::fromHsv(10, 100, 120);
        const QColor grey(90, 90, 90);

        QTest::newRow("empty") << base << u"({})"_s << base << QStringList();
        // A value that is not an object counts as no adjustment and prints nothing.
        QTest::newRow("not an object") << base << u"undefined"_s << base << QStringList();
        // Only real JavaScript numbers count. Strings, booleans and null are not converted: true
        // does not add 1, and '10' does not add 10.
        QTest::newRow("non-numeric ignored") << base << u"({red: '10', green: true, hue: null})"_s << base << QStringList();
        // Adjustments are added to the channels, with fractions cut off: blue is 200 + 5 = 205,
        // not 206. Alpha is not named and stays 200.
        QTest::newRow("rgb") << base << u"({red: 10, green: -20, blue: 5.9})"_s << QColor(110, 130, 205, 200) << QStringList();
        // The message is about the adjustment itself, 300 being more than 255. The colour is still
        // computed, and 100 + 300 is clamped to 255.
        QTest::newRow("red clamped") << base << u"({red: 300})"_s << QColor(255, 150, 200, 200) << criticals({u"Red is out of bounds"_s});
        QTest::newRow("blue clamped") << base << u"({blue: -300})"_s << QColor(100, 150, 0, 200) << criticals({u"Blue is out of bounds"_s});
        // 200 is a permitted adjustment, so nothing is printed, although 150 + 200 exceeds 255 and
        // is clamped.
        QTest::newRow("within bounds, clamped at use") << base << u"({green: 200})"_s << QColor(100, 255, 200, 200) << QStringList();
        QTest::newRow("alpha alone") << base << u"({alpha: -50})"_s << QColor(100, 150, 200, 150) << QStringList();
        QTest::newRow("alpha with rgb") << base << u"({alpha: 100, red: -100.5})"_s << QColor(0, 150, 200, 255) << QStringList();
        // A mixed request is reported but not refused: the RGB part is applied and the hue
        // ignored.
        QTest::newRow("rgb wins over hsv") << base << u"({red: 10, hue: 30})"_s << QColor(110, 150, 200, 200) << criticals({s_mixed});
        QTest::newRow("hsv") << hued << u"({hue: 30, saturation: 50, value: -20})"_s << QColor::fromHsv(40, 150, 100) << QStringList();
        // 350 + 30 = 380, which wraps to 20; hue is circular, unlike the other components, which
        // clamp.
        QTest::newRow("hue wraps forward") << QColor::fromHsv(350, 100, 120) << u"({hue: 30})"_s << QColor::fromHsv(20, 100, 120) << QStringList();
        QTest::newRow("hue wraps backward") << hued << u"({hue: -30})"_s << QColor::fromHsv(340, 100, 120) << QStringList();
        // 10 - 11 = -1 has to wrap to 359, because QColor takes a hue of -1 to mean no hue at all.
        QTest::newRow("hue to just below 0") << hued << u"({hue: -11})"_s << QColor::fromHsv(359, 100, 120) << QStringList();
        QTest::newRow("grey stays grey") << grey << u"({value: 10})"_s << QColor(100, 100, 100) << QStringList();
        // QColor gives grey the hue -1, and the calculation starts from that: -1 - 30 = -31, which
        // wraps to 329, not 330.
        QTest::newRow("grey, hue below 0") << grey << u"({hue: -30, saturation: 255})"_s << QColor::fromHsv(329, 255, 90) << QStringList();
        QTest::newRow("hsv clamped")
            << hued << u"({saturation: 300, value: -300})"_s << QColor::fromHsv(10, 255, 0)
            << criticals({u"Saturation is out of bounds"_s, u"Value is out of bounds"_s});
        // An excessive hue is reported but still wraps instead of being clamped: 10 + 725 = 735,
        // less twice 360, is 15.
        QTest::newRow("hue out of bounds") << hued << u"({hue: 725})"_s << QColor::fromHsv(15, 100, 120) << criticals({u"Hue is out of bounds"_s});
        // 10 - 725 = -715 needs two full turns added to become 5; adding 360 once would leave it
        // negative.
        QTest::newRow("hue far below") << hued << u"({hue: -725})"_s << QColor::fromHsv(5, 100, 120) << criticals({u"Hue is out of bounds"_s});
        // The keys are deliberately out of order here, so the messages must follow the fixed order
        // of the checks, not that of the object. 256, -256 and -361 lie one step outside the
        // limits of 255 and 360. The colour comes from the RGB and alpha parts alone.
        QTest::newRow("message order")
            << base << u"({alpha: 300, value: 400, saturation: -256, blue: 256, green: -256, red: 1000, hue: -361})"_s
            << QColor(255, 0, 255, 255)
            << criticals({s_mixed,
                          u"Hue is out of bounds"_s,
                          u"Red is out of bounds"_s,
                          u"Green is out of bounds"_s,
                          u"Blue is out of bounds"_s,
                          u"Saturation is out of bounds"_s,
                          u"Value is out of bounds"_s,
                          u"Alpha is out of bounds"_s});
    }

    void adjustColor()
    {
        checkAdjustment(&ColorUtils::adjustColor);
    }

    void scaleColor_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("adjustments");
        QTest::addColumn<QColor>("expected");
        QTest::addColumn<QStringList>("messages");

        const QColor base(100, 150, 200, 200);
        const QColor hued = QColor::fromHsv(200, 100, 100);

        QTest::newRow("empty") << hued << u"({})"_s << hued << QStringList();
        // Scaling works in percent of the room left: 100 + (255 - 100) * 0.5 = 177.5, cut to 177.
        QTest::newRow("value up") << hued << u"({value: 50})"_s << QColor::fromHsv(200, 100, 177) << QStringList();
        // Downwards the percentage applies to the value itself: 100 - 100 * 0.5 = 50. So 50 up and
        // then 50 down does not lead back to the start.
        QTest::newRow("value down") << hued << u"({value: -50})"_s << QColor::fromHsv(200, 100, 50) << QStringList();
        QTest::newRow("saturation full") << hued << u"({saturation: 100})"_s << QColor::fromHsv(200, 255, 100) << QStringList();
        // Hue has no end to scale towards, so the request is reported and the colour stays as it
        // was.
        QTest::newRow("hue cannot be scaled") << hued << u"({hue: 10})"_s << hued << criticals({u"Hue cannot be scaled"_s});
        // Red 100 + 155 * 0.5 = 177.5 and blue 200 + 55 * 0.1 = 205.5 are both cut off; green is
        // 150 - 75 = 75.
        QTest::newRow("rgb") << base << u"({red: 50, green: -50, blue: 10})"_s << QColor(177, 75, 205, 200) << QStringList();
        QTest::newRow("alpha") << base << u"({alpha: -50})"_s << QColor(100, 150, 200, 100) << QStringList();
        // Past 100 percent is out of bounds; the channel ends at 255.
        QTest::newRow("red clamped") << base << u"({red: 150})"_s << QColor(255, 150, 200, 200) << criticals({u"Red is out of bounds"_s});
        QTest::newRow("rgb wins over hsv") << base << u"({blue: -100, saturation: 20})"_s << QColor(100, 150, 0, 200) << criticals({s_mixed});
        // The limits are 100 percent either way, so 101, 120 and -101 are all reported and end at
        // full or zero. The hue message comes last here, whereas adjustColor() reports hue before
        // the channels.
        QTest::newRow("message order")
            << hued << u"({alpha: -101, hue: 5, value: 101, saturation: 120})"_s << QColor::fromHsv(200, 255, 255, 0)
            << criticals({u"Saturation is out of bounds"_s, u"Value is out of bounds"_s, u"Alpha is out of bounds"_s, u"Hue cannot be scaled"_s});
    }

    void scaleColor()
    {
        checkAdjustment(&ColorUtils::scaleColor);
    }

    void tintWithAlpha_data()
    {
        QTest::addColumn<QColor>("target");
        QTest::addColumn<QColor>("tint");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<QColor>("expected");

        const QColor target(200, 100, 0);
        const QColor tint(0, 100, 200);
        const QColor halfTint(0, 100, 200, 128);
        // Half of each colour. Green is 100 in both, so it must stay 100 at any weight.
        const QColor mix = QColor::fromRgbF(0.5 * 200 / 255.0, 100 / 255.0, 0.5 * 200 / 255.0);

        QTest::newRow("alpha 0") << target << tint << 0.0 << target;
        QTest::newRow("alpha 1") << target << tint << 1.0 << tint;
        // The tint's own alpha multiplies the weight: 1.0 * 128 / 255 is about 0.502, so about
        // 0.498 of the target remains even at full strength.
        QTest::newRow("alpha 1 of a translucent tint") << target << halfTint << 1.0 << QColor::fromRgbF((1 - 128 / 255.0) * 200 / 255.0, 100 / 255.0, 128 / 255.0 * 200 / 255.0);
        QTest::newRow("halfway") << target << tint << 0.5 << mix;
        QTest::newRow("just below 1") << target << halfTint << 1.0 << QColor::fromRgbF(0.498 * 200 / 255.0, 100 / 255.0, 0.502 * 200 / 255.0);
        // A weight this close to 1 counts as 1 and gives the tint itself; the next row is the same
        // at the other end.
        QTest::newRow("within 1e-12 of 1") << target << tint << 1.0 - 1e-13 << tint;
        QTest::newRow("within 1e-12 of 0") << target << tint << 1e-13 << target;
        // Alpha grows from 0 to 0.5, but the channels are still mixed half and half: the target's
        // red counts although the target is invisible.
        QTest::newRow("transparent target") << QColor(200, 100, 0, 0) << tint << 0.5 << QColor::fromRgbF(0.5 * 200 / 255.0, 100 / 255.0, 0.5 * 200 / 255.0, 0.5);
        QTest::newRow("alpha above 1 is 1") << target << tint << 3.0 << tint;
        QTest::newRow("alpha below 0 is 0") << target << tint << -0.5 << target;
    }

    void tintWithAlpha()
    {
        QFETCH(QColor, target);
        QFETCH(QColor, tint);
        QFETCH(double, alpha);
        QFETCH(QColor, expected);

        const QColor result = ColorUtils().tintWithAlpha(target, tint, alpha);
        QVERIFY(result.isValid());
        // The channel checks below would also pass for the same colour held in another model such
        // as HSV, so the model is compared separately.
        QCOMPARE(result.spec(), expected.spec());
        // Half an 8-bit step: enough for rounding, too little for a channel that is off by one.
        const double tolerance = 0.5 / 255;
        QVERIFY2(near(result.redF(), expected.redF(), tolerance), qPrintable(result.name(QColor::HexArgb)));
        QVERIFY2(near(result.greenF(), expected.greenF(), tolerance), qPrintable(result.name(QColor::HexArgb)));
        QVERIFY2(near(result.blueF(), expected.blueF(), tolerance), qPrintable(result.name(QColor::HexArgb)));
        QVERIFY2(near(result.alphaF(), expected.alphaF(), tolerance), qPrintable(result.name(QColor::HexArgb)));
    }

    void colourScience_data()
    {
        // XYZ is scaled so that white has Y = 1, and Lab so that white has L = 100. The chroma
        // column follows from the Lab one as the length of (a, b): for red, the root of 80.1093² +
        // 67.2201² is 104.5755.
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QList<double>>("xyz");
        QTest::addColumn<QList<double>>("lab");
        QTest::addColumn<double>("chroma");

        QTest::newRow("white") << QColor(Qt::white) << QList<double>{0.9505, 1.0, 1.089} << QList<double>{100.0, 0.0053, -0.0104} << 0.0117;
        QTest::newRow("black") << QColor(Qt::black) << QList<double>{0, 0, 0} << QList<double>{0, 0, 0} << 0.0;
        // Channels are made linear first: 128/255 is about 0.5, but its luminance is only about
        // 0.216. The tiny a and b of white and grey are rounding left over from the conversion
        // constants, so exact zeros are not expected.
        QTest::newRow("grey") << QColor(128, 128, 128) << QList<double>{0.20518, 0.21586, 0.23507} << QList<double>{53.585, 0.0032, -0.0062} << 0.0070;
        // Dark enough for the linear parts of both curves.
        QTest::newRow("near black") << QColor(10, 10, 10) << QList<double>{0.00289, 0.00304, 0.00331} << QList<double>{2.7417, 0.0004, -0.0007} << 0.0008;
        QTest::newRow("red") << QColor(Qt::red) << QList<double>{0.4124, 0.2126, 0.0193} << QList<double>{53.2329, 80.1093, 67.2201} << 104.5755;
        QTest::newRow("blue") << QColor(Qt::blue) << QList<double>{0.1805, 0.0722, 0.9505} << QList<double>{32.3026, 79.1967, -107.8637} << 133.8159;
        QTest::newRow("#336699") << QColor(0x33, 0x66, 0x99) << QList<double>{0.11866, 0.12506, 0.31926} << QList<double>{42.0100, -0.1447, -32.8515} << 32.8518;
    }

    void colourScience()
    {
        QFETCH(QColor, color);
        QFETCH(QList<double>, xyz);
        QFETCH(QList<double>, lab);
        QFETCH(double, chroma);

        const ColorUtils::XyzTriple x = ColorUtils::colorToXYZ(color);
        QVERIFY2(near(x.x, xyz[0], 1e-4) && near(x.y, xyz[1], 1e-4) && near(x.z, xyz[2], 1e-4),
                 qPrintable(u"%1 %2 %3"_s.arg(x.x).arg(x.y).arg(x.z)));
        // Luminance is the Y component, so it must agree with the second XYZ value.
        QVERIFY(near(ColorUtils::luminance(color), xyz[1], 1e-4));

        const ColorUtils::LabTriple l = ColorUtils::colorToLab(color);
        // The tolerance is ten times that for XYZ because Lab values run to about 100 instead of
        // 1.
        QVERIFY2(near(l.l, lab[0], 1e-3) && near(l.a, lab[1], 1e-3) && near(l.b, lab[2], 1e-3),
                 qPrintable(u"%1 %2 %3"_s.arg(l.l).arg(l.a).arg(l.b)));
        QVERIFY2(near(ColorUtils::chroma(color), chroma, 1e-3), qPrintable(QString::number(ColorUtils::chroma(color))));
    }

    void singletonPerEngine()
    {
        // Held by pointer so that the engine can be destroyed in the middle of the test.
        auto engine = std::make_unique<QQmlEngine>();
        QPointer<ColorUtils> utils = engine->singletonInstance<ColorUtils *>(u"org.vyx.tessaryn.platform"_s, u"ColorUtils"_s);
        QVERIFY(utils);
        // The singleton has no QObject parent, so its deletion further down can only be the
        // engine's doing, not that of a parent.
        QCOMPARE(utils->parent(), nullptr);
        // A second request must give the same object, not a new one.
        QCOMPARE(engine->singletonInstance<ColorUtils *>(u"org.vyx.tessaryn.platform"_s, u"ColorUtils"_s), utils.data());
        // The name is compared with its class prefix, the form in which the enum is known to the
        // meta-type system.
        QCOMPARE(QMetaType::fromType<ColorUtils::Brightness>().name(), "ColorUtils::Brightness");
        engine.reset();
        // The QPointer turns null once its object is deleted, which shows that the singleton does
        // not outlive its engine.
        QVERIFY(!utils);
    }

private:
    // Runs adjustColor or scaleColor on the current row: the result and the
    // critical messages printed, in order.
    void checkAdjustment(QColor (ColorUtils::*adjust)(const QColor &, const QJSValue &) const)
    {
        // Fetches from the row of whichever test called it, so both _data() functions must declare
        // these four columns with the same names and types.
        QFETCH(QColor, color);
        QFETCH(QString, adjustments);
        QFETCH(QColor, expected);
        QFETCH(QStringList, messages);

        QJSEngine engine;
        // The rows wrap their objects in parentheses because a statement that starts with a brace
        // would be read as a block, and "{}" would not give an object.
        const QJSValue object = engine.evaluate(adjustments);
        QVERIFY(!object.isError());
        QColor result;
        QStringList printed;
        {
            // The recorder lives only for the call itself. It has to be gone before the
            // comparisons, so that QTest's own handler is back when they report a failure.
            MessageRecorder recorder;
            result = (ColorUtils().*adjust)(color, object);
            printed = recorder.messages();
        }
        // Compares the whole list, so a surplus message, a wrong level or a changed order fails as
        // much as an absent one.
        QCOMPARE(printed, messages);
        QVERIFY(result.isValid());
        // Compared as 8-bit RGBA, so an expected colour written in HSV matches a result held in
        // RGB.
        QCOMPARE(result.rgba(), expected.rgba());
    }
};

QTEST_MAIN(ColorUtilsTest)
#include "tst_colorutils.moc"
