pragma ComponentBehavior: Bound

import org.vyx.tessaryn
import org.vyx.tessaryn.templates as Templates
import "private" as Private

// The overlay sheet in the default look: the sheet on a card background in
// the sheet's own colour set.
Templates.OverlaySheet {
    id: root

    background: Private.DefaultCardBackground {
        Theme.colorSet: root.Theme.colorSet
        Theme.inherit: false
    }
}
