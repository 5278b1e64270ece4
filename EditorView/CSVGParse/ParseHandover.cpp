#include "ParseHandover.h"

#include <QMutexLocker>

void ParseHandover::lend(CSVGElement* copy)
{
    if (!copy)
        return;
    QMutexLocker lock(&m_mutex);
    m_lent.insert(copy);
}

bool ParseHandover::takeLent(CSVGElement* element)
{
    QMutexLocker lock(&m_mutex);
    return element && m_lent.erase(element) == 1;
}

void ParseHandover::send(CSVGElement* result)
{
    if (!result)
        return;
    QMutexLocker lock(&m_mutex);
    m_sent.insert(result);
}

void ParseHandover::received(CSVGElement* result)
{
    QMutexLocker lock(&m_mutex);
    m_sent.erase(result);
}

std::vector<CSVGElement*> ParseHandover::takeAll()
{
    QMutexLocker lock(&m_mutex);
    std::vector<CSVGElement*> out(m_lent.begin(), m_lent.end());
    out.insert(out.end(), m_sent.begin(), m_sent.end());
    m_lent.clear();
    m_sent.clear();
    return out;
}

int ParseHandover::lentCount() const
{
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_lent.size());
}

int ParseHandover::inFlightCount() const
{
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_sent.size());
}
