import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.testsupport

// The gallery's window with the gallery's icon packaging: the framework's
// own controls find their icons and paint them, from the theme
// "calyra-internal" where the platform has no icon theme (offscreen) and
// from the fallback folder where it has one (a bare X server: "hicolor").
TestCase {
    id: testCase

    name: "GalleryIcons"
    visible: true
    when: windowShown

    property var gallery: null

    // Controls the gallery's pages do not show in this state, on an opaque
    // backdrop in the gallery's window.
    Component {
        id: controlsComponent

        Rectangle {
            readonly property alias toolBar: toolBar
            readonly property alias passwordField: passwordField
            readonly property alias searchField: searchField

            y: 200
            z: 1000
            width: 400
            height: 200
            color: "white"

            Column {
                ActionToolBar {
                    id: toolBar

                    width: 200
                    actions: [
                        Action {
                            text: "In the menu"
                            displayHint: DisplayHint.AlwaysHide
                        }
                    ]
                }
                PasswordField {
                    id: passwordField

                    width: 300
                }
                SearchField {
                    id: searchField

                    width: 300
                }
            }
        }
    }

    function findItem(item, predicate) {
        return TestKit.findItem(item, child => child.visible && child.width > 0 && predicate(child));
    }

    function iconNamed(name) {
        return item => item instanceof Icon && item.source === name;
    }

    // The pixels of the item's area in the window that stand out from the
    // colour most of the area has. (grabImage() of an item crops the window
    // at the item's position in its parent, not in the scene.)
    function paintedPixels(item) {
        const image = grabImage(gallery.contentItem.parent);
        const area = item.mapToItem(null, 0, 0, item.width, item.height);
        const counts = {};
        const pixels = [];
        for (let y = Math.floor(area.y); y < Math.ceil(area.y + area.height); ++y) {
            for (let x = Math.floor(area.x); x < Math.ceil(area.x + area.width); ++x) {
                const pixel = [image.red(x, y), image.green(x, y), image.blue(x, y)];
                const key = pixel.join();
                counts[key] = (counts[key] ?? 0) + 1;
                pixels.push(pixel);
            }
        }
        const background = Object.keys(counts).reduce((a, b) => counts[a] >= counts[b] ? a : b).split(",").map(Number);
        return pixels.filter(pixel => pixel.reduce((sum, value, i) => sum + Math.abs(value - background[i]), 0) > 96).length;
    }

    function open(title) {
        const button = findItem(gallery.contentItem, item => item.text === title && typeof item.toggle === "function");
        verify(button, title);
        mouseClick(button);
        tryVerify(() => gallery.pageStack.currentItem?.title === title);
        return gallery.pageStack.currentItem;
    }

    function controls() {
        return createTemporaryObject(controlsComponent, gallery.contentItem);
    }

    function init() {
        failOnWarning(/.?/);
        Harness.useShortDurations(1);
        const component = Qt.createComponent("org.vyx.tessaryn.gallery", "Main");
        compare(component.status, Component.Ready, component.errorString());
        gallery = component.createObject(null);
        verify(gallery);
        tryVerify(() => gallery.visible);
        waitForRendering(gallery.contentItem);
    }

    function cleanup() {
        gallery.destroy();
        gallery = null;
        Harness.reset();
    }

    Component {
        id: iconComponent

        Icon {
            width: 16
            height: 16
            fallback: ""
        }
    }

    // Every icon name the gallery's pages, drawer and about page ask for:
    // each is in the gallery's package, so no button of the gallery is bare.
    function test_galleryIconNames_data() {
        return ["applications-graphics", "color-management", "dialog-information", "dialog-messages", "document-new",
                "document-open", "document-preview", "document-properties", "document-save", "document-share",
                "draw-rectangle", "edit-clear", "edit-copy", "edit-delete", "edit-undo", "emblem-favorite", "go-home",
                "im-user", "list-add", "mail-message-new", "mail-read", "non-starred-symbolic", "preferences-desktop",
                "preferences-desktop-notification", "settings-configure", "starred-symbolic", "tag", "view-calendar",
                "view-grid", "view-list-details", "view-refresh", "view-split-left-right"]
            .map(name => ({ tag: name, name: name }));
    }

    function test_galleryIconNames(data) {
        const icon = createTemporaryObject(iconComponent, gallery.contentItem, { source: data.name });
        verify(icon);
        tryVerify(() => icon.status !== Icon.Loading);
        compare(icon.status, Icon.Ready, `no icon "${data.name}"`);
    }

    // Each row shows a control in the gallery and returns a function that
    // finds the item whose area must show the icon.
    function test_iconPaints_data() {
        return [
            {
                tag: "overflow button",
                reveal: () => {
                    const toolBar = controls().toolBar;
                    return () => findItem(toolBar, item => item.action?.icon?.name === "overflow-menu");
                }
            },
            {
                tag: "password reveal",
                reveal: () => {
                    const field = controls().passwordField;
                    return () => findItem(field, iconNamed("password-show-on"));
                }
            },
            {
                tag: "search",
                reveal: () => {
                    const field = controls().searchField;
                    return () => findItem(field, iconNamed("search"));
                }
            },
            {
                tag: "prompt dialog type",
                reveal: () => {
                    const page = open("Dialogs");
                    page.promptDialog.open();
                    tryVerify(() => page.promptDialog.opened);
                    return () => findItem(page.promptDialog.contentItem, iconNamed("data-warning"));
                }
            },
            {
                tag: "inline message type",
                // Its content is a layer, which the offscreen platform's
                // software renderer does not draw.
                layer: true,
                reveal: () => {
                    const page = open("Inline messages");
                    return () => findItem(page, iconNamed("emblem-information"));
                }
            },
            {
                tag: "drawer sub-menu arrow",
                reveal: () => {
                    gallery.globalDrawer.open();
                    tryVerify(() => gallery.globalDrawer.position === 1);
                    return () => findItem(gallery.globalDrawer.contentItem, iconNamed("go-next-symbolic"));
                }
            }
        ];
    }

    function test_iconPaints(data) {
        if (data.layer && Qt.platform.pluginName === "offscreen") {
            skip("drawn in a layer");
        }
        const find = data.reveal();
        let item = null;
        tryVerify(() => (item = find()) !== null, 5000, "the control is not shown");
        // A control may still be fading in on a busy machine.
        tryVerify(() => paintedPixels(item) >= 8, 5000,
                  `8 pixels or more of the ${item.width}x${item.height} icon are painted`);
    }
}
