pragma Singleton

import QtQml
import QtQuick.Templates as T

// Helpers that the Qt Quick test suites share.
QtObject {
    // The first item below root, depth first, for which test is true;
    // root itself is not tried.
    function findItem(root, test) {
        for (const child of root.children) {
            if (test(child)) {
                return child;
            }
            const found = findItem(child, test);
            if (found) {
                return found;
            }
        }
        return null;
    }

    // The tool tip among object's data, or null.
    function toolTipOf(object) {
        for (const child of object.data) {
            if (child instanceof T.ToolTip) {
                return child;
            }
        }
        return null;
    }
}
