#pragma once
// Crash detection kept on this machine (nothing is sent anywhere): init()
// leaves a marker file "<app data>/crash/running.marker" for the time the
// program runs and removes it when the application quits normally; a marker
// found at init means the previous run did not end normally, which is logged.

#include <QString>

class JxParfaitManager {
public:
    static JxParfaitManager& Instance();

    void init();
    // Removes the marker (called on a normal quit).
    void markCleanExit();
    bool previousRunCrashed() const { return m_previousCrashed; }
    QString markerPath() const;

private:
    JxParfaitManager() = default;
    bool m_previousCrashed = false;
    bool m_connected = false;
};
