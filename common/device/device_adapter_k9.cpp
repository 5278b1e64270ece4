#include "device_adapter_k9.h"

#include "Common.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QRegularExpression>

namespace Jxen {

DeviceAdapterK9::DeviceAdapterK9(JxDeviceManagerBase* manager, QObject* parent)
    : DeviceAdapterText(Family::K9, manager, parent)
{}

DeviceAdapterK9::~DeviceAdapterK9() = default;

bool DeviceAdapterK9::isCurrentFamily() const
{
    return Common::Instance()->currentMachineIsK9();
}

QByteArray DeviceAdapterK9::commandText(TYPE_COMMAND command) const
{
    const QList<QByteArray>& t = commandTexts();
    switch (command) {
    case CMD_GET_SN: return t[T_GETSN];
    case CMD_GET_VERSION: return t[T_GETVER];
    case CMD_GET_BLUE_MAC: return t[T_GETBLUEMAC];
    case CMD_UNLOAD: return t[T_UPLOAD];
    case CMD_CLEAR_USB_BUFFER: return t[T_USBCLRALLBUF];
    case CMD_ADJUST_KNIFE_TIP: return t[T_AJTKNFTIP];
    case CMD_TOOL_TO_REPLACE_POSITION: return t[T_CUTGTORPCPOS];
    case CMD_GET_BLUE_VERSION: return t[T_GETBLUEVER];
    default: break;
    }
    return QByteArray();
}

QByteArray DeviceAdapterK9::lcdCommandText(TYPE_MACHINE item, int value) const
{
    if (item == LCD_SET_REPLACE_TYPE)
        return commandTexts()[T_CUTRPCTYP] + QByteArray::number(value) + ';';
    return QByteArray();
}

void DeviceAdapterK9::pause(bool paused)
{
    Q_UNUSED(paused)
}

void DeviceAdapterK9::clearBuffer()
{
    m_buffer.clear();
}

void DeviceAdapterK9::afterMatCheckError()
{
    requestMachineErrorLog();
    reportCutLog();
}

QString DeviceAdapterK9::firmwareVersionFrom(const QString& field) const
{
    static const QRegularExpression other(QStringLiteral("[^0-9.]"));
    QString version = field;
    version.remove(other);
    return version;
}

void DeviceAdapterK9::logPlateCheck(float width, float length) const
{
    qCDebug(lcDorvik).noquote() << QStringLiteral("检测垫板/材料：宽 - ") << width << QStringLiteral(" 长 - ")
                                << length;
}

void DeviceAdapterK9::onSingleFallbackFired()
{
    if (m_singleTimer) {
        m_singleTimer->deleteLater();
        m_singleTimer = nullptr;
    }
}

}  // namespace Jxen
