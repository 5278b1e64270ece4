// The user centre's settings page: the settings object it fills the model
// from, the machine section and the machine choice's round trip, the mat,
// paper, unit and brightness changes, the recently used files byte for byte,
// the mat and paper lists, and the removal of a local custom material.

#include "UserCentreFixture.h"

#include "CatalogueTranslator.h"

#include "FileSizeLimit.h"
#include "JxConfigManager.h"
#include "JxQuickWidget.h"
#include "JxToastEx.h"
#include "ProgramLanguage.h"
#include "ReadingOrder.h"
#include "JxSwitchLangView.h"
#include "jxcalibrationlauncher.h"
#include "JxLoopbackLink.h"
#include "SimulatedMachine.h"
#include "SimulatedTextCutter.h"
#include "device_manager.h"

#include <QDataStream>
#include <QQuickItem>
#include <QJsonArray>

namespace {

Jxen::_Jx_DEVICE_DATA device(const QString& type, const QString& series, const QString& name = QString())
{
    Jxen::_Jx_DEVICE_DATA d;
    d.type = type;
    d.series = series;
    d.name = name.isEmpty() ? type : name;
    return d;
}

STRUCT_BASE_PLATE_DATA mat(const QString& kind, const QString& spec, double w, double h,
                           STRUCT_EDGE_DATA border = STRUCT_EDGE_DATA())
{
    STRUCT_BASE_PLATE_DATA m;
    m.type = kind;
    m.spec = spec;
    m.width = w;
    m.height = h;
    m.border = border;
    return m;
}

STRUCT_PAPER_DATA paper(const QString& name, double w, double h)
{
    STRUCT_PAPER_DATA p;
    p.name = name;
    p.width = w;
    p.height = h;
    return p;
}

// Speaks Italian for the settings' longest page name.
// The item of the tree under root with this object name, made by a
// repeater too (visual children).
QQuickItem* itemNamed(QQuickItem* root, const QString& name)
{
    QList<QQuickItem*> items{root};
    while (!items.isEmpty()) {
        QQuickItem* item = items.takeFirst();
        if (item->objectName() == name)
            return item;
        items += item->childItems();
    }
    return nullptr;
}

QString recent(const QString& folder, const QString& name)
{
    return JxUserInfoViewMgr::recentFile(folder, name);
}

QByteArray utf16(const QString& text)
{
    QByteArray out;
    for (QChar c : text) {
        out.append(char(c.unicode() >> 8));
        out.append(char(c.unicode() & 0xff));
    }
    return out;
}

QByteArray be32(quint32 value)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char((value >> (24 - 8 * i)) & 0xff);
    return out;
}

}  // namespace

class TestUserCentreSettings : public QObject {
    Q_OBJECT

    usercentretest::Fixture fixture;
    JxUserInfoViewMgr* centre = nullptr;
    QLocale::Country country = QLocale::Germany;

    const QString lumo = QStringLiteral("Velta Lumo");
    const QString orna = QStringLiteral("Velta Orna");

    void removeRecent() { QDir(FileUtil::getAppdataDir() + QStringLiteral("/recently used")).removeRecursively(); }

