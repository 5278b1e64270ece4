#pragma once
// Persistent settings in "config.ini" (INI format) of the application data
// folder. The file is created with owner-only permissions and every change is
// written through at once, so values survive a crash or restart. All methods
// may be called from any thread.
//
// Keys that other components read (defaults in brackets):
//   server/host         application server base URL ["https://api.dorvik.example"]
//   server/fileHost     file host used by Common::replaceHost ["https://files.dorvik.example"]
//   server/cosPreUrl    object storage base URL ["https://storage.dorvik.example"]
//   server/designHost   content administration server ["https://design.dorvik.example"]
//   server/midHost      account service (middle-tier server) ["https://account.dorvik.example"]
//   server/testPageUrl  main page address of a development server in test mode [none: the embedded pages]
//   server/helpHost     host of the help centre and support site (no scheme) ["help.dorvik.example"]
//   web/aboutPage       page name of the About page of the embedded web pages (the main page's
//                       address followed by "?page=" and the name) ["AboutPage"]
//   http/reloginCodes   envelope codes that mean "token refused", comma separated ["401"]
//   http/timeoutMs      default request timeout in ms [30000]
//   http/plainHttpTestHost  the one host (name or address, no scheme) that
//                       tokens and credentials may reach over plain HTTP: a
//                       local test server [none: they go over HTTPS only]
//   paths/resources     folder of the shipped resources [next to the executable]
//   device/uuid         this computer's identity, generated once
//   userAlreadyLogged   1 once the first-start login window was shown [0]

#include <QMutex>
#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

namespace Jxen {

class JxConfigManager {
public:
    static JxConfigManager* instance();

    // Generic access for the keys other subsystems own.
    QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const;
    void setValue(const QString& key, const QVariant& value);
    bool contains(const QString& key) const;
    void remove(const QString& key);
    // Full path of config.ini.
    QString filePath() const;
    // Drops the in-memory state and reads config.ini again (used after the
    // application data folder changed, and by tests).
    void reload();

    // Server addresses (see the key table above).
    QString host() const;
    QString fileHost() const;
    QString cosPreUrl() const;
    QString designHost() const;
    QString midHost() const;
    QString testPageUrl() const;
    QString helpHost() const;
    QString aboutPageName() const;
    // http/plainHttpTestHost (see the key table above), lower case.
    QString plainHttpTestHost() const;

    bool isBeginnerGuide() const;
    void setBeginnerGuide(bool on);
    bool isTest() const;
    void setTest(bool on);
    bool isDesignToolModel() const;
    void setDesignToolModel(bool on);
    bool debugH5() const;

    int getUserAlreadyLogged() const;
    void setUserAlreadyLogged(int value);

    // Last connected machine ("lastDevice/..."). The address, firmware
    // version, series, model code and serial number are also written under
    // the keys the analytics library reads: "last_connected_address",
    // "last_firmware_ver", "last_model", "last_typename", "last_sn".
    QString getLastConnectedModelType() const;
    void setLastConnectedModelType(const QString& modelCode);
    QString getLastConnectedModel() const;
    void setLastConnectedModel(const QString& series);
    QString getLastConnectedDeviceName() const;
    void setLastConnectedDeviceName(const QString& name);
    QString getLastConnectedSN() const;
    void setLastConnectedSN(const QString& sn);
    QString getLastConnectedAddress() const;
    void setLastConnectedAddress(const QString& address);
    QString getLastConnectedFirmwareVer() const;
    void setLastConnectedFirmwareVer(const QString& version);
    QString getLastConnectedModelToMake() const;
    void setLastConnectedModelToMake(const QString& series);

    // Make page and calibration.
    bool isPrinterThenCut() const;
    void setPrinterThenCut(bool on);
    bool isPressCalibration() const;
    void setPressCalibration(bool on);
    bool isShowDeviceSection() const;
    void setShowDeviceSection(bool on);
    void setExistenceProject(bool exists);
    bool isExistenceProject() const;
    // Whether the canvas tab holds a design ("app/canvasOpen") [false]: set
    // while it does, cleared when the tab closes and when the program ends
    // as it should, so that a start finding it set follows a run that was
    // cut off (a crash, a kill) with that canvas open.
    void setCanvasOpen(bool open);
    bool isCanvasOpen() const;

    // Length unit of the QML editor: "mm" or "inch" ["mm"].
    QString getUnit() const;
    void setUnit(const QString& unit);
    bool getShowBleedLines() const;
    void setShowBleedLines(bool on);

    // Upload destination: 1 the cloud library, anything else this computer.
    int uploadSetting() const;
    bool hasUploadSetting() const;
    void setUploadSetting(int value);
    bool isFirstUpload() const;
    void setFirstUpload(bool first);

    // Versions the user chose to skip.
    QString getNotUpdateAppVersion() const;
    void setNotUpdateAppVersion(const QString& version);
    QString getNotUpdateFirmwareVersion() const;
    void setNotUpdateFirmwareVersion(const QString& version);
    // The Bluetooth-module version the user chose not to be offered again.
    QString getNotUpdateBleVersion() const;
    void setNotUpdateBleVersion(const QString& version);

    // Print-then-cut outline settings per account and machine series.
    QString getExternalOutlineMarginUnit(const QString& accountId, const QString& series) const;
    void setExternalOutlineMarginUnit(const QString& accountId, const QString& series, const QString& unit);
    int getExternalOutlineMarginValue(const QString& accountId, const QString& series) const;
    void setExternalOutlineMarginValue(const QString& accountId, const QString& series, int value);
    bool getInternalOutlineCutFlag(const QString& accountId, const QString& series) const;
    void setInternalOutlineCutFlag(const QString& accountId, const QString& series, bool on);

    ~JxConfigManager();

private:
    JxConfigManager();
    void openLocked() const;
    void secureFileLocked() const;
    void setLastDeviceValue(const char* key, const char* analyticsKey, const QString& value);
    static QString perSeriesKey(const QString& accountId, const QString& series, const QString& name);

    mutable QMutex m_mutex;
    mutable std::unique_ptr<QSettings> m_settings;
    mutable QString m_path;
};

}  // namespace Jxen
