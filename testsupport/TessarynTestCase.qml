import QtQuick
import QtTest
import org.vyx.tessaryn.testsupport

// Qt 6.8's QML compiler leaves to the interpreter: members of QML-declared
// types and non-final properties read through a reference.
// qmllint disable compiler

// A test case that keeps what make() creates until the test has run, then
// destroys it before the harness puts its settings back.
TestCase {
    property list<QtObject> created

    // An object of component, destroyed after the test.
    function make(component: Component, properties: var, parent: QtObject): QtObject {
        const object = component.createObject(parent ?? null, properties ?? {});
        verify(object);
        created.push(object);
        return object;
    }

    function cleanup(): void {
        for (let i = 0; i < created.length; ++i) {
            created[i].destroy();
        }
        created = [];
        wait(0);
        Harness.reset();
    }
}
