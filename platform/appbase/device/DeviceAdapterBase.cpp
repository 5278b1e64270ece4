#include "DeviceAdapterBase.h"

#include "JxDeviceManagerBase.h"

#include <QDebug>
#include <QJsonDocument>

#include "CutReportContext.h"
#include "DorvikLog.h"

namespace Jxen {

DeviceAdapterBase::DeviceAdapterBase(JxDeviceManagerBase* manager, QObject* parent)
    : QObject(parent), m_transport(manager)
{
    if (manager) {
        // A virtual slot: every block goes to the family's parser.
        connect(manager, &JxDeviceManagerBase::sig_readData, this, &DeviceAdapterBase::parseData);
    }
}

DeviceAdapterBase::~DeviceAdapterBase() = default;

JxDeviceManagerBase* DeviceAdapterBase::transport() const
{
    return m_transport.data();
}

bool DeviceAdapterBase::sendDataProcess(const QByteArray& bytes, bool flag)
{
    if (!m_transport)
        return false;
    if (!m_transport->isDeviceConnected()) {
        qCWarning(lcDorvik) << "adapter write without an open link:" << bytes.size() << "bytes";
        emit sig_reportMachineError();
        return false;
    }
    return m_transport->sendData(bytes, flag);
}

bool DeviceAdapterBase::getSNNumber(bool flag)
{
    Q_UNUSED(flag)
    return false;
}

bool DeviceAdapterBase::getFirmwareVersion()
{
    return false;
}

bool DeviceAdapterBase::getBleVersion()
{
    return false;
}

void DeviceAdapterBase::parseData(const QByteArray& bytes)
{
    Q_UNUSED(bytes)
}

void DeviceAdapterBase::reportCutLog()
{
    const QJsonObject report = CutReportContext::toJson();
    qCInfo(lcDorvik).noquote() << "cut report:"
                               << QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Compact));
    emit sig_cutReport(report);
}

}  // namespace Jxen
