pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// Settings of a page row's global toolbar, shared by the toolbar, the
// row's pages and their headers. Created by the row that owns it.
QtObject {
    // The wide mode of the row that owns the group, given by that row.
    required property bool __wideMode

    // The style asked for; Auto is resolved by actualStyle.
    property int style: ApplicationHeaderStyle.None

    readonly property int actualStyle: {
        if (style !== ApplicationHeaderStyle.Auto) {
            return style;
        }
        if (!Settings.isMobile) {
            return ApplicationHeaderStyle.ToolBar;
        }
        return __wideMode ? ApplicationHeaderStyle.Titles : ApplicationHeaderStyle.Breadcrumb;
    }

    property int showNavigationButtons: !Settings.isMobile || Qt.platform.os === "ios"
        ? (ApplicationHeaderStyle.ShowBackButton | ApplicationHeaderStyle.ShowForwardButton)
        : ApplicationHeaderStyle.NoNavigationButtons
    property bool separatorVisible: true
    property int colorSet: Theme.Header
    property bool hideWhenTouchScrolling: false
    property bool canContainHandles: true
    property int toolbarActionAlignment: Qt.AlignRight
    property int toolbarActionHeightMode: ToolBarLayout.ConstrainIfLarger

    property int minimumHeight: 0
    property int preferredHeight: Math.trunc((actualStyle === ApplicationHeaderStyle.ToolBar
                                                 ? Units.iconSizes.medium
                                                 : Units.gridUnit * 1.8)
                                             + Units.smallSpacing * 2)
    property int maximumHeight: preferredHeight

    property int titleLeftPadding: Units.gridUnit
}
