#pragma once
// What the K8 and K9 adapters share: the "SSS" text commands, cut-data packets
// with their reply watchdog, the job's cut count and progress value with the
// two progress fallback timers, and the reply parser for the replies both
// families know. DeviceAdapterK8 and DeviceAdapterK9 add their own commands
// and replies on top.
//
// Wire form: ASCII text, no length, no checksum, no line end; most commands end
// with ";". Commands are written straight to the transport (sendData with the
// flag false) and never arm the reply watchdog; only cut-data packets sent
// through sendDataProcess do.
//
// Replies end at the first ";". Each is recognised by a tag it contains
// anywhere, the first matching kind deciding (serial number, module version,
// firmware version, alarm report, MAC address, [K8: LCD], acknowledgement,
// rejection, mat check, progress, [K8: the job reports]).
//
// Choices made here where the protocol leaves room:
// - A command this family does not have (an empty text) writes nothing and
//   returns false. Every command returns the transport's answer: false when
//   there is no transport or no open link.
// - "0100" / "0800" only count as acknowledgement or rejection in a reply that
//   carries none of the tags of the later reply kinds, so a coordinate such as
//   10100 in a scan reply is never taken for an acknowledgement.
// - The reply watchdog is stopped before an acceptance or a resend request is
//   reported, so a packet sent again from inside that signal keeps its own
//   watchdog.
// - The receive buffer holds at most kMaxReceiveBuffer bytes without a ";";
//   beyond that the bytes are dropped with a warning.
// - Every interval (reply watchdog 600 ms, fallbacks 600 ms, the delayed serial
//   number and MAC queries 1200 / 1500 / 200 ms) can be shortened with
//   setTimings() so tests run fast; the defaults are the machines' values.

#include "DeviceAdapterBase.h"

#include <QByteArray>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVector>

// The fixed commands of execCommand. A family that lacks one sends nothing.
enum TYPE_COMMAND : int {
    CMD_GET_SN = 0,                     // "SSSGETSN"
    CMD_GET_VERSION = 1,                // "SSSGETVER"
    CMD_GET_BLUE_MAC = 2,               // "SSSGETBLUEMAC"
    CMD_UNLOAD = 3,                     // "SSSUPLOAD;" ejects the mat
    CMD_CLEAR_USB_BUFFER = 4,           // "SSSUSBCLRALLBUF"
    CMD_ADJUST_KNIFE_TIP = 5,           // "SSSAJTKNFTIP;"
    CMD_GET_ALL = 6,                    // K8 "SSSGETALL;"
    CMD_LCD_RUN = 7,                    // K8 "SSSLSHRUN;"
    CMD_LCD_PAUSE_PRESSED = 8,          // K8 "SSSLSHPASBTNPRS"
    CMD_LCD_PAUSE_REPLACE_PEN = 9,      // K8 "SSSLSHPASBTNRPCPEN"
    CMD_LCD_PAUSE_REPLACE_SCORE = 10,   // K8 "SSSLSHPASBTNRPCSCOR"
    CMD_LCD_PAUSE_REPLACE_CUTTER = 11,  // K8 "SSSLSHPASBTNRPCCUT"
    CMD_LCD_IO_PRESSED = 12,            // K8 "SSSLSHIOBTNPRS"
    CMD_LCD_IO_UNLOAD = 13,             // K8 "SSSLSHIOBTNUPL"
    CMD_LCD_IO_MAKE_FINISHED = 14,      // K8 "SSSLSHIOBTNMAKFNS"
    CMD_TOOL_TO_REPLACE_POSITION = 15,  // "SSSCUTGTORPCPOS"
    CMD_GET_BLUE_VERSION = 16,          // K9 "SSSGETBLUEVER"
    CMD_GET_MARK_ZERO_OFFSET = 17,      // K8 "SSSGETXYMRKZEROPOSOFT;"
};

