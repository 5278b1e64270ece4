#pragma once
// TEMPORARY MINIMAL STAND-IN, to be replaced by the owning component (main
// window and web bridge). Only the interface the launcher calls.

#include <QObject>

class jxSubWinManager : public QObject {
    Q_OBJECT
public:
    // The process-wide manager, created without parent on first use.
    static jxSubWinManager* instance();
    // Sets up the QML sub-windows (the stand-in only records the call).
    void initialize();
    bool isInitialised() const { return m_initialised; }

private:
    jxSubWinManager() = default;
    bool m_initialised = false;
};
