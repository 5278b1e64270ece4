// A stand-in chat view for the main window's AI panel in tests.
import QtQuick 2.12

Item {
}