// The items of checkedK8Lcd.
enum TYPE_MACHINE : int {
    LCD_GET_INFO = 0,          // K8 "SSSGETLCDSHOIFO;" (value not used)
    LCD_SET_BRIGHTNESS = 1,    // K8 "SSSDDDLCDSHOBRT:" value ";"
    LCD_SET_LANGUAGE = 2,      // K8 "SSSDDDLCDSHOLUG:" value ";"
    LCD_SET_REPLACE_TYPE = 3,  // "SSSDDDCUTRPCTYP:" value ";"
};

namespace Jxen {

class JxDeviceManagerBase;

class DeviceAdapterText : public DeviceAdapterBase {
    Q_OBJECT
public:
    static constexpr int kMaxReceiveBuffer = 64 * 1024;
    static constexpr int kMaxAttempts = 3;

    struct Timings {
        int replyTimeoutMs = 600;           // reply watchdog after a cut-data packet
        int fallbackMs = 600;               // both progress fallback timers
        int serialQueryDelayMs = 1200;      // getSNNumber(true): serial number query
        int macQueryDelayMs = 1500;         // getSNNumber(true): MAC address query
        int shortSerialQueryDelayMs = 200;  // getSNNumber(false)
    };

    ~DeviceAdapterText() override;

    void setTimings(const Timings& timings);
    Timings timings() const { return m_timings; }

    // Transport operations.
    bool sendDataProcess(const QByteArray& bytes, bool flag) override;
    bool getSNNumber(bool flag) override;
    bool getFirmwareVersion() override;
    bool getBleVersion() override;

    // Commands.
    bool getMacAddress();
    bool stopUpgradeFirmware();
    void requestMachineErrorLog();
    bool execCommand(TYPE_COMMAND command);
    bool checkedK8Lcd(TYPE_MACHINE item, int value);
    bool checkedPlate(float width, float length);
    bool setSP(int pressure);
    // The job's count of cut commands; the progress fallbacks armed for the
    // count before stop (as clearCache stops them).
    bool setCutCount(int count);
    bool setCutTYP(int type);
    bool setCutSpeed(int first, int second);

    // Job state.
    void setProgressBarValue(int value);
    void stopSingleRateTimer();
    void clearCache();
    // The link ended: the reply watchdog and the progress fallbacks stop, so
    // neither a failed transfer nor a finished cut is reported for a job the
    // machine can no longer be heard on.
    void abandonTransfer();

    // Observers.
    QByteArray receiveBuffer() const { return m_buffer; }
    int attemptCounter() const { return m_attempt; }
    int cutCount() const { return m_cutCount; }
    int progressValue() const { return m_progressValue; }
    bool isReplyWatchdogActive() const { return m_replyWatchdog->isActive(); }
    bool isOverallFallbackActive() const { return m_overallTimer && m_overallTimer->isActive(); }
    bool isSingleFallbackActive() const { return m_singleTimer && m_singleTimer->isActive(); }

    // The command texts of this family (empty where the family has none).
    QByteArray commandText(TYPE_COMMAND command) const;
    QByteArray lcdCommandText(TYPE_MACHINE item, int value) const;

public slots:
    void parseData(const QByteArray& bytes) override;

signals:
    void sig_error(const QString& error);
    void sig_updateCutCurrRate(float value, bool bDefault);
    void sig_sendCuttingDataSuccess(bool success);
    void sig_cuttingStatus(int status, int errorCode);
    void sig_pauseCutting();
    void sig_materialChecking(bool state, bool bDefault);
    void sig_reSendCuttData();
    // No answer came to a cut-data packet within the reply watchdog; the job
    // then ends with sig_cuttingStatus(4, 0).
    void sig_sendDataTimeout();

protected:
    enum class Family { K8, K9 };
    // What a family-specific reply kind did with a reply.
    enum class Handled { No, Yes, StopParsing };

    DeviceAdapterText(Family family, JxDeviceManagerBase* manager, QObject* parent);

