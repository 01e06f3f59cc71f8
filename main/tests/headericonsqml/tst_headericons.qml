import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

// The action buttons of a page's ToolBar header draw their icons in the
// header's text colour, unless an action asks for a colour of its own. The
// icon drawn is a dark square, which the header would otherwise show as is.
TestCase {
    id: testCase

    name: "HeaderIcons"
    visible: true
    when: windowShown

    readonly property url darkIcon: Qt.resolvedUrl("data/dark.svg")

    Component {
        id: windowComponent

        ApplicationWindow {
            width: 800
            height: 400
            visible: true

            pageStack.initialPage: Page {
                title: "Page"
                actions: [
                    T.Action {
                        text: "Plain"
                        icon.source: testCase.darkIcon
                    },
                    T.Action {
                        text: "Red"
                        icon.source: testCase.darkIcon
                        icon.color: "#ff0000"
                    },
                    Action {
                        text: "Hidden"
                        displayHint: DisplayHint.AlwaysHide
                    }
                ]
            }
        }
    }

    function init() {
        failOnWarning(/.?/);
        Harness.setDesktop();
    }

    function cleanup() {
        Harness.reset();
    }

    // The visible button of the action matching test, in item's tree.
    function findButton(item, test) {
        if (item.visible && item.hasOwnProperty("menuActions") && item.action && test(item.action)) {
            return item;
        }
        for (const child of item.children) {
            const found = findButton(child, test);
            if (found) {
                return found;
            }
        }
        return null;
    }

    // How many pixels of the button in the image of its window are within
    // a tenth of the colour on each channel.
    function countPixels(image, button, color) {
        const area = button.mapToItem(null, 0, 0, button.width, button.height);
        let count = 0;
        for (let x = Math.ceil(area.x); x < Math.floor(area.x + area.width); ++x) {
            for (let y = Math.ceil(area.y); y < Math.floor(area.y + area.height); ++y) {
                const pixel = image.pixel(x, y);
                if (Math.abs(pixel.r - color.r) < 0.1 && Math.abs(pixel.g - color.g) < 0.1
                        && Math.abs(pixel.b - color.b) < 0.1) {
                    ++count;
                }
            }
        }
        return count;
    }

    function test_iconColours() {
        const window = createTemporaryObject(windowComponent, null);
        verify(window);
        const page = window.pageStack.currentItem;
        const header = page.ColumnView.globalHeader;
        tryVerify(() => header.item !== null);
        waitForRendering(window.contentItem);

        let plain = null, red = null, more = null;
        tryVerify(() => {
            plain = findButton(header.item, action => action.text === "Plain");
            red = findButton(header.item, action => action.text === "Red");
            more = findButton(header.item, action => action.icon.name === "overflow-menu");
            return plain && red && more;
        });
        waitForRendering(window.contentItem);
        verify(plain);
        verify(red);
        verify(more);

        const text = plain.palette.buttonText;
        // The header's text is light, so a dark icon would not show.
        verify(text.hslLightness > 0.6, "header text " + text);
        compare(Qt.colorEqual(plain.icon.color, text), true, "plain icon " + plain.icon.color);
        compare(Qt.colorEqual(more.icon.color, text), true, "more icon " + more.icon.color);
        compare(Qt.colorEqual(red.icon.color, "#ff0000"), true, "red icon " + red.icon.color);

        const dark = Qt.color("#101010");
        const image = grabImage(window.contentItem);
        compare(countPixels(image, plain, dark), 0);
        verify(countPixels(image, plain, text) >= 100, "light pixels " + countPixels(image, plain, text));
        compare(countPixels(image, red, dark), 0);
        verify(countPixels(image, red, Qt.color("#ff0000")) >= 100, "red pixels " + countPixels(image, red, Qt.color("#ff0000")));
    }
}
