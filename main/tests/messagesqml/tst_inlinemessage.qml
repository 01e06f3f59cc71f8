import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.templates as TP
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "InlineMessage"
    width: 500
    height: 400
    visible: true
    when: windowShown

    Component {
        id: messageComponent
        InlineMessage {
            width: 400
            text: "Short"
        }
    }

    Component {
        id: defaultLookComponent
        Item {
            width: 400
            height: 200
            property alias message: loader.item
            property int position: TP.InlineMessage.Position.Inline
            Loader {
                id: loader
                width: 400
                source: "qrc:/qt/qml/org/vyx/tessaryn/InlineMessage.qml"
                onLoaded: {
                    item.position = Qt.binding(() => parent.position);
                    item.visible = true;
                }
            }
        }
    }

    Component {
        id: actionComponent
        Action {
            text: "Do"
        }
    }

    function init() {
        failOnWarning(/.?/);
        Harness.useShortDurations(10);
    }

    function cleanup() {
        Harness.reset();
    }

    function findChild(item, pred) {
        return item && (pred(item) ? item : TestKit.findItem(item, pred));
    }

    function iconOf(message) {
        return findChild(message.contentItem, i => i instanceof Icon);
    }

    function labelOf(message) {
        return findChild(message.contentItem, i => i instanceof SelectableLabel);
    }

    function closeButtonOf(message) {
        return findChild(message.contentItem, i => i instanceof QQC2.ToolButton && i.icon.name === "dialog-close");
    }

    function toolBarOf(message) {
        return findChild(message.contentItem, i => i instanceof ActionToolBar);
    }

    function test_registeredTypeIsMaterial() {
        const message = createTemporaryObject(messageComponent, testCase);
        verify(message);
        // Only the Material look casts a shadow.
        verify(message.background instanceof ShadowedRectangle);
        compare(message.background.shadow.size, 12);
        compare(message.background.shadow.xOffset, 0);
        compare(message.background.shadow.yOffset, 1);
    }

    function test_positionEnum() {
        compare([TP.InlineMessage.Position.Inline, TP.InlineMessage.Position.Header, TP.InlineMessage.Position.Footer],
                [0, 1, 2]);
        compare(createTemporaryObject(messageComponent, testCase).position, TP.InlineMessage.Position.Inline);
        compare(InlineMessage.Position.Header, 1);
    }

    function test_createdHidden() {
        const message = createTemporaryObject(messageComponent, testCase);
        compare(message.visible, false);
        compare(message.implicitHeight, 0);
        compare(message.height, 0);
        compare(message.opacity, 0);
        compare(message.animating, false);
    }

    function test_createdVisible() {
        const message = createTemporaryObject(messageComponent, testCase, { visible: true });
        compare(message.opacity, 1);
        compare(message.contentItem.opacity, 1);
        compare(message.animating, false);
        verify(message.implicitHeight > 0);
        compare(message.height, message.implicitHeight);
        wait(50);
        compare(message.animating, false);
    }

    function test_closeAndShowAgain() {
        const message = createTemporaryObject(messageComponent, testCase, { visible: true, showCloseButton: true });
        const shownHeight = message.height;
        const closeButton = closeButtonOf(message);
        verify(closeButton.visible);
        mouseClick(closeButton);
        compare(message.visible, false);
        compare(message.contentItem.opacity, 0);
        tryCompare(message, "height", 0);
        compare(message.implicitHeight, 0);
        // The hide ends with no fade to clear the flag.
        tryCompare(message, "animating", false);

        message.visible = true;
        tryCompare(message, "height", shownHeight);
        tryCompare(message.contentItem, "opacity", 1);
        tryCompare(message, "animating", false);
    }

    function test_icon_data() {
        return [
            { tag: "error", type: MessageType.Error, expected: "emblem-error" },
            { tag: "information", type: MessageType.Information, expected: "emblem-information" },
            { tag: "positive", type: MessageType.Positive, expected: "emblem-positive" },
            { tag: "warning", type: MessageType.Warning, expected: "emblem-warning" },
            { tag: "out of range", type: 7, expected: "emblem-information" },
            { tag: "source over type", type: MessageType.Error, source: "go-home", expected: "go-home" },
            { tag: "name over source", type: MessageType.Error, name: "go-up", source: "go-home", expected: "go-up" },
        ];
    }

    function test_icon(data) {
        const message = createTemporaryObject(messageComponent, testCase, { visible: true, type: data.type });
        if (data.source) {
            message.icon.source = data.source;
        }
        if (data.name) {
            message.icon.name = data.name;
        }
        compare(String(iconOf(message).source), data.expected);
    }

    function test_closeButtonMargin_data() {
        return [
            { tag: "no close button", showCloseButton: false },
            { tag: "close button", showCloseButton: true },
        ];
    }

    function test_closeButtonMargin(data) {
        const message = createTemporaryObject(messageComponent, testCase, { visible: true, showCloseButton: data.showCloseButton });
        const label = labelOf(message);
        const content = message.contentItem;
        if (data.showCloseButton) {
            compare(label.x + label.width, closeButtonOf(message).x - Units.smallSpacing);
        } else {
            compare(label.x + label.width, content.width);
        }
    }

    function test_actionMovesBelowWrappedText() {
        const message = createTemporaryObject(messageComponent, testCase,
                                              { visible: true, actions: [createTemporaryObject(actionComponent, testCase)] });
        const label = labelOf(message);
        const toolBar = toolBarOf(message);
        verify(toolBar.visible);
        tryVerify(() => toolBar.implicitWidth > 0);
        // One line: the action sits in the row, beside the text.
        compare(message.contentItem.atBottom, false);
        compare(toolBar.y, 0);
        compare(label.lineCount, 1);

        message.text = "A long text that needs more than one line in a message this wide, "
                + "so that it wraps and the action has to move below it. It goes on a while.";
        tryVerify(() => label.lineCount > 1);
        compare(message.contentItem.atBottom, true);
        compare(toolBar.y, label.y + label.height + Units.largeSpacing);
        compare(message.contentItem.implicitHeight, label.implicitHeight + toolBar.implicitHeight + Units.largeSpacing);
        // The icon and the close button move to the top.
        compare(iconOf(message).y, 0);
    }

    function test_longTextWithoutActions() {
        const message = createTemporaryObject(messageComponent, testCase, { visible: true });
        const shortHeight = message.height;
        message.text = "A long text that needs more than one line in a message this wide, "
                + "so that it wraps. Nothing moves below it since there are no actions at all here.";
        const label = labelOf(message);
        tryVerify(() => label.lineCount > 1);
        compare(message.contentItem.atBottom, false);
        verify(message.height > shortHeight);
        compare(label.height, label.implicitHeight);
    }

    function test_links() {
        const message = createTemporaryObject(messageComponent, testCase,
                                              { visible: true, text: "<a href=\"https://example.org/x\">link text here</a>" });
        const hovered = signalSpy.createObject(testCase, { target: message, signalName: "linkHovered" });
        const activated = signalSpy.createObject(testCase, { target: message, signalName: "linkActivated" });
        const label = labelOf(message);
        tryVerify(() => label.contentWidth > 0);
        mouseMove(label, 10, label.height / 2);
        tryCompare(message, "hoveredLink", "https://example.org/x");
        compare(hovered.count, 1);
        compare(hovered.signalArguments[0][0], "https://example.org/x");
        mouseClick(label, 10, label.height / 2);
        compare(activated.count, 1);
        compare(activated.signalArguments[0][0], "https://example.org/x");
        hovered.destroy();
        activated.destroy();
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    function test_defaultLook_data() {
        return [
            { tag: "inline", position: TP.InlineMessage.Position.Inline, radius: 5, inner: 3,
              margins: [1, 1, 1, 1] },
            { tag: "header", position: TP.InlineMessage.Position.Header, radius: 0, inner: 0,
              margins: [0, 0, 0, 1] },
            { tag: "footer", position: TP.InlineMessage.Position.Footer, radius: 0, inner: 0,
              margins: [0, 1, 0, 0] },
        ];
    }

    // Margins run left, top, right, bottom.
    function test_defaultLook(data) {
        Harness.setUnits({ cornerRadius: 5 });
        const holder = createTemporaryObject(defaultLookComponent, testCase, { position: data.position });
        tryVerify(() => holder.message !== null);
        const message = holder.message;
        verify(!(message.background instanceof ShadowedRectangle));
        const border = message.background;
        const fill = border.children[0];
        compare(border.radius, data.radius);
        compare(fill.radius, data.inner);
        compare([fill.x, fill.y, border.width - fill.x - fill.width, border.height - fill.y - fill.height], data.margins);
        const s = Units.smallSpacing;
        compare([message.leftPadding, message.topPadding, message.rightPadding, message.bottomPadding],
                data.margins.map(m => m + s));
    }

    function test_materialLook_data() {
        return [
            { tag: "inline", position: TP.InlineMessage.Position.Inline },
            { tag: "header", position: TP.InlineMessage.Position.Header },
            { tag: "footer", position: TP.InlineMessage.Position.Footer },
        ];
    }

    function test_materialLook(data) {
        Harness.setUnits({ cornerRadius: 5 });
        const message = createTemporaryObject(messageComponent, testCase, { visible: true, position: data.position });
        const border = message.background;
        const fill = border.children[0];
        compare(border.radius, 5);
        compare(fill.radius, 5);
        compare([fill.x, fill.y, border.width - fill.x - fill.width, border.height - fill.y - fill.height], [1, 1, 1, 1]);
        compare(border.shadow.size, 12);
        compare(border.shadow.yOffset, 1);
        compare(border.shadow.color, Qt.rgba(0, 0, 0, 0.5));
        compare(message.topPadding, 1 + Units.smallSpacing);
    }

    function test_typeColours_data() {
        return [
            { tag: "positive", type: 1, role: "positiveTextColor" },
            { tag: "warning", type: 2, role: "neutralTextColor" },
            { tag: "error", type: 3, role: "negativeTextColor" },
            { tag: "information", type: 0, role: "activeTextColor" },
            { tag: "out of range", type: 7, role: "activeTextColor" },
        ];
    }

    function test_typeColours(data) {
        const message = createTemporaryObject(messageComponent, testCase, { visible: true, type: data.type });
        const border = message.background;
        const tint = border.children[0].children[0];
        compare(border.color, message.Theme[data.role]);
        compare(tint.color, message.Theme[data.role]);
        compare(tint.opacity, 0.2);
        compare(border.children[0].color, message.Theme.backgroundColor);
    }
}
