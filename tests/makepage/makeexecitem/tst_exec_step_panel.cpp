// The execution-step panel: the widgets of each step kind, the material tabs
// and their heights, choosing and setting materials, the pressure, the size
// line and the loading tiles.

#include "TestSupport.h"

#include "CatalogueTranslator.h"
#include "ProgramLanguage.h"
#include "ReadingOrder.h"

#include "Common.h"
#include "MakeCutPressureSlider.h"
#include "MakeExecItem.h"
#include "makematerbutton.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace {

QString translated(const char* key)
{
    return QCoreApplication::translate("MakeExecItem", key);
}

void useMachine(bool connected, const QString& series = QStringLiteral("Velta Lumo"))
{
    Jxen::_Jx_DEVICE_DATA device;
    device.isConnected = connected;
    device.series = series;
    Common::Instance()->setCurrentDeviceData(device);
    Common::Instance()->setMetric(false);
}

MATER_INFO material(const QString& name, int id, bool compatible = true)
{
    MATER_INFO m;
    m.id = id;
    m.localizedName = name;
    m.localizedMaterialType = QStringLiteral("Paper");
    m.isCompatible = compatible;
    return m;
}

MATER_KNIFECONFIG_INFO knife(int min, int max, int value)
{
    MATER_KNIFECONFIG_INFO k;
    k.minCutPressure = min;
    k.maxCutPressure = max;
    k.defaultCutPressure = value;
    return k;
}

// A material step filled with bookmarked and popular lists.
struct MaterialPanel {
    MakeExecItem panel{nullptr, MakeExecItem::Material};
    MaterialPanel(const QList<MATER_INFO>& stored, const QList<MATER_INFO>& popular)
    {
        panel.setAllMaterData({{QStringLiteral("Paper"), stored + popular}});
        panel.setStoreData(stored);
        panel.setPopularData(popular);
    }
};

}  // namespace

class TestExecStepPanel : public QObject {
    Q_OBJECT

private slots:
    void init() { useMachine(true); }

