import QtQuick 2.15

// The live cut picture, scaled to fit with its aspect ratio kept. A click
// asks the host page to close the window.
Item {
    id: view

    property string imageUrl: ""

    function setImage(url) {
        imageUrl = url
    }

    implicitWidth: 480
    implicitHeight: 480

    Image {
        id: picture
        objectName: "bigImage"
        anchors.fill: parent
        source: view.imageUrl
        fillMode: Image.PreserveAspectFit
        asynchronous: false
        cache: false
        smooth: true
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            if (view.parent && view.parent.showMainPage)
                view.parent.showMainPage()
        }
    }
}