    // What the canvas manager does with the user centre's machine choice.
    void actAsTheCanvasManager()
    {
        connect(centre, &JxUserInfoViewMgr::sig_selectMachineValidate, centre,
                [this](const Jxen::_Jx_DEVICE_DATA& d, int index) {
                    Common::Instance()->setCurrentDeviceData(d);
                    centre->slot_machineCbIndexChanged(index);
                });
        connect(centre, &JxUserInfoViewMgr::sig_deviceChange, centre, [this](const Jxen::_Jx_DEVICE_DATA& d) {
            Common::Instance()->setCurrentDeviceData(d);
            centre->setCurrentDevice(d, true);
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(fixture.start());
        Common* common = Common::Instance();
        common->setServerDeviceData(
            {device("M760", lumo), device("M761", lumo), device("M760", lumo, "dup"), device("M740", orna)});
        const STRUCT_EDGE_DATA border{1.7, 2.44, 0.87, 2.56};
        const QList<STRUCT_BASE_PLATE_DATA> mats{mat("None", "", 0, 0), mat("General", "short", 14, 21.51, border),
                                                 mat("General", "long", 14, 40, border), mat("Card", "", 10, 15),
                                                 mat("Multiple", "", 30, 30)};
        common->setBasePlateDataOfSeries(lumo, mats);
        common->setBasePlateDataOfSeries(orna, mats);
        const QList<STRUCT_PAPER_DATA> papers{paper("A4", 21.0, 29.7), paper("Letter", 21.6, 27.9)};
        common->setLocalPaperDataOfSeries(lumo, papers);
        common->setLocalPaperDataOfSeries(orna, papers);
    }

    void init()
    {
        removeRecent();
        fixture.host.calls.clear();
        delete centre;
        centre = new JxUserInfoViewMgr(this);
        country = QLocale::Germany;
        centre->systemLocale = [this] { return QLocale(QLocale::English, country); };
        Common::Instance()->setCurrentDeviceData(device("M760", lumo));
        Common::Instance()->setMetric(false);
    }

    void cleanupTestCase()
    {
        delete centre;
        centre = nullptr;
        removeRecent();
        fixture.stop();
    }

    // --- files ---

    void unitFileBytes()
    {
        JxUserInfoViewMgr::seralizeRecentUsedUnti(0);
        const QString path = recent("unti", "last_unti_seralize.dat");
        QCOMPARE(usercentretest::readFile(path), QByteArray("\x00\x00\x00\x04\x00\x63\x00\x6D", 8));
        JxUserInfoViewMgr::seralizeRecentUsedUnti(1);
        QCOMPARE(usercentretest::readFile(path), QByteArray("\x00\x00\x00\x08\x00i\x00n\x00"
                                                            "c\x00h",
                                                            12));
        QString unit = QStringLiteral("given");
        JxUserInfoViewMgr::deseralizeRecentUsedUnit(unit);
        QCOMPARE(unit, QStringLiteral("inch"));
        JxUserInfoViewMgr::seralizeRecentUsedUnti(7);  // no unit: an empty file
        QCOMPARE(usercentretest::readFile(path), QByteArray());
        JxUserInfoViewMgr::deseralizeRecentUsedUnit(unit);
        QCOMPARE(unit, QString());
        usercentretest::writeFile(path, QByteArray("\x00\x00\x00\x08\x00i", 6));  // cut off
        unit = QStringLiteral("given");
        JxUserInfoViewMgr::deseralizeRecentUsedUnit(unit);
        QCOMPARE(unit, QString());
        removeRecent();
        unit = QStringLiteral("given");
        JxUserInfoViewMgr::deseralizeRecentUsedUnit(unit);
        QCOMPARE(unit, QStringLiteral("given"));
    }

    void matFileIsAMapReadModifyWritten()
    {
        const QString path = recent("pad", "last_pad_seralize.dat");
        JxUserInfoViewMgr::seralizeRecentUsedPad(orna, 3);
        QCOMPARE(usercentretest::readFile(path), be32(1) + be32(20) + utf16(orna) + be32(3));
        JxUserInfoViewMgr::seralizeRecentUsedPad(lumo, 2);
        // Both kept, in descending order of the keys.
        QCOMPARE(usercentretest::readFile(path),
                 be32(2) + be32(20) + utf16(orna) + be32(3) + be32(20) + utf16(lumo) + be32(2));
        JxUserInfoViewMgr::seralizeRecentUsedPad(orna, 1);
        int position = 0;
        JxUserInfoViewMgr::deseralizeRecentUsedPad(orna, position);
        QCOMPARE(position, 1);
        JxUserInfoViewMgr::deseralizeRecentUsedPad(lumo, position);
        QCOMPARE(position, 2);
        position = 0;
        JxUserInfoViewMgr::deseralizeRecentUsedPad(QStringLiteral("Velta Nova"), position);
        QCOMPARE(position, 0);
        // A map that cannot be read whole counts as empty.
        usercentretest::writeFile(path, be32(2) + be32(20) + utf16(orna));
        position = 9;
        JxUserInfoViewMgr::deseralizeRecentUsedPad(orna, position);
        QCOMPARE(position, 9);
        JxUserInfoViewMgr::seralizeRecentUsedPad(lumo, 4);
        QCOMPARE(usercentretest::readFile(path), be32(1) + be32(20) + utf16(lumo) + be32(4));
    }

    void paperFile()
    {
        const QString path = recent("paper", "last_paper_seralize.dat");
        JxUserInfoViewMgr::seralizeRecentUsedPaper(2);
        QCOMPARE(usercentretest::readFile(path), be32(2));
        int position = -1;
        JxUserInfoViewMgr::deseralizeRecentUsedPaper(position);
        QCOMPARE(position, 2);
        for (const QByteArray& bytes : {QByteArray(), QByteArray("\x00\x01", 2)}) {
            usercentretest::writeFile(path, bytes);
            position = -1;
            JxUserInfoViewMgr::deseralizeRecentUsedPaper(position);
            QCOMPARE(position, -1);
        }
    }

    // --- lists ---

    void matLists()
    {
        centre->initMaterialLoad();
        QStringList keys;
        for (const auto& entry : centre->matDescriptions())
            keys << entry.first;
        QCOMPARE(keys, (QStringList{"Noset", "None", "shortGeneral", "longGeneral", "Card"}));
        QCOMPARE(centre->matDescriptions().at(2).second, QStringLiteral("short 11.43x16.51 cm"));
        QCOMPARE(centre->matTexts().at(0).second, QStringLiteral("cut_None"));
        QCOMPARE(centre->matTexts().at(1).second, QStringLiteral("cut_WithoutMat"));
        QCOMPARE(centre->matTexts().at(2).second, QStringLiteral("cut_short 11.43x16.51cut_cm"));
        QCOMPARE(centre->matTexts().at(4).second, QStringLiteral("cut_OnCardMat"));
        // In inches, and back.
        const QStringList before{centre->matTexts().at(2).second, centre->matTexts().at(3).second};
        centre->metricChange(true);
        QCOMPARE(centre->matDescriptions().at(2).second,
                 QStringLiteral("short %1x%2 Inch")
                     .arg(Common::formatDouble(11.43 * 0.39375, 2), Common::formatDouble(16.51 * 0.39375, 2)));
        QCOMPARE(centre->matTexts().at(1).second, QStringLiteral("cut_WithoutMat"));
        centre->metricChange(false);
        QCOMPARE((QStringList{centre->matTexts().at(2).second, centre->matTexts().at(3).second}), before);
    }

    void equalMatsMerge()
    {
        const STRUCT_EDGE_DATA none;
        const QList<STRUCT_BASE_PLATE_DATA> shipped = Common::Instance()->getBasePlateDataOfSeries(orna);
        Common::Instance()->setBasePlateDataOfSeries(
            orna, {mat("General", "short", 10, 10, none), mat("General", "short", 12, 12, STRUCT_EDGE_DATA{1, 1, 1, 1}),
                   mat("Card", "", 1, 1)});
        Common::Instance()->setCurrentDeviceData(device("M740", orna));
        centre->initMaterialLoad();
        Common::Instance()->setBasePlateDataOfSeries(orna, shipped);
        // No mat, one General (the same usable size: the larger one kept), the card next.
        QCOMPARE(centre->matDescriptions().size(), 3);
        QCOMPARE(centre->matTable().value(1).width, 12.0);
        QCOMPARE(centre->matTable().value(2).type, QStringLiteral("Card"));
    }

    void machineTableTakesTheFirstOfEachModel()
    {
        centre->loadMachineTable();
        QCOMPARE(centre->machineModels(), (QVector<QString>{"M760", "M761", "M740"}));
        QCOMPARE(centre->machineTable().value(0).name, QStringLiteral("M760"));
        QSignalSpy finished(centre, &JxUserInfoViewMgr::sig_updateDeviceListFinished);
        centre->slot_updateDeviceList();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(centre->setting()->machines(), (QStringList{"M760", "M761", "M740"}));
    }

    // The mat and paper lists write their sizes as the language writes
    // numbers, as the mat chooser does; the descriptions that tell mats apart
    // keep the C locale's numbers.
    void listsInTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("mat");
        QTest::addColumn<QString>("paper");
        QTest::newRow("en") << "en_US"
                            << "cut_short 11.43x16.51cut_cm"
                            << "21.00x29.70cm(A4)";
        QTest::newRow("de") << "de_DE"
                            << "cut_short 11,43x16,51cut_cm"
                            << "21,00x29,70cm(A4)";
        QTest::newRow("es") << "es_ES"
                            << "cut_short 11,43x16,51cut_cm"
                            << "21,00x29,70cm(A4)";
        QTest::newRow("ar") << "ar_EG"
                            << "cut_short ١١٫٤٣x١٦٫٥١cut_cm"
                            << "٢١٫٠٠x٢٩٫٧٠cm(A4)";
    }

    void listsInTheLanguage()
    {
        QFETCH(QString, locale);
        testsupport::DefaultLocale language(locale);
        centre->initMaterialLoad();
        QTEST(centre->matTexts().at(2).second, "mat");
        QCOMPARE(centre->matDescriptions().at(2).second, QStringLiteral("short 11.43x16.51 cm"));
        this->country = QLocale::Germany;
        Common::Instance()->setCurrentDeviceData(device(QStringLiteral("M760"), lumo));
        int paperIndex = -1;
        QTEST(centre->initPaper(paperIndex).value(0), "paper");
    }

    void paperList_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("country");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("written");
        QTest::newRow("K9 in the United States") << "M760" << int(QLocale::UnitedStates) << 1 << true;
        QTest::newRow("K9 elsewhere") << "M760" << int(QLocale::Germany) << 0 << false;
        QTest::newRow("K8 in the United States") << "M740" << int(QLocale::UnitedStates) << 0 << false;
    }

