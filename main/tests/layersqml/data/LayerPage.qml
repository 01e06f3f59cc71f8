import QtQuick
import org.vyx.tessaryn

// A page whose global header is its own 30-pixel title delegate.
Page {
    title: "Layer page"
    globalToolBarStyle: ApplicationHeaderStyle.None
    titleDelegate: Component {
        Item {
            implicitHeight: 30
        }
    }
}
