#pragma once
// Base of the machine-family adapters (K7, K8, K9). An adapter talks to its
// machine through the device manager given at construction (the transport).
//
// - Every block the transport reads reaches parseData(), in arrival order, on
//   the GUI thread; a block may hold part of a reply or several replies.
// - The base's sendDataProcess(bytes, flag) writes the bytes unchanged, in
//   call order, through the transport's sendData (the flag is passed on as
//   its keep-alive mark). Without a transport, or without an open link, it
//   writes nothing and returns false; a write attempted without an open link
//   also raises sig_reportMachineError().
// - The queries of the base (getSNNumber, getFirmwareVersion, getBleVersion)
//   send nothing and return false: each family's adapter supplies its own.
// - reportCutLog() takes the cut-report fields gathered with
//   CutReportContext::set, writes them to the log as one JSON line and hands
//   them to sig_cutReport() for whoever forwards reports. The fields stay
//   stored (the job's owner clears them).

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

namespace Jxen {

class JxDeviceManagerBase;

class DeviceAdapterBase : public QObject {
    Q_OBJECT
public:
    explicit DeviceAdapterBase(JxDeviceManagerBase* manager, QObject* parent = nullptr);
    ~DeviceAdapterBase() override;

    JxDeviceManagerBase* transport() const;

public slots:
    virtual bool sendDataProcess(const QByteArray& bytes, bool flag);
    virtual bool getSNNumber(bool flag);
    virtual bool getFirmwareVersion();
    virtual bool getBleVersion();
    virtual void parseData(const QByteArray& bytes);
    void reportCutLog();

signals:
    void sig_transportSN(const QString& sn);
    void sig_transportFirmwareVersion(const QString& version);
    void sig_transportMacAddr(const QString& address);
    void sig_transportBlueVer(const QString& version);
    void sig_transportMachineError();
    void sig_reportMachineError();
    void sig_cutReport(const QJsonObject& report);

protected:
    QPointer<JxDeviceManagerBase> m_transport;
};

}  // namespace Jxen
