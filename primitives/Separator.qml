pragma ComponentBehavior: Bound

import QtQuick
import org.vyx.tessaryn.platform

// A thin line between groups of items, in the frame colour of its theme.
Rectangle {
    enum Weight {
        Light,
        Normal
    }

    property int weight: Separator.Weight.Normal

    implicitHeight: 1
    implicitWidth: 1
    Accessible.role: Accessible.Separator

    color: ColorUtils.linearInterpolation(Theme.backgroundColor, Theme.textColor,
                                          weight === Separator.Weight.Light ? Theme.lightFrameContrast : Theme.frameContrast)
}
