import org.vyx.tessaryn.platform

// The built-in defaults, so that the QML tests load a theme file quietly.
BasicThemeDefinition {}
