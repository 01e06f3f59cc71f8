import QtQuick
import QtQuick.Controls
import QtTest
import org.vyx.tessaryn as Tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "SelectableLabel"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Column {
        id: form
        width: 300
        spacing: 10

        TextField {
            id: before
            width: 300
        }
        Tessaryn.SelectableLabel {
            id: label
            width: 300
            text: "Selectable words"
        }
        TextField {
            id: after
            width: 300
        }
    }

    Component {
        id: labelComponent
        Tessaryn.SelectableLabel {}
    }

    SignalSpy {
        id: hoveredSpy
        target: label
        signalName: "linkHovered"
    }
    SignalSpy {
        id: activatedSpy
        target: label
        signalName: "linkActivated"
    }

    function init() {
        failOnWarning(/.?/);
        label.text = "Selectable words";
        label.deselect();
        before.clear();
        after.clear();
    }

    function cleanup() {
        hoveredSpy.clear();
        activatedSpy.clear();
        Harness.reset();
    }

    // The Basic style pads text areas on its own; the label has none.
    function test_noPadding() {
        for (const side of ["topPadding", "leftPadding", "rightPadding", "bottomPadding"]) {
            compare(label[side], 0, side);
        }
        compare(label.implicitHeight, label.contentHeight);
        compare(label.background.children.length, 0);
        label.padding = 3;
        for (const side of ["topPadding", "leftPadding", "rightPadding", "bottomPadding"]) {
            compare(label[side], 3, side);
        }
        label.padding = 0;
    }

    function test_settings() {
        const fresh = createTemporaryObject(labelComponent, testCase);
        verify(fresh.readOnly);
        verify(!fresh.activeFocusOnTab);
        compare(fresh.wrapMode, TextEdit.WordWrap);
        compare(fresh.textFormat, TextEdit.AutoText);
        compare(fresh.verticalAlignment, TextEdit.AlignTop);
        compare(fresh.cursorShape, Qt.IBeamCursor);
    }

    function test_selectAndCopy() {
        mouseDrag(label, 1, label.height / 2, label.width - 2, 0);
        compare(label.selectedText, "Selectable words");
        verify(label.activeFocus);
        keySequence(StandardKey.Copy);
        after.forceActiveFocus();
        keySequence(StandardKey.Paste);
        compare(after.text, "Selectable words");
    }

    function test_typingChangesNothing() {
        mouseClick(label, label.width - 2, label.height / 2);
        verify(label.activeFocus);
        keyClick(Qt.Key_A);
        keyClick(Qt.Key_Backspace);
        keyClick(Qt.Key_Return);
        keySequence(StandardKey.Paste);
        compare(label.text, "Selectable words");
    }

    function test_tabSkipsLabel() {
        before.forceActiveFocus();
        keyClick(Qt.Key_Tab);
        verify(after.activeFocus);
        keyClick(Qt.Key_Backtab);
        verify(before.activeFocus);
    }

    function test_link() {
        label.text = "<a href=\"https://example.org/\">link</a> and more text";
        compare(label.hoveredLink, "");
        mouseMove(label, 5, label.height / 2);
        tryCompare(label, "hoveredLink", "https://example.org/");
        compare(hoveredSpy.count, 1);
        compare(hoveredSpy.signalArguments[0][0], "https://example.org/");
        compare(label.cursorShape, Qt.PointingHandCursor);
        const text = label.text;
        mouseClick(label, 5, label.height / 2);
        compare(activatedSpy.count, 1);
        compare(activatedSpy.signalArguments[0][0], "https://example.org/");
        compare(label.text, text);
        mouseMove(label, label.width - 5, label.height / 2);
        tryCompare(label, "hoveredLink", "");
        compare(label.cursorShape, Qt.IBeamCursor);
    }

    function test_wrapsFromTheTop() {
        const fresh = createTemporaryObject(labelComponent, testCase, {
            width: 120,
            height: 300,
            text: "Several words that need more than one line here",
        });
        verify(fresh.lineCount > 1);
        verify(fresh.contentWidth <= 120);
        compare(fresh.positionToRectangle(0).y, 0);
    }
}
