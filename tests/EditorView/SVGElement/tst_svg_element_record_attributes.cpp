// The attributes of an element record: look-ups, changes, name order,
// equality and copy on write, checked against an ordered map doing the same.

#include "TestSupport.h"

#include "SVGElement/SVGElementData.h"

#include <QVariant>

#include <functional>
#include <vector>

namespace {

using Map = QMap<QString, QString>;

// One change: a value puts `key` to it, no value removes `key`.
struct Change {
    QString key;
    QString value;
    bool removes = false;
};
using Changes = QVector<Change>;

Change put(const char* key, const char* value)
{
    return Change{QString::fromLatin1(key), QString::fromLatin1(value), false};
}

Change drop(const char* key)
{
    return Change{QString::fromLatin1(key), QString(), true};
}

// The entries as iterated, "name=value" each.
template <typename Container>
QStringList entries(const Container& c)
{
    QStringList out;
    for (auto it = c.constBegin(); it != c.constEnd(); ++it)
        out << it.key() + QLatin1Char('=') + it.value();
    return out;
}

// The entries of `map` with their values in the record's pool, as an
// element's record holds them (an empty value stays a text of its own).
RecordAttributes pooled(const Map& map)
{
    RecordAttributes out;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.value().isEmpty()) {
            out.appendInOrder(it.key(), it.value());
            continue;
        }
        const int at = out.pooledText().size();
        out.pooledText() += it.value();
        out.appendPooledInOrder(it.key(), at, it.value().size());
    }
    return out;
}

}  // namespace

Q_DECLARE_METATYPE(Changes)

class TestSvgElementRecordAttributes : public QObject {
    Q_OBJECT

private slots:
    void followsAnOrderedMap_data()
    {
        QTest::addColumn<Changes>("changes");
        QTest::newRow("nothing") << Changes{};
        QTest::newRow("in name order") << Changes{put("fill", "red"), put("id", "a"), put("stroke", "none")};
        QTest::newRow("against name order") << Changes{put("stroke", "none"), put("id", "a"), put("fill", "red")};
        QTest::newRow("replaced") << Changes{put("id", "a"), put("fill", "red"), put("id", "b"), put("fill", "")};
        QTest::newRow("removed first, middle, last, missing") << Changes{
            put("a", "1"), put("b", "2"), put("c", "3"), put("d", "4"), drop("a"), drop("c"), drop("d"), drop("zz")};
        QTest::newRow("removed then put again") << Changes{put("x", "1"), drop("x"), put("x", "2")};
        QTest::newRow("case and prefix order")
            << Changes{put("fill", "1"), put("Fill", "2"), put("fill-opacity", "3"), put("fil", "4"), put("", "5")};
        QTest::newRow("names past Latin-1")
            << Changes{Change{QStringLiteral("\u00e9t\u00e9"), QStringLiteral("1"), false},
                       Change{QStringLiteral("\u4e2d"), QStringLiteral("\u6587"), false}, put("z", "2")};
    }
    void followsAnOrderedMap()
    {
        QFETCH(Changes, changes);
        Map map;
        RecordAttributes attrs;
        for (const Change& c : changes) {
            if (c.removes) {
                QCOMPARE(attrs.remove(c.key), map.remove(c.key));
            } else {
                const auto at = attrs.insert(c.key, c.value);
                map.insert(c.key, c.value);
                QCOMPARE(at.key(), c.key);
                QCOMPARE(at.value(), c.value);
            }
            QCOMPARE(entries(attrs), entries(map));
        }
        QCOMPARE(attrs.size(), map.size());
        QCOMPARE(attrs.count(), map.count());
        QCOMPARE(attrs.isEmpty(), map.isEmpty());
        QCOMPARE(attrs.keys(), map.keys());
        QCOMPARE(attrs.values(), QStringList(map.values()));
        QCOMPARE(attrs, RecordAttributes(map));
        for (const Change& c : changes) {
            QCOMPARE(attrs.contains(c.key), map.contains(c.key));
            QCOMPARE(attrs.value(c.key), map.value(c.key));
            QCOMPARE(attrs.value(c.key, QStringLiteral("none")), map.value(c.key, QStringLiteral("none")));
            QCOMPARE(attrs.constFind(c.key) == attrs.constEnd(), !map.contains(c.key));
        }

        // Entries added one after another in any order end in name order.
        RecordAttributes appended;
        for (const Change& c : changes)
            if (c.removes)
                appended.remove(c.key);
            else
                appended.append(c.key, c.value);
        QCOMPARE(appended, attrs);

        // The same entries handed over in name order, without comparing
        // names, make the same record.
        RecordAttributes inOrder;
        for (auto it = map.constBegin(); it != map.constEnd(); ++it)
            inOrder.appendInOrder(it.key(), it.value());
        QCOMPARE(entries(inOrder), entries(attrs));
        QCOMPARE(inOrder, attrs);

        // The same entries with their values in one pool read the same.
        const RecordAttributes inPool = pooled(map);
        QCOMPARE(entries(inPool), entries(map));
        QCOMPARE(inPool.keys(), map.keys());
        QCOMPARE(inPool.values(), QStringList(map.values()));
        QCOMPARE(inPool, attrs);
        QCOMPARE(attrs, inPool);
        for (const Change& c : changes) {
            QCOMPARE(inPool.value(c.key), map.value(c.key));
            QCOMPARE(inPool.value(c.key, QStringLiteral("none")), map.value(c.key, QStringLiteral("none")));
            const auto found = inPool.constFind(c.key);
            QCOMPARE(found == inPool.constEnd(), !map.contains(c.key));
            if (found != inPool.constEnd()) {
                QCOMPARE(*found, map.value(c.key));
                QCOMPARE(found->size(), map.value(c.key).size());
            }
        }
        // Changed through every road a record is changed by, it stays what
        // the map is.
        RecordAttributes changed = inPool;
        Map changedMap = map;
        for (auto it = changed.begin(); it != changed.end(); ++it)
            it.value() += QLatin1Char('+');
        for (auto it = changedMap.begin(); it != changedMap.end(); ++it)
            it.value() += QLatin1Char('+');
        QCOMPARE(entries(changed), entries(changedMap));
        QCOMPARE(entries(inPool), entries(map));
    }

