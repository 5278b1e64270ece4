#pragma once
// TEMPORARY MINIMAL STAND-IN, to be replaced by the owning component (project
// saving and local database). Only the interface the application core calls.

#include <QObject>

#include <functional>

class QTimer;

class JxCanvasMgr : public QObject {
    Q_OBJECT
public:
    explicit JxCanvasMgr(QObject* parent = nullptr);

    // When the auto-save debounce timer is pending, stops it and saves the
    // current canvas project at once; otherwise does nothing.
    void flushSaveCurrCanvasProject();

    // Stand-in only: the 500 ms auto-save debounce timer and what "saving
    // the project" does (nothing by default; tests put a probe here).
    QTimer* autoSaveTimer() const { return m_autoSaveTimer; }
    std::function<void()> m_saveProjectForStandIn;

private:
    QTimer* m_autoSaveTimer = nullptr;
};
