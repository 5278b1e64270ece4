#pragma once
// Shared by the K8 / K9 and device manager tests: a transport that records
// what the adapters write, the choice of the current machine family, and a
// recorder that turns every signal of a text adapter into one line of an
// event log, so a whole exchange can be compared with one list.

#include "Common.h"
#include "JxDeviceManagerBase.h"
#include "device_adapter_k8.h"
#include "device_adapter_k9.h"

#include <QObject>
#include <QPointF>
#include <QStringList>
#include <QVector>

#include <functional>

namespace fixture {

// Model codes of the families in the base library's table.
inline const QString kModelK7 = QStringLiteral("M720");
inline const QString kModelK8 = QStringLiteral("M74");
inline const QString kModelK9 = QStringLiteral("M760");
inline const QString kModelNone = QStringLiteral("X99");

// Makes the current machine one of the model code, connected or not.
inline void setCurrentMachine(const QString& modelCode, bool connected = true)
{
    Jxen::_Jx_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    device.type = modelCode;
    device.isConnected = connected;
    Common::Instance()->setCurrentDeviceData(device);
}

// A transport that writes nothing anywhere and keeps every write.
class RecordingTransport : public Jxen::JxDeviceManagerBase {
public:
    bool linkOpen = true;
    QList<QByteArray> writes;  // empty writes included
    QList<bool> flags;
    std::function<void(const QByteArray&)> onWrite;

    bool isDeviceConnected() const override { return linkOpen; }
    bool sendData(const QByteArray& bytes, bool keepAlive) override
    {
        if (!linkOpen)
            return false;
        writes.append(bytes);
        flags.append(keepAlive);
        if (onWrite)
            onWrite(bytes);
        return true;
    }
};

inline QString pointsText(const QVector<QPointF>& points)
{
    QStringList parts;
    for (const QPointF& p : points)
        parts << QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
    return parts.join(QString());
}

inline QString mapText(const QMap<QString, int>& map)
{
    QStringList parts;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        parts << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
    return parts.join(QLatin1Char(','));
}

// Every signal of a text adapter (and the writes of its recording transport)
// as lines of one log.
class EventLog : public QObject {
public:
    QStringList lines;

    void watch(Jxen::DeviceAdapterText* a)
    {
        using namespace Jxen;
        connect(a, &DeviceAdapterBase::sig_transportSN, this, [this](const QString& v) { add("sn:" + v); });
        connect(a, &DeviceAdapterBase::sig_transportFirmwareVersion, this,
                [this](const QString& v) { add("ver:" + v); });
        connect(a, &DeviceAdapterBase::sig_transportBlueVer, this, [this](const QString& v) { add("blue:" + v); });
        connect(a, &DeviceAdapterBase::sig_transportMacAddr, this, [this](const QString& v) { add("mac:" + v); });
        connect(a, &DeviceAdapterBase::sig_transportMachineError, this, [this] { add("alarm"); });
        connect(a, &DeviceAdapterBase::sig_cutReport, this, [this] { add("report"); });
        connect(a, &DeviceAdapterText::sig_error, this, [this](const QString& v) { add("error:" + v); });
        connect(a, &DeviceAdapterText::sig_updateCutCurrRate, this,
                [this](float v, bool single) { add(QStringLiteral("rate:%1,%2").arg(double(v)).arg(int(single))); });
        connect(a, &DeviceAdapterText::sig_sendCuttingDataSuccess, this, [this](bool ok) { add(ok ? "ok" : "fail"); });
        connect(a, &DeviceAdapterText::sig_cuttingStatus, this,
                [this](int s, int e) { add(QStringLiteral("status:%1,%2").arg(s).arg(e)); });
        connect(a, &DeviceAdapterText::sig_pauseCutting, this, [this] { add("pause"); });
        connect(a, &DeviceAdapterText::sig_materialChecking, this,
                [this](bool s, bool d) { add(QStringLiteral("mat:%1,%2").arg(int(s)).arg(int(d))); });
        connect(a, &DeviceAdapterText::sig_reSendCuttData, this, [this] { add("resend"); });
        if (auto* k8 = qobject_cast<DeviceAdapterK8*>(a)) {
            connect(k8, &DeviceAdapterK8::sig_transportLcd, this,
                    [this](const QMap<QString, int>& m) { add("lcd:" + mapText(m)); });
            connect(k8, &DeviceAdapterK8::sig_responseStartCut, this, [this] { add("start"); });
            connect(k8, &DeviceAdapterK8::sig_continueCutting, this, [this] { add("continue"); });
            connect(k8, &DeviceAdapterK8::sig_scanSuccess, this,
                    [this](const QVector<QPointF>& d, const QVector<QPointF>& s) {
                        add("scan:" + pointsText(d) + "<-" + pointsText(s));
                    });
            connect(k8, &DeviceAdapterK8::sig_upgradeLangStatu, this,
                    [this](bool ok) { add(QStringLiteral("lang:%1").arg(int(ok))); });
            connect(k8, &DeviceAdapterK8::sig_requestNextChunk, this, [this] { add("next"); });
            connect(k8, &DeviceAdapterK8::sig_cancelFinish, this, [this] { add("cancelFinish"); });
            connect(k8, &DeviceAdapterK8::sig_unloadFinish, this, [this] { add("unload"); });
            connect(k8, &DeviceAdapterK8::sig_machineOffest, this,
                    [this](const QMap<QString, int>& m) { add("offset:" + mapText(m)); });
        }
    }

    // Writes of the transport join the log as "send:<text>".
    void watch(RecordingTransport& transport)
    {
        transport.onWrite = [this](const QByteArray& bytes) { add("send:" + QString::fromLatin1(bytes)); };
    }

    void add(const QString& line) { lines.append(line); }
};

}  // namespace fixture
