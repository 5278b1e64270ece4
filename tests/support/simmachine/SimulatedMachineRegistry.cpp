#include "SimulatedMachineRegistry.h"

#include "Common.h"
#include "JxLoopbackLink.h"
#include "JxMachineKinds.h"

namespace testsupport {

struct SimulatedMachineRegistry::State {
    bool ready = true;
    Outcome outcome = Outcome::Finished;
    QString error;
    int searches = 0;
    // Next to the platform transports the registry's backend comes first and
    // takes only the machines on the loopback bus: a simulated USB or HID
    // machine is connected over the loopback link, not through the platform
    // backend of its link kind, and real machines still go to theirs.
    bool onlyBusMachines = false;
};

class SimulatedMachineRegistry::Backend : public Jxen::JxLoopbackBackend {
public:
    explicit Backend(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    QList<Jxen::_Jx_DEVICE_DATA> search(const QList<Jxen::_Jx_DEVICE_DATA>& knownModels,
                                        const QString& modelCode) override
    {
        ++m_state->searches;
        QList<Jxen::_Jx_DEVICE_DATA> found;
        for (const Jxen::_Jx_DEVICE_DATA& device : Jxen::JxLoopbackBackend::search(knownModels, modelCode)) {
            const bool wireless = !device.isUsb && !device.isHid;
            if (wireless && m_state->outcome != Outcome::Finished)
                continue;  // Bluetooth is off or broken: no Bluetooth machine is seen
            found.append(device);
        }
        return found;
    }
    bool handles(const Jxen::_Jx_DEVICE_DATA& record) const override
    {
        if (!m_state->onlyBusMachines)
            return true;
        for (Jxen::JxLoopbackPeer* peer : Jxen::JxLoopbackBus::instance().peers()) {
            if (peer->isAttached() && peer->record().address == record.address)
                return true;
        }
        return false;
    }
    bool isReady() const override { return m_state->ready; }
    Outcome bluetoothOutcome(QString* error) const override
    {
        if (error)
            *error = m_state->error;
        return m_state->outcome;
    }

private:
    std::shared_ptr<State> m_state;
};

SimulatedMachineRegistry::SimulatedMachineRegistry(Jxen::JxDeviceManagerBase& manager, QObject* parent,
                                                   Backends backends)
    : QObject(parent), m_state(std::make_shared<State>())
{
    Jxen::JxDeviceManagerBase::BackendList list;
    if (backends == Backends::AddToPlatform) {
        list = manager.backends();
        if (list.empty())
            list = Jxen::JxDeviceManagerBase::platformBackends();
        m_state->onlyBusMachines = true;
    }
    // First, so its machines are connected through it (see State).
    list.insert(list.begin(), std::make_shared<Backend>(m_state));
    manager.setBackends(std::move(list));
}

SimulatedMachineRegistry::~SimulatedMachineRegistry()
{
    clear();
}

SimulatedMachine* SimulatedMachineRegistry::add(const Jxen::_Jx_DEVICE_DATA& record)
{
    auto* machine = new SimulatedMachine(this);
    machine->setRecord(record);
    machine->plugIn();
    m_machines.append(machine);
    return machine;
}

namespace {

Jxen::_Jx_DEVICE_DATA modelRecord(const QString& modelCode)
{
    for (const Jxen::_Jx_DEVICE_DATA& known : Common::Instance()->getDevicesData()) {
        if (known.type == modelCode)
            return known;
    }
    Jxen::_Jx_DEVICE_DATA record;
    record.type = modelCode;
    return record;
}

}  // namespace

SimulatedMachine* SimulatedMachineRegistry::addUsb(const QString& name, const QString& modelCode)
{
    Jxen::_Jx_DEVICE_DATA record = modelRecord(modelCode);
    record.name = name;
    record.address = QStringLiteral("usb-%1").arg(m_nextAddress++);
    record.isUsb = true;
    if (const auto kind = Jxen::machineKindNamed(modelCode + QStringLiteral("-USB"))) {
        record.vid = Jxen::deviceTable.value(*kind).vid;
        record.pid = Jxen::deviceTable.value(*kind).pid;
    }
    return add(record);
}

SimulatedMachine* SimulatedMachineRegistry::addHid(const QString& name, const QString& modelCode)
{
    Jxen::_Jx_DEVICE_DATA record = modelRecord(modelCode);
    record.name = name;
    record.address = QStringLiteral("hid-%1").arg(m_nextAddress++);
    record.isHid = true;
    if (const auto kind = Jxen::machineKindNamed(modelCode + QStringLiteral("-HID"))) {
        record.vid = Jxen::deviceTable.value(*kind).vid;
        record.pid = Jxen::deviceTable.value(*kind).pid;
    }
    return add(record);
}

SimulatedMachine* SimulatedMachineRegistry::addBluetooth(const QString& name, const QString& address, int rssi,
                                                         const QString& modelCode)
{
    Jxen::_Jx_DEVICE_DATA record = modelRecord(modelCode);
    record.name = name;
    record.address = address;
    record.rssi = qint16(rssi);
    return add(record);
}

void SimulatedMachineRegistry::clear()
{
    const QList<SimulatedMachine*> machines = m_machines;
    m_machines.clear();
    for (SimulatedMachine* machine : machines) {
        machine->unplug();
        delete machine;
    }
}

QList<SimulatedMachine*> SimulatedMachineRegistry::machines() const
{
    return m_machines;
}

void SimulatedMachineRegistry::setReady(bool ready)
{
    m_state->ready = ready;
}

void SimulatedMachineRegistry::setBluetoothOutcome(Outcome outcome, const QString& error)
{
    m_state->outcome = outcome;
    m_state->error = error;
}

int SimulatedMachineRegistry::searchCount() const
{
    return m_state->searches;
}

}  // namespace testsupport
