// The compiled-in mat and paper tables of the three machine series as the
// base layer reads them: shipped values of a few rows per table, the series
// defaults and the key spellings of the files.

#include "TestSupport.h"

#include "AppConstants.h"
#include "Common.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

Jxen::_Jx_DEVICE_DATA deviceOfSeries(const QString& series)
{
    Jxen::_Jx_DEVICE_DATA d;
    d.type = QStringLiteral("M760");
    d.series = series;
    return d;
}

STRUCT_ADAPTER_SIZES_DATA size(double w, double h, const QString& tag = QString())
{
    STRUCT_ADAPTER_SIZES_DATA s;
    s.width = w;
    s.height = h;
    s.tag = tag;
    return s;
}

QJsonArray rowsOf(const QString& resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

}  // namespace

class TestAppbaseMatTables : public QObject {
    Q_OBJECT
private slots:
    void lumoMats()
    {
        const auto mats = Common::Instance()->getBasePlateDataOfSeries(QStringLiteral("Velta Lumo"));
        QCOMPARE(mats.size(), 5);
        QStringList kinds;
        for (const auto& m : mats)
            kinds << m.type;
        QCOMPARE(kinds, QStringList({"None", "General", "General", "Card", "Multiple"}));

        const STRUCT_BASE_PLATE_DATA none = mats.at(0);
        QVERIFY(none.isDefault);
        QCOMPARE(none.color, QString());
        QCOMPARE(none.width, 14.0);
        QCOMPARE(none.height, 125.0);
        QCOMPARE(none.border, (STRUCT_EDGE_DATA{0, 0, 0, 0}));
        QCOMPARE(none.contentOffset, (STRUCT_EDGE_DATA{1.285, 2.815, 1.285, 0.815}));
        QVERIFY(none.adapterSizes.isEmpty());

        const STRUCT_BASE_PLATE_DATA shortMat = mats.at(1);
        QCOMPARE(shortMat.spec, QStringLiteral("short"));
        QVERIFY(!shortMat.isDefault);
        QCOMPARE(shortMat.color, QStringLiteral("A6A6A6"));  // kept without "#"
        QCOMPARE(shortMat.width, 14.0);
        QCOMPARE(shortMat.height, 21.51);
        QCOMPARE(shortMat.border, (STRUCT_EDGE_DATA{1.7, 2.44, 0.87, 2.56}));
        QCOMPARE(shortMat.contentOffset, (STRUCT_EDGE_DATA{0.315, 0.315, 0.315, 0.315}));
        QCOMPARE(shortMat.adapterSizes, QList<STRUCT_ADAPTER_SIZES_DATA>({size(11.43, 16.51), size(11.43, 30.5)}));
        QCOMPARE(mats.at(2).spec, QStringLiteral("long"));
        QCOMPARE(mats.at(2).height, 35.5);
        QCOMPARE(mats.at(2).adapterSizes, shortMat.adapterSizes);

        const STRUCT_BASE_PLATE_DATA card = mats.at(3);
        QCOMPARE(card.cardLayout, QStringLiteral("Single"));
        QCOMPARE(card.color, QStringLiteral("D6DCDC"));
        QCOMPARE(card.border, (STRUCT_EDGE_DATA{1.7, 2.5, 0.9, 2.5}));
        QCOMPARE(card.contentOffset, (STRUCT_EDGE_DATA{0.14, 0.315, 0.49, 0.315}));
        QCOMPARE(card.adapterSizes,
                 QList<STRUCT_ADAPTER_SIZES_DATA>({size(8.9, 12.4), size(10.8, 14), size(11.4, 15.99)}));
        // A row carries no second colour: the record's default stays.
        QCOMPARE(card.materColor, QStringLiteral("#A6A6A6"));
        QCOMPARE(card.materColorAlpha, 1.0f);

        QCOMPARE(mats.at(4).contentOffset, none.contentOffset);
        QCOMPARE(Common::Instance()->getLBasePlateData(), mats);
    }

