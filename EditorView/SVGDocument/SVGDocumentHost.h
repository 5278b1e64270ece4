#pragma once
// What the design documents ask of the application around them. The
// documents live in a library that cannot reach the application's main
// window, so the application frame installs these functions once at start-up
// (JxMainFrame::init). Until then, and for any function left empty, the
// defaults apply: no window to tell, no AI style known (an empty item), and
// usage events go nowhere.
// Used on the GUI thread only.

#include "AIChatStyleItem.h"

#include <QJsonObject>
#include <QString>

#include <functional>

struct SVGDocumentHost {
    // Tells the main window that a project load is over, a moment after its
    // content is in: the loaded design is the saved one (the window clears
    // its unsaved-changes mark), unless `changedSince`, when the design was
    // changed in between and stays unsaved.
    std::function<void(bool changedSince)> projectLoaded;
    // The AI image style with that id (the full 64-bit id), or an empty item.
    std::function<AIChatStyleItem(qint64 id)> styleItemForId;
    // Reports one usage event (name, common properties, event properties)
    // to the analytics library.
    std::function<void(const QString&, const QJsonObject&, const QJsonObject&)> reportEvent;

    // The process-wide hooks.
    static SVGDocumentHost& instance();
    // Calls through the installed hooks, with the defaults when empty.
    static void callProjectLoaded(bool changedSince);
    static AIChatStyleItem styleItem(qint64 id);
    static void callReportEvent(const QString& name, const QJsonObject& common, const QJsonObject& properties);
};
