#include "SVGElementLife.h"

#include "SVGAddressHash.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdint>

namespace {

// The live elements by address, each with its serial: recording an element
// costs no allocation of its own, and the table never shrinks, so freeing
// the thousands of elements of a design one by one never rebuilds it.
class LiveTable {
public:
    void set(const CSVGElement* element, quint64 serial)
    {
        bool added = false;
        m_slots.insert(element, added).serial = serial;
    }
    void erase(const CSVGElement* element) { m_slots.erase(element); }
    quint64 find(const CSVGElement* element) const
    {
        const Slot* slot = m_slots.find(element);
        return slot ? slot->serial : 0;
    }
    size_t size() const { return m_slots.size(); }

private:
    struct Slot {
        const CSVGElement* key = nullptr;  // null: an empty slot
        quint64 serial = 0;
    };
    AddressSlots<Slot> m_slots{1024};
};

struct LifeRecord {
    QMutex mutex;
    LiveTable live;
    quint64 next = 1;
};

LifeRecord& record()
{
    static LifeRecord* r = new LifeRecord;  // outlives every static element
    return *r;
}

}  // namespace

namespace svgElementLife {

void born(const CSVGElement* element)
{
    LifeRecord& r = record();
    QMutexLocker lock(&r.mutex);
    r.live.set(element, r.next++);
}

void died(const CSVGElement* element)
{
    LifeRecord& r = record();
    QMutexLocker lock(&r.mutex);
    r.live.erase(element);
}

quint64 serial(const CSVGElement* element)
{
    if (!element)
        return 0;
    LifeRecord& r = record();
    QMutexLocker lock(&r.mutex);
    return r.live.find(element);
}

int liveCount()
{
    LifeRecord& r = record();
    QMutexLocker lock(&r.mutex);
    return static_cast<int>(r.live.size());
}

bool isAlive(const CSVGElement* element, quint64 serial)
{
    return element && serial != 0 && svgElementLife::serial(element) == serial;
}

}  // namespace svgElementLife
