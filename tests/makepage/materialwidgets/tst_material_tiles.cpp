// Material tiles and the material type list: selection, bookmark star,
// painting, elided names, search and height.

#include "TestSupport.h"

#include "makematerbutton.h"
#include "matertypeitem.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "JxFlowLayout.h"

Q_DECLARE_METATYPE(MakeMaterButton::Look)

namespace {

MATER_INFO mater(const QString& name, bool compatible = true, bool bookmarked = false)
{
    MATER_INFO info;
    info.localizedName = name;
    info.isCompatible = compatible;
    info.inBookmark = bookmarked;
    return info;
}

MakeMaterButton* tile(QWidget* parent, MATER_TYPE kind, const MATER_INFO& info)
{
    auto* button = new MakeMaterButton(parent, 1, false);
    button->setContent(info.localizedName);
    button->setType(kind);
    button->setMaterInfo(info);
    return button;
}

QString iconOf(MakeMaterButton* button)
{
    return button->storeButton()->property("iconPath").toString();
}

}  // namespace

class TestMaterialTiles : public QObject {
    Q_OBJECT

private slots:
    void pressSelectsOnlyCompatibleTilesButAlwaysReports_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("compatible");
        QTest::addColumn<bool>("selected");
        QTest::newRow("compatible") << 0 << true << true;
        QTest::newRow("incompatible") << 0 << false << false;
        QTest::newRow("open more") << 2 << true << false;
    }

    void pressSelectsOnlyCompatibleTilesButAlwaysReports()
    {
        QFETCH(int, kind);
        QFETCH(bool, compatible);
        QFETCH(bool, selected);
        QWidget host;
        MakeMaterButton* button = tile(&host, MATER_TYPE(kind), mater("Kraft paper", compatible));
        QSignalSpy checked(button, &MakeMaterButton::sig_materChecked);
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(button->selectState(), selected);
        QCOMPARE(checked.count(), 1);
        QCOMPARE(checked.first().at(0).toString(), QStringLiteral("Kraft paper"));
        QCOMPARE(checked.first().at(1).value<MATER_INFO>().isCompatible, compatible);

        button->setSelectState(true);
        QCOMPARE(button->selectState(), kind != 2);
    }

    void paintLookFollowsStateAndKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("compatible");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("pen");
        QTest::addColumn<int>("radius");
        QTest::newRow("selected more") << 2 << true << true << false << "#def1ff"
                                       << "#0078d6" << 8;
        QTest::newRow("selected compatible") << 0 << true << true << false << "#def1ff"
                                             << "#0078d6" << 4;
        QTest::newRow("selected incompatible") << 0 << false << true << false << "#f4f4f4"
                                               << "" << 4;
        QTest::newRow("incompatible") << 1 << false << false << true << "#f4f4f4"
                                      << "#f4f4f4" << 4;
        QTest::newRow("hovered") << 0 << true << false << true << "#d9d9d9"
                                 << "#0078d6" << 4;
        QTest::newRow("hovered more, incompatible") << 2 << false << false << true << "#d9d9d9"
                                                    << "#0078d6" << 8;
        QTest::newRow("plain") << 0 << true << false << false << "#ffffff"
                               << "#0078d6" << 4;
    }

    void paintLookFollowsStateAndKind()
    {
        QFETCH(int, kind);
        QFETCH(bool, compatible);
        QFETCH(bool, selected);
        QFETCH(bool, hovered);
        QFETCH(QString, fill);
        QFETCH(QString, pen);
        QFETCH(int, radius);
        QWidget host;
        MakeMaterButton* button =
            tile(&host, kind == 2 ? MATER_TYPE_BOOKMARKABLE : MATER_TYPE(kind), mater("A", compatible));
        button->setSelectState(selected);
        button->setType(MATER_TYPE(kind));
        if (hovered) {
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(button, &enter);
        }
        const MakeMaterButton::Look look = button->currentLook();
        QCOMPARE(look.fill.name(), fill);
        QCOMPARE(look.pen.isValid() ? look.pen.name() : QString(), pen);
        QCOMPARE(look.radius, radius);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &leave);
        QVERIFY(!button->hoverState());
    }

    void bookmarkStarShowsStateAndReportsTheStateBeforeTheClick()
    {
        QWidget host;
        MakeMaterButton* compatible = tile(&host, MATER_TYPE_BOOKMARKABLE, mater("A", true, true));
        QCOMPARE(iconOf(compatible), QStringLiteral(":/images/Make_icon/store.png"));
        MakeMaterButton* incompatible = tile(&host, MATER_TYPE_BOOKMARKABLE, mater("B", false, false));
        QCOMPARE(iconOf(incompatible), QStringLiteral(":/images/Make_icon/unstore.png"));
        incompatible->setStoreState(true);
        QCOMPARE(iconOf(incompatible), QStringLiteral(":/images/Make_icon/store_unable.png"));

        QSignalSpy store(compatible, &MakeMaterButton::sig_materStore);
        compatible->storeButton()->click();
        QCOMPARE(store.count(), 1);
        QCOMPARE(store.first().at(1).toBool(), true);
        QCOMPARE(iconOf(compatible), QStringLiteral(":/images/Make_icon/store.png"));  // unchanged until told

        MakeMaterButton* custom = tile(&host, MATER_TYPE_NO_BOOKMARK, mater("C"));
        QVERIFY(custom->storeButton()->isHidden());
        MakeMaterButton* more = tile(&host, MATER_TYPE_OPEN_MORE, mater("D"));
        QCOMPARE(iconOf(more), QStringLiteral(":/images/Make_icon/rightOpen.png"));
        QVERIFY(!QIcon(QStringLiteral(":/images/Make_icon/store.png")).isNull());

        compatible->setCustomState(true);
        QVERIFY(compatible->storeButton()->isHidden());
        compatible->setCustomState(false);
        QVERIFY(compatible->storeButton()->isHidden());

        // A two-line tile has no star at all.
        MakeMaterButton twoLine(&host, 0, false);
        twoLine.setStoreState(true);
        twoLine.setMaterInfo(mater("E"));
        QVERIFY(!twoLine.storeButton());
        twoLine.setTypeName(QStringLiteral("Paper"));
        QCOMPARE(twoLine.typeLabel()->text(), QStringLiteral("Paper"));
    }

    void longNamesAreElidedButReportedWhole()
    {
        const QString name = QStringLiteral("An extraordinarily long material name that cannot fit on one tile");
        MakeMaterButton button(nullptr, 1, false);
        button.setContent(name);
        button.setMaterInfo(mater(name));
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QVERIFY(button.contentLabel()->text() != name);
        QVERIFY(button.contentLabel()->text().endsWith(QChar(0x2026)));
        QSignalSpy checked(&button, &MakeMaterButton::sig_materChecked);
        QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(checked.first().at(0).toString(), name);
    }

    void typeListSearchesCaseSensitively()
    {
        MaterTypeItem item(nullptr, false);
        item.setType(QStringLiteral("Paper"));
        item.setMaterData({mater("Kraft"), mater("Kraft board"), mater("Vellum")});
        QCOMPARE(item.buttonMap().size(), 3);
        QCOMPARE(item.flowLayout()->count(), 3);
        item.show();

        item.searchItem(QStringLiteral("Kraft"));
        QCOMPARE(item.buttonMap().keys(), QStringList({"Kraft", "Kraft board"}));
        QVERIFY(item.isVisible());
        item.searchItem(QStringLiteral("kraft"));
        QVERIFY(item.buttonMap().isEmpty());
        QVERIFY(item.isHidden());
        item.searchItem(QString());
        QCOMPARE(item.buttonMap().size(), 3);
        QVERIFY(item.isVisible());
    }

    void sameNamedMaterialsReachOnlyTheLaterTile()
    {
        MaterTypeItem item(nullptr, false);
        MATER_INFO first = mater("Twin");
        first.id = 1;
        MATER_INFO second = mater("Twin");
        second.id = 2;
        item.setMaterData({first, second});
        QCOMPARE(item.flowLayout()->count(), 2);
        QCOMPARE(item.buttonMap().value("Twin")->materInfo().id, 2);
        item.setMaterChecked(QStringLiteral("Twin"));
        auto* earlier = qobject_cast<MakeMaterButton*>(item.flowLayout()->itemAt(0)->widget());
        QVERIFY(!earlier->selectState());
        QVERIFY(item.buttonMap().value("Twin")->selectState());

        MATER_INFO changed = mater("Twin");
        changed.id = 7;
        item.updateMaterInfo(changed);
        QCOMPARE(item.materList().at(0).id, 7);  // the first list entry
        QCOMPARE(item.materList().at(1).id, 2);
        QCOMPARE(item.buttonMap().value("Twin")->materInfo().id, 7);

        // A second setMaterData keeps the old tiles until a search rebuilds.
        item.setMaterData({mater("Other")});
        QCOMPARE(item.flowLayout()->count(), 3);
        item.searchItem(QString());
        QCOMPARE(item.flowLayout()->count(), 1);
    }

    void typeListPassesPressesAndStarsOn()
    {
        MaterTypeItem item(nullptr, false);
        item.setMaterData({mater("A", true, false), mater("B")});
        QSignalSpy checked(&item, &MaterTypeItem::sig_materChecked);
        QSignalSpy store(&item, &MaterTypeItem::sig_materStore);
        QTest::mousePress(item.buttonMap().value("B"), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QCOMPARE(checked.count(), 1);
        QVERIFY(item.buttonMap().value("B")->selectState());
        QVERIFY(!item.buttonMap().value("A")->selectState());
        item.buttonMap().value("A")->storeButton()->click();
        QCOMPARE(store.count(), 1);
        QCOMPARE(store.first().at(1).toBool(), false);

        item.setStoreState(mater("A"), true);
        QCOMPARE(iconOf(item.buttonMap().value("A")), QStringLiteral(":/images/Make_icon/store.png"));
        item.setStoreState(mater("Nobody"), true);  // no tile, no change
    }

    void heightGrowsByOneRowPerFourVisibleTiles_data()
    {
        QTest::addColumn<int>("tiles");
        QTest::addColumn<int>("rows");
        QTest::newRow("4") << 4 << 0;
        QTest::newRow("5") << 5 << 1;
        QTest::newRow("8") << 8 << 1;
        QTest::newRow("9") << 9 << 2;
        QTest::newRow("13") << 13 << 3;
    }

    void heightGrowsByOneRowPerFourVisibleTiles()
    {
        QFETCH(int, tiles);
        QFETCH(int, rows);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* item = new MaterTypeItem(&window, false);
        layout->addWidget(item);
        QList<MATER_INFO> list;
        for (int i = 0; i < tiles; ++i)
            list.append(mater(QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0'))));
        item->setMaterData(list);

        item->updateSize();  // not shown: no tile counts
        QCOMPARE(item->height(), item->typeLabel()->height() + 110);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        item->updateSize();
        QCOMPARE(item->height(), item->typeLabel()->height() + 110 + rows * (80 + 24));
    }
};

DORVIK_TEST_MAIN(TestMaterialTiles)
#include "tst_material_tiles.moc"