    void readsAndWritesLikeAMap()
    {
        RecordAttributes attrs{{"stroke", "#000000"}, {"fill", "red"}, {"id", "p1"}, {"fill", "blue"}};
        QCOMPARE(entries(attrs), QStringList({"fill=blue", "id=p1", "stroke=#000000"}));  // the later value holds
        QCOMPARE(attrs.value(QLatin1String("id")), QStringLiteral("p1"));
        QVERIFY(attrs.contains(QLatin1String("stroke")));
        QVERIFY(!attrs.contains(QLatin1String("strok")));
        QCOMPARE(attrs.value(QLatin1String("ctype"), QStringLiteral("_ct_jc")), QStringLiteral("_ct_jc"));
        QCOMPARE(qAsConst(attrs)[QStringLiteral("ctype")], QString());
        QVERIFY(!attrs.contains(QStringLiteral("ctype")));  // reading adds nothing

        attrs[QStringLiteral("ctype")] = QStringLiteral("_ct_hb");  // added in its place
        attrs[QStringLiteral("fill")] += QStringLiteral("!");
        QCOMPARE(entries(attrs), QStringList({"ctype=_ct_hb", "fill=blue!", "id=p1", "stroke=#000000"}));

        auto it = attrs.find(QStringLiteral("id"));
        QVERIFY(it != attrs.end());
        it.value() = QStringLiteral("p2");
        QCOMPARE(attrs.value(QStringLiteral("id")), QStringLiteral("p2"));
        QVERIFY(attrs.find(QStringLiteral("nothing")) == attrs.end());

        // Walked backwards from the end, with values read through the iterator.
        QStringList backwards;
        for (auto at = attrs.constEnd(); at != attrs.constBegin();) {
            --at;
            backwards << *at;
        }
        QCOMPARE(backwards, QStringList({"#000000", "p2", "blue!", "_ct_hb"}));
        QStringList walked;
        for (const QString& value : qAsConst(attrs))
            walked << value;
        QCOMPARE(walked, attrs.values());

        attrs.clear();
        QVERIFY(attrs.isEmpty());
        QVERIFY(attrs.constBegin() == attrs.constEnd());
    }

