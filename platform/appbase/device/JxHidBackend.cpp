#include "JxHidBackend.h"

#include "JxMachineKinds.h"
#include "JxThreadedLink.h"
#include "DorvikLog.h"

#include <QDebug>

#include <hidapi.h>

#include <vector>

namespace Jxen {

namespace {

QString hidErrorText(hid_device* device, const char* what)
{
    const wchar_t* text = hid_error(device);
    QString detail = text ? QString::fromWCharArray(text) : QString();
    return detail.isEmpty() ? QString::fromLatin1(what)
                            : QStringLiteral("%1: %2").arg(QString::fromLatin1(what), detail);
}

class HidIo : public JxRawDeviceIo {
public:
    HidIo(QByteArray path, quint16 vid, quint16 pid, int reportSize)
        : m_path(std::move(path)), m_vid(vid), m_pid(pid), m_reportSize(reportSize)
    {}
    ~HidIo() override { close(); }

    bool open(QString* error) override
    {
        m_device = m_path.isEmpty() ? hid_open(m_vid, m_pid, nullptr) : hid_open_path(m_path.constData());
        if (!m_device) {
            *error = hidErrorText(nullptr, "cannot open the HID device");
            return false;
        }
        return true;
    }

    int read(QByteArray& bytes, int timeoutMs, QString* error) override
    {
        std::vector<unsigned char> buffer(size_t(m_reportSize) + 1);
        const int n = hid_read_timeout(m_device, buffer.data(), buffer.size(), timeoutMs);
        if (n < 0) {
            *error = hidErrorText(m_device, "HID read failed");
            return -1;
        }
        bytes = QByteArray(reinterpret_cast<const char*>(buffer.data()), n);
        return n;
    }

    bool write(const QByteArray& bytes, QString* error) override
    {
        for (int at = 0; at < bytes.size(); at += m_reportSize) {
            // Report id 0 (unnumbered report), then one zero-padded report.
            std::vector<unsigned char> report(size_t(m_reportSize) + 1, 0);
            const QByteArray piece = bytes.mid(at, m_reportSize);
            std::copy(piece.cbegin(), piece.cend(), report.begin() + 1);
            if (hid_write(m_device, report.data(), report.size()) < 0) {
                *error = hidErrorText(m_device, "HID write failed");
                return false;
            }
        }
        return true;
    }

    void close() override
    {
        if (m_device) {
            hid_close(m_device);
            m_device = nullptr;
        }
    }

private:
    QByteArray m_path;
    quint16 m_vid;
    quint16 m_pid;
    int m_reportSize;
    hid_device* m_device = nullptr;
};

}  // namespace

JxHidBackend::JxHidBackend(int reportSize) : m_reportSize(qMax(1, reportSize))
{
    m_ready = hid_init() == 0;
    if (!m_ready)
        qCWarning(lcDorvik) << "HID support could not start";
}

JxHidBackend::~JxHidBackend() = default;  // hid_exit would end HID for every other user

QString JxHidBackend::name() const
{
    return QStringLiteral("HID");
}

QList<_Jx_DEVICE_DATA> JxHidBackend::search(const QList<_Jx_DEVICE_DATA>& knownModels, const QString& modelCode)
{
    Q_UNUSED(modelCode)
    QList<_Jx_DEVICE_DATA> found;
    if (!m_ready)
        return found;
    for (const auto& [vid, pid] : supportedHidDevices) {
        hid_device_info* list = hid_enumerate(vid, pid);
        for (hid_device_info* info = list; info; info = info->next) {
            const auto kind = machineKindOf(info->vendor_id, info->product_id, true);
            if (!kind)
                continue;
            _Jx_DEVICE_DATA record = recordForKind(*kind, knownModels);
            record.address = QString::fromLocal8Bit(info->path);
            if (info->serial_number)
                record.snNumber = QString::fromWCharArray(info->serial_number);
            found.append(record);
        }
        hid_free_enumeration(list);
    }
    return found;
}

bool JxHidBackend::handles(const _Jx_DEVICE_DATA& record) const
{
    return linkKindOfRecord(record) == LinkHid;
}

std::unique_ptr<JxDeviceLink> JxHidBackend::createLink(const _Jx_DEVICE_DATA& record)
{
    quint16 vid = 0;
    quint16 pid = 0;
    const bool hasIds = usbIdsForRecord(record, &vid, &pid);
    if (!m_ready || (record.address.isEmpty() && !hasIds))
        return nullptr;
    auto io = std::make_unique<HidIo>(record.address.toLocal8Bit(), vid, pid, m_reportSize);
    return std::make_unique<JxThreadedLink>(LinkHid, std::move(io));
}

}  // namespace Jxen
