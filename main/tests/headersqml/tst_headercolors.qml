import QtQuick
import QtQuick.Templates as T
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

// Text on a header's background is drawn in the header colour set's text
// colour, readable on it, in every style that shows page headers.
TessarynTestCase {
    id: testCase

    name: "HeaderColors"
    visible: true
    when: windowShown
    width: 400
    height: 400


    Component {
        id: windowComponent

        ApplicationWindow {
            width: 600
            height: 500
            visible: true
        }
    }

    Component {
        id: pageComponent

        Page {
            title: "Readable title"
            actions: [
                T.Action {
                    text: "Readable action"
                }
            ]
        }
    }

    Component {
        id: crowdedPageComponent

        Page {
            title: "Crowded"
            actions: [
                T.Action { text: "First action" },
                T.Action { text: "Second action" },
                T.Action { text: "Third action" },
                T.Action { text: "Fourth action" },
                T.Action { text: "Overflowing action" }
            ]
        }
    }

    function init() {
        failOnWarning(/.?/);
        Harness.useShortDurations(1);
        Harness.setDesktop();
    }

    function findText(root, text) {
        return TestKit.findItem(root, child => child instanceof Text && child.text === text && child.visible);
    }

    function headerOf(item) {
        for (let ancestor = item.parent; ancestor; ancestor = ancestor.parent) {
            if (ancestor instanceof AbstractApplicationHeader) {
                return ancestor;
            }
        }
        return null;
    }

    function luminance(color) {
        const linear = c => c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4);
        return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
    }

    function contrast(a, b) {
        const la = luminance(a);
        const lb = luminance(b);
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
    }

    function test_textOnHeaders_data() {
        return [
            { tag: "ToolBar title", style: ApplicationHeaderStyle.ToolBar, text: "Readable title" },
            { tag: "ToolBar action", style: ApplicationHeaderStyle.ToolBar, text: "Readable action" },
            { tag: "Titles title", style: ApplicationHeaderStyle.Titles, text: "Readable title" },
        ];
    }

    function test_textOnHeaders(data) {
        const window = windowComponent.createObject(null);
        verify(window);
        created.push(window);
        window.pageStack.globalToolBar.style = data.style;
        window.pageStack.push(pageComponent);
        let label = null;
        tryVerify(() => (label = findText(window.contentItem, data.text)) !== null);
        const header = headerOf(label);
        verify(header, "the text lies in no header");
        const background = header.background.color;
        compare(Qt.colorEqual(background, header.Theme.backgroundColor), true);
        verify(Qt.colorEqual(label.color, header.Theme.textColor),
               `${label.color} is not the header's text colour ${header.Theme.textColor}`);
        verify(contrast(label.color, background) >= 4.5,
               `${label.color} on ${background}: contrast ${contrast(label.color, background).toFixed(2)}`);
    }

    // The overflow menu opens from the header but is no text on it: it
    // keeps its own readable colours.
    function test_overflowMenuReadable() {
        const window = windowComponent.createObject(null, { width: 300 });
        verify(window);
        created.push(window);
        window.pageStack.globalToolBar.style = ApplicationHeaderStyle.ToolBar;
        window.pageStack.push(crowdedPageComponent);
        let more = null;
        tryVerify(() => (more = TestKit.findItem(window.contentItem, item => item.Accessible.name === "More Actions" && item.visible)) !== null);
        mouseClick(more);
        let label = null;
        tryVerify(() => (label = findText(window.overlay, "Overflowing action")) !== null);
        let menu = label;
        while (menu && !(menu instanceof T.MenuItem)) {
            menu = menu.parent;
        }
        const background = menu.menu.background.color;
        verify(contrast(label.color, background) >= 4.5,
               `${label.color} on ${background}: contrast ${contrast(label.color, background).toFixed(2)}`);
    }
}
