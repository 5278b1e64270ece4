#include "TestSupport.h"

#include "JxFlowLayout.h"
#include "JxHBoxLayout.h"
#include "JxVBoxLayout.h"

#include <QPointer>
#include <QWidget>

using Jxen::JxFlowLayout;

namespace {

// A widget with a fixed preferred size, so row placement is predictable.
QWidget* makeItem(QWidget* parent, const QString& name, QSize size = QSize(50, 20))
{
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    w->setFixedSize(size);
    return w;
}

// A host with a flow layout of the items A, B and C, in that order.
struct ThreeItems {
    ThreeItems(int margin, int hSpacing, int vSpacing) : layout(new JxFlowLayout(&host, margin, hSpacing, vSpacing))
    {
        for (QWidget* w : {a, b, c})
            layout->addWidget(w);
    }
    QWidget host;
    JxFlowLayout* layout;
    QWidget* a = makeItem(&host, "A");
    QWidget* b = makeItem(&host, "B");
    QWidget* c = makeItem(&host, "C");
};

QString order(const JxFlowLayout& layout)
{
    QStringList names;
    for (int i = 0; i < layout.count(); ++i)
        names << layout.itemAt(i)->widget()->objectName();
    return names.join(QLatin1Char(','));
}

QList<int> indexes(const JxFlowLayout& layout)
{
    QList<int> out;
    for (int i = 0; i < layout.count(); ++i)
        out << layout.itemAt(i)->widget()->property("INDEX").toInt();
    return out;
}

// A widget that keeps its place in a flow layout itself.
class PlacedWidget : public QWidget, public Jxen::JxFlowPlaced {
public:
    PlacedWidget(QWidget* parent, const QString& name) : QWidget(parent)
    {
        setObjectName(name);
        setFixedSize(50, 20);
    }
    int flowPlace() const override { return place; }
    void setFlowPlace(int at) override { place = at; }
    int place = -1;
};

// Each widget's place as it carries it: its own for a placed widget (which
// never gets the "INDEX" property), the property for any other.
QList<int> carriedPlaces(const JxFlowLayout& layout)
{
    QList<int> out;
    for (int i = 0; i < layout.count(); ++i) {
        QWidget* w = layout.itemAt(i)->widget();
        if (auto* placed = dynamic_cast<PlacedWidget*>(w))
            out << (w->dynamicPropertyNames().contains("INDEX") ? -100 : placed->place);
        else
            out << w->property("INDEX").toInt();
    }
    return out;
}

}  // namespace

class TestLayouts : public QObject {
    Q_OBJECT
private slots:
    void rowsWrapWithMarginsAndGaps()
    {
        QWidget host;
        auto* layout = new JxFlowLayout(&host, 4, 6, 8);
        QWidget* a = makeItem(&host, "A");
        QWidget* b = makeItem(&host, "B");
        QWidget* c = makeItem(&host, "C");
        layout->addWidget(a);
        layout->addWidget(b);
        layout->addWidget(c);

        layout->setGeometry(QRect(0, 0, 120, 200));
        QCOMPARE(a->pos(), QPoint(4, 4));
        QCOMPARE(b->pos(), QPoint(60, 4));
        QCOMPARE(c->pos(), QPoint(4, 32));
        QCOMPARE(layout->heightForWidth(120), 56);
        QVERIFY(layout->hasHeightForWidth());
        QCOMPARE(layout->expandingDirections(), Qt::Orientations(Qt::Horizontal));

        // Wide enough for all three: one row.
        QCOMPARE(layout->heightForWidth(180), 28);
        layout->setGeometry(QRect(10, 5, 180, 40));
        QCOMPARE(c->pos(), QPoint(10 + 4 + 112, 9));
    }

