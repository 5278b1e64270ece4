#pragma once
// Tables keyed by element address: the home slot of an address in an
// open-addressed table of a power-of-two size (Fibonacci hashing of the
// address without its alignment bits), and the table itself for those that
// add, find and take out single addresses (the record of live elements, the
// document's filed shapes). The size verdicts of a report clear by
// generation instead and use the home slot alone.

#include <cstddef>
#include <cstdint>
#include <vector>

inline size_t addressSlot(const void* address, size_t mask)
{
    const uint64_t bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(address)) >> 4;
    return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

// Slots keyed by address: linear probing in a power-of-two size kept at most
// half full, so an entry costs no allocation of its own and a look-up reads
// one or two neighbouring slots. A removal shifts the following slots of its
// run back, so no tombstones pile up; the table shrinks only when cleared.
// `Slot` has a pointer member `key`, null in an empty slot; the rest of the
// slot is the caller's.
template <typename Slot>
class AddressSlots {
public:
    using Key = decltype(Slot::key);

    explicit AddressSlots(size_t firstSize) : m_firstSize(firstSize) {}

    size_t size() const { return m_count; }

    // The slot holding `key`, or null.
    Slot* find(const void* key)
    {
        if (!key || m_slots.empty())
            return nullptr;
        Slot& slot = m_slots[slotOf(key)];
        return slot.key ? &slot : nullptr;
    }
    const Slot* find(const void* key) const { return const_cast<AddressSlots*>(this)->find(key); }

    // The slot of `key` (not null), made when there was none; `added` says
    // whether it was.
    Slot& insert(Key key, bool& added)
    {
        if (2 * (m_count + 1) > m_slots.size())
            grow();
        Slot& slot = m_slots[slotOf(key)];
        added = !slot.key;
        if (added) {
            slot.key = key;
            ++m_count;
        }
        return slot;
    }

    // True when `key` was there.
    bool erase(const void* key)
    {
        if (!key || m_slots.empty())
            return false;
        size_t hole = slotOf(key);
        if (!m_slots[hole].key)
            return false;
        --m_count;
        // Moves back each following slot of the run that may take the hole
        // (its home lies cyclically outside (hole, next]).
        const size_t mask = m_slots.size() - 1;
        for (size_t next = (hole + 1) & mask; m_slots[next].key; next = (next + 1) & mask) {
            const size_t home = addressSlot(m_slots[next].key, mask);
            if (((next - home) & mask) >= ((next - hole) & mask)) {
                m_slots[hole] = m_slots[next];
                hole = next;
            }
        }
        m_slots[hole] = Slot();
        return true;
    }

    // Empties the table and releases its room.
    void clear()
    {
        std::vector<Slot>().swap(m_slots);
        m_count = 0;
    }

    template <typename Visit>
    void forEach(Visit visit) const
    {
        for (const Slot& slot : m_slots)
            if (slot.key)
                visit(slot);
    }

private:
    // The slot holding `key`, or the empty slot where it would go.
    size_t slotOf(const void* key) const
    {
        const size_t mask = m_slots.size() - 1;
        size_t i = addressSlot(key, mask);
        while (m_slots[i].key && m_slots[i].key != key)
            i = (i + 1) & mask;
        return i;
    }
    void grow()
    {
        std::vector<Slot> old(m_slots.empty() ? m_firstSize : 2 * m_slots.size());
        old.swap(m_slots);
        for (const Slot& slot : old)
            if (slot.key)
                m_slots[slotOf(slot.key)] = slot;
    }

    std::vector<Slot> m_slots;  // a power of two in size
    size_t m_count = 0;
    size_t m_firstSize;
};
