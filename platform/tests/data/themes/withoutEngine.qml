import org.vyx.tessaryn.platform

BasicThemeDefinition {
    textColor: "#123456"
}