    void hiddenWidgetTakesNoRoomAndNoGap()
    {
        ThreeItems items(0, 10, 10);
        JxFlowLayout* layout = items.layout;
        QWidget *b = items.b, *c = items.c;
        b->hide();
        layout->setGeometry(QRect(0, 0, 500, 100));
        QCOMPARE(c->pos(), QPoint(60, 0));

        b->show();
        layout->setGeometry(QRect(0, 0, 500, 100));
        QCOMPARE(b->pos(), QPoint(60, 0));
        QCOMPARE(c->pos(), QPoint(120, 0));
    }

    void wideItemStaysFirstInItsRow()
    {
        QWidget host;
        auto* layout = new JxFlowLayout(&host, 0, 5, 5);
        QWidget* wide = makeItem(&host, "W", QSize(300, 30));
        QWidget* next = makeItem(&host, "N");
        layout->addWidget(wide);
        layout->addWidget(next);
        layout->setGeometry(QRect(0, 0, 100, 100));
        QCOMPARE(wide->geometry(), QRect(0, 0, 300, 30));
        QCOMPARE(next->pos(), QPoint(0, 35));
        QCOMPARE(layout->heightForWidth(100), 55);
    }

    // An empty layout needs its margins and no more: never a negative
    // size, which a widget it constrains refuses with a warning.
    void emptyLayoutSizes_data()
    {
        // Left, top, right, bottom.
        QTest::addColumn<QList<int>>("margins");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<int>("height");
        QTest::newRow("no margins") << QList<int>{0, 0, 0, 0} << QSize(0, 0) << 0;
        QTest::newRow("margins 4") << QList<int>{4, 4, 4, 4} << QSize(8, 8) << 8;
        QTest::newRow("uneven margins") << QList<int>{1, 2, 3, 4} << QSize(4, 6) << 6;
    }

    void emptyLayoutSizes()
    {
        QFETCH(QList<int>, margins);
        QFETCH(QSize, minimum);
        QFETCH(int, height);
        JxFlowLayout layout(0, 3, 3);
        layout.setContentsMargins(margins.at(0), margins.at(1), margins.at(2), margins.at(3));
        QCOMPARE(layout.minimumSize(), minimum);
        QCOMPARE(layout.sizeHint(), minimum);
        QCOMPARE(layout.heightForWidth(200), height);

        // The same with its only item hidden, on a widget it constrains.
        QWidget host;
        auto* constraining = new JxFlowLayout(&host, 0, 3, 3);
        constraining->setContentsMargins(margins.at(0), margins.at(1), margins.at(2), margins.at(3));
        constraining->setSizeConstraint(QLayout::SetMinAndMaxSize);
        QWidget* item = makeItem(&host, "A");
        constraining->addWidget(item);
        item->hide();
        constraining->activate();
        QCOMPARE(host.minimumSize(), minimum);
    }

    void minimumSizeCoversLargestItem()
    {
        QWidget host;
        auto* layout = new JxFlowLayout(&host, 3, 2, 2);
        layout->addWidget(makeItem(&host, "A", QSize(40, 10)));
        layout->addWidget(makeItem(&host, "B", QSize(20, 30)));
        QWidget* hidden = makeItem(&host, "H", QSize(90, 90));
        layout->addWidget(hidden);
        hidden->hide();
        QCOMPARE(layout->minimumSize(), QSize(46, 36));
    }