    void equality_data()
    {
        QTest::addColumn<RecordAttributes>("a");
        QTest::addColumn<RecordAttributes>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("both empty") << RecordAttributes() << RecordAttributes{} << true;
        QTest::newRow("made in other orders")
            << RecordAttributes{{"a", "1"}, {"b", "2"}} << RecordAttributes{{"b", "2"}, {"a", "1"}} << true;
        QTest::newRow("a value differs") << RecordAttributes{{"a", "1"}, {"b", "2"}}
                                         << RecordAttributes{{"a", "1"}, {"b", "3"}} << false;
        QTest::newRow("a name differs") << RecordAttributes{{"a", "1"}, {"b", "2"}}
                                        << RecordAttributes{{"a", "1"}, {"c", "2"}} << false;
        QTest::newRow("one more entry") << RecordAttributes{{"a", "1"}} << RecordAttributes{{"a", "1"}, {"b", "2"}}
                                        << false;
        QTest::newRow("empty value against none") << RecordAttributes{{"a", ""}} << RecordAttributes() << false;
    }
    void equality()
    {
        QFETCH(RecordAttributes, a);
        QFETCH(RecordAttributes, b);
        QFETCH(bool, equal);
        QCOMPARE(a == b, equal);
        QCOMPARE(b == a, equal);
        QCOMPARE(a != b, !equal);
        // As maps of the same entries compare.
        const auto asMap = [](const RecordAttributes& r) {
            Map m;
            for (auto it = r.constBegin(); it != r.constEnd(); ++it)
                m.insert(it.key(), it.value());
            return m;
        };
        QCOMPARE(asMap(a) == asMap(b), equal);
    }

    void copiesKeepTheirEntries_data()
    {
        QTest::addColumn<RecordAttributes>("original");
        const Map map{{"ctype", "_ct_jc"}, {"fill", "#FF0000"}, {"id", "box"}};
        QTest::newRow("values of their own") << RecordAttributes(map);
        QTest::newRow("values in a pool") << pooled(map);
    }
    void copiesKeepTheirEntries()
    {
        QFETCH(RecordAttributes, original);
        const QStringList was = entries(original);
        const auto edits = std::vector<std::function<void(RecordAttributes&)>>{
            [](RecordAttributes& a) { a.insert(QStringLiteral("fill"), QStringLiteral("#00FF00")); },
            [](RecordAttributes& a) { a.insert(QStringLiteral("name"), QStringLiteral("Box")); },
            [](RecordAttributes& a) { a.append(QStringLiteral("z"), QStringLiteral("1")); },
            [](RecordAttributes& a) { a.remove(QStringLiteral("ctype")); },
            [](RecordAttributes& a) { a[QStringLiteral("id")] = QStringLiteral("other"); },
            [](RecordAttributes& a) { a.find(QStringLiteral("id")).value() = QStringLiteral("other"); },
            [](RecordAttributes& a) { a.begin().value() = QStringLiteral("_ct_hb"); },
            [](RecordAttributes& a) { a.clear(); },
        };
        for (size_t i = 0; i < edits.size(); ++i) {
            // An edit of the copy leaves the original as it was ...
            RecordAttributes copy = original;
            edits[i](copy);
            QVERIFY2(copy != original, qPrintable(QString::number(i)));
            QCOMPARE(entries(original), was);
            // ... and an edit of the original leaves the copy.
            RecordAttributes source = original;
            const RecordAttributes kept = source;
            edits[i](source);
            QCOMPARE(entries(kept), was);
        }

        // Records copy their attributes the same way.
        STRUCT_ELEMENT_DATA record;
        record.attrs = original;
        STRUCT_ELEMENT_DATA copy = record;
        record.attrs.insert(QStringLiteral("fill"), QStringLiteral("#0000FF"));
        QCOMPARE(copy.attrs.value(QStringLiteral("fill")), QStringLiteral("#FF0000"));
        QCOMPARE(record.attrs.value(QStringLiteral("fill")), QStringLiteral("#0000FF"));
    }

    void travelsInAVariant()
    {
        const RecordAttributes attrs{{"id", "p1"}, {"d", "M0 0 L10 0"}};
        const QVariant v = QVariant::fromValue(attrs);
        QCOMPARE(v.value<RecordAttributes>(), attrs);
    }
};

DORVIK_TEST_CORE_MAIN(TestSvgElementRecordAttributes)
#include "tst_svg_element_record_attributes.moc"
