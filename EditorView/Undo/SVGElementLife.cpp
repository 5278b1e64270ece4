#include "SVGElementLife.h"

#include <QMutex>
#include <QMutexLocker>

#include <unordered_map>

namespace {

struct LifeRecord {
    QMutex mutex;
    // A standard hash map: freeing the thousands of elements of a design
    // one by one must not shrink and rebuild the table over and over.
    std::unordered_map<const CSVGElement*, quint64> live;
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
    r.live[element] = r.next++;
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
    const auto it = r.live.find(element);
    return it == r.live.end() ? 0 : it->second;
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
