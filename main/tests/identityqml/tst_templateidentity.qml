import QtQuick
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.templates as Templates
import org.vyx.tessaryn.templates.private as TP

// The templates reached by their module URIs are the very types the main
// module's own files derive from and name in their properties.
TestCase {
    id: testCase

    name: "TemplateIdentity"
    visible: true
    when: windowShown
    width: 400
    height: 400

    Component {
        id: defaultHeaderComponent

        AbstractApplicationHeader {
            width: 200
        }
    }

    Component {
        id: templateHeaderComponent

        Templates.AbstractApplicationHeader {
            width: 200

            Rectangle {
                implicitWidth: 10
                implicitHeight: 77
            }
        }
    }

    Component {
        id: applicationItemComponent

        AbstractApplicationItem {
            width: 400
            height: 400
        }
    }

    Component {
        id: drawerComponent

        OverlayDrawer {
            handleClosedIcon.name: "go-next"
            handleOpenIcon.name: "go-previous"
        }
    }

    Component {
        id: iconGroupComponent

        TP.IconPropertiesGroup {
            name: "document-open"
        }
    }

    Component {
        id: drawerIconComponent

        TP.GenericDrawerIcon {}
    }

    // The drawers size themselves by the window.
    readonly property AbstractApplicationItem shell: AbstractApplicationItem {
        parent: testCase
        width: 400
        height: 400
    }

    function applicationWindow() {
        return shell;
    }

    function init() {
        failOnWarning(/.?/);
    }

    function test_headerIsTheTemplate() {
        const header = createTemporaryObject(defaultHeaderComponent, testCase);
        verify(header instanceof Templates.AbstractApplicationHeader);
        verify(header instanceof AbstractApplicationHeader);
    }

    function test_templateHeaderInApplicationItem() {
        const item = createTemporaryObject(applicationItemComponent, testCase);
        const header = createTemporaryObject(templateHeaderComponent, testCase);
        item.header = header;
        compare(item.header, header);
    }

    // One singleton: a default header and a template header share the
    // height of the taller one.
    function test_headersShareOneSizeGroup() {
        const plain = createTemporaryObject(defaultHeaderComponent, testCase);
        const tall = createTemporaryObject(templateHeaderComponent, testCase);
        verify(Templates.AppHeaderSizeGroup.items.indexOf(plain) >= 0);
        verify(Templates.AppHeaderSizeGroup.items.indexOf(tall) >= 0);
        tryCompare(plain, "height", 77);
        compare(tall.height, 77);
    }

    function test_iconGroupOnDrawer() {
        const drawer = createTemporaryObject(drawerComponent, testCase);
        const group = createTemporaryObject(iconGroupComponent, testCase);
        drawer.handleClosedIcon = group;
        compare(drawer.handleClosedIcon.name, "document-open");
    }

    function test_drawerIconShowsTheDrawersIcons() {
        const drawer = createTemporaryObject(drawerComponent, testCase);
        const icon = createTemporaryObject(drawerIconComponent, testCase, { drawer: drawer });
        const sources = icon.children.filter(child => child instanceof Icon).map(child => String(child.source));
        compare(sources.sort(), ["go-next", "go-previous"]);
    }
}
