#include "SVGElementLife.h"

#include "SVGAddressHash.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdint>
#include <vector>

namespace {

// The live elements by address: an open-addressed table (linear probing, at
// most half full) of address and serial, so that recording an element costs
// no allocation of its own. Removal shifts the following entries back, so
// no tombstones pile up; the table never shrinks, so freeing the thousands
// of elements of a design one by one never rebuilds it.
class LiveTable {
public:
    void set(const CSVGElement* element, quint64 serial)
    {
        if (2 * (m_count + 1) > m_slots.size())
            grow();
        Slot& slot = m_slots[slotOf(element)];
        if (!slot.element) {
            slot.element = element;
            ++m_count;
        }
        slot.serial = serial;
    }
    void erase(const CSVGElement* element)
    {
        if (m_slots.empty())
            return;
        size_t hole = slotOf(element);
        if (!m_slots[hole].element)
            return;
        --m_count;
        // Moves back each following entry of the run that may take the hole
        // (its home lies cyclically outside (hole, next]).
        const size_t mask = m_slots.size() - 1;
        for (size_t next = (hole + 1) & mask; m_slots[next].element; next = (next + 1) & mask) {
            const size_t home = homeOf(m_slots[next].element);
            if (((next - home) & mask) >= ((next - hole) & mask)) {
                m_slots[hole] = m_slots[next];
                hole = next;
            }
        }
        m_slots[hole] = Slot();
    }
    quint64 find(const CSVGElement* element) const
    {
        if (m_slots.empty())
            return 0;
        const Slot& slot = m_slots[slotOf(element)];
        return slot.element ? slot.serial : 0;
    }
    size_t size() const { return m_count; }

private:
    struct Slot {
        const CSVGElement* element = nullptr;  // null: an empty slot
        quint64 serial = 0;
    };

    size_t homeOf(const CSVGElement* element) const { return addressSlot(element, m_slots.size() - 1); }
    // The slot holding the element, or the empty slot where it would go.
    size_t slotOf(const CSVGElement* element) const
    {
        const size_t mask = m_slots.size() - 1;
        size_t i = homeOf(element);
        while (m_slots[i].element && m_slots[i].element != element)
            i = (i + 1) & mask;
        return i;
    }
    void grow()
    {
        std::vector<Slot> old(m_slots.empty() ? 1024 : 2 * m_slots.size());
        old.swap(m_slots);
        for (const Slot& slot : old) {
            if (slot.element)
                m_slots[slotOf(slot.element)] = slot;
        }
    }

    std::vector<Slot> m_slots;  // a power of two in size
    size_t m_count = 0;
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
