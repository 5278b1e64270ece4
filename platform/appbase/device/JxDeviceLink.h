#pragma once
// The pluggable link under the device manager: one open byte channel to one
// machine, and the backends that find machines and open links to them.
//
// Choices of this layer (the program relies on them):
// - Link kinds: 0 none, 1 Bluetooth, 2 plain USB (bulk endpoints), 4 HID.
//   The K7 heartbeat and its 41-byte cut-data chunks run on kind 4 only.
// - A link opens asynchronously: open() returns at once and the link later
//   reports opened() or openFailed(reason), never both.
// - Every write is delivered in call order. Every block read is reported once
//   through dataReceived(), in arrival order, on the thread the link lives on
//   (the GUI thread); a block may hold part of a reply or several replies.
// - lost(reason) reports a link that ended without being asked to (machine
//   unplugged, closed by the other side, I/O error). close() ends the link
//   quietly: no lost() follows it.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

#include "JxDeviceRecord.h"

namespace Jxen {

enum JxLinkKind : int {
    LinkNone = 0,
    LinkBluetooth = 1,
    LinkUsb = 2,
    LinkHid = 4,
};

// The link kind a device record asks for: the USB flag first, then the HID
// flag, else Bluetooth.
int linkKindOfRecord(const _Jx_DEVICE_DATA& record);

// Marks a record with the link flags of a link kind (USB and HID flags).
void applyLinkKindToRecord(_Jx_DEVICE_DATA& record, int linkKind);

class JxDeviceLink : public QObject {
    Q_OBJECT
public:
    explicit JxDeviceLink(QObject* parent = nullptr) : QObject(parent) {}
    ~JxDeviceLink() override = default;

    virtual int linkKind() const = 0;
    virtual void open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Queues the bytes for the machine; false when the link is not open.
    virtual bool write(const QByteArray& bytes) = 0;

signals:
    void opened();
    void openFailed(const QString& reason);
    void dataReceived(const QByteArray& bytes);
    void lost(const QString& reason);
};

// One way of reaching machines (HID, plain USB, Bluetooth, the in-process
// loopback of the tests). Backends live on the GUI thread.
class JxDeviceBackend {
public:
    virtual ~JxDeviceBackend() = default;

    // Short name for logs and analytics texts ("HID", "USB", "Bluetooth").
    virtual QString name() const = 0;

    // Lists the machines present now. `knownModels` are the models the
    // program knows (used to fill the model fields of a found machine),
    // `modelCode` the model code of the current machine.
    virtual QList<_Jx_DEVICE_DATA> search(const QList<_Jx_DEVICE_DATA>& knownModels, const QString& modelCode) = 0;

    // Whether this backend opens links of the kind the record asks for.
    virtual bool handles(const _Jx_DEVICE_DATA& record) const = 0;

    // A new, not yet opened link to the machine of the record.
    virtual std::unique_ptr<JxDeviceLink> createLink(const _Jx_DEVICE_DATA& record) = 0;

    // Whether the backend's transport is up, so that a search may start now.
    virtual bool isReady() const { return true; }

    // How the Bluetooth side of this backend ends a search.
    enum class BluetoothOutcome { Finished, NotTurnedOn, SetUpError, SearchError };
    // Finished reports the Bluetooth machines found; the others report none
    // and end the search with their own signal (error text in *error for
    // SearchError).
    virtual BluetoothOutcome bluetoothOutcome(QString* error) const
    {
        Q_UNUSED(error)
        return BluetoothOutcome::Finished;
    }
};

}  // namespace Jxen
