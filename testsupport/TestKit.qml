pragma Singleton

import QtQuick
import QtQuick.Templates as T

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference, try blocks and
// closures.
// qmllint disable compiler

// Helpers that the Qt Quick test suites share.
QtObject {
    // The first item below root, depth first, for which test is true;
    // root itself is not tried.
    function findItem(root: Item, test: var): Item {
        const children = root.children;
        for (let i = 0; i < children.length; ++i) {
            const child = children[i];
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
    function toolTipOf(object: Item): T.ToolTip {
        const data = object.data;
        for (let i = 0; i < data.length; ++i) {
            const toolTip = data[i] as T.ToolTip;
            if (toolTip) {
                return toolTip;
            }
        }
        return null;
    }
}
