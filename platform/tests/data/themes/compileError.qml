import org.vyx.tessaryn.platform

BasicThemeDefinition {
    noSuchColor: "red"
}
