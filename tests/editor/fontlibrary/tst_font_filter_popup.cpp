// The filter popup of the font panel built from group fixtures: block order,
// All box rules, elided option texts, the language default per interface
// language, Reset, OK and closing on deactivation.

#include "TestSupport.h"

#include "AppConstants.h"
#include "jxfont_filter.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>

namespace {

using Group = JxFontModel::FontGroupInfo;

Group group(const QString& type, const QList<QPair<int, QString>>& options)
{
    Group g;
    g.groupType = type;
    for (const auto& option : options)
        g.childList.append({option.first, option.second});
    return g;
}

const QString kLongName = QStringLiteral("An exceedingly long classification name");

QVector<Group> fixtureGroups()
{
    return {group(KEY_FONT_STYLE_ID_LIST, {{31, "Bold"}, {32, "Thin"}}),
            group(KEY_SUPPORT_LANG_LIST, {{21, "English"}, {22, "中文简体"}, {23, "Deutsch"}}),
            group(KEY_CLASSIFICATION_ID_LIST, {{11, "Serif"}, {12, kLongName}}),
            group(QStringLiteral("unknownList"), {{91, "x"}})};
}

}  // namespace

class TestFontFilterPopup : public QObject {
    Q_OBJECT
private slots:
    void blocksFollowTheListWithStylesLast()
    {
        QWidget panel;
        panel.resize(518, 500);
        JxFontFilterWidget popup(&panel);
        popup.setFilterData(fixtureGroups());
        QCOMPARE(popup.blockOrder(),
                 (QStringList{KEY_SUPPORT_LANG_LIST, KEY_CLASSIFICATION_ID_LIST, KEY_FONT_STYLE_ID_LIST}));
        QCOMPARE(popup.classificationBoxes().size(), 2);
        QCOMPARE(popup.languageBoxes().size(), 3);
        QCOMPARE(popup.styleBoxes().size(), 2);
        QCOMPARE(popup.width(), 235);
        QCOMPARE(popup.maximumWidth(), 518);

        // Long names are elided at 95 px with the full name as tool tip.
        QCheckBox* longBox = popup.classificationBoxes().at(1);
        QVERIFY(longBox->text() != kLongName);
        QVERIFY(QFontMetrics(popup.font()).horizontalAdvance(longBox->text()) <= JxFontFilterWidget::kOptionTextWidth);
        QCOMPARE(longBox->toolTip(), kLongName);
        QVERIFY(popup.classificationBoxes().at(0)->toolTip().isEmpty());
        QCOMPARE(longBox->property("filterId").toInt(), 12);
        QCOMPARE(popup.languageBoxes().at(1)->property("filterName").toString(), QString("中文简体"));
    }

    void allBoxRules()
    {
        JxFontFilterWidget popup(nullptr);
        popup.restoreFilterData({}, {}, {31});
        popup.setFilterData(fixtureGroups());
        QCheckBox* serif = popup.classificationBoxes().at(0);
        QCheckBox* typeAll = popup.allBoxOf(serif);
        QVERIFY(typeAll);
        QVERIFY(typeAll->isChecked());  // nothing restored for types
        QCheckBox* bold = popup.styleBoxes().at(0);
        QVERIFY(bold->isChecked());
        QVERIFY(!popup.allBoxOf(bold)->isChecked());
        QVERIFY(!popup.allBoxOf(popup.languageBoxes().at(0))->isChecked());

        serif->click();  // checking an option clears All
        QVERIFY(serif->isChecked());
        QVERIFY(!typeAll->isChecked());
        serif->click();  // unchecking the last option checks All
        QVERIFY(typeAll->isChecked());
        typeAll->click();  // All cannot be cleared by clicking
        QVERIFY(typeAll->isChecked());
        serif->click();
        popup.classificationBoxes().at(1)->click();
        typeAll->click();  // checking All clears every option
        QVERIFY(typeAll->isChecked());
        QVERIFY(!serif->isChecked());
        QVERIFY(!popup.classificationBoxes().at(1)->isChecked());
    }

    void singleStyleOptionHasNoAllBoxAndCollapses()
    {
        JxFontFilterWidget popup(nullptr);
        popup.setFilterData(
            {group(KEY_FONT_STYLE_ID_LIST, {{31, "Bold"}}), group(KEY_CLASSIFICATION_ID_LIST, {{11, "Serif"}})});
        popup.show();
        QCOMPARE(popup.allBoxOf(popup.styleBoxes().at(0)), nullptr);
        popup.setOnlyExpandStyles();
        QVERIFY(!popup.classificationTitle()->isChecked());
        QVERIFY(!popup.classificationBoxes().at(0)->isVisible());
        QVERIFY(!popup.allBoxOf(popup.classificationBoxes().at(0))->isVisible());
        QVERIFY(popup.styleBoxes().at(0)->isVisible());
        QVERIFY(!popup.languageTitle());
    }

    void languageDefaultPerInterfaceLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QList<bool>>("checked");
        QTest::newRow("follow system") << 0 << QList<bool>{false, true, false};
        QTest::newRow("english") << 1 << QList<bool>{true, false, false};
        QTest::newRow("simplified chinese") << 7 << QList<bool>{false, true, false};
        QTest::newRow("german") << 3 << QList<bool>{false, false, false};
    }

    void languageDefaultPerInterfaceLanguage()
    {
        QFETCH(int, language);
        QFETCH(QList<bool>, checked);
        JxFontFilterWidget::interfaceLanguage() = [language] { return language; };
        JxFontFilterWidget popup(nullptr);
        popup.setFilterData(fixtureGroups());
        QList<bool> actual;
        for (QCheckBox* box : popup.languageBoxes())
            actual.append(box->isChecked());
        QCOMPARE(actual, checked);
        QVERIFY(!popup.allBoxOf(popup.languageBoxes().at(0))->isChecked());

        // A restored language selection wins over the default.
        JxFontFilterWidget restored(nullptr);
        restored.restoreFilterData({}, {23}, {});
        restored.setFilterData(fixtureGroups());
        QCOMPARE(restored.languageBoxes().at(2)->isChecked(), true);
        QCOMPARE(restored.languageBoxes().at(0)->isChecked(), false);
        QCOMPARE(restored.languageBoxes().at(1)->isChecked(), false);
    }

    void resetAppliesDefaultsAndEmitsNothing()
    {
        JxFontFilterWidget::interfaceLanguage() = [] { return 7; };
        JxFontFilterWidget popup(nullptr);
        popup.restoreFilterData({11}, {23}, {32});
        popup.setFilterData(fixtureGroups());
        QSignalSpy confirmed(&popup, &JxFontFilterWidget::startFilterData);
        QSignalSpy closed(&popup, &JxFontFilterWidget::closeWindow);
        popup.resetButton()->click();
        QVERIFY(!popup.classificationBoxes().at(0)->isChecked());
        QVERIFY(popup.allBoxOf(popup.classificationBoxes().at(0))->isChecked());
        QVERIFY(popup.languageBoxes().at(1)->isChecked());
        QVERIFY(!popup.languageBoxes().at(2)->isChecked());
        QVERIFY(!popup.styleBoxes().at(1)->isChecked());
        QCOMPARE(confirmed.count(), 0);
        QCOMPARE(closed.count(), 0);

        // OK now hands back what the boxes show.
        popup.okButton()->click();
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(confirmed.at(0).at(0).value<QSet<int>>(), QSet<int>{});
        QCOMPARE(confirmed.at(0).at(1).value<QSet<int>>(), QSet<int>{22});
        QCOMPARE(confirmed.at(0).at(2).value<QSet<int>>(), QSet<int>{});
    }

    void okEmitsTheSetsThenClosesOnce()
    {
        JxFontFilterWidget::interfaceLanguage() = [] { return 3; };
        JxFontFilterWidget popup(nullptr);
        popup.setFilterData(fixtureGroups());
        popup.show();
        popup.classificationBoxes().at(1)->click();
        popup.languageBoxes().at(0)->click();
        popup.styleBoxes().at(0)->click();
        popup.styleBoxes().at(1)->click();
        QStringList order;
        connect(&popup, &JxFontFilterWidget::startFilterData, this, [&](QSet<int> t, QSet<int> l, QSet<int> s) {
            order << "start";
            QCOMPARE(t, QSet<int>{12});
            QCOMPARE(l, QSet<int>{21});
            QCOMPARE(s, (QSet<int>{31, 32}));
        });
        connect(&popup, &JxFontFilterWidget::closeWindow, this,
                [&](bool ok) { order << QStringLiteral("close:%1").arg(ok); });
        popup.okButton()->click();
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&popup, &deactivate);
        QCOMPARE(order, (QStringList{"start", "close:1"}));
        QVERIFY(!popup.isVisible());
    }

    void deactivationClosesWithoutSelection()
    {
        JxFontFilterWidget popup(nullptr);
        popup.setFilterData(fixtureGroups());
        popup.show();
        QSignalSpy confirmed(&popup, &JxFontFilterWidget::startFilterData);
        QSignalSpy closed(&popup, &JxFontFilterWidget::closeWindow);
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&popup, &deactivate);
        QCOMPARE(confirmed.count(), 0);
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.at(0).at(0).toBool(), false);
        QVERIFY(!popup.isVisible());
    }
};

DORVIK_TEST_MAIN(TestFontFilterPopup)
#include "tst_font_filter_popup.moc"
