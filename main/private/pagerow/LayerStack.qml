pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn

// The layers over a row: each slides in from half the row's height and
// fades, and the first, the row of pages, stays below every other.
QQC2.StackView {
    id: layers

    // The row, whose height the layers slide by.
    required property Item row

    function clear(): void {
        const layerCount = layers.depth - 1;
        for (let i = 0; i < layerCount; ++i) {
            layers.pop();
        }
    }

    z: 99

    pushEnter: Transition {
        ParallelAnimation {
            // Not an animator: the item would show at full opacity for
            // a moment before the fade starts.
            PropertyAnimation {
                property: "opacity"
                from: 0
                to: 1
                duration: Units.longDuration
                easing.type: Easing.InOutCubic
            }
            YAnimator {
                from: layers.row.height / 2
                to: 0
                duration: Units.longDuration
                easing.type: Easing.OutCubic
            }
        }
    }
    pushExit: Transition {
        OpacityAnimator {
            from: 1
            to: 0
            duration: Units.longDuration
            easing.type: Easing.InOutCubic
        }
    }
    popEnter: Transition {
        OpacityAnimator {
            from: 0
            to: 1
            duration: Units.longDuration
            easing.type: Easing.InOutCubic
        }
    }
    popExit: Transition {
        ParallelAnimation {
            OpacityAnimator {
                from: 1
                to: 0
                duration: Units.longDuration
                easing.type: Easing.InOutCubic
            }
            YAnimator {
                from: 0
                to: layers.row.height / 2
                duration: Units.longDuration
                easing.type: Easing.InCubic
            }
        }
    }
    replaceEnter: Transition {
        ParallelAnimation {
            OpacityAnimator {
                from: 0
                to: 1
                duration: Units.longDuration
                easing.type: Easing.InOutCubic
            }
            YAnimator {
                from: layers.row.height / 2
                to: 0
                duration: Units.longDuration
                easing.type: Easing.OutCubic
            }
        }
    }
    replaceExit: Transition {
        ParallelAnimation {
            OpacityAnimator {
                from: 1
                to: 0
                duration: Units.longDuration
                easing.type: Easing.InCubic
            }
            YAnimator {
                from: 0
                to: -layers.row.height / 2
                duration: Units.longDuration
                easing.type: Easing.InOutCubic
            }
        }
    }
}
