import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.vyx.tessaryn as Tessaryn
import org.vyx.tessaryn.dialogs as Dialogs
import org.vyx.tessaryn.testsupport

OverlayShellTestCase {
    id: testCase
    name: "PromptDialog"
    width: 800
    height: 600
    visible: true
    when: windowShown

    Item {
        id: narrowParent
        width: 340
        height: 600
    }

    Tessaryn.Action {
        id: customAction
        text: "Custom"
    }

    Component {
        id: promptComponent
        Dialogs.PromptDialog {
            title: "Title"
            subtitle: "The subtitle of the prompt"
            focus: true
        }
    }

    Component {
        id: fieldComponent
        Dialogs.PromptDialog {
            property alias field: field
            title: "Title"
            subtitle: "Subtitle"
            dialogType: Dialogs.PromptDialog.Error
            QQC2.TextField {
                id: field
                Layout.fillWidth: true
            }
        }
    }

    SignalSpy {
        id: rejectedSpy
        signalName: "rejected"
    }

    function init() {
        failOnWarning(/.?/);
        Harness.useShortDurations();
        Harness.setTabletMode(false);
    }

    function cleanup() {
        rejectedSpy.clear();
        Harness.reset();
    }

    function createPrompt(properties, component) {
        const prompt = createTemporaryObject(component ?? promptComponent, testCase, properties ?? {});
        verify(prompt);
        prompt.open();
        tryCompare(prompt, "opened", true);
        // Laid out before anything is clicked or measured.
        verify(waitForPolish(prompt.contentItem.Window.window));
        return prompt;
    }

    // The Padding wrapper and its parts.
    function wrapper(prompt) {
        return prompt.contentItem.contentChildren[0];
    }
    function icon(prompt) {
        return wrapper(prompt).contentItem.children[0];
    }
    function mainLayout(prompt) {
        return wrapper(prompt).contentItem.children[1];
    }
    function heading(prompt) {
        return mainLayout(prompt).children[0].children[0];
    }
    function subtitleLabel(prompt) {
        return mainLayout(prompt).children[0].children[1];
    }

    function test_iconName_data() {
        return [
            { tag: "Success", type: Dialogs.PromptDialog.Success, value: 0, name: "data-success" },
            { tag: "Warning", type: Dialogs.PromptDialog.Warning, value: 1, name: "data-warning" },
            { tag: "Error", type: Dialogs.PromptDialog.Error, value: 2, name: "data-error" },
            { tag: "Information", type: Dialogs.PromptDialog.Information, value: 3, name: "data-information" },
            { tag: "None", type: Dialogs.PromptDialog.None, value: 4, name: "" },
            { tag: "out of range", type: 7, value: 7, name: "" },
            { tag: "negative", type: -1, value: -1, name: "" },
        ];
    }

    function test_iconName(data) {
        compare(data.type, data.value);
        const prompt = createTemporaryObject(promptComponent, testCase, { dialogType: data.type });
        compare(prompt.iconName, data.name);
    }

    function test_defaults() {
        const prompt = createPrompt();
        compare(prompt.dialogType, Dialogs.PromptDialog.None);
        compare(prompt.header, null);
        compare(prompt.width, 326);
        compare(prompt.contentPadding, 8);
        // No icon: the texts take the whole width.
        verify(!icon(prompt).visible);
        compare(mainLayout(prompt).x, 0);
        compare(mainLayout(prompt).width, 324 - 16);
        const label = subtitleLabel(prompt);
        compare(label.text, "The subtitle of the prompt");
        compare(label.wrapMode, TextEdit.Wrap);
        compare(heading(prompt).text, "Title");
        compare(heading(prompt).y, 0);
        compare(label.y, heading(prompt).height);
    }

    // The preferred width in any window wide enough, whatever the texts.
    function test_width_data() {
        return [
            { tag: "800 wide", parent: null, width: 326 },
            { tag: "340 wide", parent: narrowParent, parentWidth: 340, width: 326 },
            { tag: "long texts", parent: null, subtitle: "A subtitle that goes on and on. ".repeat(20), width: 326 },
            // Kept as it is: the border is added to the maximum width.
            { tag: "300 wide", parent: narrowParent, parentWidth: 300, width: 286 },
        ];
    }

    function test_width(data) {
        narrowParent.width = data.parentWidth ?? 340;
        const prompt = createPrompt(data.subtitle ? { subtitle: data.subtitle } : {});
        if (data.parent) {
            prompt.parent = data.parent;
        }
        compare(prompt.width, data.width);
        if (data.subtitle) {
            verify(subtitleLabel(prompt).lineCount > 1);
            verify(subtitleLabel(prompt).width <= 324 - 16);
        }
    }

    function test_longSubtitleScrolls() {
        const prompt = createPrompt({ subtitle: "A subtitle that goes on and on. ".repeat(200) });
        compare(prompt.height, 584);
        compare(prompt.width, 326);
        verify(prompt.contentItem.contentHeight > prompt.contentItem.height);
    }

    function test_errorIcon() {
        const prompt = createPrompt({ dialogType: Dialogs.PromptDialog.Error });
        const statusIcon = icon(prompt);
        verify(statusIcon.visible);
        compare(statusIcon.source, "data-error");
        compare(statusIcon.width, 64);
        compare(statusIcon.height, 64);
        const iconPosition = statusIcon.mapToItem(wrapper(prompt), 0, 0);
        compare(iconPosition.x, 8);
        compare(iconPosition.y, 8);
        compare(mainLayout(prompt).x, 64 + 8);
        compare(mainLayout(prompt).width, 324 - 16 - 64 - 8);
    }

    function test_emptyTexts_data() {
        return [
            { tag: "no title", title: "", subtitle: "Subtitle", heading: false, label: true },
            { tag: "neither", title: "", subtitle: "", heading: false, label: false },
        ];
    }

    function test_emptyTexts(data) {
        const prompt = createPrompt({ title: data.title, subtitle: data.subtitle, dialogType: Dialogs.PromptDialog.Warning });
        compare(heading(prompt).visible, data.heading);
        compare(subtitleLabel(prompt).visible, data.label);
        if (data.label) {
            compare(subtitleLabel(prompt).y, 0);
        }
        verify(icon(prompt).visible);
    }

    function test_bottomPadding_data() {
        return [
            { tag: "no buttons", properties: {}, padding: 8 },
            { tag: "Ok", properties: { standardButtons: QQC2.Dialog.Ok }, padding: 0 },
            { tag: "custom action", properties: { customFooterActions: [customAction] }, padding: 0 },
            { tag: "no footer", properties: { footer: null }, padding: 8 },
        ];
    }

    function test_bottomPadding(data) {
        const prompt = createPrompt(data.properties);
        compare(prompt.contentBottomPadding, data.padding);
        compare(wrapper(prompt).bottomPadding, data.padding);
        compare(prompt.contentTopPadding, 8);
        compare(wrapper(prompt).topPadding, 8);
        if (data.tag === "custom action") {
            verify(prompt.customFooterButton(customAction));
        }
    }

    function test_mainItemBelowSubtitle() {
        const prompt = createPrompt({}, fieldComponent);
        const field = prompt.field;
        compare(field.parent, mainLayout(prompt));
        const texts = mainLayout(prompt).children[0];
        compare(field.y, texts.y + texts.height + 4);
        compare(field.x, 0);
        compare(field.width, mainLayout(prompt).width);
        compare(mainLayout(prompt).x, 64 + 8);
    }

    function test_escapeRejects() {
        const prompt = createPrompt();
        rejectedSpy.target = prompt;
        keyClick(Qt.Key_Escape);
        compare(rejectedSpy.count, 1);
        tryCompare(prompt, "visible", false);
    }
}