    void insertWidgetMoves_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("expected");
        QTest::newRow("forward to 2") << 2 << "A"
                                      << "B,A,C";
        QTest::newRow("backward to 0") << 0 << "C"
                                       << "C,A,B";
        QTest::newRow("to end") << 3 << "A"
                                << "B,C,A";
        QTest::newRow("below 0 clamps to front") << -5 << "B"
                                                 << "B,A,C";
        QTest::newRow("past count clamps to end") << 99 << "B"
                                                  << "A,C,B";
        QTest::newRow("one after itself stays") << 1 << "A"
                                                << "A,B,C";
        QTest::newRow("new widget at 1") << 1 << "N"
                                         << "A,N,B,C";
        QTest::newRow("new widget below 0") << -1 << "N"
                                            << "N,A,B,C";
        QTest::newRow("new widget past end") << 10 << "N"
                                             << "A,B,C,N";
    }

    void insertWidgetMoves()
    {
        QFETCH(int, index);
        QFETCH(QString, widget);
        QFETCH(QString, expected);
        QWidget host;
        auto* layout = new JxFlowLayout(&host, 0, 0, 0);
        for (const char* name : {"A", "B", "C"})
            layout->addWidget(makeItem(&host, name));
        QWidget* fresh = new QWidget;  // not a child yet: the layout adopts it
        fresh->setObjectName("N");
        QWidget* w = widget == "N" ? fresh : host.findChild<QWidget*>(widget);
        if (widget != "N")
            delete fresh;

        layout->insertWidget(index, w);
        QCOMPARE(order(*layout), expected);
        QList<int> expectedIndexes;
        for (int i = 0; i < layout->count(); ++i)
            expectedIndexes << i;
        QCOMPARE(indexes(*layout), expectedIndexes);
        QCOMPARE(w->parentWidget(), &host);
    }

    void insertAtOwnPositionChangesNothing()
    {
        QWidget host;
        auto* layout = new JxFlowLayout(&host, 0, 0, 0);
        QWidget* a = makeItem(&host, "A");
        QWidget* b = makeItem(&host, "B");
        layout->addWidget(a);
        layout->addWidget(b);
        // A stale number shows that no renumbering took place.
        b->setProperty("INDEX", 42);
        layout->insertWidget(1, b);
        QCOMPARE(order(*layout), QString("A,B"));
        QCOMPARE(b->property("INDEX").toInt(), 42);

        layout->insertWidget(0, nullptr);
        QCOMPARE(layout->count(), 2);
    }

    void addWidgetMovesExistingToEnd()
    {
        QWidget host;
        auto* layout = new JxFlowLayout(&host, 0, 0, 0);
        QWidget* a = makeItem(&host, "A");
        for (QWidget* w : {a, makeItem(&host, "B"), makeItem(&host, "C")})
            layout->addWidget(w);
        layout->addWidget(a);
        QCOMPARE(order(*layout), QString("B,C,A"));
        QCOMPARE(indexes(*layout), (QList<int>{0, 1, 2}));
    }

    void removeWidgetHidesAndRenumbers()
    {
        ThreeItems items(0, 0, 0);
        JxFlowLayout* layout = items.layout;
        QWidget* b = items.b;
        items.host.show();

        layout->removeWidget(b);
        QCOMPARE(order(*layout), QString("A,C"));
        QCOMPARE(indexes(*layout), (QList<int>{0, 1}));
        QCOMPARE(b->property("INDEX").toInt(), 1);
        QVERIFY(b->isHidden());
        QCOMPARE(b->parentWidget(), &items.host);
        QCOMPARE(layout->indexOf(b), -1);

        layout->removeWidget(b);  // not in the layout any more: ignored
        QCOMPARE(layout->count(), 2);
    }

    // indexOf finds a widget by the place it carries, and by a search when
    // that place is out of date: after insertLayout, which numbers only the
    // item it inserts, and for a widget another layout holds at a place
    // this one has too.
    void indexOfWithPlacesOutOfDate()
    {
        ThreeItems items(0, 0, 0);
        JxFlowLayout* layout = items.layout;
        QWidget *a = items.a, *b = items.b, *c = items.c;
        QWidget* inserted = makeItem(&items.host, "D");
        layout->insertLayout(0, new QWidgetItem(inserted));
        QCOMPARE(order(*layout), QString("D,A,B,C"));
        QCOMPARE(a->property("INDEX").toInt(), 0);  // not renumbered
        QCOMPARE(layout->indexOf(inserted), 0);
        QCOMPARE(layout->indexOf(a), 1);
        QCOMPARE(layout->indexOf(b), 2);
        QCOMPARE(layout->indexOf(c), 3);

        QWidget elsewhere;
        auto* other = new JxFlowLayout(&elsewhere, 0, 0, 0);
        QWidget* stranger = makeItem(&elsewhere, "E");
        other->addWidget(makeItem(&elsewhere, "F"));
        other->addWidget(stranger);
        QCOMPARE(stranger->property("INDEX").toInt(), 1);
        QCOMPARE(layout->indexOf(stranger), -1);
        QCOMPARE(other->indexOf(stranger), 1);
        QCOMPARE(layout->indexOf(makeItem(&items.host, "never held")), -1);
    }

    // Widgets that keep their own places, among plain ones, are told theirs
    // by every change of the order, and found by them.
    void placedWidgetsKeepTheirPlaces()
    {
        QWidget host;
        auto* layout = new JxFlowLayout(&host, 0, 0, 0);
        auto* a = new PlacedWidget(&host, "A");
        QWidget* b = makeItem(&host, "B");
        auto* c = new PlacedWidget(&host, "C");
        auto* d = new PlacedWidget(&host, "D");
        for (QWidget* w : {static_cast<QWidget*>(a), b, static_cast<QWidget*>(c)})
            layout->addWidget(w);
        QCOMPARE(carriedPlaces(*layout), (QList<int>{0, 1, 2}));
        QCOMPARE(layout->indexOf(c), 2);
        QCOMPARE(layout->indexOf(d), -1);

        layout->insertWidget(0, c);
        QCOMPARE(order(*layout), QString("C,A,B"));
        QCOMPARE(carriedPlaces(*layout), (QList<int>{0, 1, 2}));
        layout->insertToWidget(0, 2);
        QCOMPARE(order(*layout), QString("A,B,C"));
        QCOMPARE(carriedPlaces(*layout), (QList<int>{0, 1, 2}));

        // Taken out and put back at the end, as a page reorders its rows.
        QLayoutItem* taken = layout->takeAt(0);
        QCOMPARE(carriedPlaces(*layout), (QList<int>{0, 1}));
        QCOMPARE(a->place, 0);  // kept as it was
        layout->addItem(taken);
        QCOMPARE(order(*layout), QString("B,C,A"));
        QCOMPARE(carriedPlaces(*layout), (QList<int>{0, 1, 2}));
        QCOMPARE(layout->indexOf(a), 2);

        layout->insertLayout(1, new QWidgetItem(d));
        QCOMPARE(d->place, 1);
        QCOMPARE(layout->indexOf(d), 1);
        QCOMPARE(layout->indexOf(a), 3);  // out of date, found by the search
        layout->removeWidget(c);
        QCOMPARE(order(*layout), QString("B,D,A"));
        QCOMPARE(carriedPlaces(*layout), (QList<int>{0, 1, 2}));
        QCOMPARE(layout->indexOf(c), -1);
    }

    void takeAtBounds()
    {
        QWidget host;
        auto* layout = new JxFlowLayout(&host, 0, 0, 0);
        QWidget* a = makeItem(&host, "A");
        QWidget* b = makeItem(&host, "B");
        layout->addWidget(a);
        layout->addWidget(b);
        QVERIFY(!layout->takeAt(-1));
        QVERIFY(!layout->takeAt(2));
        QVERIFY(!layout->itemAt(-1));
        QVERIFY(!layout->itemAt(2));
        QCOMPARE(layout->count(), 2);

        QLayoutItem* item = layout->takeAt(0);
        QVERIFY(item);
        QCOMPARE(item->widget(), a);
        QCOMPARE(b->property("INDEX").toInt(), 0);
        delete item;
        QCOMPARE(layout->indexOf(nullptr), -1);
    }

    void moveAndInsertItems()
    {
        QWidget host;
        auto* layout = new JxFlowLayout(&host, 0, 0, 0);
        for (const char* name : {"A", "B", "C", "D"})
            layout->addWidget(makeItem(&host, name));

        layout->insertToWidget(0, 2);
        QCOMPARE(order(*layout), QString("B,C,A,D"));
        QCOMPARE(indexes(*layout), (QList<int>{0, 1, 2, 3}));
        layout->insertToWidget(3, 0);
        QCOMPARE(order(*layout), QString("D,B,C,A"));
        layout->insertToWidget(0, 4);  // out of range: ignored
        layout->insertToWidget(-1, 0);
        QCOMPARE(order(*layout), QString("D,B,C,A"));

        QWidget* e = makeItem(&host, "E");
        layout->insertLayoutItem(1, new QWidgetItem(e));
        QCOMPARE(order(*layout), QString("D,E,B,C,A"));
        QCOMPARE(indexes(*layout), (QList<int>{0, 1, 2, 3, 4}));

        // insertLayout numbers only the inserted widget.
        QWidget* f = makeItem(&host, "F");
        layout->insertLayout(0, new QWidgetItem(f));
        QCOMPARE(order(*layout), QString("F,D,E,B,C,A"));
        QCOMPARE(indexes(*layout), (QList<int>{0, 0, 1, 2, 3, 4}));

        auto* stray = new QWidgetItem(makeItem(&host, "G"));
        layout->insertLayout(7, stray);  // out of range: ignored, caller keeps it
        layout->insertLayoutItem(-1, stray);
        QCOMPARE(layout->count(), 6);
        delete stray;
    }

    void stretchTakesNoRoom()
    {
        QWidget host;
        auto* layout = new JxFlowLayout(&host, 0, 7, 0);
        QWidget* a = makeItem(&host, "A");
        QWidget* b = makeItem(&host, "B");
        layout->addWidget(a);
        layout->addStretch(3);
        layout->addWidget(b);
        QCOMPARE(layout->count(), 3);
        QVERIFY(!layout->itemAt(1)->widget());
        layout->setGeometry(QRect(0, 0, 500, 50));
        // A spacer item reports itself empty, so like a hidden widget it adds no gap.
        QCOMPARE(b->pos(), QPoint(50 + 7, 0));
    }

    void spacingFollowsStoredOrParentStyle()
    {
        QWidget host;
        auto* layout = new JxFlowLayout(&host, 0, -1, -1);
        QCOMPARE(layout->horizontalSpacing(),
                 host.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &host));
        layout->setSpacing(9);
        QCOMPARE(layout->horizontalSpacing(), 9);
        QCOMPARE(layout->verticalSpacing(), 9);
        QCOMPARE(layout->spacing(), 9);

        JxFlowLayout orphan(0, -1, -1);
        QCOMPARE(orphan.horizontalSpacing(), -1);
        QCOMPARE(orphan.verticalSpacing(), -1);

        // Nested in a layout: the parent layout's spacing.
        QWidget host2;
        auto* outer = new Jxen::JxVBoxLayout(&host2);
        outer->setSpacing(13);
        auto* inner = new JxFlowLayout(0, -1, -1);
        outer->addLayout(inner);
        QCOMPARE(inner->horizontalSpacing(), 13);
    }

    void layoutDrivesRealWidget()
    {
        QWidget host;
        auto* layout = new JxFlowLayout(&host, 4, 6, 8);
        QList<QPointer<QWidget>> items;
        for (const char* name : {"A", "B", "C"}) {
            items << makeItem(&host, name);
            layout->addWidget(items.last());
        }
        host.resize(120, 100);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(testsupport::waitUntil([&] { return items[2]->pos() == QPoint(4, 32); }));
        QCOMPARE(items[1]->pos(), QPoint(60, 4));

        delete layout;  // widgets outlive the layout
        QVERIFY(items[0]);
    }

    void boxLayoutsStartTight()
    {
        QWidget host;
        auto* h = new Jxen::JxHBoxLayout(&host);
        QCOMPARE(h->spacing(), 0);
        QCOMPARE(h->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(host.layout(), h);
        Jxen::JxVBoxLayout v(nullptr);
        QCOMPARE(v.spacing(), 0);
        QCOMPARE(v.contentsMargins(), QMargins(0, 0, 0, 0));
    }
};

DORVIK_TEST_MAIN(TestLayouts)
#include "tst_uiparts_layouts.moc"
