#include "ParseHandover.h"

#include <QMutexLocker>

void ParseHandover::lend(CSVGElement* copy, const std::map<CSVGElement*, CSVGElement*>& pairs)
{
    if (!copy)
        return;
    QMutexLocker lock(&m_mutex);
    m_lent.insert(copy);
    std::vector<CSVGElement*>& nodes = m_nodesOfCopy[copy];
    for (const auto& pair : pairs) {
        nodes.push_back(pair.first);
        m_liveOf[pair.first] = pair.second;
    }
}

void ParseHandover::forget(CSVGElement* copy)
{
    m_lent.erase(copy);
    const auto it = m_nodesOfCopy.find(copy);
    if (it == m_nodesOfCopy.end())
        return;
    for (CSVGElement* node : it->second)
        m_liveOf.erase(node);
    m_nodesOfCopy.erase(it);
}

bool ParseHandover::takeLent(CSVGElement* element)
{
    QMutexLocker lock(&m_mutex);
    if (!element || !m_lent.count(element))
        return false;
    forget(element);
    return true;
}

bool ParseHandover::isLent(CSVGElement* element) const
{
    QMutexLocker lock(&m_mutex);
    return element && m_lent.count(element);
}

CSVGElement* ParseHandover::liveOf(CSVGElement* copyNode) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_liveOf.find(copyNode);
    return it == m_liveOf.end() ? nullptr : it->second;
}

std::vector<CSVGElement*> ParseHandover::takeBack(const std::vector<CSVGElement*>& copies)
{
    QMutexLocker lock(&m_mutex);
    std::vector<CSVGElement*> out;
    for (CSVGElement* copy : copies) {
        if (!copy || !m_lent.count(copy))
            continue;
        forget(copy);
        out.push_back(copy);
    }
    return out;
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

void ParseHandover::sendCommand(SVGElementUndoCommand* command)
{
    if (!command)
        return;
    QMutexLocker lock(&m_mutex);
    m_sentCommands.insert(command);
}

void ParseHandover::receivedCommand(SVGElementUndoCommand* command)
{
    QMutexLocker lock(&m_mutex);
    m_sentCommands.erase(command);
}

std::vector<CSVGElement*> ParseHandover::takeAll()
{
    QMutexLocker lock(&m_mutex);
    std::vector<CSVGElement*> out(m_lent.begin(), m_lent.end());
    out.insert(out.end(), m_sent.begin(), m_sent.end());
    m_lent.clear();
    m_nodesOfCopy.clear();
    m_liveOf.clear();
    m_sent.clear();
    return out;
}

std::vector<SVGElementUndoCommand*> ParseHandover::takeAllCommands()
{
    QMutexLocker lock(&m_mutex);
    std::vector<SVGElementUndoCommand*> out(m_sentCommands.begin(), m_sentCommands.end());
    m_sentCommands.clear();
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
    return static_cast<int>(m_sent.size() + m_sentCommands.size());
}
