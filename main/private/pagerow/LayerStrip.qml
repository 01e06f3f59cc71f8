pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// A strip above or below the layers: one entry per layer, as high as the
// top one, which fades in as the others fade out.
QQC2.StackView {
    height: currentItem ? currentItem.implicitHeight : 0
    z: 100

    pushEnter: Fade { from: 0; to: 1 }
    pushExit: Fade { from: 1; to: 0 }
    popEnter: Fade { from: 0; to: 1 }
    popExit: Fade { from: 1; to: 0 }
    replaceEnter: Fade { from: 0; to: 1 }
    replaceExit: Fade { from: 1; to: 0 }

    component Fade: Transition {
        property alias from: fade.from
        property alias to: fade.to

        OpacityAnimator {
            id: fade
            duration: Units.longDuration
            easing.type: Easing.InOutCubic
        }
    }
}
