pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import org.vyx.tessaryn

// A title label sized by its level and weighted by its type.
QQC2.Label {
    id: heading

    enum Type {
        Normal,
        Primary,
        Secondary
    }

    // 1 (largest) to 5 (smallest).
    property int level: 1
    property int type: Heading.Type.Normal

    font.pointSize: {
        let factor = 1;
        switch (level) {
        case 1:
            factor = 1.35;
            break;
        case 2:
            factor = 1.20;
            break;
        case 3:
            factor = 1.15;
            break;
        case 4:
            factor = 1.10;
            break;
        }
        return Theme.defaultFont.pointSize * factor;
    }
    font.weight: type === Heading.Type.Primary ? Font.DemiBold : Font.Normal
    opacity: type === Heading.Type.Secondary ? 0.7 : 1

    Accessible.role: Accessible.Heading
}
