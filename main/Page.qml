pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtQuick.Controls as QQC2
import org.vyx.tessaryn
import "private" as Private

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, the
// applicationWindow() context lookup, members of values whose type it cannot
// know.
// qmllint disable compiler

// A page of a page row or of its layers: its title goes into a header and
// its actions into a header or a footer, in the style the row asks for.
QQC2.Page {
    id: root

    property Flickable flickable: null
    property list<T.Action> actions
    readonly property bool isCurrentPage: {
        const view = ColumnView.view;
        if (view) {
            // Inside a row: the row's base layer holds the view and the
            // layer stack the base layer. Without them no layer covers it.
            const layer = view.parent;
            const layers = layer?.parent;
            // A row marks its current page itself: the pages need not all
            // follow its current index.
            const current = globalToolBar.row
                ? globalToolBar.currentInRow
                : ColumnView.index === view.currentIndex;
            return current && (!layers || layers.currentItem === layer);
        }
        const stack = parent as T.StackView;
        if (stack) {
            return stack.currentItem === root;
        }
        return true;
    }
    readonly property Item overlay: Item {
        parent: root
        z: 9997
        anchors.fill: parent
        anchors.topMargin: globalToolBar.height
    }
    property Private.ActionIconGroup icon: Private.ActionIconGroup {}
    property var progress: undefined
    property Component titleDelegate: defaultTitleDelegate
    readonly property Item globalToolBarItem: globalToolBar.item as Item
    property int globalToolBarStyle: {
        if (globalToolBar.row && !globalToolBar.stack) {
            return globalToolBar.row.globalToolBar.actualStyle;
        }
        if (globalToolBar.stack) {
            return Settings.isMobile ? ApplicationHeaderStyle.Titles : ApplicationHeaderStyle.ToolBar;
        }
        return ApplicationHeaderStyle.None;
    }

    signal backRequested(var event)

    // Finds the row or stack the page is in, if any.
    function followPlacement(): void {
        // Worked out first and set together: passing through no row would
        // drop the header and load it anew.
        let row = null;
        let stack = null;
        const view = ColumnView.view;
        if (view) {
            // The row's view carries the row, in a property declared by the
            // row: the one place a page looks its row up.
            row = view.__pageRow as PageRow; // qmllint disable missing-property
        }
        if (T.StackView.view) {
            stack = T.StackView.view;
            row = stack.parent as PageRow;
        }
        globalToolBar.stack = stack;
        globalToolBar.row = row;
        if (row) {
            globalToolBar.followsStyle = true;
            globalToolBar.syncSource();
        }
    }

    padding: Units.gridUnit
    clip: header !== null
    Layout.fillWidth: true

    background: Rectangle {
        color: root.Theme.backgroundColor
    }

    onParentChanged: followPlacement()
    // A page the row let go follows it no longer, even while it waits for
    // its deletion inside the row. A row it enters marks it if current.
    ColumnView.onViewChanged: {
        globalToolBar.currentInRow = false;
        followPlacement();
    }

    Component.onCompleted: {
        // For a page created with its parent, run the parent handling now.
        headerChanged();
        parentChanged(parent);
        globalToolBar.syncSource();
        bottomToolBar.pageComplete = true;
    }

    Component {
        id: defaultTitleDelegate

        Private.DefaultPageTitleDelegate {
            text: root.title
        }
    }

    // Made once, however often the page moves between rows.
    Connections {
        target: root
        enabled: globalToolBar.followsStyle

        function onGlobalToolBarStyleChanged() {
            globalToolBar.syncSource();
        }
    }

    ColumnView.globalHeader: Loader {
        id: globalToolBar

        property PageRow row
        property T.StackView stack
        // Set once a row has been found: style changes then reload the header.
        property bool followsStyle: false
        // Whether the page is its row's current one; kept by the row.
        property bool currentInRow: false

        readonly property bool headerStyle: root.globalToolBarStyle === ApplicationHeaderStyle.ToolBar
                                            || root.globalToolBarStyle === ApplicationHeaderStyle.Titles

        // Loads the header the style asks for, unless it is loaded already.
        function syncSource(): void {
            if (!headerStyle && root.titleDelegate !== defaultTitleDelegate) {
                if (sourceComponent !== root.titleDelegate) {
                    source = "";
                    sourceComponent = root.titleDelegate;
                }
            } else if (active) {
                const url = Qt.resolvedUrl(root.globalToolBarStyle === ApplicationHeaderStyle.ToolBar
                                           ? "private/globaltoolbar/ToolBarPageHeader.qml"
                                           : "private/globaltoolbar/TitlesPageHeader.qml");
                if (source.toString() === url.toString()) {
                    return;
                }
                setSource(url, {
                    pageRow: Qt.binding(() => globalToolBar.row),
                    page: root,
                    current: Qt.binding(() => !globalToolBar.row || !!globalToolBar.stack || globalToolBar.currentInRow)
                });
            }
        }

        z: 9999
        width: root.width
        height: (item as Item)?.implicitHeight ?? 0
        visible: active
        active: root.titleDelegate !== defaultTitleDelegate || headerStyle

        onActiveChanged: {
            if (active) {
                syncSource();
            } else {
                // Loaded anew, once, when the loader becomes active again.
                source = "";
            }
        }
    }

    ColumnView.globalFooter: Loader {
        id: bottomToolBar

        property T.Page page: root
        property bool pageComplete: false

        visible: active
        source: Qt.resolvedUrl("./private/globaltoolbar/ToolBarPageFooter.qml")
        active: {
            // Only once the page's style is settled.
            if (!pageComplete) {
                return false;
            }
            if (globalToolBar.row?.globalToolBar.actualStyle === ApplicationHeaderStyle.ToolBar
                || root.globalToolBarStyle === ApplicationHeaderStyle.ToolBar
                || root.globalToolBarStyle === ApplicationHeaderStyle.None) {
                return false;
            }
            if (root.actions.length === 0) {
                return false;
            }
            // qmllint disable unqualified
            if (typeof applicationWindow !== "function") {
                return true;
            }
            // A context drawer that shows its handle offers the actions.
            const drawer = applicationWindow()?.contextDrawer;
            // qmllint enable unqualified
            return !(drawer && drawer.enabled && drawer.handleVisible);
        }
    }
}