    void ornaAndPivoMats()
    {
        const auto orna = Common::Instance()->getBasePlateDataOfSeries(QStringLiteral("Velta Orna"));
        QCOMPARE(orna.size(), 4);
        QCOMPARE(orna.at(0).height, 370.0);
        QCOMPARE(orna.at(0).contentOffset, (STRUCT_EDGE_DATA{1.25, 2.5, 1.25, 2.5}));
        QVERIFY(orna.at(3).isDefault);  // the Multiple row is marked default too
        QCOMPARE(orna.at(1).height, 35.5);
        QCOMPARE(orna.at(2).height, 66.0);
        const auto sizes = orna.at(1).adapterSizes;
        QCOMPARE(sizes.size(), 14);
        QCOMPARE(sizes.first(), size(10.2, 15.2));
        QCOMPARE(sizes.at(1), size(14.8, 21, "A5"));
        QCOMPARE(sizes.at(10), size(29.7, 42.0, "A3"));
        QCOMPARE(sizes.last(), size(30.5, 61));
        QCOMPARE(orna.at(2).adapterSizes, sizes);

        const auto pivo = Common::Instance()->getBasePlateDataOfSeries(QStringLiteral("Velta Pivo"));
        QCOMPARE(pivo.size(), 4);
        QCOMPARE(pivo.at(1).spec, QString());
        QCOMPARE(pivo.at(1).border, (STRUCT_EDGE_DATA{1.265, 2.54, 1.265, 2.54}));
        QCOMPARE(pivo.at(1).adapterSizes.first(), size(21.6, 27.9, "Letter"));
        QCOMPARE(pivo.at(1).adapterSizes.last(), size(21.6, 30.48));
        QCOMPARE(pivo.at(2).border, (STRUCT_EDGE_DATA{6.056, 2.54, 1.27, 1.27}));
        QCOMPARE(pivo.at(2).adapterSizes.size(), 4);
        QCOMPARE(pivo.at(2).adapterSizes.last(), size(12.1, 12.1));
    }

    // A General mat's usable size is its own: the decimal difference of the
    // table's lengths, exactly the material size that fills the mat (the
    // K8's 24.13 - 2 x 1.265 is 21.6, not the 21.599999999999998 the
    // subtraction leaves in binary), and so the same in inches (8.51).
    void usableSizeIsTheMatsOwn()
    {
        for (const char* series : {"Velta Lumo", "Velta Orna", "Velta Pivo"}) {
            for (const STRUCT_BASE_PLATE_DATA& mat :
                 Common::Instance()->getBasePlateDataOfSeries(QString::fromLatin1(series))) {
                if (mat.type != QLatin1String("General"))
                    continue;
                const QSizeF usable = mat.usableSize(false);
                const bool filled = std::any_of(mat.adapterSizes.cbegin(), mat.adapterSizes.cend(), [&](const auto& a) {
                    return a.width == usable.width() && a.height == usable.height();
                });
                QVERIFY2(filled, qPrintable(QStringLiteral("%1 %2: %3 x %4")
                                                .arg(QLatin1String(series), mat.spec)
                                                .arg(usable.width(), 0, 'g', 17)
                                                .arg(usable.height(), 0, 'g', 17)));
            }
        }
        const STRUCT_BASE_PLATE_DATA pivo =
            Common::Instance()->getBasePlateDataOfSeries(QStringLiteral("Velta Pivo")).at(1);
        QCOMPARE(QString::number(pivo.usableSize(true).width(), 'f', 2), QStringLiteral("8.51"));
        QCOMPARE(QString::number(pivo.usableSize(true).height(), 'f', 2), QStringLiteral("12.00"));
    }

    void papers()
    {
        const auto lumo = Common::Instance()->getLocalPaperDataOfSeries(QStringLiteral("Velta Lumo"));
        QCOMPARE(lumo.size(), 3);
        const STRUCT_PAPER_DATA a4 = lumo.first();
        QCOMPARE(a4.name, QStringLiteral("A4"));
        QVERIFY(a4.isDefault);
        QCOMPARE(a4.width, 21.0);
        QCOMPARE(a4.height, 29.7);
        QCOMPARE(a4.border, (STRUCT_EDGE_DATA{1.25, 1.25, 1.25, 1.25}));
        QCOMPARE(a4.contentOffset, (STRUCT_EDGE_DATA{0.315, 0.315, 0.315, 0.315}));
        QCOMPARE(a4.lineWidth, 2.0);
        QCOMPARE(a4.adapterSizes, QList<STRUCT_ADAPTER_SIZES_DATA>({size(8, 16.51, "short"), size(8, 27.2, "long")}));
        QCOMPARE(a4.contentSizes,
                 QList<STRUCT_ADAPTER_SIZES_DATA>({size(7.37, 15.88, "short"), size(7.37, 26.57, "long")}));
        QCOMPARE(lumo.at(2).name, QStringLiteral("A5"));
        QCOMPARE(lumo.at(2).contentSizes.last(), size(10.8, 17.87, "long"));

        const auto orna = Common::Instance()->getLocalPaperDataOfSeries(QStringLiteral("Velta Orna"));
        QCOMPARE(orna.size(), 5);
        QCOMPARE(orna.at(3).name, QStringLiteral("Tabloid"));
        QCOMPARE(orna.at(3).height, 43.2);
        QCOMPARE(orna.first().border, (STRUCT_EDGE_DATA{1.285, 1.285, 1.285, 1.285}));
        QCOMPARE(orna.first().contentOffset, (STRUCT_EDGE_DATA{0.85, 0.85, 0.85, 0.85}));
        QCOMPARE(orna.first().lineHeight, 5.0);
        const auto pivo = Common::Instance()->getLocalPaperDataOfSeries(QStringLiteral("Velta Pivo"));
        QCOMPARE(pivo.size(), 2);
        QCOMPARE(pivo.last().contentOffset, (STRUCT_EDGE_DATA{0.6, 0.6, 0.6, 0.6}));
        for (const auto& p : orna + pivo) {
            QVERIFY(p.adapterSizes.isEmpty());
            QVERIFY(p.contentSizes.isEmpty());
        }
    }

