import QtQuick
import org.vyx.tessaryn

// The base of the page headers: heights, colours and separator from the
// row's global toolbar, and paddings that keep the content clear of the
// toolbar's buttons and handle anchors wherever the page sits in the row.
AbstractApplicationHeader {
    id: header

    // Whether the page is the row's current one; set by the loading page.
    property bool current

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

    minimumHeight: pageRow ? pageRow.globalToolBar.minimumHeight : Units.iconSizes.medium + Units.smallSpacing * 2
    maximumHeight: pageRow ? pageRow.globalToolBar.maximumHeight : minimumHeight
    preferredHeight: pageRow ? pageRow.globalToolBar.preferredHeight : minimumHeight
    separatorVisible: pageRow ? pageRow.globalToolBar.separatorVisible : true

    Theme.colorSet: pageRow ? pageRow.globalToolBar.colorSet : Theme.Header

    leftPadding: {
        if (!pageRow || !page) {
            return Units.smallSpacing;
        }
        const reserved = pageRow.globalToolBar.leftReservedSpace;
        const titlePadding = page.title.length > 0 ? pageRow.globalToolBar.titleLeftPadding : 0;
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
