.pragma library

// Asks a layer or page, which may be any item, whether it lets the row go
// back; its errors are ignored. Kept in a script of its own: Qt's QML
// compiler cannot compile a try block.
function request(target, backEvent) {
    try {
        target.backRequested(backEvent);
    } catch (error) {
        // An item without backRequested, or whose handler throws.
    }
}
