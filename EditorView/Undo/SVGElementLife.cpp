#include "SVGElementLife.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

struct LifeRecord
{
    QMutex mutex;
    QHash<const CSVGElement*, quint64> live;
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
    r.live.insert(element, r.next++);
}

void died(const CSVGElement* element)
{
    LifeRecord& r = record();
    QMutexLocker lock(&r.mutex);
    r.live.remove(element);
}

quint64 serial(const CSVGElement* element)
{
    if (!element)
        return 0;
    LifeRecord& r = record();
    QMutexLocker lock(&r.mutex);
    return r.live.value(element, 0);
}

int liveCount()
{
    LifeRecord& r = record();
    QMutexLocker lock(&r.mutex);
    return r.live.size();
}

bool isAlive(const CSVGElement* element, quint64 serial)
{
    return element && serial != 0 && svgElementLife::serial(element) == serial;
}

}  // namespace svgElementLife
