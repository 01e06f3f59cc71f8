import QtQuick
import QtTest
import org.vyx.tessaryn.testsupport

// A test case that keeps what make() creates until the test has run, then
// destroys it before the harness puts its settings back.
TestCase {
    property list<QtObject> created

    // An object of component, destroyed after the test.
    function make(component, properties, parent) {
        const object = component.createObject(parent ?? null, properties ?? {});
        verify(object);
        created.push(object);
        return object;
    }

    function cleanup() {
        for (const object of created) {
            object.destroy();
        }
        created = [];
        wait(0);
        Harness.reset();
    }
}
