import QtQuick
import QtTest
import org.vyx.tessaryn
import org.vyx.tessaryn.templates as Templates
import org.vyx.tessaryn.templates.private as TP

// Run by the package test against the installed prefix: the templates
// imported by URI are the types the main module's files use.
TestCase {
    id: testCase

    name: "PackageIdentity"

    readonly property AbstractApplicationItem shell: AbstractApplicationItem {
        parent: testCase
        width: 400
        height: 400
    }

    Component {
        id: templateHeaderComponent

        Templates.AbstractApplicationHeader {}
    }

    Component {
        id: drawerComponent

        OverlayDrawer {
            handleClosedIcon.name: "go-next"
            handleOpenIcon.name: "go-previous"
        }
    }

    Component {
        id: drawerIconComponent

        TP.GenericDrawerIcon {}
    }

    function applicationWindow() {
        return shell;
    }

    function init() {
        // The messages of a type that exists twice name its QML types.
        failOnWarning(/_QMLTYPE_/);
    }

    function test_oneTemplateType() {
        verify(shell.header === null);
        const header = createTemporaryObject(templateHeaderComponent, testCase);
        shell.header = header;
        compare(shell.header, header);
        verify(Templates.AppHeaderSizeGroup.items.indexOf(header) >= 0);
    }

    function test_oneIconGroupType() {
        const drawer = createTemporaryObject(drawerComponent, testCase);
        const icon = createTemporaryObject(drawerIconComponent, testCase, { drawer: drawer });
        const sources = icon.children.filter(child => child instanceof Icon).map(child => String(child.source));
        compare(sources.sort(), ["go-next", "go-previous"]);
    }
}