    // Which of the fixed commands and LCD items this family has.
    virtual bool hasCommand(TYPE_COMMAND command) const = 0;
    virtual bool hasLcdItem(TYPE_MACHINE item) const = 0;

    Family family() const { return m_family; }
    bool isK8() const { return m_family == Family::K8; }
    const char* familyName() const { return isK8() ? "K8" : "K9"; }

    // The fixed texts of the "SSS" command set, one table for both families
    // (the K9 set is a part of the K8 set); indexed by CommandText.
    enum CommandText {
        T_GETSN,
        T_GETSN_Q,
        T_GETVER,
        T_GETVER_Q,
        T_GETBLUEMAC,
        T_GETBLUEMAC_Q,
        T_GETBLUEVER,
        T_UPLOAD,
        T_USBCLRALLBUF,
        T_AJTKNFTIP,
        T_CUTGTORPCPOS,
        T_GETALARMIFO,
        T_GETALL,
        T_LSHRUN,
        T_LSHPASBTNPRS,
        T_LSHPASBTNRPCPEN,
        T_LSHPASBTNRPCSCOR,
        T_LSHPASBTNRPCCUT,
        T_LSHIOBTNPRS,
        T_LSHIOBTNUPL,
        T_LSHIOBTNMAKFNS,
        T_GETXYMRKZEROPOSOFT,
        T_GETLCDSHOIFO,
        T_LCDSHOBRT,
        T_LCDSHOLUG,
        T_CUTRPCTYP,
        T_START,
        T_MAKSTRXYWL,
        T_SETXYMRKZEROPOSOFT,
        T_PAUSE,
    };
    static const QList<QByteArray>& commandTexts();

    // Writes the text as Latin-1 with the transport flag false.
    bool sendCommand(const QByteArray& text);
    bool isCurrentDeviceConnected() const;
    void stopFallbackTimers();

    // Hooks of the families.
    virtual bool isCurrentFamily() const = 0;
    // Called with every block before it joins the buffer.
    virtual void beforeBuffering() {}
    // The LCD reply kind, tried before the acknowledgements (K8).
    virtual bool handleEarlyReply(const QString& text)
    {
        Q_UNUSED(text)
        return false;
    }
    // The reply kinds after progress (K8).
    virtual Handled handleLateReply(const QString& text)
    {
        Q_UNUSED(text)
        return Handled::No;
    }
    // A mat-check word no row knows ("Scan_Mrk_Err" on K8, anything else).
    virtual void handleOtherMatCheck(const QString& field) { Q_UNUSED(field) }
    // A machine error of the mat check has been reported.
    virtual void afterMatCheckError() = 0;
    // "0100" while the family's own transfer wants it (K8 language pack).
    virtual bool takeAcceptance() { return false; }
    virtual QString firmwareVersionFrom(const QString& field) const = 0;
    virtual void logPlateCheck(float width, float length) const = 0;
    virtual void onSingleFallbackFired() {}

    // Helpers for the parser.
    static QString secondField(const QString& text);

    QByteArray m_buffer;
    int m_attempt = 1;
    QTimer* m_replyWatchdog = nullptr;
    QPointer<QTimer> m_overallTimer;
    QPointer<QTimer> m_singleTimer;
    int m_cutCount = 0;
    int m_progressValue = 0;

private:
    void handleReply(const QByteArray& reply, bool* stop);
    bool isAcknowledgementCandidate(const QString& text) const;
    void handleSerialNumber(const QString& text);
    void handleBlueVersion(const QString& text);
    void handleFirmwareVersion(const QString& text);
    void handleAlarmReport(const QString& text);
    void handleMacAddress(const QString& text);
    void handleAcceptance();
    void handleRejection();
    void handleMatCheck(const QString& text);
    void handleProgress(const QString& text);
    void onReplyTimeout();
    void armOverallFallback();
    void armSingleFallback(const QString& rateText);

    Family m_family;
    Timings m_timings;
    QString m_singleRateText;
};

}  // namespace Jxen
