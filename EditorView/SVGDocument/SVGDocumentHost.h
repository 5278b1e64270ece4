#pragma once
// What the design documents ask of the application around them. The
// documents live in a library that cannot reach the application's main
// window, so the application frame installs these functions once at start-up
// (JxMainFrame::init). Until then, and for any function left empty, the
// defaults apply: nothing to clear, and no AI style known (an empty item).
// Used on the GUI thread only.

#include "AIChatStyleItem.h"

#include <functional>

struct SVGDocumentHost
{
    // Clears the main window's unsaved-changes mark (after a project load).
    std::function<void()> clearDirty;
    // The AI image style with that id, or an empty item.
    std::function<AIChatStyleItem(int id)> styleItemForId;

    // The process-wide hooks.
    static SVGDocumentHost& instance();
    // Calls through the installed hooks, with the defaults when empty.
    static void callClearDirty();
    static AIChatStyleItem styleItem(int id);
};
