import QtQuick 2.15

// The status receiver: the page shown now hears the service's results and
// the code check's success through it.
QtObject {
    property var page: null

    function dispatch(code) {
        if (page && page.onStatus)
            page.onStatus(code)
    }

    function passwordStep() {
        if (page && page.enterPasswordStep)
            page.enterPasswordStep()
    }
}
