pragma ComponentBehavior: Bound

import org.vyx.tessaryn

Page {
    title: "Columns"

    ColumnView {
        width: parent.width
        height: Units.gridUnit * 5
        columnWidth: Units.gridUnit * 8
        currentIndex: 2
        clip: true

        GalleryColumn { title: "Column 1"; color: "#3daee9" }
        GalleryColumn { title: "Column 2"; color: "#27ae60" }
        GalleryColumn { title: "Column 3"; color: "#f67400" }
        GalleryColumn { title: "Column 4"; color: "#da4453" }
    }
}
