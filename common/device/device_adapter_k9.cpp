#include "device_adapter_k9.h"

#include "Common.h"

#include <QDebug>
#include <QRegularExpression>

namespace Jxen {

namespace {

enum K9Text {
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
    T_GETLCDSHOIFO,
    T_LCDSHOBRT,
    T_LCDSHOLUG,
    T_CUTRPCTYP,
    T_START,
    T_PAUSE,
};

}  // namespace

const QList<QByteArray>& DeviceAdapterK9::commandTable()
{
    static const QList<QByteArray> table = {
        "SSSGETSN",
        "SSSGETSN;",
        "SSSGETVER",
        "SSSGETVER;",
        "SSSGETBLUEMAC",
        "SSSGETBLUEMAC;",
        "SSSGETBLUEVER",
        "SSSUPLOAD;",
        "SSSUSBCLRALLBUF",
        "SSSAJTKNFTIP;",
        "SSSCUTGTORPCPOS",
        "SSSGETALARMIFO;",
        "SSSGETLCDSHOIFO;",
        "SSSDDDLCDSHOBRT:",
        "SSSDDDLCDSHOLUG:",
        "SSSDDDCUTRPCTYP:",
        "SSSSTART:",
        "SSSPAUSE",
    };
    return table;
}

DeviceAdapterK9::DeviceAdapterK9(JxDeviceManagerBase* manager, QObject* parent)
    : DeviceAdapterText(Family::K9, manager, parent)
{
}

DeviceAdapterK9::~DeviceAdapterK9() = default;

bool DeviceAdapterK9::isCurrentFamily() const
{
    return Common::Instance()->currentMachineIsK9();
}

QByteArray DeviceAdapterK9::commandText(TYPE_COMMAND command) const
{
    const QList<QByteArray>& t = commandTable();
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
        return commandTable()[T_CUTRPCTYP] + QByteArray::number(value) + ';';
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
    qDebug().noquote() << QStringLiteral("检测垫板/材料：宽 - ") << width << QStringLiteral(" 长 - ") << length;
}

void DeviceAdapterK9::onSingleFallbackFired()
{
    if (m_singleTimer) {
        m_singleTimer->deleteLater();
        m_singleTimer = nullptr;
    }
}

}  // namespace Jxen
