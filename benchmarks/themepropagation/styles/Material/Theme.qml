import org.vyx.tessaryn.platform

// The built-in defaults, loaded quietly.
BasicThemeDefinition {}
