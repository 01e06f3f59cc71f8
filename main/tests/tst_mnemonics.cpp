/*
 * Checks how controls get their Alt key sequences from their labels, and how the labels are shown
 * with and without the mnemonic. The controls compete for letters across the whole process: a
 * heavier one takes a letter from a lighter one, which then moves on to another of its own. For
 * this reason each test builds its controls as local objects, whose destruction gives the letters
 * back before the next test, and the order in which they are built is part of the test. Signal
 * spies beside the value checks pin down who is told about a change and who is not.
 */
#include <memory>

#include <QApplicationStateChangeEvent>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "mnemonicattached.h"

using namespace Qt::StringLiterals;

namespace
{

// Passed as the type, it makes Control skip setControlType(), so that the attached object keeps
// the type it starts with.
constexpr int untouched = -1;

// An attached object as QML makes it: a child of its control.
struct Control {
    // The type is set before the label, because setting the label is what picks the sequence. A
    // type set afterwards would not count until the next update, as controlTypeKeepsSequence()
    // shows.
    explicit Control(const QString &label, int type = MnemonicAttached::MenuItem, QQuickItem *parentItem = nullptr)
        : item(std::make_unique<QQuickItem>(parentItem))
        , mnemonic(new MnemonicAttached(item.get()))
    {
        if (type != untouched) {
            mnemonic->setControlType(MnemonicAttached::ControlType(type));
        }
        mnemonic->setLabel(label);
    }

    QKeySequence sequence() const
    {
        return mnemonic->sequence();
    }

    // Declared before mnemonic, whose initializer takes this item as the parent. Destroying the
    // item also destroys the attached object.
    std::unique_ptr<QQuickItem> item;
    // Not owned here but by the item, as its child, so it must not be deleted separately.
    MnemonicAttached *mnemonic;
};

// The key is read as UTF-8, since a letter may lie outside Latin-1, such as the フ of one label.
QKeySequence alt(const char *key)
{
    return QKeySequence::fromString(u"Alt+"_s + QString::fromUtf8(key));
}

}

class MnemonicsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QTest::failOnWarning();
    }

    void labels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QKeySequence>("sequence");
        // The rich-text label while inactive and while active.
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("mnemonicLabel");
        QTest::addColumn<QString>("underlined");

        QTest::newRow("first letter") << u"Open"_s << alt("O") << u"Open"_s << u"&Open"_s << u"<u>O</u>pen"_s;
        // The marked A wins although S comes first. The marker itself is not shown in the rich
        // text, but stays in the mnemonic label.
        QTest::newRow("marked letter") << u"Save &As"_s << alt("A") << u"Save As"_s << u"Save &As"_s << u"Save <u>A</u>s"_s;
        // An ampersand before a space marks nothing. It comes out as &amp; in the rich text and
        // doubled in the mnemonic label, where a single one would mark a letter.
        QTest::newRow("literal ampersand") << u"Cats & Dogs"_s << alt("C") << u"Cats &amp; Dogs"_s << u"&Cats && Dogs"_s
                                           << u"<u>C</u>ats &amp; Dogs"_s;
        QTest::newRow("CJK group with marker") << u"ファイル(&F)"_s << alt("F") << u"ファイル"_s << u"ファイル(&F)"_s
                                               << u"ファイル(<u>F</u>)"_s;
        // Without a marker the F in brackets gets no preference and the first character is taken.
        // The group is still left out while the label is inactive, and comes back once it is
        // active.
        QTest::newRow("CJK group without marker") << u"ファイル(F)"_s << alt("フ") << u"ファイル"_s << u"&ファイル(F)"_s
                                                  << u"<u>フ</u>ァイル(F)"_s;
        QTest::newRow("group before text") << u"(&G) go"_s << alt("G") << u"go"_s << u"(&G) go"_s << u"(<u>G</u>) go"_s;
        // The angle bracket does not qualify as a mnemonic, so the b of the tag is the first
        // letter to be taken.
        QTest::newRow("markup stays text") << u"<b>x</b>"_s << alt("B") << u"&lt;b&gt;x&lt;/b&gt;"_s << u"<&b>x</b>"_s
                                           << u"&lt;<u>b</u>&gt;x&lt;/b&gt;"_s;
        QTest::newRow("image markup") << u"<img src='file:///etc/passwd'>"_s << alt("I") << u"&lt;img src='file:///etc/passwd'&gt;"_s
                                      << u"<&img src='file:///etc/passwd'>"_s << u"&lt;<u>i</u>mg src='file:///etc/passwd'&gt;"_s;
    }

    void labels()
    {
        QFETCH(QString, label);
        QFETCH(QKeySequence, sequence);
        QFETCH(QString, plain);
        QFETCH(QString, mnemonicLabel);
        QFETCH(QString, underlined);

        Control control(label);
        QCOMPARE(control.sequence(), sequence);
        QCOMPARE(control.mnemonic->richTextLabel(), plain);
        QCOMPARE(control.mnemonic->mnemonicLabel(), mnemonicLabel);

        // Made after the construction, so that it counts only the change caused by setActive().
        QSignalSpy richTextSpy(control.mnemonic, &MnemonicAttached::richTextLabelChanged);
        control.mnemonic->setActive(true);
        QCOMPARE(control.mnemonic->richTextLabel(), underlined);
        QCOMPARE(richTextSpy.count(), 1);
        control.mnemonic->setActive(false);
        QCOMPARE(control.mnemonic->richTextLabel(), plain);
    }

    // Disabled, the label shows no mnemonic but still escapes its markup.
    void disabledLabelIsEscaped()
    {
        // The marker goes from both labels, but only the rich text is escaped; the mnemonic label
        // keeps its angle brackets as they are.
        Control control(u"<i>&Bold</i>"_s);
        control.mnemonic->setEnabled(false);
        QCOMPARE(control.mnemonic->richTextLabel(), u"&lt;i&gt;Bold&lt;/i&gt;"_s);
        QCOMPARE(control.mnemonic->mnemonicLabel(), u"<i>Bold</i>"_s);
    }

    // Building the labels grows linearly with the label: thousands of
    // characters share a starting weight, marker and repeat.
    void longLabel()
    {
        QString label;
        // Each round adds 30 characters, so 134 rounds give 4020, which are then cut to 4000. The
        // cut falls after "Open &File", which makes an e the last letter of the label.
        while (label.size() < 4000) {
            label += u"Open &File (F) ファイル(&G) &&Co. "_s;
        }
        label.truncate(4000);
        // Starts with an empty label, so that the first long one is set inside the timed loop.
        Control control(QString(), MnemonicAttached::MenuItem);
        qint64 best = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 3; ++run) {
            QElapsedTimer timer;
            timer.start();
            // The full stop is added in the first and third run only. Setting an equal label does
            // nothing, so without the change the later runs would measure no work.
            control.mnemonic->setLabel(run % 2 ? label : label + u'.');
            best = qMin(best, timer.nsecsElapsed());
        }
        // Characters that share a weight climb over the taken ones, so the
        // last of the thousands of plain letters outweighs the marked F.
        QCOMPARE(control.sequence(), alt("E"));
        // The best of three runs is held against 10 ms, so that a single pause by the system does
        // not fail the test.
        QVERIFY2(best < 10'000'000, qPrintable(u"%1 ms"_s.arg(best / 1e6)));
        // Groups in the middle of the text stay, whereas labels() has them dropped at the start or
        // the end.
        QVERIFY(control.mnemonic->richTextLabel().startsWith(u"Open File (F) ファイル(G) &amp;Co. Open"_s));
    }

    void labelSignals()
    {
        // With round brackets this would declare a function taking a function, not an object.
        Control control{QString()};
        QSignalSpy labelSpy(control.mnemonic, &MnemonicAttached::labelChanged);
        QSignalSpy sequenceSpy(control.mnemonic, &MnemonicAttached::sequenceChanged);
        QSignalSpy richTextSpy(control.mnemonic, &MnemonicAttached::richTextLabelChanged);
        QSignalSpy mnemonicSpy(control.mnemonic, &MnemonicAttached::mnemonicLabelChanged);

        control.mnemonic->setLabel(u"Open"_s);
        // The second, equal label must be silent, so each spy stays at one.
        control.mnemonic->setLabel(u"Open"_s);
        QCOMPARE(labelSpy.count(), 1);
        QCOMPARE(sequenceSpy.count(), 1);
        QCOMPARE(richTextSpy.count(), 1);
        QCOMPARE(mnemonicSpy.count(), 1);

        // Nothing qualifies: no sequence and no sequence signal.
        control.mnemonic->setLabel(u"..."_s);
        // The sequence of "Open" is gone, yet the spy below still counts one: losing a sequence in
        // this way is not signalled.
        QVERIFY(control.sequence().isEmpty());
        QCOMPARE(sequenceSpy.count(), 1);
        QCOMPARE(control.mnemonic->richTextLabel(), u"..."_s);
    }

    void displacementChain()
    {
        Control open(u"Open"_s);
        Control options(u"Options"_s);
        QCOMPARE(open.sequence(), alt("O"));
        // Both are menu items and O is already held, so the newcomer moves on to its next letter
        // instead of pushing the first one out.
        QCOMPARE(options.sequence(), alt("P"));
        QCOMPARE(options.mnemonic->mnemonicLabel(), u"O&ptions"_s);

        QSignalSpy openSequenceSpy(open.mnemonic, &MnemonicAttached::sequenceChanged);
        QSignalSpy optionsSequenceSpy(options.mnemonic, &MnemonicAttached::sequenceChanged);
        Control ok(u"Ok"_s, MnemonicAttached::DialogButton);
        QCOMPARE(ok.sequence(), alt("O"));
        // Open loses its O to the dialog button and finds P held by Options, so it ends up at E.
        // Options keeps its letter and gets no signal.
        QCOMPARE(open.sequence(), alt("E"));
        QCOMPARE(open.mnemonic->mnemonicLabel(), u"Op&en"_s);
        QCOMPARE(openSequenceSpy.count(), 1);
        QCOMPARE(options.sequence(), alt("P"));
        QCOMPARE(optionsSequenceSpy.count(), 0);

        // The displaced one is not told when nothing is left for it.
        QSignalSpy okSequenceSpy(ok.mnemonic, &MnemonicAttached::sequenceChanged);
        Control heavy(u"&O"_s, MnemonicAttached::DialogButton);
        Control lone(u"O"_s, MnemonicAttached::SecondaryControl);
        QCOMPARE(heavy.sequence(), alt("O"));
        // The marked O outweighs the unmarked one of the same control type, so Ok falls back to K.
        QCOMPARE(ok.sequence(), alt("K"));
        QCOMPARE(okSequenceSpy.count(), 1);
        // Its only letter is held by a heavier control, so it stays without a sequence.
        QVERIFY(lone.sequence().isEmpty());
    }

    // "Save &As" weighs 20 as a form label plus 195 for its marked A: a
    // heavier challenger takes Alt+A, one of equal weight does not.
    void weightOfMarkedLetter_data()
    {
        QTest::addColumn<int>("padding");
        QTest::addColumn<bool>("taken");
        // With a padding of 34 the A stands at index 35 and weighs 201 - 35 = 166. The total of
        // 216 leaves 50 for the control type. One more x lowers the total to 215, which is a tie.
        QTest::newRow("216 against 215") << 34 << true;
        QTest::newRow("215 against 215") << 35 << false;
    }

    void weightOfMarkedLetter()
    {
        QFETCH(int, padding);
        QFETCH(bool, taken);

        // Built first, so that it already holds Alt+A when the challenger comes. In a tie the
        // holder keeps the letter.
        Control saveAs(u"Save &As"_s, MnemonicAttached::FormLabel);
        QCOMPARE(saveAs.sequence(), alt("A"));
        // The marked A at position padding + 1 weighs 1 + 150 + 50 - (padding + 1).
        Control challenger(QString(padding, u'x') + u"&A"_s, MnemonicAttached::ActionElement);
        // The loser falls back to an unmarked letter: X from the padding for the challenger, S for
        // "Save As".
        QCOMPARE(challenger.sequence(), taken ? alt("A") : alt("X"));
        QCOMPARE(saveAs.sequence(), taken ? alt("S") : alt("A"));
    }

    void disabledReleasesSequence()
    {
        Control open(u"Open"_s);
        QSignalSpy sequenceSpy(open.mnemonic, &MnemonicAttached::sequenceChanged);
        QSignalSpy mnemonicSpy(open.mnemonic, &MnemonicAttached::mnemonicLabelChanged);
        open.mnemonic->setEnabled(false);
        QVERIFY(open.sequence().isEmpty());
        // Disabling empties the sequence without sequenceChanged. The change shows only in
        // mnemonicLabelChanged, so code that listens to the sequence alone would miss it.
        QCOMPARE(sequenceSpy.count(), 0);
        QCOMPARE(open.mnemonic->mnemonicLabel(), u"Open"_s);
        QCOMPARE(mnemonicSpy.count(), 1);

        // The letter is free for a lighter control.
        Control other(u"Only"_s, MnemonicAttached::SecondaryControl);
        QCOMPARE(other.sequence(), alt("O"));

        open.mnemonic->setEnabled(true);
        QCOMPARE(open.sequence(), alt("O"));
        // Enabled again, Open outweighs the secondary control and takes its O back, and "Only"
        // moves on to N. The one sequence signal counted below comes from this step.
        QCOMPARE(other.sequence(), alt("N"));
        QCOMPARE(sequenceSpy.count(), 1);
    }

    void destroyedOwnerFreesLetter()
    {
        // Held by pointer so that it can be destroyed in the middle of the test.
        auto open = std::make_unique<Control>(u"Open"_s);
        QCOMPARE(open->sequence(), alt("O"));
        open.reset();

        // Weighing against a dangling owner would read freed memory.
        Control light(u"Open"_s, untouched);
        QCOMPARE(light.sequence(), alt("O"));
    }

    // The weight follows the type at once, the sequence at the next update.
    void controlTypeKeepsSequence()
    {
        Control open(u"Open"_s, MnemonicAttached::FormLabel);
        Control other(u"Oz"_s, MnemonicAttached::SecondaryControl);
        QCOMPARE(other.sequence(), alt("Z"));
        other.mnemonic->setControlType(MnemonicAttached::DialogButton);
        QCOMPARE(other.sequence(), alt("Z"));
        QCOMPARE(open.sequence(), alt("O"));
        // The label must differ from "Oz", since an equal one would not start the update in which
        // the new weight counts.
        other.mnemonic->setLabel(u"Ox"_s);
        QCOMPARE(other.sequence(), alt("O"));
        QCOMPARE(open.sequence(), alt("P"));
    }

    void altKey()
    {
        QQuickWindow window;
        QQuickWindow otherWindow;
        // Declared after the windows so that it is destroyed first. The content item is the parent
        // of the control's item and would delete it too, leaving the unique_ptr to delete it a
        // second time.
        Control open(u"Open"_s, MnemonicAttached::MenuItem, window.contentItem());
        QSignalSpy activeSpy(open.mnemonic, &MnemonicAttached::activeChanged);
        window.show();
        otherWindow.show();
        window.requestActivate();
        // Key events are meant for the active window, and activation is up to the window system,
        // so the test waits for it.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QTest::keyPress(&window, Qt::Key_Alt);
        QVERIFY(open.mnemonic->active());
        QCOMPARE(open.mnemonic->richTextLabel(), u"<u>O</u>pen"_s);
        QCOMPARE(activeSpy.count(), 1);
        QTest::keyRelease(&window, Qt::Key_Alt, Qt::AltModifier);
        QVERIFY(!open.mnemonic->active());
        QCOMPARE(open.mnemonic->richTextLabel(), u"Open"_s);
        QCOMPARE(activeSpy.count(), 2);

        // The application going inactive counts as a release.
        QTest::keyPress(&window, Qt::Key_Alt);
        QVERIFY(open.mnemonic->active());
        QApplicationStateChangeEvent stateChange(Qt::ApplicationInactive);
        // sendEvent() delivers the event before it returns, so the state can be checked straight
        // away. No key release is sent in this part.
        QCoreApplication::sendEvent(QCoreApplication::instance(), &stateChange);
        QVERIFY(!open.mnemonic->active());
        QCOMPARE(open.mnemonic->richTextLabel(), u"Open"_s);

        // Alt held in another window leaves this one alone.
        otherWindow.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&otherWindow));
        QTest::keyPress(&otherWindow, Qt::Key_Alt);
        QVERIFY(!open.mnemonic->active());
        QTest::keyRelease(&otherWindow, Qt::Key_Alt, Qt::AltModifier);
        // Two activations and two deactivations from the first window; the Alt press in the other
        // window added none.
        QCOMPARE(activeSpy.count(), 4);
    }

    void activeSetter()
    {
        Control open(u"Open"_s);
        QSignalSpy activeSpy(open.mnemonic, &MnemonicAttached::activeChanged);
        QSignalSpy richTextSpy(open.mnemonic, &MnemonicAttached::richTextLabelChanged);
        open.mnemonic->setActive(false);
        QCOMPARE(activeSpy.count(), 0);
        open.mnemonic->setActive(true);
        open.mnemonic->setActive(true);
        // Setting true twice signals activeChanged twice, while the rich text changes, and
        // signals, only the first time. Setting false on an inactive object signals nothing.
        QCOMPARE(activeSpy.count(), 2);
        QCOMPARE(richTextSpy.count(), 1);
    }
};

// Windows and key events need a GUI application, which this macro creates before it runs the
// tests.
QTEST_MAIN(MnemonicsTest)
#include "tst_mnemonics.moc"
