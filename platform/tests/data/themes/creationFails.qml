import org.vyx.tessaryn.platform

BasicThemeDefinition {
    required property int unset
}
