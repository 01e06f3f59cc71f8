pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// The base of the page headers: heights, colours and separator from the
// row's global toolbar, and paddings that keep the content clear of the
// toolbar's buttons and handle anchors wherever the page sits in the row.
AbstractApplicationHeader {
    id: header

    // Whether the page is the row's current one; set by the loading page.
    property bool current
    // The row's toolbar settings, looked up once; null without a row.
    readonly property PageRowGlobalToolBarStyleGroup __settings: pageRow?.globalToolBar ?? null

    // Whether the paddings follow the page's position: always outside a
    // column view, else while the page shows in it. A header out of view
    // keeps its last paddings, so that a scroll costs what the pages in view
    // cost; the view marks a page in view as soon as it moves in, before it
    // is drawn, and the paddings are then right at once.
    readonly property bool __followsPage: !page || !page.ColumnView.view || page.ColumnView.inViewport

    // How far the page's leading and trailing edges lie in from the row's.
    // Out of view each binding returns its own value, which it then does
    // not depend on once the page is back in view.
    readonly property real __leadingOffset: {
        if (!pageRow || !page) {
            return 0;
        }
        if (!__followsPage) {
            return __leadingOffset;
        }
        const pageX = page.ScenePosition.x;
        const rowX = pageRow.ScenePosition.x;
        return header.LayoutMirroring.enabled
            ? (rowX + pageRow.width) - (pageX + page.width)
            : pageX - rowX;
    }
    readonly property real __trailingOffset: {
        if (!pageRow || !page) {
            return 0;
        }
        if (!__followsPage) {
            return __trailingOffset;
        }
        const pageX = page.ScenePosition.x;
        const rowX = pageRow.ScenePosition.x;
        return header.LayoutMirroring.enabled
            ? pageX - rowX
            : (rowX + pageRow.width) - (pageX + page.width);
    }

    minimumHeight: __settings ? __settings.minimumHeight : Units.iconSizes.medium + Units.smallSpacing * 2
    maximumHeight: __settings ? __settings.maximumHeight : minimumHeight
    preferredHeight: __settings ? __settings.preferredHeight : minimumHeight
    separatorVisible: __settings ? __settings.separatorVisible : true

    Theme.colorSet: __settings ? __settings.colorSet : Theme.Header

    leftPadding: {
        if (!pageRow || !page) {
            return Units.smallSpacing;
        }
        // The reserved spaces are the row's, published next to its settings.
        const reserved = pageRow.globalToolBar.leftReservedSpace;
        const titlePadding = page.title.length > 0 ? __settings.titleLeftPadding : 0;
        return Math.trunc(Math.min(width / 2,
                                   Math.max(titlePadding, Math.min(reserved, reserved - __leadingOffset) + Units.smallSpacing)));
    }
    rightPadding: {
        if (!pageRow || !page) {
            return 0;
        }
        return Math.trunc(Math.max(0, pageRow.globalToolBar.rightReservedSpace - __trailingOffset));
    }
}
