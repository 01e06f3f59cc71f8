import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vyx.tessaryn.templates.private

TestCase {
    id: testCase
    name: "PropertyGroups"
    when: windowShown
    visible: true

    Component {
        id: groupComponent
        IconPropertiesGroup {}
    }

    Component {
        id: boundGroupComponent
        // A width of its own, as a consumer might bind it.
        IconPropertiesGroup {
            property bool wide: false
            width: wide ? 48 : 16
        }
    }

    Component {
        id: borderComponent
        BorderPropertiesGroup {}
    }

    Component {
        id: consumerComponent
        // How a delegate hands its Controls icon to its group.
        IconConsumer {
            property T.AbstractButton button
            icon: button ? icon.fromControlsIcon(button.icon) : icon
        }
    }

    Component {
        id: buttonComponent
        T.AbstractButton {
            icon.name: "go-next"
            icon.source: "qrc:/next.png"
            icon.color: "red"
            icon.width: 20
            icon.height: 24
        }
    }

    function init() {
        failOnWarning(/.?/);
    }

    function test_defaults() {
        const group = createTemporaryObject(groupComponent, testCase);
        compare(group.name, "");
        compare(group.source, undefined);
        verify(Qt.colorEqual(group.color, Qt.rgba(0, 0, 0, 0)));
        compare(group.width, 0);
        compare(group.height, 0);
        const border = createTemporaryObject(borderComponent, testCase);
        compare(border.width, 0);
        verify(!border.color.valid);
    }

    function test_fromControlsIcon_data() {
        return [
            { tag: "name", field: "name", value: "go-previous" },
            { tag: "source", field: "source", value: "qrc:/previous.png" },
            { tag: "color", field: "color", value: "blue" },
            { tag: "width", field: "width", value: 32 },
            { tag: "height", field: "height", value: 30 },
        ];
    }

    function test_fromControlsIcon(data) {
        const button = createTemporaryObject(buttonComponent, testCase);
        const consumer = createTemporaryObject(consumerComponent, testCase, { button: button });
        const group = consumer.icon;
        compare(group.name, "go-next");
        compare(String(group.source), "qrc:/next.png");
        verify(Qt.colorEqual(group.color, "red"));
        compare([group.width, group.height], [20, 24]);
        // The group's own binding on width is gone.
        consumer.wide = true;
        compare(group.width, 20);
        // Later changes of the Controls icon arrive at once.
        button.icon[data.field] = data.value;
        compare(consumer.icon, group);
        if (data.field === "color") {
            verify(Qt.colorEqual(group.color, data.value));
        } else {
            compare(String(group[data.field]), String(data.value));
        }
    }

    function test_fromControlsIconReturnsGroup() {
        const group = createTemporaryObject(boundGroupComponent, testCase);
        const button = createTemporaryObject(buttonComponent, testCase);
        compare(group.fromControlsIcon(button.icon), group);
        compare(group.width, 20);
        group.wide = true;
        compare(group.width, 20);
    }

    function test_fromNonIcon_data() {
        return [
            { tag: "null", value: null },
            { tag: "undefined", value: undefined },
            { tag: "number", value: 3 },
            { tag: "plain object", value: { name: "x" } },
        ];
    }

    function test_fromNonIcon(data) {
        const group = createTemporaryObject(boundGroupComponent, testCase, { name: "keep" });
        compare(group.fromControlsIcon(data.value), group);
        compare(group.name, "keep");
        group.wide = true;
        compare(group.width, 48);
    }

    function test_nullSourceLeavesName() {
        const group = createTemporaryObject(groupComponent, testCase, { name: "go-up", source: "go-down" });
        group.source = null;
        compare(group.name, "go-up");
        compare(group.source, null);
    }
}
