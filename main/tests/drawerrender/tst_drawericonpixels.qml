import QtQuick
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.templates.private as Icons
import org.vyx.tessaryn.testsupport

// The handle icons as rendered, by whichever renderer the run uses: black
// bars at 0.8 opacity on white, and white everywhere else.
ShellTestCase {
    id: testCase
    name: "DrawerIconPixels"

    // A black bar at the icon's opacity over white.
    readonly property int bar: Math.round(255 * 0.2)

    Rectangle {
        id: backdrop
        width: 100
        height: 100
        color: "white"
    }

    Component {
        id: drawerComponent
        OverlayDrawer {
            contentItem: Item {
                implicitWidth: 200
            }
        }
    }

    Component {
        id: menuIconComponent
        Icons.MenuIcon {
            color: "black"
        }
    }

    Component {
        id: contextIconComponent
        Icons.ContextIcon {
            color: "black"
        }
    }

    function createIcon(component, position) {
        const drawer = createTemporaryObject(drawerComponent, testCase);
        drawer.position = position;
        return createTemporaryObject(component, backdrop, { drawer: drawer });
    }

    // Pixels of the 22 × 22 icon: its inner square runs from 4 to 18; open,
    // both icons are a cross on its diagonals, crossing at (11, 11).
    function test_pixels_data() {
        const cross = [[7, 7], [15, 15], [7, 14], [14, 7]];
        const offCross = [[11, 5], [5, 11], [17, 11], [11, 17], [1, 1], [20, 20]];
        return [
            { tag: "menu closed", icon: menuIconComponent, position: 0,
              dark: [[11, 5], [11, 11], [11, 17], [5, 5], [17, 17]],
              light: [[11, 8], [11, 14], [2, 11], [20, 11], [1, 1], [20, 20]] },
            { tag: "menu open", icon: menuIconComponent, position: 1, dark: cross, light: offCross },
            { tag: "context closed", icon: contextIconComponent, position: 0,
              dark: [[11, 5], [11, 11], [11, 17]],
              light: [[11, 8], [11, 14], [8, 5], [14, 11], [5, 11], [17, 11], [1, 1], [20, 20]] },
            { tag: "context open", icon: contextIconComponent, position: 1, dark: cross, light: offCross },
        ];
    }

    function test_pixels(data) {
        createIcon(data.icon, data.position);
        const image = grabImage(backdrop);
        for (const [x, y] of data.dark) {
            fuzzyCompare(image.red(x, y), bar, 12, "dark at " + x + "," + y);
        }
        for (const [x, y] of data.light) {
            compare(image.red(x, y), 255, "light at " + x + "," + y);
        }
    }

    // Drawn as one layer: where the bars cross the colour is that of one
    // bar, not darker.
    function test_oneLayer_data() {
        return [
            { tag: "menu", icon: menuIconComponent },
            { tag: "context", icon: contextIconComponent },
        ];
    }

    function test_oneLayer(data) {
        createIcon(data.icon, 1);
        const image = grabImage(backdrop);
        fuzzyCompare(image.red(11, 11), image.red(7, 7), 8);
        fuzzyCompare(image.red(11, 11), bar, 8);
    }

    // The icon follows the drawer: opening and closing again gives the
    // closed picture back, whichever renderer draws it.
    function test_followsDrawer() {
        const icon = createIcon(menuIconComponent, 0);
        const closed = grabImage(backdrop);
        compare(closed.red(11, 8), 255);
        for (const position of [0.5, 1, 0.25, 0]) {
            icon.drawer.position = position;
            const image = grabImage(backdrop);
            for (const [x, y] of [[1, 1], [20, 1], [1, 20], [20, 20]]) {
                compare(image.red(x, y), 255, "corner " + x + "," + y + " at " + position);
            }
        }
        verify(grabImage(backdrop).equals(closed));
    }
}
