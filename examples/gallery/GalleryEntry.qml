import QtQml

// One entry of the gallery: the title it is listed under and its page.
QtObject {
    required property string title
    required property Component page
}