    void eachKindBuildsItsWidgets_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("bodyShown");
        QTest::addColumn<bool>("hasOpen");
        QTest::addColumn<bool>("hasTabs");
        QTest::addColumn<int>("tiles");
        QTest::newRow("print") << 1 << "cut_Print" << true << true << false << 0;
        QTest::newRow("material") << 2 << "cut_MaterSet" << true << false << true << 0;
        QTest::newRow("loading") << 3 << "Loading tools and materials" << false << false << false << 2;
        QTest::newRow("start") << 4 << "Press the start button" << false << false << false << 0;
    }
    void eachKindBuildsItsWidgets()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(bool, bodyShown);
        QFETCH(bool, hasOpen);
        QFETCH(bool, hasTabs);
        QFETCH(int, tiles);
        MakeExecItem panel(nullptr, kind);
        QCOMPARE(panel.numberButton()->objectName(), QStringLiteral("MAKE_EXEC_PB"));
        QCOMPARE(panel.numberButton()->text(), QString::number(kind));
        QCOMPARE(panel.titleLabel()->objectName(), QStringLiteral("MAKE_STEP_LABEL"));
        QCOMPARE(panel.titleLabel()->text(), translated(title.toLatin1().constData()));
        QCOMPARE(panel.bodyFrame() && !panel.bodyFrame()->isHidden(), bodyShown);
        QCOMPARE(panel.openButton() != nullptr, hasOpen);
        if (hasOpen)
            QVERIFY(panel.openButton()->isHidden());
        QCOMPARE(panel.tabWidget() != nullptr, hasTabs);
        QCOMPARE(panel.pressureSlider() != nullptr, hasTabs);
        if (hasTabs) {
            QCOMPARE(panel.tabWidget()->count(), 3);
            QCOMPARE(panel.tabWidget()->tabBar()->objectName(), QStringLiteral("MAKE_MATER_TABBAR"));
            QCOMPARE(panel.tabWidget()->currentIndex(), 0);
            QVERIFY(panel.pressureFrame()->isHidden());
            QCOMPARE(panel.pressureSlider()->size(), QSize(820, 60));
        }
        QCOMPARE(panel.loadTiles().size(), tiles);
        if (tiles)
            QVERIFY(panel.tipLabel()->isHidden());
        QCOMPARE(panel.currentMater().id, -1);
        panel.setIndex(7);
        QCOMPARE(panel.numberButton()->text(), QStringLiteral("7"));
    }

    void startHintDependsOnTheSeries()
    {
        useMachine(false, QStringLiteral("Velta Lumo"));
        MakeExecItem quiet(nullptr, MakeExecItem::Start);
        QVERIFY(quiet.hintLabel()->text().isEmpty());
        useMachine(false, QStringLiteral("Other"));
        MakeExecItem hinted(nullptr, MakeExecItem::Start);
        QCOMPARE(hinted.hintLabel()->text(),
                 translated("Automatically set the cutting speed by pressing the flashing start button"));
    }

    void printStepButtons()
    {
        MakeExecItem panel(nullptr, MakeExecItem::Print);
        QSignalSpy clicked(&panel, &MakeExecItem::sig_itemClicked);
        QSignalSpy print(&panel, &MakeExecItem::sig_printerSet);
        panel.printButton()->click();
        QCOMPARE(print.count(), 1);
        panel.printedButton()->click();
        QVERIFY(!panel.openButton()->isHidden());
        QVERIFY(panel.bodyFrame()->isHidden());
        panel.openButton()->click();
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first(), (QList<QVariant>{1, true}));
        QVERIFY(panel.openButton()->isHidden());
        panel.setSelectState(false);
        QVERIFY(panel.bodyFrame()->isHidden());
        QVERIFY(!panel.openButton()->isHidden());
        QTest::mousePress(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QCOMPARE(clicked.last(), (QList<QVariant>{1, false}));
        QVERIFY(panel.openButton()->isHidden());

        MakeExecItem start(nullptr, MakeExecItem::Start);
        QSignalSpy ignored(&start, &MakeExecItem::sig_itemClicked);
        QTest::mousePress(&start, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QCOMPARE(ignored.count(), 0);
    }

    // "Size: " and "%1 %2 x %3 %4 (%5)": the numbers as stored, in their
    // shorter form as the language writes them, each followed by the unit
    // word of "cut_Cm" or "cut_Inch" (the keys where no language is loaded);
    // in Arabic the line reads from the right width first, also in the
    // panel's left-to-right label.
    void sizeLineUsesTheUnit_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cm");
        QTest::addColumn<QString>("inch");
        QTest::newRow("keys") << ""
                              << "21 cut_Cm x 29.7 cut_Cm (A4)"
                              << "21 cut_Inch x 29.7 cut_Inch (A4)";
        QTest::newRow("en") << "en_US"
                            << "21 cm x 29.7 cm (A4)"
                            << "21 Inch x 29.7 Inch (A4)";
        QTest::newRow("de") << "de"
                            << "21 cm x 29,7 cm (A4)"
                            << "21 Zoll x 29,7 Zoll (A4)";
        QTest::newRow("ar") << "ar" << QString::fromUtf8("٢١ سم x ٢٩٫٧ سم (A4)")
                            << QString::fromUtf8("٢١ بوصة x ٢٩٫٧ بوصة (A4)");
    }
    void sizeLineUsesTheUnit()
    {
        QFETCH(QString, language);
        QFETCH(QString, cm);
        QFETCH(QString, inch);
        const testsupport::ShippedLanguage shown(language);
        QVERIFY(shown.loaded());
        MakeExecItem panel(nullptr, MakeExecItem::Print);
        panel.setMaterSize(21.0f, 29.7f, QStringLiteral("A4"));
        const bool rightToLeft = QLocale().textDirection() == Qt::RightToLeft;
        const QLabel* size = panel.sizeLabel();
        QCOMPARE(testsupport::withoutDirectionMarks(size->text()), translated("Size: ") + cm);
        QVERIFY2(testsupport::numbersReadInOrder(size->text(), size->layoutDirection(), rightToLeft),
                 qPrintable(size->text()));
        panel.metricChange(true);
        QCOMPARE(testsupport::withoutDirectionMarks(size->text()), translated("Size: ") + inch);
        QVERIFY2(testsupport::numbersReadInOrder(size->text(), size->layoutDirection(), rightToLeft),
                 qPrintable(size->text()));
    }

    void tabHeightFollowsTheButtonRows_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("rows");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("four in one row") << 4 << 1;
        QTest::newRow("five in two rows") << 5 << 2;
    }
    void tabHeightFollowsTheButtonRows()
    {
        QFETCH(int, stored);
        QFETCH(int, rows);
        QList<MATER_INFO> list;
        for (int i = 0; i < stored; ++i)
            list << material(QStringLiteral("M%1").arg(i), i);
        MaterialPanel f(list, {});
        const int bar = f.panel.tabWidget()->tabBar()->sizeHint().height();
        const int expected = rows ? rows * 80 + (rows - 1) * 36 + bar + 20 : bar + 100;
        QCOMPARE(f.panel.tabWidget()->height(), expected);
        QCOMPARE(f.panel.storeButtons().size(), stored);
        if (stored == 0) {
            const QList<QLabel*> labels = f.panel.findChildren<QLabel*>();
            const bool placeholder = std::any_of(labels.begin(), labels.end(), [](QLabel* l) {
                return l->text() == translated("cut_ThereAreCurrentlyNoCollection");
            });
            QVERIFY(placeholder);
        }
    }

    void allMaterialsTabSnapsBack()
    {
        MaterialPanel f({material("A", 1)}, {material("B", 2)});
        QSignalSpy opened(&f.panel, &MakeExecItem::sig_materTypeChanged);
        f.panel.tabWidget()->setCurrentIndex(1);
        QCOMPARE(f.panel.lastListTab(), 1);
        f.panel.tabWidget()->setCurrentIndex(2);
        QCOMPARE(f.panel.tabWidget()->currentIndex(), 1);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(f.panel.lastListTab(), 1);
    }

    void popularListsCompatibleMaterialsOnly()
    {
        MaterialPanel f({material("Odd", 1, false)}, {material("Odd", 1, false), material("Kraft", 2)});
        QCOMPARE(f.panel.storeButtons().keys(), QStringList{"Odd"});
        QCOMPARE(f.panel.popularButtons().keys(), QStringList{"Kraft"});
        // An empty popular list leaves the tab empty.
        f.panel.setPopularData({});
        QVERIFY(f.panel.popularButtons().isEmpty());
    }

    void clickMakesCurrentOnlyWhenUsable_data()
    {
        QTest::addColumn<bool>("compatible");
        QTest::addColumn<bool>("connected");
        QTest::newRow("usable") << true << true;
        QTest::newRow("incompatible") << false << true;
        QTest::newRow("not connected") << true << false;
    }
    void clickMakesCurrentOnlyWhenUsable()
    {
        QFETCH(bool, compatible);
        QFETCH(bool, connected);
        useMachine(connected);
        const MATER_INFO chosen = material("Kraft", 5, compatible);
        MaterialPanel f({chosen, material("Vellum", 6)}, {chosen, material("Vellum", 6)});
        QSignalSpy checked(&f.panel, &MakeExecItem::sig_materChecked);
        f.panel.slot_materPbClicked(QStringLiteral("Vellum"), material("Vellum", 6));  // an earlier choice
        emit f.panel.storeButtons().value("Kraft")->sig_materChecked(QStringLiteral("Kraft"), chosen);
        QCOMPARE(checked.count(), 2);
        QCOMPARE(checked.last().first().toString(), QStringLiteral("Kraft"));
        QVERIFY(f.panel.storeButtons().value("Kraft")->selectState());
        QVERIFY(!f.panel.storeButtons().value("Vellum")->selectState());
        if (compatible)
            QVERIFY(f.panel.popularButtons().value("Kraft")->selectState());
        const bool usable = compatible && connected;
        QCOMPARE(f.panel.currentMater().id, usable ? 5 : (connected ? 6 : -1));
        if (usable) {
            QCOMPARE(f.panel.titleLabel()->text(), translated("Material set to: ") + QStringLiteral("Kraft"));
            QVERIFY(f.panel.bodyFrame()->isHidden());
        }
    }

    void settingTheMaterialSetsTheSlider()
    {
        MaterialPanel f({material("Kraft", 5)}, {});
        MATER_INFO kraft = material("Kraft", 5);
        kraft.supportKnifeConfigList = {knife(600, 900, 700), knife(650, 1000, 800)};
        MATER_PAINTBRUSHCONFIG_INFO pen;
        pen.minCutPressure = 630;
        pen.maxCutPressure = 700;
        pen.defaultCutPressure = 640;
        kraft.supportPaintingBrushConfigList = {pen};

        f.panel.setCutType(1, QString());
        f.panel.updataMaterSetWin(kraft);
        QVERIFY(!f.panel.pressureFrame()->isHidden());
        QVERIFY(f.panel.bodyFrame()->isHidden());
        QVERIFY(f.panel.storeButtons().value("Kraft")->selectState());
        MakeCutPressureSlider* slider = f.panel.pressureSlider();
        QCOMPARE(slider->minimum(), 650.0f);  // the last knife configuration stands
        QCOMPARE(slider->maximum(), 1000.0f);
        QCOMPARE(f.panel.getCurrMaterToolPressure(), 800);

        f.panel.setCutType(0, QString());
        f.panel.updataMaterSetWin(kraft);
        QCOMPARE(slider->getCurValue(), 640.0f);
        QCOMPARE(f.panel.getCurrMaterToolPressure(), 640);
        kraft.supportPaintingBrushConfigList.clear();
        f.panel.updataMaterSetWin(kraft);
        QCOMPARE(f.panel.getCurrMaterToolPressure(), 650);  // pen without configuration

        f.panel.setPressure(1, QVariant::fromValue(knife(700, 800, 750)));
        QCOMPARE(f.panel.getCurrMaterToolPressure(), 750);

        f.panel.updataMaterSetWin(MATER_INFO());
        QCOMPARE(f.panel.titleLabel()->text(), translated("cut_MaterSet"));
        QVERIFY(!f.panel.bodyFrame()->isHidden());
        QVERIFY(f.panel.pressureFrame()->isHidden());
        QVERIFY(!f.panel.storeButtons().value("Kraft")->selectState());

        MakeExecItem loading(nullptr, MakeExecItem::Loading);
        loading.setCutType(1, QString());
        QCOMPARE(loading.getCurrMaterToolPressure(), 650);  // knife without slider
    }

    void signalsAreRelayed()
    {
        MaterialPanel f({material("Kraft", 5)}, {});
        QSignalSpy store(&f.panel, &MakeExecItem::sig_materStore);
        QSignalSpy pressure(&f.panel, &MakeExecItem::sig_pressureValueChange);
        emit f.panel.storeButtons().value("Kraft")->sig_materStore(material("Kraft", 5), true);
        QCOMPARE(store.count(), 1);
        QCOMPARE(store.first().at(1).toBool(), true);
        QCOMPARE(store.first().at(0).value<MATER_INFO>().id, 5);
        f.panel.pressureSlider()->setRange(650, 1000);
        f.panel.pressureSlider()->setCurValue(700);
        f.panel.pressureSlider()->slot_mulValue();
        QCOMPARE(pressure.count(), 1);
        QCOMPARE(pressure.first().first().toInt(), 705);
        f.panel.setPressureSliderVisible(true);
        QVERIFY(!f.panel.pressureFrame()->isHidden());
        // Bookmark state of a popular tile, kept for rebuilds; an unknown name changes nothing.
        f.panel.setPopularData({material("Kraft", 5), material("Vellum", 6)});
        f.panel.updatePopularMaterButton(QStringLiteral("Kraft"), true);
        f.panel.updatePopularMaterButton(QStringLiteral("Nothing"), true);
        f.panel.setStoreData({material("Kraft", 5)});  // rebuilds both tabs
        QVERIFY(f.panel.popularData().at(0).inBookmark);
        QVERIFY(!f.panel.popularData().at(1).inBookmark);
        QVERIFY(f.panel.popularButtons().value("Kraft")->materInfo().inBookmark);
    }

    void loadingTilesFollowTheTool_data()
    {
        QTest::addColumn<int>("cutType");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("caption");
        QTest::newRow("pen without colour") << 0 << "" << translated("cut_LoadPenInClamp").arg(translated("black"));
        QTest::newRow("red pen") << 0 << "Red" << translated("cut_LoadPenInClamp").arg(QStringLiteral("Red"));
        const QString blade =
            translated("cut_LoadToolInClamp").arg(QCoreApplication::translate("I18n", "cut_fine_blade"));
        QTest::newRow("knife") << 1 << "Red" << blade;
        QTest::newRow("other type") << 7 << "Red" << blade;
    }
    void loadingTilesFollowTheTool()
    {
        QFETCH(int, cutType);
        QFETCH(QString, colour);
        QFETCH(QString, caption);
        MakeExecItem panel(nullptr, MakeExecItem::Loading);
        panel.setCutType(cutType, colour);
        QCOMPARE(panel.cutType(), cutType);
        QCOMPARE(panel.loadTiles().value(0)->captionLabel()->text(), caption);
        QCOMPARE(panel.loadTiles().value(1)->captionLabel()->text(), translated("Adding materials to the machine"));
        panel.setTipContent(QStringLiteral("Prepared: pen"));
        QVERIFY(!panel.tipLabel()->isHidden());
        panel.setTipContent(QString());
        QVERIFY(panel.tipLabel()->isHidden());
    }

    // The pen's loading tile says its colour inside one sentence of the
    // language, which places it where it says it.
    void penTileIsOneSentence_data() { testsupport::ProgramLanguage::addRows(); }
    void penTileIsOneSentence()
    {
        QFETCH(QString, language);
        testsupport::ProgramLanguage shown(language);
        QVERIFY(shown.loaded());
        MakeExecItem panel(nullptr, MakeExecItem::Loading);
        panel.setCutType(0, QStringLiteral("Teal"));
        const QString caption = panel.loadTiles().value(0)->captionLabel()->text();
        const QString sentence = translated("cut_LoadPenInClamp");
        QVERIFY2(sentence.count(QStringLiteral("%1")) == 1 && !sentence.startsWith(QLatin1String("cut_")),
                 qPrintable(sentence));
        QCOMPARE(caption, sentence.arg(QStringLiteral("Teal")));
        QVERIFY2(QRegularExpression(QStringLiteral("(?<!\\p{Latin})Teal(?!\\p{Latin})")).match(caption).hasMatch(),
                 qPrintable(caption));
        if (language == QLatin1String("en"))
            QCOMPARE(caption, QStringLiteral("Put the Teal pen into the holder"));
        panel.setCutType(0, QString());
        QCOMPARE(panel.loadTiles().value(0)->captionLabel()->text(), sentence.arg(translated("black")));
    }

    void tileCaptionFitsWholeLines()
    {
        LoadToolItem tile;
        QLabel* caption = tile.captionLabel();
        const QFontMetrics metrics(caption->font());
        tile.setText(QStringLiteral("Short"));
        QCOMPARE(caption->height(), metrics.lineSpacing());
        const QString longText =
            QStringLiteral("Loading fine cutting heads in the clamp of the machine, then close it");
        tile.setText(longText);
        const int lines = int(std::ceil(double(metrics.boundingRect(longText).width()) / 180));
        QVERIFY(lines >= 2);
        QCOMPARE(caption->height(), metrics.lineSpacing() * lines);
        caption->setFixedWidth(0);  // no width: one line
        tile.setText(longText);
        QCOMPARE(caption->height(), metrics.lineSpacing());
    }
};

DORVIK_TEST_MAIN(TestExecStepPanel)
#include "tst_exec_step_panel.moc"
