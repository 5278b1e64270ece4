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
#include <QStringView>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>

// One name and its value.
// One entry: its name and its value, which is either a text of its own or
// the `pooledLength` units at `pooledAt` of the record's pool.
struct RecordAttribute {
    QString key;
    QString value;
    int pooledAt = -1;
    int pooledLength = 0;
};
Q_DECLARE_TYPEINFO(RecordAttribute, Q_MOVABLE_TYPE);

class RecordAttributes {
    // A position among the entries. Through a record that may be changed
    // (`Entry` not const) a value is a text of its own, made from the pool
    // when it is first reached that way; through a record only read, a
    // value in the pool is handed out as a copy, so that records sharing
    // their entries are never written to by a reader.
    template <typename Entry>
    class Iterator {
        static constexpr bool kReadOnly = std::is_const<Entry>::value;

    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = QString;
        using reference = std::conditional_t<kReadOnly, QString, QString&>;
        // What `->` reaches through a read-only position: a copy of the value.
        struct Arrow {
            QString value;
            const QString* operator->() const { return &value; }
        };
        using pointer = std::conditional_t<kReadOnly, Arrow, QString*>;

        Iterator() = default;
        Iterator(Entry* at, const QString* pool) : m_at(at), m_pool(pool) {}
        template <typename Other, typename = std::enable_if_t<kReadOnly && std::is_same<Other, RecordAttribute>::value>>
        Iterator(const Iterator<Other>& o) : m_at(o.m_at), m_pool(o.m_pool)
        {}

        const QString& key() const { return m_at->key; }
        reference value() const
        {
            if constexpr (kReadOnly) {
                return RecordAttributes::valueOf(*m_at, *m_pool);
            } else {
                RecordAttributes::ownValue(*m_at, *m_pool);
                return m_at->value;
            }
        }
        reference operator*() const { return value(); }
        pointer operator->() const
        {
            if constexpr (kReadOnly)
                return Arrow{value()};
            else
                return &value();
        }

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
        const QString* m_pool = nullptr;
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
    void clear()
    {
        m_entries.clear();
        m_pool.clear();
    }
    // Room for `n` entries, made at once.
    void reserve(int n) { m_entries.reserve(n); }

    bool contains(const QString& key) const { return findEntry(key) != nullptr; }
    bool contains(QLatin1String key) const { return findEntry(key) != nullptr; }
    // The value of `key`, or `fallback` when there is none.
    QString value(const QString& key, const QString& fallback = QString()) const
    {
        const RecordAttribute* e = findEntry(key);
        return e ? valueOf(*e, m_pool) : fallback;
    }
    QString value(QLatin1String key, const QString& fallback = QString()) const
    {
        const RecordAttribute* e = findEntry(key);
        return e ? valueOf(*e, m_pool) : fallback;
    }
    // The characters of the value of `key` (empty when there is none),
    // read in place: valid while the record lives unchanged.
    QStringView view(QLatin1String key) const
    {
        const RecordAttribute* e = findEntry(key);
        return e ? viewOf(*e, m_pool) : QStringView();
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
    // The same for a value held in the record's pool: the `length` units at
    // `at` of the text pooledText() gives, which the caller has appended to
    // it. A record made of thousands of values (an element's attributes, by
    // the ten thousand on a load) keeps them in one text instead of a text
    // each: it is made, copied and freed as two blocks.
    void appendPooledInOrder(const QString& key, int at, int length)
    {
        Q_ASSERT(m_entries.isEmpty() || before(m_entries.constLast().key, key));
        Q_ASSERT(at >= 0 && length > 0 && at + length <= m_pool.size());
        m_entries.append(RecordAttribute{key, QString(), at, length});
    }
    // The pool the values of appendPooledInOrder() lie in, to be appended
    // to (and never otherwise changed) while the record is filled.
    QString& pooledText() { return m_pool; }
    // Removes the entry of `key`; the number of entries removed (0 or 1).
    int remove(const QString& key);
    // The pool's text, for a caller that asks for its memory ahead.
    const QString& pooledValues() const { return m_pool; }

    const_iterator constFind(const QString& key) const;
    const_iterator find(const QString& key) const { return constFind(key); }
    iterator find(const QString& key);

    const_iterator constBegin() const { return const_iterator(m_entries.constData(), &m_pool); }
    const_iterator constEnd() const { return const_iterator(m_entries.constData() + m_entries.size(), &m_pool); }
    const_iterator begin() const { return constBegin(); }
    const_iterator end() const { return constEnd(); }
    const_iterator cbegin() const { return constBegin(); }
    const_iterator cend() const { return constEnd(); }
    iterator begin() { return iterator(m_entries.data(), &m_pool); }
    iterator end() { return iterator(m_entries.data() + m_entries.size(), &m_pool); }

    bool operator==(const RecordAttributes& o) const;
    bool operator!=(const RecordAttributes& o) const { return !(*this == o); }

private:
    // The characters of an entry's value, wherever they lie.
    static QStringView viewOf(const RecordAttribute& e, const QString& pool)
    {
        if (e.pooledAt < 0)
            return QStringView(e.value);
        return QStringView(pool.constData() + e.pooledAt, e.pooledLength);
    }
    static QString valueOf(const RecordAttribute& e, const QString& pool)
    {
        return e.pooledAt < 0 ? e.value : QString(pool.constData() + e.pooledAt, e.pooledLength);
    }
    // Makes a pooled value a text of the entry's own (the entry is not
    // shared: it is reached through a record that may be changed).
    static void ownValue(RecordAttribute& e, const QString& pool)
    {
        if (e.pooledAt < 0)
            return;
        e.value = QString(pool.constData() + e.pooledAt, e.pooledLength);
        e.pooledAt = -1;
        e.pooledLength = 0;
    }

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
    // The values of the pooled entries, one after another.
    QString m_pool;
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
