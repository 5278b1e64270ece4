#include "DeviceAdapterBase.h"

#include "JxDeviceManagerBase.h"

#include <QDebug>
#include <QJsonDocument>

#if __has_include("CutReportContext.h")
#include "CutReportContext.h"
#define JX_HAVE_CUT_REPORT_CONTEXT 1
#endif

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
        qWarning() << "adapter write without an open link:" << bytes.size() << "bytes";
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
#ifdef JX_HAVE_CUT_REPORT_CONTEXT
    const QJsonObject report = CutReportContext::toJson();
#else
    const QJsonObject report;  // the cut-report store is not part of this build yet
#endif
    qInfo().noquote() << "cut report:"
                      << QString::fromUtf8(QJsonDocument(report).toJson(QJsonDocument::Compact));
    emit sig_cutReport(report);
}

}  // namespace Jxen
