import org.vyx.tessaryn

// A page made from a URL by the window's row: it reaches the window.
Page {
    title: "Page"

    // qmllint disable unqualified
    readonly property var foundWindow: applicationWindow()
}
