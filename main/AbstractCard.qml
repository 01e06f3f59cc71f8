pragma ComponentBehavior: Bound

import org.vyx.tessaryn.templates as Templates
import "private" as Private

// A card with free-form content in the default look.
Templates.AbstractCard {
    id: card

    background: Private.DefaultCardBackground {
        clickFeedback: card.showClickFeedback
        hoverFeedback: card.hoverEnabled
    }
}
