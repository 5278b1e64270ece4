#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the sub-window manager of the
// main window: it has the interface the launcher and the application frame
// call and keeps what they hand it.

#include <QObject>
#include <QString>

class SubBridge;

class jxSubWinManager : public QObject {
    Q_OBJECT
public:
    // The process-wide manager, created without parent on first use.
    static jxSubWinManager* instance();
    // Sets up the QML sub-windows (the stand-in only records the call).
    void initialize();
    bool isInitialised() const { return m_initialised; }

    // Passes the locale to the account bridge when it exists (the stand-in
    // has no calibration bridge).
    void setCurrentLocale(const QString& locale);
    // The account bridge; null until created.
    SubBridge* getSubBridge() const { return m_subBridge; }
    // The pressure saved for the key pair: "cutConfig.ini" of the application
    // data folder, key "cutConfig/<a>_<b>", 0 when absent.
    int getSavedPress(int a, int b) const;

    // Stand-in only: the last locale given and a way to create the bridge.
    QString m_currentLocaleForStandIn;
    SubBridge* createSubBridgeForStandIn();

private:
    jxSubWinManager() = default;
    bool m_initialised = false;
    SubBridge* m_subBridge = nullptr;
};
