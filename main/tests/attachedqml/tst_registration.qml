import QtQuick
import QtTest
import org.vyx.tessaryn

TestCase {
    id: testCase
    name: "Registration"

    function init() {
        failOnWarning(/.?/)
    }

    function test_attachedOnly_data() {
        return [
            { tag: "MnemonicData", reason: "Cannot create objects of type MnemonicData, use it as an attached property" },
            { tag: "OverlayZStacking", reason: "Cannot create objects of type OverlayZStacking, use it as an attached property" },
            { tag: "SpellCheck", reason: "Attached property only" },
            { tag: "ScenePosition", reason: "" },
        ]
    }

    function test_attachedOnly(data) {
        let message = ""
        try {
            Qt.createQmlObject("import org.vyx.tessaryn; " + data.tag + " {}", testCase)
        } catch (error) {
            message = error.qmlErrors[0].message
        }
        verify(message !== "", "created a " + data.tag)
        if (data.reason !== "")
            compare(message, data.reason)
    }

    function test_pagePoolIsCreatable() {
        const pool = createTemporaryQmlObject("import org.vyx.tessaryn; PagePool {}", testCase)
        compare(pool.cachePages, true)
        compare(pool.items.length, 0)
    }
}