    void paperList()
    {
        QFETCH(QString, model);
        QFETCH(int, country);
        QFETCH(int, index);
        QFETCH(bool, written);
        this->country = QLocale::Country(country);
        Common::Instance()->setCurrentDeviceData(device(model, lumo));
        int paperIndex = -1;
        const QStringList texts = centre->initPaper(paperIndex);
        QCOMPARE(paperIndex, index);
        QCOMPARE(QFile::exists(recent("paper", "last_paper_seralize.dat")), written);
        QCOMPARE(texts, (QStringList{"21.00x29.70cm(A4)", "21.60x27.90cm(Letter)"}));
        QCOMPARE(Common::Instance()->getDefaultPaperData().name,
                 index == 1 ? QStringLiteral("Letter") : QStringLiteral("A4"));
        Common::Instance()->setMetric(true);
        int again = paperIndex;
        QCOMPARE(centre->initPaper(again).value(1),
                 QStringLiteral("%1x%2Inch(Letter)")
                     .arg(Common::formatDouble(21.6 * 0.39375, 2), Common::formatDouble(27.9 * 0.39375, 2)));
    }

    // --- the settings object ---

    void settingsObject_data()
    {
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("curMachine");
        QTest::addColumn<QString>("defaultMachine");
        QTest::addColumn<QString>("currentAfter");
        QTest::addColumn<int>("sizeIndex");
        QTest::newRow("recorded model present") << "M740"
                                                << "M760"
                                                << "Velta Orna"
                                                << "M740"
                                                << "M740" << 2;
        QTest::newRow("recorded model not listed") << "M999"
                                                   << "M760"
                                                   << "Velta Lumo"
                                                   << "M999"
                                                   << "M760" << 3;
        QTest::newRow("no recorded model") << ""
                                           << "M761"
                                           << "Velta Lumo"
                                           << "M761"
                                           << "M761" << 0;
    }

