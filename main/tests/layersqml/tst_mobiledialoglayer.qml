import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

// The dialog of a page pushed on a wide mobile window.
TestCase {
    id: testCase

    name: "MobileDialogLayer"
    when: windowShown
    visible: true
    width: 600
    height: 400

    readonly property url layerUrl: "qrc:/qt/qml/org/vyx/tessaryn/private/MobileDialogLayer.qml"

    function init() {
        failOnWarning(/.?/);
        Harness.setMobile(true);
        Harness.setUnits({ gridUnit: 18 });
        Harness.useShortDurations(1);
    }

    function cleanup() {
        Harness.reset();
    }

    function makeDialog(properties) {
        const component = Qt.createComponent(layerUrl);
        compare(component.status, Component.Ready, component.errorString());
        const dialog = createTemporaryObject(component, QQC2.Overlay.overlay, Object.assign({
            x: 45, y: 45, width: 510, height: 310, title: "Settings"
        }, properties || {}));
        verify(dialog);
        dialog.open();
        tryCompare(dialog, "opened", true);
        return dialog;
    }

    function closeIcon(dialog) {
        return TestKit.findItem(dialog.header, child => child instanceof Icon);
    }

    function heading(dialog) {
        return TestKit.findItem(dialog.header, child => child instanceof Heading);
    }

    function test_settings() {
        const dialog = makeDialog();
        compare(dialog.clip, true);
        compare(dialog.modal, true);
        compare([dialog.topPadding, dialog.leftPadding, dialog.rightPadding, dialog.bottomPadding], [0, 0, 0, 0]);
        verify(dialog.contentItem instanceof QQC2.Control);
        compare([dialog.contentItem.topPadding, dialog.contentItem.leftPadding,
                 dialog.contentItem.rightPadding, dialog.contentItem.bottomPadding], [0, 0, 0, 0]);
        compare(dialog.contentItem.contentItem?.children.length ?? 0, 0);

        const titleBar = dialog.header;
        verify(titleBar instanceof AbstractApplicationHeader);
        compare(titleBar.pageRow, null);
        compare(titleBar.page, null);
        // 1.6 grid units of 18, truncated.
        compare(titleBar.minimumHeight, 28);
        compare(titleBar.preferredHeight, 28);
        compare(titleBar.maximumHeight, 28);
        compare(heading(dialog).text, "Settings");
        dialog.title = "Other";
        compare(heading(dialog).text, "Other");
        const icon = closeIcon(dialog);
        compare(icon.width, Units.iconSizes.smallMedium);
        compare(icon.height, Units.iconSizes.smallMedium);
        compare(icon.source, "window-close-symbolic");
    }

    // Hover switches the icon; a click anywhere on it closes the dialog.
    function test_closeIcon_data() {
        return [
            { tag: "centre", x: 0.5, y: 0.5 },
            { tag: "top left corner", x: 0.05, y: 0.05 },
            { tag: "bottom right corner", x: 0.95, y: 0.95 },
        ];
    }

    function test_closeIcon(data) {
        const dialog = makeDialog();
        const icon = closeIcon(dialog);
        waitForItemPolished(dialog.header);
        mouseMove(icon, icon.width * data.x, icon.height * data.y);
        tryCompare(icon, "source", "window-close");
        compare(icon.active, true);
        mouseMove(dialog.header, 5, 5);
        tryCompare(icon, "source", "window-close-symbolic");
        compare(icon.active, false);

        mouseClick(icon, icon.width * data.x, icon.height * data.y);
        tryCompare(dialog, "visible", false);
    }

    // Escape on the title bar closes an open dialog; one that is closing
    // lets the key travel on.
    function test_escape() {
        Harness.useShortDurations(500);
        const dialog = makeDialog();
        const titleBar = dialog.header;
        let passedOn = 0;
        titleBar.parent.Keys.escapePressed.connect(() => ++passedOn);

        titleBar.forceActiveFocus();
        verify(titleBar.activeFocus);
        keyClick(Qt.Key_Escape);
        compare(dialog.opened, false);
        compare(passedOn, 0);

        verify(dialog.visible);
        titleBar.forceActiveFocus();
        keyClick(Qt.Key_Escape);
        compare(passedOn, 1);
        tryCompare(dialog, "visible", false);
    }

    // A long title is elided and leaves the icon in the bar.
    function test_longTitle() {
        const dialog = makeDialog({ title: "A title far too long for the bar of a dialog ".repeat(6) });
        const titleBar = dialog.header;
        waitForItemPolished(titleBar);
        const title = heading(dialog);
        verify(title.truncated);
        const icon = closeIcon(dialog);
        const iconBox = icon.mapToItem(titleBar, 0, 0);
        compare(iconBox.x + icon.width, titleBar.width - Units.largeSpacing);
        verify(title.mapToItem(titleBar, 0, 0).x + title.width <= iconBox.x);

        // A short one keeps its width and the filler takes the rest.
        dialog.title = "Short";
        waitForItemPolished(title.parent);
        compare(title.width, title.implicitWidth);
        compare(icon.mapToItem(titleBar, 0, 0).x + icon.width, titleBar.width - Units.largeSpacing);
    }
}
