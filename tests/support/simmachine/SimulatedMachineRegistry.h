#pragma once
// The simulated machine registry: the machines a device search finds, and
// how the transport around them behaves. It installs its own loopback
// backend in a device manager; every machine added here is a
// SimulatedMachine on the loopback bus (scriptable as usual) that the
// manager's searches report and its connects reach.
//
//   testsupport::SimulatedMachineRegistry registry(Jxen::DeviceManager::instance());
//   registry.addUsb("M760-USB");                  // a plain USB machine
//   registry.addBluetooth("Lumo", "AA:BB:CC:DD:EE:01", -48);
//   registry.setBluetoothOutcome(Outcome::NotTurnedOn);
//   registry.setReady(false);                     // hasClientExistNotRun() false
//
// Machines of other SimulatedMachine objects on the bus are found as well;
// tests that use the registry keep their machines in it.

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

#include "JxDeviceLink.h"
#include "JxDeviceManagerBase.h"
#include "SimulatedMachine.h"

namespace testsupport {

class SimulatedMachineRegistry : public QObject {
    Q_OBJECT
public:
    using Outcome = Jxen::JxDeviceBackend::BluetoothOutcome;

    enum class Backends { Replace, AddToPlatform };
    // Replaces the manager's backends with the registry's, or (AddToPlatform)
    // adds the registry's next to the manager's own (the platform transports
    // when none were chosen yet). Next to the platform transports the
    // registry's backend connects the machines on the loopback bus and leaves
    // every other record to the platform backend of its link kind.
    explicit SimulatedMachineRegistry(Jxen::JxDeviceManagerBase& manager, QObject* parent = nullptr,
                                      Backends backends = Backends::Replace);
    ~SimulatedMachineRegistry() override;

    // A machine with exactly this record (its link flags choose the link),
    // plugged in. Owned by the registry.
    SimulatedMachine* add(const Jxen::_Jx_DEVICE_DATA& record);
    // Shorthands: the known model of the code (Common's list; a default
    // record with that code otherwise) under the given name, with the link
    // flags, USB ids and a unique address of the link kind.
    SimulatedMachine* addUsb(const QString& name, const QString& modelCode = QStringLiteral("M760"));
    SimulatedMachine* addHid(const QString& name, const QString& modelCode = QStringLiteral("M720"));
    SimulatedMachine* addBluetooth(const QString& name, const QString& address, int rssi = -60,
                                   const QString& modelCode = QStringLiteral("M760"));
    // Unplugs and removes every machine.
    void clear();
    QList<SimulatedMachine*> machines() const;

    // Transport readiness (hasClientExistNotRun); ready by default.
    void setReady(bool ready);
    // How the Bluetooth side of the next searches ends; Finished by default.
    void setBluetoothOutcome(Outcome outcome, const QString& error = QString());
    // Searches answered so far.
    int searchCount() const;

private:
    struct State;
    class Backend;

    std::shared_ptr<State> m_state;
    QList<SimulatedMachine*> m_machines;
    int m_nextAddress = 1;
};

}  // namespace testsupport
