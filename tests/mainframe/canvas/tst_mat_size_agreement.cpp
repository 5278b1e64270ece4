// One mat, one size wherever the program names it. For every mat of the
// three series' tables, in centimetres and in inches, the places that show a
// mat's usable size (Settings → Machine's mat list, the mat chooser's list,
// the mat type rows, the make page's mat-size warning) and the mat card's
// size list (the material size that fills the mat) read the same two
// numbers, and they are those of the table's decimal lengths: the K8's mat,
// 24.13 cm less two borders of 1.265 cm, is 21.60 x 30.48 cm and
// 8.51 x 12.00 inches everywhere, as its 21.6 cm wide material size is (the
// subtraction in binary leaves 21.599999999999998, which read 8.50). Without
// a mat, the chooser names the width the card's no-mat row shows.

#include "TestSupport.h"
#include "card_fixtures.h"

#include "Common.h"
#include "FakeHttpServer.h"
#include "JxCanvasMgr.h"
#include "JxConfigManager.h"
#include "JxUserInfoViewMgr.h"
#include "makepagewindow.h"
#include "matertypesetwidget.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <memory>

namespace {

// A table length in thousandths of a centimetre (the tables give no finer).
qint64 thousandths(double cm)
{
    return qRound64(cm * 1000);
}

// Thousandths of a centimetre as shown with two decimals, in centimetres or
// in the program's inches (0.39375 to the centimetre), rounded half up and
// worked out in whole numbers: the hundredths shown.
qint64 shownHundredths(qint64 cmThousandths, bool inch)
{
    // Inches: thousandths x 39375 are hundred-millionths of an inch.
    return inch ? (cmThousandths * 39375 + 500000) / 1000000 : (cmThousandths + 5) / 10;
}

// The numbers a text shows, in hundredths ("30.5" and "30.50" alike).
QList<qint64> numbersIn(const QString& text)
{
    QList<qint64> numbers;
    static const QRegularExpression number(QStringLiteral("\\d+(?:\\.\\d+)?"));
    for (auto it = number.globalMatch(text); it.hasNext();)
        numbers << qRound64(it.next().captured(0).toDouble() * 100);
    return numbers;
}

}  // namespace

class TestMatSizeAgreement : public QObject {
    Q_OBJECT

    // Whatever the user centre asks of the server goes here, not outside.
    testsupport::FakeHttpServer server;

private slots:
    void initTestCase()
    {
        QVERIFY(server.listen());
        Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
        config->setValue(QStringLiteral("server/host"), server.baseUrl());
        config->setValue(QStringLiteral("server/midHost"), server.baseUrl());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void cleanup() { Common::Instance()->setMetric(false); }

    void everyPlaceNamesTheMatsOwnSize_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("series");
        QTest::addColumn<bool>("inch");
        for (const bool inch : {false, true}) {
            const char* unit = inch ? "inch" : "cm";
            QTest::addRow("K9, %s", unit) << "M760"
                                          << "Velta Lumo" << inch;
            QTest::addRow("K7, %s", unit) << "M72"
                                          << "Velta Orna" << inch;
            QTest::addRow("K8, %s", unit) << "M74"
                                          << "Velta Pivo" << inch;
        }
    }
    void everyPlaceNamesTheMatsOwnSize()
    {
        QFETCH(QString, model);
        QFETCH(QString, series);
        QFETCH(bool, inch);
        Jxen::_Jx_DEVICE_DATA device;
        device.type = model;
        device.series = series;
        Common* common = Common::Instance();
        common->setCurrentDeviceData(device);
        common->setMetric(inch);
        const QList<STRUCT_BASE_PLATE_DATA> mats = common->getBasePlateData();
        QVERIFY(!mats.isEmpty());

        JxUserInfoViewMgr settings;
        settings.initMaterialLoad();
        const QJsonArray chooser = JxCanvasMgr::materialSetJson({}, {}, false).value(QStringLiteral("data")).toArray();
        QCOMPARE(chooser.size(), mats.size());

        int general = 0;
        for (int i = 0; i < mats.size(); ++i) {
            const STRUCT_BASE_PLATE_DATA& mat = mats.at(i);
            const qint64 w = thousandths(mat.width) - thousandths(mat.border.left) - thousandths(mat.border.right);
            const qint64 h = thousandths(mat.height) - thousandths(mat.border.top) - thousandths(mat.border.bottom);
            const QList<qint64> own{shownHundredths(w, inch), shownHundredths(h, inch)};
            const QString chosen = chooser.at(i).toObject().value(QStringLiteral("text")).toString();

            if (mat.type == QLatin1String("None")) {
                // The no-mat row: the roll's width and the card's length.
                std::unique_ptr<MaterSetWidget> card(cards::makeCard(mat, cards::size(mat.width, 20)));
                card->setElementInfos(cards::mapOf({cards::element(QRectF(0, 0, 100, 100), 0)}), false, true);
                card->setCheckState(false);
                const QString row = card->getPapcrSizeStr();
                QCOMPARE(numbersIn(chosen), own);
                QCOMPARE(numbersIn(row).value(0), own.at(0));
                continue;
            }
            if (mat.type != QLatin1String("General"))
                continue;
            ++general;

            QString listed;
            for (const auto& entry : settings.matTexts())
                if (entry.first == mat.spec + mat.type)
                    listed = entry.second;

            MaterTypeSetItemWidget row;
            row.setPlateData(mat);

            // The card's list names the material size that fills the mat.
            std::unique_ptr<MaterSetWidget> card(cards::makeCard(mat, cards::size(0, 0)));
            card->setElementInfos(cards::mapOf({cards::element(QRectF(0, 0, 100, 100), 0)}), false, true);
            QString filling;
            const QComboBox* sizes = cards::sizeCombo(card.get());
            for (int k = 0; k < sizes->count(); ++k) {
                const auto a = sizes->itemData(k).value<STRUCT_ADAPTER_SIZES_DATA>();
                if (thousandths(a.width) == w && thousandths(a.height) == h)
                    filling = sizes->itemText(k);
            }

            const QStringList shown{listed, chosen, row.text(), MakePageWindow::matSizeText(mat, inch), filling};
            for (const QString& text : shown)
                QVERIFY2(
                    numbersIn(text) == own,
                    qPrintable(QStringLiteral("%1 (%2) in %3").arg(text, mat.spec, shown.join(QStringLiteral(" | ")))));
        }
        QVERIFY(general > 0);
    }
};

DORVIK_TEST_MAIN(TestMatSizeAgreement)
#include "tst_mat_size_agreement.moc"