    void defaultsFollowTheChosenSeries_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<double>("noneLength");
        QTest::addColumn<int>("paperCount");
        QTest::newRow("L") << "Velta Lumo" << 125.0 << 3;
        QTest::newRow("O") << "Velta Orna" << 370.0 << 5;
        QTest::newRow("P") << "Velta Pivo" << 370.0 << 2;
    }

    void defaultsFollowTheChosenSeries()
    {
        QFETCH(QString, series);
        QFETCH(double, noneLength);
        QFETCH(int, paperCount);
        Common* common = Common::Instance();
        common->setCurrentDeviceData(deviceOfSeries(series));
        QCOMPARE(common->getDefaultPlateData().type, QStringLiteral("None"));
        QCOMPARE(common->getDefaultPlateData().height, noneLength);
        QCOMPARE(common->getDefaultPaperData().name, QStringLiteral("A4"));
        QCOMPARE(common->getLocalPaperData().size(), paperCount);
        // The L mats stay reachable whatever the series.
        QCOMPARE(common->getLBasePlateData().at(1).height, 21.51);
    }

    // The files use the shipped key spellings ("isDefualt", one kind object
    // per mat) and store colours without "#".
    void keySpellings_data()
    {
        QTest::addColumn<QString>("resource");
        for (const char* t : {"L", "O", "P"})
            QTest::newRow(t) << QStringLiteral(":/default/%1_BasePlate.json").arg(QLatin1String(t));
    }

    void keySpellings()
    {
        QFETCH(QString, resource);
        const QJsonArray rows = rowsOf(resource);
        QVERIFY(!rows.isEmpty());
        const QHash<QString, QString> kindKey = {{"None", "nodeBasePlate"},
                                                 {"General", "generalBasePlate"},
                                                 {"Card", "cardBasePlate"},
                                                 {"Multiple", "multipleBasePlate"}};
        for (const QJsonValue& v : rows) {
            const QJsonObject row = v.toObject();
            QVERIFY(row.contains("isDefualt"));
            QVERIFY(!row.contains("default"));
            QVERIFY(row.value("adapterMaterials").isArray());
            QVERIFY(!row.value("color").toString().contains('#'));
            const QString key = kindKey.value(row.value("type").toString());
            QVERIFY2(row.value(key).isObject(), qPrintable(key));
            if (key == QLatin1String("cardBasePlate")) {
                const QJsonObject card = row.value(key).toObject();
                QCOMPARE(card.value("type").toString(), QStringLiteral("Single"));
                QVERIFY(card.value("singleCardInfo").toObject().contains("adapterSizes"));
            }
        }
        const QString papers = QString(resource).replace("_BasePlate", "_LocalPaper");
        for (const QJsonValue& v : rowsOf(papers)) {
            const QJsonObject paper = v.toObject();
            for (const char* k : {"name", "width", "height", "border", "contentOffset", "adapterSizes", "contentSizes",
                                  "lineWidth", "lineHeight", "isDefualt"})
                QVERIFY2(paper.contains(QLatin1String(k)), k);
        }
    }
};

DORVIK_TEST_GUI_MAIN(TestAppbaseMatTables)
#include "tst_appbase_mat_tables.moc"
