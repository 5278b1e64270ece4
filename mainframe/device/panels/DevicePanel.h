#pragma once
// Shared placement of the device panels: frameless widgets drawn inside the
// main window and centred over their parent (or the primary screen when they
// have none), again on every resize of the main window.

class QWidget;

// Moves the panel to ((parent width - width) / 2, (parent height - height) / 2)
// in its parent's coordinates, or the same on the primary screen without a
// parent; the divisions truncate toward zero.
void centerDevicePanel(QWidget* panel);
// True when the program's interface language is Chinese (the user centre's
// language, through the program's connection manager); false without one.
bool deviceInterfaceIsChinese();
// Disconnects the current machine and opens the help centre in the desktop
// browser, through the program's connection manager (nothing without one).
void disconnectAndOpenHelpCenter();
// Calls centre() of the panel on every main-window resize the shared widgets
// are told of (ComponentHost::mainWindowResized), for the panel's lifetime.
template <typename Panel>
void followMainWindowResize(Panel* panel);

#include "ComponentHost.h"

template <typename Panel>
void followMainWindowResize(Panel* panel)
{
    QObject::connect(ComponentHost::instance(), &ComponentHost::mainWindowResized, panel,
                     [panel](QSize) { panel->centerWidget(); });
}
