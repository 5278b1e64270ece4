#include "JxUsbBackend.h"

#include "JxMachineKinds.h"
#include "JxThreadedLink.h"
#include "DorvikLog.h"

#include <QDebug>

#include <libusb.h>

#include <vector>

namespace Jxen {

struct JxUsbBackend::Context {
    libusb_context* usb = nullptr;
    Context()
    {
        if (libusb_init(&usb) != 0) {
            usb = nullptr;
            qCWarning(lcDorvik) << "USB support could not start";
        }
    }
    ~Context()
    {
        if (usb)
            libusb_exit(usb);
    }
};

namespace {

QString usbAddress(libusb_device* device)
{
    return QStringLiteral("usb:%1:%2").arg(libusb_get_bus_number(device)).arg(libusb_get_device_address(device));
}

QString usbErrorText(const char* what, int code)
{
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what), QString::fromLatin1(libusb_error_name(code)));
}

class UsbIo : public JxRawDeviceIo {
public:
    UsbIo(std::shared_ptr<JxUsbBackend::Context> context, QString address, quint16 vid, quint16 pid)
        : m_context(std::move(context)), m_address(std::move(address)), m_vid(vid), m_pid(pid)
    {}
    ~UsbIo() override { close(); }

    bool open(QString* error) override
    {
        if (!m_context || !m_context->usb) {
            *error = QStringLiteral("USB is not available");
            return false;
        }
        libusb_device** list = nullptr;
        const ssize_t count = libusb_get_device_list(m_context->usb, &list);
        int failure = LIBUSB_ERROR_NOT_FOUND;
        for (ssize_t i = 0; i < count && !m_handle; ++i) {
            libusb_device* device = list[i];
            libusb_device_descriptor desc{};
            if (libusb_get_device_descriptor(device, &desc) != 0)
                continue;
            if (desc.idVendor != m_vid || desc.idProduct != m_pid)
                continue;
            if (!m_address.isEmpty() && usbAddress(device) != m_address)
                continue;
            failure = openDevice(device);
        }
        if (list)
            libusb_free_device_list(list, 1);
        if (!m_handle) {
            *error = usbErrorText("cannot open the USB device", failure);
            return false;
        }
        return true;
    }

    int read(QByteArray& bytes, int timeoutMs, QString* error) override
    {
        std::vector<unsigned char> buffer(size_t(qMax(4096, m_inPacket)));
        int transferred = 0;
        const int rc =
            libusb_bulk_transfer(m_handle, m_in, buffer.data(), int(buffer.size()), &transferred, unsigned(timeoutMs));
        if (rc != 0 && rc != LIBUSB_ERROR_TIMEOUT && rc != LIBUSB_ERROR_OVERFLOW) {
            *error = usbErrorText("USB read failed", rc);
            return -1;
        }
        bytes = QByteArray(reinterpret_cast<const char*>(buffer.data()), transferred);
        return transferred;
    }

    bool write(const QByteArray& bytes, QString* error) override
    {
        int at = 0;
        while (at < bytes.size()) {
            int transferred = 0;
            auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.constData() + at));
            const int rc = libusb_bulk_transfer(m_handle, m_out, data, bytes.size() - at, &transferred, 2000);
            if (rc != 0 && !(rc == LIBUSB_ERROR_TIMEOUT && transferred > 0)) {
                *error = usbErrorText("USB write failed", rc);
                return false;
            }
            at += transferred;
        }
        return true;
    }

    void close() override
    {
        if (!m_handle)
            return;
        libusb_release_interface(m_handle, m_interface);
        libusb_close(m_handle);
        m_handle = nullptr;
    }

