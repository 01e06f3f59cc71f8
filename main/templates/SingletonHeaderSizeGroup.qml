pragma Singleton
pragma ComponentBehavior: Bound

import org.vyx.tessaryn.layouts

// Every application header joins this group, so headers without a height
// of their own all take the tallest one's implicit height.
SizeGroup {
    mode: SizeGroup.Height
}
