import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.vyx.tessaryn as Tessaryn
import org.vyx.tessaryn.testsupport

TestCase {
    id: testCase
    name: "Cards"
    width: 600
    height: 800
    visible: true
    when: windowShown

    readonly property url bannerSource: Qt.resolvedUrl("data/banner.png")

    Component {
        id: slot
        Rectangle {
            implicitWidth: 100
            implicitHeight: 40
        }
    }

    Component {
        id: abstractCard
        Tessaryn.AbstractCard {}
    }

    Component {
        id: card
        Tessaryn.Card {}
    }

    Component {
        id: listComponent
        ListView {
            width: 400
            height: 600
            leftMargin: 10
            rightMargin: 30
            model: 3
            delegate: Tessaryn.AbstractCard {
                required property int index
                contentItem: QQC2.Label {
                    text: "Card " + parent.index
                }
            }
        }
    }

    function init() {
        failOnWarning(/.?/);
        Harness.useShortDurations(1);
    }

    function cleanup() {
        Harness.reset();
    }

    // The card's layouts lay out in turn, each on its own polish.
    function settle() {
        for (let i = 0; i < 3; ++i) {
            verify(waitForPolish(testCase.Window.window));
        }
    }

    function slotItem(height) {
        return createTemporaryObject(slot, testCase, { implicitHeight: height });
    }

    // Which slots are set, and where they land: paddings of 8, a gap of 8
    // beside content only, hidden slots taking no room.
    function test_slots_data() {
        return [
            { tag: "header, content, footer", header: 30, content: 50, footer: 20, height: 8 + 30 + 8 + 50 + 8 + 20 + 8 },
            { tag: "header and footer", header: 30, footer: 20, height: 8 + 30 + 20 + 8 },
            { tag: "header and content", header: 30, content: 50, height: 8 + 30 + 8 + 50 + 8 },
            { tag: "content and footer", content: 50, footer: 20, height: 8 + 50 + 8 + 20 + 8 },
            { tag: "content", content: 50, height: 8 + 50 + 8 },
            { tag: "hidden header keeps its gap", header: 30, hideHeader: true, content: 50, height: 8 + 8 + 50 + 8 },
        ];
    }

    function test_slots(data) {
        const properties = { width: 300 };
        if (data.header) {
            properties.header = slotItem(data.header);
            properties.header.visible = !data.hideHeader;
        }
        if (data.content) {
            properties.contentItem = slotItem(data.content);
        }
        if (data.footer) {
            properties.footer = slotItem(data.footer);
        }
        const control = createTemporaryObject(abstractCard, testCase, properties);
        compare(control.implicitHeight, data.height);
        control.height = control.implicitHeight;
        settle();
        let y = 8;
        if (data.header && !data.hideHeader) {
            const header = control.header;
            compare(header.mapToItem(control, 0, 0), Qt.point(8, y));
            compare(header.width, 300 - 16);
            y += data.header;
        }
        if (data.content) {
            if (data.header) {
                y += 8;
            }
            const content = control.contentItem;
            compare(content.mapToItem(control, 0, 0), Qt.point(8, y));
            compare(content.width, 300 - 16);
            compare(content.height, data.content);
            y += data.content;
            if (data.footer) {
                y += 8;
            }
        }
        if (data.footer) {
            const footer = control.footer;
            compare(footer.mapToItem(control, 0, 0), Qt.point(8, y));
            compare(footer.width, 300 - 16);
        }
    }

    function test_defaults() {
        const control = createTemporaryObject(abstractCard, testCase);
        compare(control.padding, 8);
        compare(control.headerOrientation, Qt.Vertical);
        compare(control.showClickFeedback, false);
        verify(!control.hoverEnabled);
        verify(control.Layout.fillWidth);
        compare(control.Tessaryn.Theme.colorSet, Tessaryn.Theme.View);
        verify(!control.Tessaryn.Theme.inherit);
        verify(control.background);
        compare(control.background.clickFeedback, false);
        compare(control.background.hoverFeedback, false);

        // Click feedback turns hover on outside tablet mode alone.
        control.showClickFeedback = true;
        compare(control.background.clickFeedback, true);
        compare(control.hoverEnabled, false);
        Harness.setTabletMode(false);
        compare(control.hoverEnabled, true);
        compare(control.background.hoverFeedback, true);
        Harness.setTabletMode(true);
        compare(control.hoverEnabled, false);
        compare(control.background.hoverFeedback, false);
    }

    // The orientation is kept, and changes nothing.
    function test_headerOrientation() {
        const control = createTemporaryObject(abstractCard, testCase,
            { width: 300, header: slotItem(30), contentItem: slotItem(50) });
        const height = control.implicitHeight;
        control.headerOrientation = Qt.Horizontal;
        compare(control.headerOrientation, Qt.Horizontal);
        settle();
        compare(control.implicitHeight, height);
        compare(control.contentItem.mapToItem(control, 0, 0), Qt.point(8, 8 + 30 + 8));
    }

    // Moved by the application, the content returns to its place.
    function test_contentMovedBack() {
        const control = createTemporaryObject(abstractCard, testCase,
            { width: 300, header: slotItem(30), contentItem: slotItem(50) });
        const content = control.contentItem;
        settle();
        content.x = 40;
        compare(content.x, 0);
        content.y = 70;
        compare(content.y, 8);
        compare(content.mapToItem(control, 0, 0), Qt.point(8, 8 + 30 + 8));
    }

    function test_listDelegate() {
        const list = createTemporaryObject(listComponent, testCase);
        const delegate = list.itemAtIndex(0);
        verify(delegate);
        compare(delegate.width, 400 - 10 - 30);
        list.width = 500;
        compare(delegate.width, 500 - 10 - 30);
        list.leftMargin = 20;
        list.rightMargin = 0;
        compare(delegate.width, 480);
    }

    // Card: banner over the paddings up to the border, its height at the
    // image's ratio.
    function test_banner() {
        const control = createTemporaryObject(card, testCase, { width: 302, contentItem: slotItem(50) });
        const banner = control.banner;
        banner.source = bannerSource;
        tryCompare(banner.sourceSize, "width", 400);
        compare(banner.width, 300);
        tryCompare(banner, "height", 150);
        compare(banner.Layout.preferredHeight, 150);
        compare(banner.mapToItem(control, 0, 0), Qt.point(1, 1));
        compare(control.header.topPadding, -7);
        compare(control.header.leftPadding, -7);
        compare(control.header.rightPadding, -7);
        compare(control.header.bottomPadding, 0);
        compare(control.header.anchors.topMargin, -8);
        compare(control.header.anchors.leftMargin, -8);
        compare(control.header.anchors.rightMargin, -8);
        compare(control.header.anchors.bottomMargin, 0);
        // The card goes on below: the bottom-right corner is square, the
        // bottom-left one keeps the radius.
        const r = control.background.radius - 1;
        compare(banner.corners.topLeftRadius, r);
        compare(banner.corners.topRightRadius, r);
        compare(banner.corners.bottomLeftRadius, r);
        compare(banner.corners.bottomRightRadius, 0);
    }

    // Without content the banner runs down to the border, and fills the
    // card: all four corners rounded.
    function test_bannerAlone() {
        const control = createTemporaryObject(card, testCase, { width: 302 });
        const banner = control.banner;
        banner.source = bannerSource;
        tryCompare(banner, "height", 150);
        compare(control.header.bottomPadding, -7);
        compare(control.height, 150 + 2);
        compare(banner.mapToItem(control, 0, 0), Qt.point(1, 1));
        compare(banner.corners.bottomRightRadius, control.background.radius - 1);
    }

    // Neither source, title nor icon: no banner height at all.
    function test_emptyBanner() {
        const control = createTemporaryObject(card, testCase, { width: 302, contentItem: slotItem(50) });
        const banner = control.banner;
        verify(banner.empty);
        compare(banner.Layout.minimumHeight, 0);
        compare(banner.implicitHeight, 0);
        compare(banner.height, 0);
    }

    function test_checkable() {
        const control = createTemporaryObject(card, testCase, { width: 302, contentItem: slotItem(50) });
        const banner = control.banner;
        banner.title = "Title";
        const toggledSpy = signalSpy.createObject(control, { target: control, signalName: "toggled" });
        verify(!banner.checkable);
        control.checked = true;
        verify(!banner.checked);

        control.checked = false;
        control.checkable = true;
        verify(banner.checkable);
        const box = findCheckBox(banner);
        verify(box);
        mouseClick(box);
        verify(control.checked);
        verify(banner.checked);
        verify(box.checked);
        compare(toggledSpy.count, 1);
        mouseClick(box);
        verify(!control.checked);
        compare(toggledSpy.count, 2);

        // From code, the box follows.
        control.checked = true;
        verify(box.checked);
        control.checkable = false;
        verify(!banner.checked);
        compare(findCheckBox(banner), null);
    }

    // A card shows the checked colour even without click feedback, but no
    // pressed or hover colours.
    function test_feedback() {
        Harness.setTabletMode(false);
        const control = createTemporaryObject(abstractCard, testCase,
            { width: 300, contentItem: slotItem(50), checkable: true });
        const background = control.background;
        compare(background.color, background.defaultColor);
        mousePress(control);
        verify(control.down);
        compare(background.color, background.defaultColor);
        mouseRelease(control);
        verify(control.checked);
        compare(background.color, background.pressedColor);
        control.checked = false;
        control.showClickFeedback = true;
        mousePress(control);
        compare(background.color, background.pressedColor);
        mouseRelease(control);
    }

    function test_footer() {
        const cut = Qt.createQmlObject("import org.vyx.tessaryn; Action { text: 'Cut' }", testCase);
        const copy = Qt.createQmlObject("import org.vyx.tessaryn; Action { text: 'Copy' }", testCase);
        const control = createTemporaryObject(card, testCase, { width: 302, actions: [cut, copy] });
        const footer = control.footer;
        verify(footer instanceof Tessaryn.ActionToolBar);
        compare(footer.position, T.ToolBar.Footer);
        compare(footer.actions.length, 2);
        compare(footer.actions[0], cut);
        tryVerify(() => footer.implicitHeight > 0);
        control.height = Qt.binding(() => control.implicitHeight);
        verify(footer.maximumContentWidth <= footer.width);
        // No content: the footer follows the header directly.
        settle();
        compare(footer.mapToItem(control, 0, 0).y, control.header.mapToItem(control, 0, 0).y + control.header.height);

        // More than fit: an overflow button.
        control.width = 80;
        settle();
        compare(footer.width, 80 - 16);
        tryCompare(footer.contentItem.hiddenActions, "length", 2);
        const moreButton = findItem(footer, item => item instanceof T.AbstractButton && item.visible
            && item.action && item.action.icon.name === "overflow-menu");
        verify(moreButton);
        cut.destroy();
        copy.destroy();
    }

    function test_bannerReplaced() {
        const control = createTemporaryObject(card, testCase, { width: 302, header: slotItem(30), contentItem: slotItem(50) });
        compare(control.header.anchors.topMargin, -8);
        compare(control.header.anchors.leftMargin, -8);
        control.padding = 12;
        compare(control.header.anchors.topMargin, -12);
        // A null header is left alone; the empty footer keeps its gap.
        control.header = null;
        settle();
        compare(control.footer.implicitHeight, 0);
        compare(control.implicitHeight, 12 + 50 + 8 + 12);
    }

    // item itself or the first item below it for which predicate is true.
    function findItem(item, predicate) {
        return predicate(item) ? item : TestKit.findItem(item, predicate);
    }

    function findCheckBox(banner) {
        return findItem(banner, item => item instanceof T.CheckBox);
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
