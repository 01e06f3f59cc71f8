import org.vyx.tessaryn

Page {
    property string tag
}
