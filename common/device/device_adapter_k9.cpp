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

// The commands both families have, the tool change and the Bluetooth
// module's version; of the LCD items only the replace type.
bool DeviceAdapterK9::hasCommand(TYPE_COMMAND command) const
{
    switch (command) {
    case CMD_GET_SN:
    case CMD_GET_VERSION:
    case CMD_GET_BLUE_MAC:
    case CMD_UNLOAD:
    case CMD_CLEAR_USB_BUFFER:
    case CMD_ADJUST_KNIFE_TIP:
    case CMD_TOOL_TO_REPLACE_POSITION:
    case CMD_GET_BLUE_VERSION: return true;
    default: return false;
    }
}

bool DeviceAdapterK9::hasLcdItem(TYPE_MACHINE item) const
{
    return item == LCD_SET_REPLACE_TYPE;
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
