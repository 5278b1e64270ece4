#pragma once
// RecordAttributes: the attribute names and values an element record
// carries, kept in ascending name order (the order an ordered map of the
// names would iterate in) in one implicitly shared array.
//
// A design's rows are made by the thousand on every load and mostly only
// read afterwards: a row's attributes cost one array, filled in name order
// with names shared between rows, where a tree map cost a node per entry
// and a copy of its tree on every detach. A copy shares the array until
// one of the two is changed (copy on write); a look-up is a binary search
// over a few dozen names at most.
//
// The part of QMap's interface the records' readers use is offered under
// the same names. Unlike a map, adding or removing an entry moves the
// others: iterators and references to values hold only until the next
// change.

#include <QLatin1String>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>

// One name and its value.
struct RecordAttribute {
    QString key;
    QString value;
    bool operator==(const RecordAttribute& o) const { return key == o.key && value == o.value; }
    bool operator!=(const RecordAttribute& o) const { return !(*this == o); }
};
Q_DECLARE_TYPEINFO(RecordAttribute, Q_MOVABLE_TYPE);

class RecordAttributes {
    template <typename Entry>
    class Iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = QString;
        using pointer = decltype(&std::declval<Entry*>()->value);
        using reference = decltype(*std::declval<pointer>());

        Iterator() = default;
        explicit Iterator(Entry* at) : m_at(at) {}
        // An iterator that may change values reads as one that may not.
        template <typename Other, typename = std::enable_if_t<std::is_const<Entry>::value
                                                              && std::is_same<Other, RecordAttribute>::value>>
        Iterator(const Iterator<Other>& o) : m_at(o.m_at)
        {}

        const QString& key() const { return m_at->key; }
        reference value() const { return m_at->value; }
        reference operator*() const { return m_at->value; }
        pointer operator->() const { return &m_at->value; }

        Iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator was = *this;
            ++m_at;
            return was;
        }
        Iterator& operator--()
        {
            --m_at;
            return *this;
        }
        Iterator operator--(int)
        {
            Iterator was = *this;
            --m_at;
            return was;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.m_at == b.m_at; }
        friend bool operator!=(const Iterator& a, const Iterator& b) { return a.m_at != b.m_at; }

    private:
        template <typename>
        friend class Iterator;
        Entry* m_at = nullptr;
    };

public:
    using key_type = QString;
    using mapped_type = QString;
    using size_type = int;
    using iterator = Iterator<RecordAttribute>;
    using const_iterator = Iterator<const RecordAttribute>;

    RecordAttributes() = default;
    RecordAttributes(std::initializer_list<std::pair<QString, QString>> entries);
    explicit RecordAttributes(const QMap<QString, QString>& map);

    bool isEmpty() const { return m_entries.isEmpty(); }
    bool empty() const { return m_entries.isEmpty(); }
    int size() const { return m_entries.size(); }
    int count() const { return m_entries.size(); }
    void clear() { m_entries.clear(); }
    // Room for `n` entries, made at once.
    void reserve(int n) { m_entries.reserve(n); }

    bool contains(const QString& key) const { return findEntry(key) != nullptr; }
    bool contains(QLatin1String key) const { return findEntry(key) != nullptr; }
    // The value of `key`, or `fallback` when there is none.
    QString value(const QString& key, const QString& fallback = QString()) const
    {
        const RecordAttribute* e = findEntry(key);
        return e ? e->value : fallback;
    }
    QString value(QLatin1String key, const QString& fallback = QString()) const
    {
        const RecordAttribute* e = findEntry(key);
        return e ? e->value : fallback;
    }
    QString operator[](const QString& key) const { return value(key); }
    // The value of `key`, an empty entry being added first when there is
    // none.
    QString& operator[](const QString& key);

    // The names, in order.
    QStringList keys() const;
    // The values, in the order of their names.
    QStringList values() const;

    // Sets the value of `key`, adding the entry when there is none.
    iterator insert(const QString& key, const QString& value);
    // Adds an entry after the others: what a record filled in name order
    // does, at the cost of one comparison. A name that does not come after
    // every name held goes in its place as insert() puts it.
    void append(QString key, QString value)
    {
        if (!m_entries.isEmpty() && !before(m_entries.constLast().key, key)) {
            insert(key, value);
            return;
        }
        m_entries.append(RecordAttribute{std::move(key), std::move(value)});
    }
    // Adds an entry after the others whose name the caller knows to come
    // after every name held (a record filled from names sorted once): what
    // append() does, without comparing the names.
    void appendInOrder(const QString& key, QString value)
    {
        Q_ASSERT(m_entries.isEmpty() || before(m_entries.constLast().key, key));
        m_entries.append(RecordAttribute{key, std::move(value)});
    }
    // Removes the entry of `key`; the number of entries removed (0 or 1).
    int remove(const QString& key);

    const_iterator constFind(const QString& key) const;
    const_iterator find(const QString& key) const { return constFind(key); }
    iterator find(const QString& key);

    const_iterator constBegin() const { return const_iterator(m_entries.constData()); }
    const_iterator constEnd() const { return const_iterator(m_entries.constData() + m_entries.size()); }
    const_iterator begin() const { return constBegin(); }
    const_iterator end() const { return constEnd(); }
    const_iterator cbegin() const { return constBegin(); }
    const_iterator cend() const { return constEnd(); }
    iterator begin() { return iterator(m_entries.data()); }
    iterator end() { return iterator(m_entries.data() + m_entries.size()); }

    bool operator==(const RecordAttributes& o) const { return m_entries == o.m_entries; }
    bool operator!=(const RecordAttributes& o) const { return m_entries != o.m_entries; }

private:
    // Whether `a` comes before `b`, as QString's operator< tells (by UTF-16
    // unit, a prefix first), without a call: names differ early.
    static bool before(const QString& a, const QString& b)
    {
        const QChar* x = a.constData();
        const QChar* y = b.constData();
        const int n = qMin(a.size(), b.size());
        for (int i = 0; i < n; ++i)
            if (x[i] != y[i])
                return x[i].unicode() < y[i].unicode();
        return a.size() < b.size();
    }
    // The first entry whose name does not come before `key`.
    template <typename Key>
    const RecordAttribute* lowerBound(const Key& key) const;
    template <typename Key>
    const RecordAttribute* findEntry(const Key& key) const;

    QVector<RecordAttribute> m_entries;
};

template <typename Key>
const RecordAttribute* RecordAttributes::lowerBound(const Key& key) const
{
    return std::lower_bound(m_entries.constData(), m_entries.constData() + m_entries.size(), key,
                            [](const RecordAttribute& e, const Key& k) { return e.key.compare(k) < 0; });
}

template <typename Key>
const RecordAttribute* RecordAttributes::findEntry(const Key& key) const
{
    const RecordAttribute* at = lowerBound(key);
    return at != m_entries.constData() + m_entries.size() && at->key.compare(key) == 0 ? at : nullptr;
}

Q_DECLARE_METATYPE(RecordAttributes)