private:
    int openDevice(libusb_device* device)
    {
        libusb_config_descriptor* config = nullptr;
        int rc = libusb_get_active_config_descriptor(device, &config);
        if (rc != 0)
            return rc;
        int interfaceNumber = -1;
        unsigned char in = 0;
        unsigned char out = 0;
        int inPacket = 64;
        for (int i = 0; i < config->bNumInterfaces && interfaceNumber < 0; ++i) {
            const libusb_interface& iface = config->interface[i];
            for (int a = 0; a < iface.num_altsetting && interfaceNumber < 0; ++a) {
                const libusb_interface_descriptor& alt = iface.altsetting[a];
                unsigned char foundIn = 0;
                unsigned char foundOut = 0;
                int packet = 64;
                for (int e = 0; e < alt.bNumEndpoints; ++e) {
                    const libusb_endpoint_descriptor& ep = alt.endpoint[e];
                    if ((ep.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK) != LIBUSB_TRANSFER_TYPE_BULK)
                        continue;
                    if (ep.bEndpointAddress & LIBUSB_ENDPOINT_IN) {
                        if (!foundIn) {
                            foundIn = ep.bEndpointAddress;
                            packet = ep.wMaxPacketSize;
                        }
                    } else if (!foundOut) {
                        foundOut = ep.bEndpointAddress;
                    }
                }
                if (foundIn && foundOut) {
                    interfaceNumber = alt.bInterfaceNumber;
                    in = foundIn;
                    out = foundOut;
                    inPacket = packet;
                }
            }
        }
        libusb_free_config_descriptor(config);
        if (interfaceNumber < 0)
            return LIBUSB_ERROR_NOT_SUPPORTED;

        libusb_device_handle* handle = nullptr;
        rc = libusb_open(device, &handle);
        if (rc != 0)
            return rc;
        libusb_set_auto_detach_kernel_driver(handle, 1);
        rc = libusb_claim_interface(handle, interfaceNumber);
        if (rc != 0) {
            libusb_close(handle);
            return rc;
        }
        m_handle = handle;
        m_interface = interfaceNumber;
        m_in = in;
        m_out = out;
        m_inPacket = inPacket;
        return 0;
    }

    std::shared_ptr<JxUsbBackend::Context> m_context;
    QString m_address;
    quint16 m_vid;
    quint16 m_pid;
    libusb_device_handle* m_handle = nullptr;
    int m_interface = 0;
    unsigned char m_in = 0;
    unsigned char m_out = 0;
    int m_inPacket = 64;
};

}  // namespace

JxUsbBackend::JxUsbBackend() : m_context(std::make_shared<Context>()) {}

JxUsbBackend::~JxUsbBackend() = default;

QString JxUsbBackend::name() const
{
    return QStringLiteral("USB");
}

QList<_Jx_DEVICE_DATA> JxUsbBackend::search(const QList<_Jx_DEVICE_DATA>& knownModels, const QString& modelCode)
{
    Q_UNUSED(modelCode)
    QList<_Jx_DEVICE_DATA> found;
    if (!m_context->usb)
        return found;
    libusb_device** list = nullptr;
    const ssize_t count = libusb_get_device_list(m_context->usb, &list);
    for (ssize_t i = 0; i < count; ++i) {
        libusb_device_descriptor desc{};
        if (libusb_get_device_descriptor(list[i], &desc) != 0)
            continue;
        const auto kind = machineKindOf(desc.idVendor, desc.idProduct, false);
        if (!kind)
            continue;
        _Jx_DEVICE_DATA record = recordForKind(*kind, knownModels);
        record.address = usbAddress(list[i]);
        found.append(record);
    }
    if (list)
        libusb_free_device_list(list, 1);
    return found;
}

bool JxUsbBackend::handles(const _Jx_DEVICE_DATA& record) const
{
    return linkKindOfRecord(record) == LinkUsb;
}

std::unique_ptr<JxDeviceLink> JxUsbBackend::createLink(const _Jx_DEVICE_DATA& record)
{
    quint16 vid = 0;
    quint16 pid = 0;
    if (!m_context->usb || !usbIdsForRecord(record, &vid, &pid))
        return nullptr;
    const QString address = record.address.startsWith(QLatin1String("usb:")) ? record.address : QString();
    auto io = std::make_unique<UsbIo>(m_context, address, vid, pid);
    return std::make_unique<JxThreadedLink>(LinkUsb, std::move(io));
}

}  // namespace Jxen
