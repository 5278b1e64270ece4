#include "SVGElementLife.h"

#include "SVGAddressHash.h"
#include "SVGElement/SVGElement.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdint>

namespace {

// The listed elements by address, each with its serial: listing an element
// costs no allocation of its own, and the table never shrinks, so freeing
// the elements of a design one by one never rebuilds it.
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

private:
    struct Slot {
        const CSVGElement* key = nullptr;  // null: an empty slot
        quint64 serial = 0;
    };
    AddressSlots<Slot> m_slots{64};
};

struct LifeRecord {
    QMutex mutex;
    LiveTable listed;
    quint64 next = 1;
};

LifeRecord& record()
{
    static LifeRecord* r = new LifeRecord;  // outlives every static element
    return *r;
}

std::atomic<int> liveElements{0};

}  // namespace

namespace svgElementLife {

Mark::Mark()
{
    liveElements.fetch_add(1, std::memory_order_relaxed);
}

Mark::~Mark()
{
    liveElements.fetch_sub(1, std::memory_order_relaxed);
}

void died(const CSVGElement* element)
{
    // Only a listed element has anything to take out; whoever listed it
    // held the element, so the flag is seen by the thread that frees it.
    const Mark& mark = element->lifeMark();
    if (!mark.m_listed.load(std::memory_order_acquire))
        return;
    LifeRecord& r = record();
    QMutexLocker lock(&r.mutex);
    r.listed.erase(element);
    mark.m_listed.store(false, std::memory_order_relaxed);
}

quint64 serial(const CSVGElement* element)
{
    if (!element)
        return 0;
    const Mark& mark = element->lifeMark();
    LifeRecord& r = record();
    QMutexLocker lock(&r.mutex);
    if (mark.m_listed.load(std::memory_order_relaxed))
        return r.listed.find(element);
    const quint64 s = r.next++;
    r.listed.set(element, s);
    mark.m_listed.store(true, std::memory_order_release);
    return s;
}

int liveCount()
{
    return liveElements.load(std::memory_order_relaxed);
}

bool isAlive(const CSVGElement* element, quint64 serial)
{
    if (!element || serial == 0)
        return false;
    LifeRecord& r = record();
    QMutexLocker lock(&r.mutex);
    return r.listed.find(element) == serial;
}

}  // namespace svgElementLife
