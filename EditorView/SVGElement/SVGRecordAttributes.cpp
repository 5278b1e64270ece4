#include "SVGRecordAttributes.h"

RecordAttributes::RecordAttributes(std::initializer_list<std::pair<QString, QString>> entries)
{
    m_entries.reserve(static_cast<int>(entries.size()));
    for (const auto& e : entries)
        insert(e.first, e.second);
}

RecordAttributes::RecordAttributes(const QMap<QString, QString>& map)
{
    m_entries.reserve(map.size());
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        m_entries.append(RecordAttribute{it.key(), it.value()});
}

QString& RecordAttributes::operator[](const QString& key)
{
    const int at = static_cast<int>(lowerBound(key) - m_entries.constData());
    if (at == m_entries.size() || m_entries.at(at).key != key)
        m_entries.insert(at, RecordAttribute{key, QString()});
    RecordAttribute& e = m_entries[at];
    ownValue(e, m_pool);
    return e.value;
}

QStringList RecordAttributes::keys() const
{
    QStringList out;
    out.reserve(m_entries.size());
    for (const RecordAttribute& e : m_entries)
        out.append(e.key);
    return out;
}

QStringList RecordAttributes::values() const
{
    QStringList out;
    out.reserve(m_entries.size());
    for (const RecordAttribute& e : m_entries)
        out.append(valueOf(e, m_pool));
    return out;
}

RecordAttributes::iterator RecordAttributes::insert(const QString& key, const QString& value)
{
    const int at = static_cast<int>(lowerBound(key) - m_entries.constData());
    if (at < m_entries.size() && m_entries.at(at).key == key)
        m_entries[at] = RecordAttribute{key, value};
    else
        m_entries.insert(at, RecordAttribute{key, value});
    return iterator(m_entries.data() + at, &m_pool);
}

int RecordAttributes::remove(const QString& key)
{
    const RecordAttribute* e = findEntry(key);
    if (!e)
        return 0;
    m_entries.remove(static_cast<int>(e - m_entries.constData()));
    return 1;
}

RecordAttributes::const_iterator RecordAttributes::constFind(const QString& key) const
{
    const RecordAttribute* e = findEntry(key);
    return e ? const_iterator(e, &m_pool) : constEnd();
}

RecordAttributes::iterator RecordAttributes::find(const QString& key)
{
    const RecordAttribute* e = findEntry(key);
    if (!e)
        return end();
    // Told as a position: the array may be copied before it is changed.
    const auto at = e - m_entries.constData();
    return iterator(m_entries.data() + at, &m_pool);
}

bool RecordAttributes::operator==(const RecordAttributes& o) const
{
    if (m_entries.size() != o.m_entries.size())
        return false;
    for (int i = 0; i < m_entries.size(); ++i) {
        const RecordAttribute& a = m_entries.at(i);
        const RecordAttribute& b = o.m_entries.at(i);
        if (a.key != b.key || viewOf(a, m_pool) != viewOf(b, o.m_pool))
            return false;
    }
    return true;
}
