import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn as Tessaryn
import org.vyx.tessaryn.testsupport
import org.vyx.tessaryn.fieldstest

TestCase {
    id: testCase
    name: "PlaceholderMessage"
    width: 600
    height: 600
    visible: true
    when: windowShown

    readonly property int gridUnit: Tessaryn.Units.gridUnit
    readonly property int largeSpacing: Tessaryn.Units.largeSpacing

    Component {
        id: placeholderComponent
        Tessaryn.PlaceholderMessage {
            width: 400
        }
    }
    Component {
        id: withChildComponent
        Tessaryn.PlaceholderMessage {
            property alias extra: extraItem
            width: 400
            text: "Title"
            Rectangle {
                id: extraItem
                implicitWidth: 20
                implicitHeight: 20
            }
        }
    }
    Component {
        id: loadingComponent
        Tessaryn.LoadingPlaceholder {}
    }
    Component {
        id: actionComponent
        QQC2.Action {
            text: "Add something"
        }
    }
    Component {
        id: holderComponent
        Item {
            width: 400
            height: 400
        }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    function init() {
        failOnWarning(/.?/);
        Announcements.clear();
    }

    function cleanup() {
        Harness.reset();
    }

    function placeholder(properties) {
        const made = createTemporaryObject(placeholderComponent, testCase, properties ?? {});
        waitForItemPolished(made);
        return made;
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
    }

    // The built-in items in column order: icon, title, explanation, button.
    function parts(message) {
        const [icon, title, explanation, button] = message.children;
        return { icon: icon, title: title, explanation: explanation, button: button };
    }

    function test_textAlone() {
        const message = placeholder({ text: "Nothing here" });
        const { icon, title, explanation, button } = parts(message);
        compare(message.type, Tessaryn.PlaceholderMessage.Type.Informational);
        verify(title.visible);
        compare(title.text, "Nothing here");
        compare(title.opacity, 0.65);
        compare(title.type, Tessaryn.Heading.Type.Primary);
        compare(title.level, 1);
        compare(title.horizontalAlignment, Qt.AlignHCenter);
        compare(title.wrapMode, Text.WordWrap);
        compare(title.width, message.width);
        verify(!icon.visible);
        verify(!explanation.visible);
        verify(!button.visible);
        compare(title.y, 0);
        compare(message.implicitHeight, title.implicitHeight);
    }

    function test_textAndExplanation() {
        const message = placeholder({ text: "Title", explanation: "Why it is empty" });
        const { title, explanation } = parts(message);
        verify(explanation instanceof Tessaryn.SelectableLabel);
        compare(explanation.text, "Why it is empty");
        compare(explanation.opacity, 0.65);
        compare(explanation.horizontalAlignment, Qt.AlignHCenter);
        compare(explanation.width, message.width);
        compare(explanation.y, title.y + title.height + largeSpacing);
    }

    // An enabled action shows its button a grid unit further down and
    // makes the texts prominent; disabling it hides the button.
    function test_helpfulAction() {
        const action = createTemporaryObject(actionComponent, testCase);
        const triggered = spy(action, "triggered");
        const message = placeholder({ text: "Title", explanation: "Explanation", helpfulAction: action });
        const { title, explanation, button } = parts(message);
        compare(message.type, Tessaryn.PlaceholderMessage.Type.Actionable);
        verify(button.visible);
        compare(button.text, "Add something");
        compare(title.opacity, 1);
        compare(explanation.opacity, 1);
        compare(button.y, explanation.y + explanation.height + largeSpacing + gridUnit);
        compare(button.x, Math.round((message.width - button.width) / 2));
        mouseClick(button);
        compare(triggered.count, 1);

        action.enabled = false;
        verify(!button.visible);
        compare(message.type, Tessaryn.PlaceholderMessage.Type.Informational);
        compare(title.opacity, 0.65);
        compare(explanation.opacity, 0.65);
        action.enabled = true;
        verify(button.visible);
        compare(title.opacity, 1);
    }

    // Once assigned, the type no longer follows the action.
    function test_assignedType() {
        const action = createTemporaryObject(actionComponent, testCase);
        const message = placeholder({ text: "Title", helpfulAction: action });
        message.type = Tessaryn.PlaceholderMessage.Type.Informational;
        compare(parts(message).title.opacity, 0.65);
        action.enabled = false;
        action.enabled = true;
        compare(message.type, Tessaryn.PlaceholderMessage.Type.Informational);
        verify(parts(message).button.visible);
    }

    function test_destroyedAction() {
        const action = createTemporaryObject(actionComponent, testCase);
        const message = placeholder({ text: "Title", helpfulAction: action });
        action.destroy();
        tryVerify(() => !parts(message).button.visible);
        compare(message.type, Tessaryn.PlaceholderMessage.Type.Informational);
    }

    function test_icon_data() {
        return [
            { tag: "name only", name: "edit-copy", source: "", shown: "edit-copy" },
            { tag: "source only", name: "", source: "document-open", shown: "document-open" },
            { tag: "name and source", name: "edit-copy", source: "document-open", shown: "document-open" },
            { tag: "neither", name: "", source: "", shown: undefined },
        ];
    }

    function test_icon(data) {
        const message = placeholder({ text: "Title", "icon.name": data.name, "icon.source": data.source });
        const { icon, title } = parts(message);
        if (data.shown === undefined) {
            verify(!icon.visible);
            compare(title.y, 0);
            return;
        }
        verify(icon.visible);
        compare(String(icon.source), data.shown);
        compare(icon.opacity, 0.5);
        compare(icon.width, 96);
        compare(icon.height, 96);
        compare(icon.x, (message.width - 96) / 2);
        compare(title.y, 96 + largeSpacing);
    }

    function test_iconChangesLater() {
        const message = placeholder({ text: "Title" });
        const { icon, title } = parts(message);
        verify(!icon.visible);
        message.icon.name = "edit-copy";
        verify(icon.visible);
        tryCompare(title, "y", 96 + largeSpacing);
        message.icon.name = "";
        verify(!icon.visible);
        tryCompare(title, "y", 0);
        // No group at all is no icon either.
        message.icon = null;
        verify(!icon.visible);
    }

    // Links do nothing by themselves: the message reports them.
    function test_link() {
        const message = placeholder({ explanation: "<a href=\"https://example.org/\">link</a> and more words" });
        const hovered = spy(message, "linkHovered");
        const activated = spy(message, "linkActivated");
        const { explanation } = parts(message);
        const linkX = (message.width - explanation.contentWidth) / 2 + 5;
        mouseMove(explanation, linkX, explanation.height / 2);
        tryCompare(message, "hoveredLink", "https://example.org/");
        compare(hovered.count, 1);
        compare(hovered.signalArguments[0][0], "https://example.org/");
        mouseClick(explanation, linkX, explanation.height / 2);
        compare(activated.count, 1);
        compare(activated.signalArguments[0][0], "https://example.org/");
        compare(message.explanation, "<a href=\"https://example.org/\">link</a> and more words");
        mouseMove(explanation, explanation.width - 2, explanation.height / 2);
        tryCompare(message, "hoveredLink", "");
    }

    function test_childrenBelow() {
        const message = createTemporaryObject(withChildComponent, testCase);
        waitForItemPolished(message);
        const { title } = parts(message);
        compare(message.children[4], message.extra);
        compare(message.extra.y, title.y + title.height + largeSpacing);
    }

    function test_announcedOnCompletion_data() {
        return [
            { tag: "title and explanation", text: "Title", explanation: "Explanation", expected: ["Title", "Explanation"] },
            { tag: "title only", text: "Title", explanation: "", expected: ["Title"] },
            { tag: "explanation only", text: "", explanation: "Explanation", expected: ["Explanation"] },
            { tag: "nothing", text: "", explanation: "", expected: [] },
        ];
    }

    function test_announcedOnCompletion(data) {
        const message = placeholder({ text: data.text, explanation: data.explanation });
        compare(Announcements.messages(), data.expected);
        for (const source of Announcements.sources()) {
            compare(source, message);
        }
    }

    // Shown again it announces again; hidden, it says nothing.
    function test_announcedWhenShown() {
        const message = placeholder({ text: "Title", explanation: "Explanation", visible: false });
        compare(Announcements.messages(), []);
        message.visible = true;
        compare(Announcements.messages(), ["Title", "Explanation"]);
        Announcements.clear();
        message.visible = false;
        compare(Announcements.messages(), []);
        message.visible = true;
        compare(Announcements.messages(), ["Title", "Explanation"]);
    }

    // Visibility through a parent counts as well.
    function test_announcedWhenParentShown() {
        const holder = createTemporaryObject(holderComponent, testCase, { visible: false });
        const message = placeholderComponent.createObject(holder, { text: "Inside" });
        compare(Announcements.messages(), []);
        holder.visible = true;
        compare(Announcements.messages(), ["Inside"]);
        compare(Announcements.sources()[0], message);
    }

    function test_loadingDefaults() {
        const loading = createTemporaryObject(loadingComponent, testCase, { width: 1000 });
        waitForItemPolished(loading);
        const { title } = parts(loading);
        compare(loading.text, "Loading\u2026");
        compare(title.text, "Loading\u2026");
        verify(title.visible);
        compare(Announcements.messages(), ["Loading\u2026"]);
        const bar = loading.progressBar;
        verify(bar instanceof QQC2.ProgressBar);
        verify(!loading.determinate);
        verify(bar.indeterminate);
        compare(bar.from, 0);
        compare(bar.to, 100);
        compare(loading.children[4], bar);
        compare(bar.width, 20 * gridUnit);
        compare(bar.x, (1000 - 20 * gridUnit) / 2);
    }

    function test_loadingNarrow() {
        const loading = createTemporaryObject(loadingComponent, testCase, { width: 200 });
        waitForItemPolished(loading);
        compare(loading.progressBar.width, 200);
    }

    function test_loadingDeterminate() {
        const loading = createTemporaryObject(loadingComponent, testCase, { width: 400, determinate: true });
        loading.progressBar.value = 40;
        verify(!loading.progressBar.indeterminate);
        compare(loading.progressBar.position, 0.4);
        loading.determinate = false;
        verify(loading.progressBar.indeterminate);
    }
}
