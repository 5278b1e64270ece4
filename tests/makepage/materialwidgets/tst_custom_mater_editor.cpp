// The custom material editor and its rows: adding by name, editing tools,
// pressure and cut count, saving, cancelling and deleting, with the file
// written after every step.

#include "TestSupport.h"

#include "MakeCutPressureSlider.h"
#include "makecustommateritem.h"
#include "makecustommaterwidget.h"

#include "CustomMaterFile.h"
#include "JxAccountManager.h"
#include "JxToast.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A tool's name as the pages show it.
QString toolName(const char* key)
{
    return QCoreApplication::translate("I18n", key);
}

QJsonArray fileArray()
{
    QFile file(CustomMaterFile::filePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

QStringList fileNames()
{
    QStringList names;
    for (const QJsonValue& value : fileArray())
        names.append(value.toObject().value("localizedName").toString());
    return names;
}

MATER_INFO knifeMaterial(const QString& name, int typeId, int pressure, int cutTimes)
{
    MATER_INFO info;
    info.id = 8;
    info.localizedName = name;
    info.materialTypeId = typeId;
    MATER_KNIFECONFIG_INFO knife;
    knife.defaultCutPressure = pressure;
    knife.defaultCutTimes = cutTimes;
    info.supportKnifeConfigList.append(knife);
    return info;
}

}  // namespace

class TestCustomMaterEditor : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Jxen::JxAccountManager::Instance()->setAccount(QStringLiteral("editor-user"));
        QFile::remove(CustomMaterFile::filePath());
    }

    void constructionCreatesAMissingFile()
    {
        QTest::ignoreMessage(QtDebugMsg, "成功创建新的JSON文件");
        MakeCustomMaterWidget editor;
        QVERIFY(QFileInfo::exists(editor.filePath()));
        QVERIFY(editor.customMaterList().isEmpty());
    }

    void newMaterialPageTrimsAndRefusesDuplicates()
    {
        QTest::ignoreMessage(QtDebugMsg, "成功创建新的JSON文件");
        MakeCustomMaterWidget editor;
        QSignalSpy added(&editor, &MakeCustomMaterWidget::sig_addmMter);
        editor.addMaterButton()->click();
        QVERIFY(!editor.addMaterButton()->isEnabled());
        QVERIFY(!editor.newMaterFrame()->isHidden());

        editor.nameEdit()->setText(QStringLiteral("   "));
        QVERIFY(!editor.newSaveButton()->isEnabled());
        editor.nameEdit()->setText(QStringLiteral("  My felt "));
        QVERIFY(editor.newSaveButton()->isEnabled());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^custom save filename: "));
        editor.newSaveButton()->click();

        QCOMPARE(added.count(), 1);
        const MATER_INFO felt = added.first().first().value<MATER_INFO>();
        QCOMPARE(felt.localizedName, QStringLiteral("My felt"));
        QCOMPARE(felt.materialTypeId, CUSTOM_MATER_TYPE_ID);
        QCOMPARE(felt.localizedMaterialType, QStringLiteral("cut_CustomMater"));
        QVERIFY(felt.isCompatible);
        QVERIFY(felt.supportKnifeConfigList.isEmpty());
        QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d$").match(felt.updateTime).hasMatch());
        QCOMPARE(fileNames(), QStringList({"My felt"}));
        QVERIFY(editor.newMaterFrame()->isHidden());
        MakeCustomMaterItem* row = editor.materItemMap().value("My felt");
        QVERIFY(row);
        QCOMPARE(row->stack()->currentIndex(), 1);
        QCOMPARE(row->height(), 180);
        QCOMPARE(editor.materListLayout()->indexOf(row) + 1, editor.materListLayout()->indexOf(editor.newMaterFrame()));
        QVERIFY(editor.completedButton()->isEnabled());

        // Same name again: refused with a message; another case is another material.
        QTest::ignoreMessage(QtDebugMsg, "命名重复!");
        editor.addCustomMater(QStringLiteral("My felt"));
        QCOMPARE(added.count(), 1);
        QStringList toasts;
        for (Jxen::JxToast* toast : editor.findChildren<Jxen::JxToast*>())
            toasts.append(toast->contentLabel()->text());
        QCOMPARE(toasts, QStringList({"cut_NamingDuplicates"}));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^custom save filename: "));
        editor.addCustomMater(QStringLiteral("my felt"));
        QCOMPARE(added.count(), 2);
        QCOMPARE(editor.materItemMap().value("My felt")->stack()->currentIndex(), 0);  // others back to display
    }

    // Each way the editor writes the file tells the user when the file does
    // not take the change (its place is taken by a folder here).
    void aWriteThatFailsIsTold_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("add") << "add";
        QTest::newRow("save") << "save";
        QTest::newRow("delete") << "delete";
    }
    void aWriteThatFailsIsTold()
    {
        QFETCH(QString, change);
        QTest::ignoreMessage(QtDebugMsg, "成功创建新的JSON文件");
        MakeCustomMaterWidget editor;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^custom save filename: "));
        editor.addCustomMater(QStringLiteral("My felt"));
        const MATER_INFO felt = editor.curMater();
        const QString path = CustomMaterFile::filePath();
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^custom save filename: "));
        QTest::ignoreMessage(QtDebugMsg, "file error!");
        if (change == QLatin1String("add"))
            editor.addCustomMater(QStringLiteral("My foil"));
        else if (change == QLatin1String("save"))
            editor.slot_saveMater(felt);
        else
            editor.slot_deleteMater(felt);
        QVERIFY(QDir(path).removeRecursively());
        QStringList toasts;
        for (Jxen::JxToast* toast : editor.findChildren<Jxen::JxToast*>())
            toasts.append(toast->contentLabel()->text());
        QCOMPARE(toasts, QStringList({"cut_SaveFailed"}));
    }

    void newIdsStayUniqueAfterDeletions()
    {
        QTest::ignoreMessage(QtDebugMsg, "成功创建新的JSON文件");
        MakeCustomMaterWidget editor;
        QSignalSpy deleted(&editor, &MakeCustomMaterWidget::sig_deleteMater);
        for (const char* name : {"a", "b", "c"}) {
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^custom save filename: "));
            editor.addCustomMater(QString::fromLatin1(name));
        }
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^custom save filename: "));
        editor.materItemMap().value("a")->deleteButton()->click();
        QCOMPARE(deleted.count(), 1);
        QVERIFY(!editor.materItemMap().contains("a"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^custom save filename: "));
        editor.addCustomMater(QStringLiteral("d"));
        QList<int> ids;
        for (const MATER_INFO& info : editor.customMaterList())
            ids.append(info.id);
        QCOMPARE(ids, QList<int>({1, 2, 3}));
        QCOMPARE(fileNames(), QStringList({"b", "c", "d"}));

        // Deleting a material that is not a custom one keeps its row but still writes and reports.
        editor.setCustomMaterData(QList<MATER_INFO>{knifeMaterial("Vinyl", 4, 700, 1)});
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^custom save filename: "));
        editor.slot_deleteMater(knifeMaterial("Vinyl", 4, 700, 1));
        QCOMPARE(deleted.count(), 2);
        QVERIFY(editor.materItemMap().contains("Vinyl"));
    }

    void rowShowsToolsPressureAndCutCount()
    {
        MakeCustomMaterItem row;
        MATER_INFO info = knifeMaterial("Card", 4, 700, 3);
        MATER_PAINTBRUSHCONFIG_INFO pen;
        pen.defaultCutPressure = 680;
        info.supportPaintingBrushConfigList.append(pen);
        row.setMaterData(info);
        QCOMPARE(row.pressureLabel()->text(), QStringLiteral("75"));
        QCOMPARE(row.pressureSetLabel()->text(), QStringLiteral("75"));
        QCOMPARE(row.multiCutLabel()->text(), QStringLiteral("3"));
        QCOMPARE(row.multiCutCombo()->currentText(), QStringLiteral("3X"));
        QVERIFY(row.multiCutCombo()->isEnabled());
        QCOMPARE(row.bladeTypeCombo()->count(), 2);
        QCOMPARE(row.bladeTypeCombo()->currentIndex(), 0);
        // Each tool by its name: a blade without one is the fine-point blade.
        QCOMPARE(row.toolLabel()->text(), toolName("cut_fine_blade") + QLatin1Char(',') + toolName("cut_pen"));
        QVERIFY(row.deleteButton()->isHidden());  // not a custom material
        MakeCustomMaterItem named;
        MATER_INFO rotary = knifeMaterial("Felt", 4, 700, 1);
        rotary.supportKnifeConfigList.first().knifeName = QStringLiteral("round_blade");
        named.setMaterData(rotary);
        QCOMPARE(named.toolLabel()->text(), toolName("round_blade"));
        QCOMPARE(named.bladeTypeCombo()->itemText(0), toolName("round_blade"));

        // Choosing the pen: "OFF", disabled; back to the knife: "1X".."9X" again.
        row.bladeTypeCombo()->setCurrentIndex(1);
        QCOMPARE(row.multiCutCombo()->currentText(), QStringLiteral("OFF"));
        QVERIFY(!row.multiCutCombo()->isEnabled());
        QCOMPARE(row.pressureSetLabel()->text(), QStringLiteral("55"));
        row.bladeTypeCombo()->setCurrentIndex(0);
        QCOMPARE(row.multiCutCombo()->itemText(0), QStringLiteral("1X"));
        QCOMPARE(row.multiCutCombo()->currentText(), QStringLiteral("3X"));
        QVERIFY(row.multiCutCombo()->isEnabled());

        // The slider is as wide as the row less 149.
        row.show();
        row.resize(700, 81);
        QCOMPARE(row.pressureSlider()->maximumWidth(), 700 - 149);
        QCOMPARE(row.pressureSlider()->minimumWidth(), 700 - 149);
    }

    void savingStoresTheUsedTools()
    {
        MakeCustomMaterItem row;
        MATER_INFO custom;
        custom.id = 0;
        custom.localizedName = QStringLiteral("Mine");
        custom.materialTypeId = CUSTOM_MATER_TYPE_ID;
        row.setMaterData(custom);
        QCOMPARE(row.bladeTypeCombo()->count(), 2);          // default knife and pen offered
        QCOMPARE(row.bladeTypeCombo()->currentIndex(), -1);  // nothing chosen
        QCOMPARE(row.pressureSetLabel()->text(), QStringLiteral("25"));
        QVERIFY(!row.deleteButton()->isHidden());

        // A pressure change without a chosen tool marks nothing.
        row.pressureSlider()->slot_mulValue();
        QSignalSpy saved(&row, &MakeCustomMaterItem::sig_saveMater);
        row.saveButton()->click();
        MATER_INFO result = saved.last().first().value<MATER_INFO>();
        QCOMPARE(result.supportKnifeConfigList.size(), 1);  // the default knife from the empty choice
        QCOMPARE(result.supportKnifeConfigList.first().knifeCode, QStringLiteral("Base"));
        QVERIFY(result.supportPaintingBrushConfigList.isEmpty());
        QCOMPARE(result.supportSubplateCodeList, QStringList({"NoneBasePlate", "GeneralBasePlate", "CardBasePlate"}));
        QCOMPARE(row.stack()->currentIndex(), 0);

        // Choosing the pen and changing its pressure marks it used: only the pen is stored.
        custom.supportKnifeConfigList.clear();
        row.setMaterData(custom);
        row.bladeTypeCombo()->setCurrentIndex(1);
        row.pressureSlider()->slot_mulValue();
        QCOMPARE(row.pressureSetLabel()->text(), QStringLiteral("30"));
        row.saveButton()->click();
        result = saved.last().first().value<MATER_INFO>();
        QVERIFY(result.supportKnifeConfigList.isEmpty());
        QCOMPARE(result.supportPaintingBrushConfigList.size(), 1);
        QCOMPARE(result.supportPaintingBrushConfigList.first().defaultCutPressure, 655);
        QCOMPARE(row.toolLabel()->text(), toolName("cut_pen"));

        // A knife saved with the chosen cut count.
        row.setMaterData(knifeMaterial("Card", 4, 700, 1));
        row.multiCutCombo()->setCurrentIndex(row.multiCutCombo()->findData(4));
        row.saveButton()->click();
        result = saved.last().first().value<MATER_INFO>();
        QCOMPARE(result.supportKnifeConfigList.first().defaultCutTimes, 4);
        QCOMPARE(row.multiCutLabel()->text(), QStringLiteral("4X"));
    }

    void newRowsGetCompatibilityAndCancelSavesThem()
    {
        MakeCustomMaterItem row;
        row.setCTypeList({"_ct_jc", "_ct_hb"});
        QCOMPARE(row.toolCodeList(), QStringList({"Base", "Pen"}));
        MATER_INFO fresh;
        fresh.id = 0;
        fresh.localizedName = QStringLiteral("New");
        fresh.materialTypeId = CUSTOM_MATER_TYPE_ID;
        row.addMaterData(fresh);
        QVERIFY(row.isNewMater());
        QCOMPARE(row.bladeTypeCombo()->currentIndex(), 0);

        QSignalSpy saved(&row, &MakeCustomMaterItem::sig_saveMater);
        row.pressureSlider()->slot_mulValue();  // knife used
        row.saveButton()->click();
        QVERIFY(!saved.last().first().value<MATER_INFO>().isCompatible);  // no pen
        QVERIFY(!row.isNewMater());

        MakeCustomMaterItem cancelled;
        cancelled.addMaterData(fresh);
        QSignalSpy cancelledSaved(&cancelled, &MakeCustomMaterItem::sig_saveMater);
        cancelled.setEditState(true);
        cancelled.cancelButton()->click();
        QCOMPARE(cancelledSaved.count(), 1);
        const MATER_INFO result = cancelledSaved.first().first().value<MATER_INFO>();
        QCOMPARE(result.supportKnifeConfigList.size(), 1);
        QCOMPARE(result.supportKnifeConfigList.first().defaultCutPressure, 650);
        QCOMPARE(cancelled.toolLabel()->text(), toolName("cut_fine_blade"));
        QCOMPARE(cancelled.height(), 81);
        // A saved row's Cancel only returns to display.
        cancelled.setEditState(true);
        cancelled.cancelButton()->click();
        QCOMPARE(cancelledSaved.count(), 1);
    }

    void editorSavesIntoTheRightList()
    {
        QTest::ignoreMessage(QtDebugMsg, "成功创建新的JSON文件");
        MakeCustomMaterWidget editor;
        QSignalSpy saved(&editor, &MakeCustomMaterWidget::sig_saveMater);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^custom save filename: "));
        editor.addCustomMater(QStringLiteral("Mine"));
        MakeCustomMaterItem* row = editor.materItemMap().value("Mine");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^custom save filename: "));
        row->saveButton()->click();
        QCOMPARE(saved.count(), 1);
        QVERIFY(editor.addMaterButton()->isEnabled());
        QCOMPARE(editor.customMaterList().first().supportKnifeConfigList.size(), 1);
        QVERIFY(editor.changedMaterList().isEmpty());

        // A library material saved from a row joins the changed list and shows its
        // saved settings next time.
        editor.setCustomMaterData(QList<MATER_INFO>{knifeMaterial("Vinyl", 4, 700, 1)});
        MakeCustomMaterItem* vinyl = editor.materItemMap().value("Vinyl");
        vinyl->editButton()->click();
        QCOMPARE(row->stack()->currentIndex(), 0);
        vinyl->pressureSlider()->slot_mulValue();
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^custom save filename: "));
        vinyl->saveButton()->click();
        QCOMPARE(editor.changedMaterList().size(), 1);
        QCOMPARE(fileNames(), QStringList({"Mine", "Vinyl"}));
        editor.setCustomMaterData(QList<MATER_INFO>{knifeMaterial("Vinyl", 4, 700, 1)});
        QCOMPARE(editor.materItemMap().value("Vinyl")->pressureLabel()->text(), QStringLiteral("80"));

        // Made current for editing: edit state, Completed enabled for a material with an id.
        editor.setCustomMaterData(MATER_INFO());
        editor.setCustomMaterData(knifeMaterial("Card", 4, 650, 1));
        QCOMPARE(editor.curMater().localizedName, QStringLiteral("Card"));
        QCOMPARE(editor.materItemMap().value("Card")->stack()->currentIndex(), 1);
        QSignalSpy selected(&editor, &MakeCustomMaterWidget::sig_selectMater);
        editor.completedButton()->click();
        QCOMPARE(selected.first().first().value<MATER_INFO>().localizedName, QStringLiteral("Card"));
    }
};

DORVIK_TEST_MAIN(TestCustomMaterEditor)
#include "tst_custom_mater_editor.moc"