    void settingsObject()
    {
        QFETCH(QString, recorded);
        QFETCH(QString, current);
        QFETCH(QString, curMachine);
        QFETCH(QString, defaultMachine);
        QFETCH(QString, currentAfter);
        QFETCH(int, sizeIndex);
        Common::Instance()->setCurrentDeviceData(device(current, lumo));
        if (!recorded.isEmpty())
            Common::Instance()->seralizeRecentUsedMachine(recorded);
        else
            QFile::remove(FileUtil::getAppdataDir() + "/recently used/machine/last_machine_seralize.dat");
        // The mat file holds a mat for both series; only a recorded model reads it,
        // for the series shown.
        JxUserInfoViewMgr::seralizeRecentUsedPad(orna, 2);
        JxUserInfoViewMgr::seralizeRecentUsedPad(lumo, 3);
        JxUserInfoViewMgr::seralizeRecentUsedUnti(1);
        usercentretest::writeFile(recent("language", "last_language_seralize.dat"),
                                  be32(4) + utf16(QStringLiteral("fr")));
        centre->settingShow();
        JxSetting* setting = centre->setting();
        QCOMPARE(setting->curMachineSeries(), curMachine);
        QCOMPARE(setting->defaultMachine(), defaultMachine);
        QCOMPARE(Common::Instance()->getCurrentDevice().type, currentAfter);
        QCOMPARE(setting->backingBoardIndex(), sizeIndex);
        QCOMPARE(centre->matIndex(), sizeIndex);
        QCOMPARE(setting->unitIndex(), 1);
        QVERIFY(Common::Instance()->getMetric());
        QCOMPARE(setting->languageIndex(), 2);
        QCOMPARE(setting->machines(), (QStringList{"M760", "M761", "M740"}));
        QCOMPARE(setting->backingBoardSize().size(), 5);
        QCOMPARE(setting->cuttingSize().size(), 2);
        // The dialog opened over the central frame with the model.
        JxQuickWidget* dialog = centre->settingDialog();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->parentWidget(), fixture.window->windowFrame());
        QCOMPARE(dialog->geometry(), QRect(QPoint(0, 0), fixture.window->windowFrame()->size()));
        centre->closeSettingDialog();
        QVERIFY(!centre->settingDialog());
    }

    void languageIndexOfTheRestartFile_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("index");
        const QStringList codes{"en", "fr", "de", "es", "it", "ja", "zh", "ru", "tr"};
        for (int i = 0; i < codes.size(); ++i)
            QTest::newRow(qPrintable(codes.at(i))) << codes.at(i) << i + 1;
        QTest::newRow("ar") << "ar" << 0;
        QTest::newRow("system") << "system" << 5;
        QTest::newRow("none") << "" << 5;
    }

    void languageIndexOfTheRestartFile()
    {
        QFETCH(QString, code);
        QFETCH(int, index);
        if (!code.isEmpty())
            usercentretest::writeFile(recent("language", "last_language_seralize.dat"),
                                      be32(quint32(code.size() * 2)) + utf16(code));
        int language = 5;
        int unit = 7;
        centre->initCommonSet(language, unit);
        QCOMPARE(language, index);
        QCOMPARE(unit, 7);  // no unit file: as given, in centimetres
        QVERIFY(!Common::Instance()->getMetric());
    }

    // --- changes ---

    void machineChoiceRoundTrip_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("matBefore");
        QTest::addColumn<int>("sizeIndex");
        QTest::newRow("same series keeps the mat") << 1 << 4 << 4;
        QTest::newRow("another series takes its stored mat") << 2 << 4 << 2;
    }

    void machineChoiceRoundTrip()
    {
        QFETCH(int, chosen);
        QFETCH(int, matBefore);
        QFETCH(int, sizeIndex);
        actAsTheCanvasManager();
        JxUserInfoViewMgr::seralizeRecentUsedPad(orna, 2);
        centre->settingShow();
        centre->slot_materialCbIndexChanged(matBefore);
        emit centre->setting()->setCurrentMachine(chosen);
        QCOMPARE(Common::Instance()->getCurrentDevice().type, centre->machineModels().at(chosen));
        QCOMPARE(centre->setting()->backingBoardIndex(), sizeIndex);
        QCOMPARE(centre->matIndex(), sizeIndex);
        QVERIFY(!centre->machineSwitched());
        QString stored;
        Common::Instance()->deseralizeRecentUsedMachine(stored);
        QCOMPARE(stored, centre->machineModels().at(chosen));
        centre->closeSettingDialog();
    }

    void deviceChangeFromElsewhereTakesTheStoredMat()
    {
        JxUserInfoViewMgr::seralizeRecentUsedPad(lumo, 3);
        centre->settingShow();
        centre->slot_materialCbIndexChanged(4);
        // Not the settings page: the same series still takes the stored mat
        // (the mat change above stored 4).
        centre->setCurrentDevice(device("M761", lumo), true);
        QCOMPARE(centre->matIndex(), 4);
        JxUserInfoViewMgr::seralizeRecentUsedPad(lumo, 1);
        centre->setCurrentDevice(device("M761", lumo), true);
        QCOMPARE(centre->matIndex(), 1);
        centre->closeSettingDialog();
    }

    void matChange()
    {
        centre->initMaterialLoad();
        QSignalSpy size(centre, &JxUserInfoViewMgr::sig_sizeChange);
        QSignalSpy result(centre->setting(), &JxSetting::setBackingBoardResult);
        centre->slot_materialCbIndexChanged(-1);
        QCOMPARE(size.count() + result.count(), 0);
        centre->slot_materialCbIndexChanged(0);
        QCOMPARE(size.count(), 1);
        QCOMPARE(result.count(), 1);
        QCOMPARE(result.first().at(0).toBool(), true);
        int stored = -5;
        JxUserInfoViewMgr::deseralizeRecentUsedPad(lumo, stored);
        QCOMPARE(stored, 0);
        centre->slot_materialCbIndexChanged(2);
        QCOMPARE(Common::Instance()->getDefaultPlateData().spec, QStringLiteral("short"));
    }

    void paperChange()
    {
        QSignalSpy size(centre, &JxUserInfoViewMgr::sig_sizeChange);
        QSignalSpy result(centre->setting(), &JxSetting::setCuttingSizeResult);
        centre->slot_setCuttingSize(2);  // outside the list
        centre->slot_setCuttingSize(-1);
        QCOMPARE(size.count() + result.count(), 0);
        QVERIFY(!QFile::exists(recent("paper", "last_paper_seralize.dat")));
        centre->slot_setCuttingSize(1);
        QCOMPARE(result.count(), 1);
        QCOMPARE(size.count(), 1);
        QCOMPARE(Common::Instance()->getDefaultPaperData().name, QStringLiteral("Letter"));
        QCOMPARE(usercentretest::readFile(recent("paper", "last_paper_seralize.dat")), be32(1));
    }

    void unitChange()
    {
        centre->initMaterialLoad();
        QSignalSpy result(centre->setting(), &JxSetting::setUnitResult);
        QSignalSpy sizes(centre->setting(), &JxSetting::backingBoardSizeChanged);
        centre->slot_metricChange(1);
        QCOMPARE(usercentretest::readFile(recent("unti", "last_unti_seralize.dat")),
                 QByteArray("\x00\x00\x00\x08\x00i\x00n\x00"
                            "c\x00h",
                            12));
        QVERIFY(Common::Instance()->getMetric());
        QCOMPARE(result.count(), 1);
        QVERIFY(centre->setting()->backingBoardSize().value(2).contains("cut_Inch"));
        QVERIFY(centre->setting()->cuttingSize().value(0).endsWith("Inch(A4)"));
        QVERIFY(sizes.count() >= 1);
        centre->slot_metricChange(0);
        QVERIFY(!Common::Instance()->getMetric());
    }

    // Settings opened from the make page ("New material") is the same,
    // complete dialog as from the user menu: on General the language and
    // unit lists are filled and the upload place shows the stored one.
    void settingsFromTheMakePageAreComplete()
    {
        Jxen::JxConfigManager::instance()->setUploadSetting(0);
        centre->slot_openSetDialog(QStringLiteral("{}"), 0);
        JxQuickWidget* dialog = centre->settingDialog();
        QVERIFY(dialog && dialog->isVisible());
        QQuickItem* root = dialog->rootObject();
        QVERIFY(root);
        QTRY_COMPARE(root->property("page").toInt(), 3);  // the consumables page, on the new material
        QQuickItem* general = itemNamed(root, QStringLiteral("settingTab1"));
        QVERIFY(general && general->isVisible());
        const QPoint at = general->mapToScene(QPointF(general->width() / 2, general->height() / 2)).toPoint();
        QTest::mouseClick(dialog->view(), Qt::LeftButton, Qt::NoModifier, at);
        QTRY_COMPARE(root->property("page").toInt(), 1);
        QCOMPARE(root->findChild<QObject*>(QStringLiteral("languageBox"))->property("count").toInt(), 10);
        QCOMPARE(root->findChild<QObject*>(QStringLiteral("unitBox"))->property("count").toInt(), 2);
        QCOMPARE(root->findChild<QObject*>(QStringLiteral("uploadBox"))->property("currentIndex").toInt(), 0);
        centre->closeSettingDialog();
    }

    // In every shipped language each page name stays inside its entry of
    // the side list, and a name breaks between its words only: never more
    // lines than words ("Maschineneinstellungen" whole on one line,
    // "Impostazioni della macchina" on two).
    void pageNamesStayWholeInTheSideList_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& code : testsupport::CatalogueTranslator::shippedCodes())
            QTest::newRow(qPrintable(code)) << code;
    }

    void pageNamesStayWholeInTheSideList()
    {
        QFETCH(QString, language);
        testsupport::CatalogueTranslator catalogue;
        QVERIFY(catalogue.loadShipped(language));
        QCoreApplication::installTranslator(&catalogue);
        centre->settingShow();
        JxQuickWidget* dialog = centre->settingDialog();
        QVERIFY(dialog && dialog->rootObject());
        emit centre->setting()->setPageVisibility(6, 1);
        int twoLines = 0;
        for (int nav : {0, 1, 2, 6, 3}) {
            QQuickItem* tab = itemNamed(dialog->rootObject(), QStringLiteral("settingTab%1").arg(nav));
            QVERIFY(tab);
            QTRY_VERIFY(tab->isVisible());
            QQuickItem* name = tab->childItems().value(0);
            QVERIFY(name);
            const QString text = name->property("text").toString();
            QVERIFY2(!text.startsWith(QLatin1String("cut_")), qPrintable(text));
            const int words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
            const int lines = name->property("lineCount").toInt();
            QVERIFY2(lines >= 1 && lines <= words,
                     qPrintable(QStringLiteral("\"%1\" on %2 lines").arg(text).arg(lines)));
            twoLines += lines > 1;
            const QRectF shown = name->mapRectToItem(
                tab, QRectF(0, 0, name->property("contentWidth").toReal(), name->property("contentHeight").toReal()));
            QVERIFY2(QRectF(0, 0, tab->width(), tab->height()).contains(shown),
                     qPrintable(QStringLiteral("\"%1\": %2,%3 %4x%5 in %6x%7")
                                    .arg(text)
                                    .arg(shown.x())
                                    .arg(shown.y())
                                    .arg(shown.width())
                                    .arg(shown.height())
                                    .arg(tab->width())
                                    .arg(tab->height())));
        }
        // The Italian machine settings are longer than the list is wide.
        if (language == QLatin1String("it"))
            QVERIFY(twoLines > 0);
        centre->closeSettingDialog();
        QCoreApplication::removeTranslator(&catalogue);
    }

    // In Arabic the combo boxes are turned round, and a Latin choice (the
    // machine, the paper size) sits at the right as the Arabic ones do,
    // not beside the arrows; in English every choice sits at the left.
    void choicesSitAtTheSideTheLanguageReadsFrom_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << true;
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << false;
    }
    void choicesSitAtTheSideTheLanguageReadsFrom()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, rightToLeft);
        const QLocale before;
        QLocale::setDefault(locale);
        centre->settingShow();
        JxQuickWidget* dialog = centre->settingDialog();
        QVERIFY(dialog && dialog->rootObject());
        for (const char* name : {"machineBox", "paperBox", "unitBox"}) {
            auto* box = dialog->rootObject()->findChild<QQuickItem*>(QLatin1String(name));
            QVERIFY2(box, name);
            QCOMPARE(box->property("mirrored").toBool(), rightToLeft);
            auto* shown = box->property("contentItem").value<QQuickItem*>();
            QVERIFY(shown);
            QCOMPARE(shown->property("effectiveHorizontalAlignment").toInt(),
                     int(rightToLeft ? Qt::AlignRight : Qt::AlignLeft));
        }
        centre->closeSettingDialog();
        QLocale::setDefault(before);
    }

    // In Arabic the sizes of the mat and paper lists ("لوح قصير ١١٫٤٣x١٦٫٥١سم",
    // "٢١٫٠٠x٢٩٫٧٠cm(A4)") read from the right width first in the dialog;
    // what the settings model holds stays as the user centre made it.
    void listedSizesReadWidthFirstInArabic()
    {
        const testsupport::ShippedLanguage arabic(QStringLiteral("ar"));
        QVERIFY(arabic.loaded());
        centre->settingShow();
        JxQuickWidget* dialog = centre->settingDialog();
        QVERIFY(dialog && dialog->rootObject());
        const QStringList held = centre->setting()->cuttingSize();
        for (const char* name : {"matBox", "paperBox"}) {
            auto* box = dialog->rootObject()->findChild<QQuickItem*>(QLatin1String(name));
            QVERIFY2(box, name);
            int sizes = 0;
            for (const QString& text : box->property("model").toStringList()) {
                if (testsupport::numbersInTextOrder(text).size() < 2)
                    continue;
                ++sizes;
                QVERIFY2(testsupport::numbersReadInOrder(text, Qt::LayoutDirectionAuto, true), qPrintable(text));
            }
            QVERIFY2(sizes > 0, name);
        }
        for (const QString& text : held)
            QCOMPARE(testsupport::withoutDirectionMarks(text), text);
        centre->closeSettingDialog();
    }

    // The dialog's controls reach the user centre through the settings model.
    void dialogControlsDriveTheUserCentre()
    {
        centre->settingShow();
        JxQuickWidget* dialog = centre->settingDialog();
        QVERIFY(dialog);
        QQuickItem* root = dialog->rootObject();
        QVERIFY2(root, "the dialog loads");
        const auto control = [root](const char* name) {
            QObject* found = root->findChild<QObject*>(QString::fromLatin1(name));
            if (!found)
                qWarning("no control %s", name);
            return found;
        };
        const auto activate = [&](const char* name, int index) {
            QObject* box = control(name);
            return box && QMetaObject::invokeMethod(box, "activated", Q_ARG(int, index));
        };
        QCOMPARE(control("unitBox")->property("count").toInt(), 2);
        QCOMPARE(control("languageBox")->property("count").toInt(), 10);
        QCOMPARE(control("matBox")->property("count").toInt(), centre->matTexts().size());

        QSignalSpy size(centre, &JxUserInfoViewMgr::sig_sizeChange);
        QVERIFY(activate("unitBox", 1));
        QVERIFY(Common::Instance()->getMetric());
        QVERIFY(activate("paperBox", 1));
        QCOMPARE(usercentretest::readFile(recent("paper", "last_paper_seralize.dat")), be32(1));
        QVERIFY(activate("matBox", 2));
        QCOMPARE(Common::Instance()->getDefaultPlateData().spec, QStringLiteral("short"));
        QCOMPARE(size.count(), 2);
        QSignalSpy upload(centre, &JxUserInfoViewMgr::sig_uploadSetChange);
        QVERIFY(activate("uploadBox", 0));
        QCOMPARE(upload.count(), 1);
        QCOMPARE(upload.first().at(0).toInt(), 0);
        // A calibration without a machine waits for one.
        QVERIFY(QMetaObject::invokeMethod(control("calibratePrint"), "clicked"));
        QCOMPARE(centre->calibrationLauncher()->lastType(), 1);
        QVERIFY(centre->calibrationLauncher()->isWaitingForMachine());
        // Another interface language asks for the restart.
        QVERIFY(activate("languageBox", 3));
        QVERIFY(centre->switchLangView());
        centre->switchLangView()->close();
        QTRY_VERIFY(!centre->switchLangView());
        // The close button.
        auto* close = qobject_cast<QQuickItem*>(control("settingClose"));
        QVERIFY(close);
        dialog->view()->grabFramebuffer();  // laid out and drawn once
        const QPointF centreOfClose = close->mapToScene(QPointF(close->width() / 2, close->height() / 2));
        QTest::mouseClick(dialog->view(), Qt::LeftButton, Qt::NoModifier, centreOfClose.toPoint());
        QTRY_VERIFY(!centre->settingDialog());
        Common::Instance()->setMetric(false);
    }

    void brightnessWithoutAMachineClosesTheDialog()
    {
        centre->showSettingPage();
        QVERIFY(centre->settingDialog());
        QSignalSpy result(centre->setting(), &JxSetting::setMachineBrightnessResult);
        centre->slot_screenChange(1);
        QCOMPARE(result.count(), 1);
        QCOMPARE(result.first().at(0).toBool(), false);
        QVERIFY(!centre->settingDialog());
    }

    void brightnessReachesAConnectedK8()
    {
        Jxen::DeviceManager& transport = Jxen::DeviceManager::instance();
        transport.setBackends({std::make_shared<Jxen::JxLoopbackBackend>()});
        testsupport::SimulatedMachine machine;
        std::shared_ptr<testsupport::SimulatedTextCutter> k8 =
            testsupport::SimulatedTextCutter::install(machine, testsupport::SimulatedTextCutter::K8);
        Jxen::_Jx_DEVICE_DATA record = machine.record();
        record.isConnected = true;
        Common::Instance()->setCurrentDeviceData(record);
        transport.connectToDevice(machine.record(), false);
        QVERIFY(testsupport::waitUntil([&] { return transport.isDeviceConnected(); }));
        QVERIFY(Common::Instance()->currentMachineIsK8());

        QSignalSpy result(centre->setting(), &JxSetting::setMachineBrightnessResult);
        centre->slot_screenChange(0);
        QCOMPARE(result.count(), 1);
        QCOMPARE(result.first().at(0).toBool(), true);
        QTRY_COMPARE(k8->brightness(), Common::getEnumFromIndex(0));
        // The display report asked for next comes back to the user centre.
        QTRY_COMPARE(centre->lcdInfo().value("Brightness"), Common::getEnumFromIndex(0));
        QVERIFY(k8->textCommands().contains("SSSGETLCDSHOIFO;"));

        transport.disconnectDevice();
        QVERIFY(testsupport::waitUntil([&] { return !transport.isDeviceConnected(); }));
        Common::Instance()->setCurrentDeviceData(Jxen::_Jx_DEVICE_DATA());
    }

    void machineInfoOfTheWebPage()
    {
        emit Jxen::DeviceManager::instance().sig_transportLcd(
            QMap<QString, int>{{"ShowLanguage", 2}, {"Lug2", 25503}, {"Brightness", 4}});
        fixture.host.calls.clear();
        centre->sendMachineInfo();
        QCOMPARE(fixture.sentTo("SettingPage"),
                 QStringList{"getMachineInfo:{\"mchlangIndex\":25503,\"screenIndex\":1}"});
    }

    // --- custom materials ---

    void deleteLocal_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("id");
        QTest::addColumn<QByteArray>("after");  // empty: unchanged
        QTest::newRow("two of the id") << QByteArray("[{\"id\":1},{\"id\":2},{\"id\":2},{\"id\":3}]") << 2
                                       << QByteArray("[{\"id\":1},{\"id\":3}]");
        QTest::newRow("id not there") << QByteArray("[{\"id\":1}]") << 9 << QByteArray("[{\"id\":1}]");
        QTest::newRow("no id counts as 0")
            << QByteArray("[{\"name\":\"x\"},{\"id\":1}]") << 0 << QByteArray("[{\"id\":1}]");
        QTest::newRow("not JSON") << QByteArray("[{") << 1 << QByteArray();
        QTest::newRow("not an array") << QByteArray("{\"id\":1}") << 1 << QByteArray();
    }

    void deleteLocal()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, id);
        QFETCH(QByteArray, after);
        usercentretest::signIn(QStringLiteral("ada@example.com"));
        const QString path = QDir(FileUtil::getAppdataDir()).filePath("customMater_ada@example.com.json");
        usercentretest::writeFile(path, before);
        centre->deleteLocal(id);
        const QByteArray written = usercentretest::readFile(path);
        if (after.isEmpty())
            QCOMPARE(written, before);
        else
            QCOMPARE(QJsonDocument::fromJson(written), QJsonDocument::fromJson(after));
        if (!after.isEmpty())
            QVERIFY(written.contains('\n'));  // indented
        usercentretest::signIn(QString());
    }

    // A material saved from the settings dialog is told over the main window;
    // before the dialog was ever shown there is nothing to tell it over.
    void aSavedMaterialIsToldOverTheMainWindow()
    {
        const auto newToasts = [this](const QList<Jxen::JxToastEx*>& earlier) {
            QStringList texts;
            for (auto* toast : fixture.window->findChildren<Jxen::JxToastEx*>())
                if (!earlier.contains(toast))
                    texts << toast->textLabel()->text();
            return texts;
        };
        QList<Jxen::JxToastEx*> earlier = fixture.window->findChildren<Jxen::JxToastEx*>();
        emit centre->setting()->materialSaved(true);
        QVERIFY(newToasts(earlier).isEmpty());

        centre->showSettingPage();
        QVERIFY(centre->settingDialog());
        emit centre->setting()->materialSaved(true);
        QCOMPARE(newToasts(earlier), QStringList{"cut_Saved"});
        earlier = fixture.window->findChildren<Jxen::JxToastEx*>();
        emit centre->setting()->materialSaved(false);
        QCOMPARE(newToasts(earlier), QStringList{"cut_SaveFailed"});
    }

    // The rewrite fails part-way (no file may grow past a few bytes): the
    // file keeps what it held and the user is told the deletion failed.
    void aFailedDeletionKeepsTheFileAndSaysSo()
    {
        usercentretest::signIn(QStringLiteral("ada@example.com"));
        const QString path = QDir(FileUtil::getAppdataDir()).filePath("customMater_ada@example.com.json");
        const QByteArray before("[\n    {\"id\": 1},\n    {\"id\": 2},\n    {\"id\": 3}\n]\n");
        usercentretest::writeFile(path, before);
        const QList<Jxen::JxToastEx*> earlier = fixture.window->findChildren<Jxen::JxToastEx*>();
        {
            testsupport::FileSizeLimit limit(8);
            QVERIFY(limit.active());
            centre->deleteLocal(2);
        }
        QCOMPARE(usercentretest::readFile(path), before);
        QStringList toasts;
        for (auto* toast : fixture.window->findChildren<Jxen::JxToastEx*>())
            if (!earlier.contains(toast))
                toasts << toast->textLabel()->text();
        QCOMPARE(toasts, QStringList{JxUserInfoViewMgr::tr("cut_DeleteFailed")});
        usercentretest::signIn(QString());
    }
};

DORVIK_TEST_MAIN(TestUserCentreSettings)
#include "tst_user_centre_settings.moc"
