#include "TestSupport.h"
#include "CatalogueTranslator.h"

#include "toolbar_fixtures.h"

#include "AppConstants.h"
#include "CanvasToolBar.h"
#include "Common.h"
#include "JxPath.h"
#include "JxPushButton.h"
#include "JxToolMenu.h"
#include "SVGGlobal.h"
#include "ToolBarItem.h"

#include <QDir>
#include <QScopeGuard>
#include <QFont>
#include <QFontInfo>
#include <QRegularExpression>
#include <QFontDatabase>
#include <QSettings>

using namespace toolbartest;

using TextReport = QMap<int, QString>;

// The text group follows the document's text report and asks for text
// attributes.
class TestToolBarText : public QObject {
    Q_OBJECT

    QString m_fonts;
    testsupport::CatalogueTranslator m_english;

    static int key(const wchar_t* name) { return global.getIndexByAttrName(name); }

    // A downloaded font's folder with its "fontList.ini".
    void writeFont(const QString& folder, const QMap<QString, QString>& styles)
    {
        QVERIFY(QDir().mkpath(m_fonts + QLatin1Char('/') + folder));
        QSettings ini(m_fonts + QLatin1Char('/') + folder + QStringLiteral("/fontList.ini"), QSettings::IniFormat);
        for (auto it = styles.cbegin(); it != styles.cend(); ++it)
            ini.setValue(it.key(), it.value());
        ini.setValue(QStringLiteral("fontName"), folder);
        ini.sync();
    }

    static QStringList shownStyles(ToolBarItem* text)
    {
        QStringList shown;
        for (JxPushButton* entry : rowsOf(text->fontStyleMenu())) {
            if (!entry->isHidden())
                shown << entry->property("style").toString();
        }
        return shown;
    }

private slots:
    void initTestCase()
    {
        m_fonts = QDir::cleanPath(Jxen::JxPath::getAppDataPath() + QLatin1Char('/') + FontDownloadStorageDir);
        QVERIFY(QDir().mkpath(m_fonts));
        writeFont(QStringLiteral("Lato"),
                  {{"fontRegular", "lato/regular.ttf"}, {"fontBold", "lato/bold.ttf"}, {"fontItalic", ""}});
        writeFont(QStringLiteral("lato"), {{"fontBlack", "other/black.ttf"}});
        writeFont(QStringLiteral("Empty"), {});
        QVERIFY(m_english.loadShipped(QStringLiteral("en_US")));
        QCoreApplication::installTranslator(&m_english);
    }

    void cleanupTestCase()
    {
        QCoreApplication::removeTranslator(&m_english);
        QDir(m_fonts).removeRecursively();
    }

    void fontSizes_data()
    {
        QTest::addColumn<TextReport>("report");
        QTest::addColumn<double>("size");
        const int size = key(L"font-size");
        QTest::newRow("pt doubled") << TextReport{{size, "12pt"}, {-100, "2"}} << 24.0;
        QTest::newRow("PT any case") << TextReport{{size, "12PT"}, {-100, "1.5"}} << 18.0;
        QTest::newRow("px halved") << TextReport{{size, "12px"}, {-100, "0.5"}} << 6.0;
        QTest::newRow("no scale") << TextReport{{size, "12pt"}} << 0.0;
        QTest::newRow("scales differ") << TextReport{{size, "12pt"}, {-100, "-"}} << 0.0;
        QTest::newRow("sizes differ") << TextReport{{size, "-"}, {-100, "1"}} << 0.0;
        QTest::newRow("no size") << TextReport{{-100, "1"}} << 0.0;
    }

    void fontSizes()
    {
        QFETCH(TextReport, report);
        CanvasToolBar bar;
        bar.initWin();
        bar.setTextToolBarChange(report, true);
        QTEST(bar.item(BarItem_Text)->fontSizeField()->value(), "size");
    }

    // Spacing and leading, the anchors and what a curved text disables.
    void spacingAnchorsAndCurve_data()
    {
        QTest::addColumn<TextReport>("report");
        QTest::addColumn<bool>("enable");
        QTest::addColumn<double>("spacing");
        QTest::addColumn<double>("leading");
        QTest::addColumn<int>("checkedAnchor");
        QTest::addColumn<bool>("editable");
        const int spacing = key(L"letter-spacing");
        const int leading = key(L"leading");
        const int anchor = key(L"text-anchor");
        QTest::newRow("values") << TextReport{{spacing, "2.5"}, {leading, "-4"}, {anchor, "middle"}} << true << 2.5
                                << -4.0 << 1 << true;
        QTest::newRow("texts differ") << TextReport{{spacing, "-"}, {leading, ""}, {anchor, "end"}} << true << 0.0
                                      << 0.0 << 2 << true;
        QTest::newRow("curved") << TextReport{{anchor, "start"}, {-103, "1"}} << true << 0.0 << 0.0 << 0 << false;
        QTest::newRow("disabled") << TextReport{{anchor, "left"}} << false << 0.0 << 0.0 << -1 << false;
    }

    void spacingAnchorsAndCurve()
    {
        QFETCH(TextReport, report);
        QFETCH(bool, enable);
        QFETCH(int, checkedAnchor);
        QFETCH(bool, editable);
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* text = bar.item(BarItem_Text);
        bar.setTextToolBarChange(report, enable);
        QTEST(text->letterSpacingField()->value(), "spacing");
        QTEST(text->lineSpacingField()->value(), "leading");
        QCOMPARE(text->lineSpacingField()->isEnabledTo(text), editable);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(text->textAnchorButtons().at(i)->isChecked(), i == checkedAnchor);
            QCOMPARE(text->textAnchorButtons().at(i)->isEnabledTo(text), editable);
        }
        QCOMPARE(text->lineSpacingField()->width(), text->fontStyleButton()->width());
    }

    // The curve button: shown unless -101 is "0", enabled unless -102 is
    // "0" (without -102 it follows the flag); it keeps the curvature.
    void curveButton_data()
    {
        QTest::addColumn<TextReport>("report");
        QTest::addColumn<bool>("enable");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no flags, enabled") << TextReport{} << true << true << true;
        QTest::newRow("no flags, disabled") << TextReport{} << false << true << false;
        QTest::newRow("several lines") << TextReport{{-101, "0"}, {-102, "0"}} << true << false << false;
        QTest::newRow("not editable now") << TextReport{{-101, "1"}, {-102, "0"}} << true << true << false;
        QTest::newRow("editable") << TextReport{{-101, "1"}, {-102, "1"}} << false << true << true;
    }

    void curveButton()
    {
        QFETCH(TextReport, report);
        QFETCH(bool, enable);
        report.insert(key(L"text-curvature"), QStringLiteral("35"));
        CanvasToolBar bar;
        bar.initWin();
        JxPushButton* curve = bar.item(BarItem_Text)->curveButton();
        bar.setTextToolBarChange(report, enable);
        QTEST(!curve->isHidden(), "visible");
        QTEST(curve->isEnabledTo(bar.item(BarItem_Text)), "enabled");
        QCOMPARE(curve->getCurvature(), 35);
    }

    // The font button shows the font (or "-"), keeps its id and name and
    // makes it the default font.
    void fontButton()
    {
        CanvasToolBar bar;
        bar.initWin();
        JxPushButton* font = bar.item(BarItem_Text)->fontButton();
        bar.setTextToolBarChange({{key(L"font-name"), "Lato"}, {key(L"json-font-id"), "41"}}, true);
        QCOMPARE(font->getText(), QStringLiteral("Lato"));
        QCOMPARE(font->tipContent(), QStringLiteral("Lato"));
        QCOMPARE(font->property("font_id").toString(), QStringLiteral("41"));
        QCOMPARE(Common::Instance()->getDefaultFont(), QStringLiteral("Lato"));
        bar.setTextToolBarChange({}, true);
        QCOMPARE(font->getText(), QStringLiteral("-"));
        QCOMPARE(font->property("font_name").toString(), QStringLiteral("-"));
    }

    // A text whose font is not here: the button names the family it is
    // drawn in, and its tip says so; an installed family shows the font.
    void fontButtonNamesTheFamilyDrawnInstead()
    {
        CanvasToolBar bar;
        bar.initWin();
        JxPushButton* font = bar.item(BarItem_Text)->fontButton();
        const QString drawn = QFontInfo(QFont(QStringLiteral("No Such Family Here"))).family();
        bar.setTextToolBarChange(
            {{key(L"font-name"), "Gone"}, {key(L"font-family"), "No Such Family Here"}, {key(L"json-font-id"), "7"}},
            true);
        QCOMPARE(font->getText(), drawn);
        QCOMPARE(font->tipContent(),
                 QCoreApplication::translate("ToolBarItem", "cut_FontDrawnInstead").arg(QStringLiteral("Gone"), drawn));
        QCOMPARE(font->property("font_name").toString(), QStringLiteral("Gone"));
        bar.setTextToolBarChange({{key(L"font-name"), "Sans"}, {key(L"font-family"), drawn}}, true);
        QCOMPARE(font->getText(), QStringLiteral("Sans"));
        QCOMPARE(font->tipContent(), QStringLiteral("Sans"));
    }

    // A font of the computer installed from two foundries: a text naming it
    // with a foundry (designs saved before) or without shows the family
    // alone, drawn in that font; the text keeps the stored name.
    void fontButtonNamesAFamilyWithoutItsFoundry()
    {
        const QStringList withFoundry =
            QFontDatabase().families().filter(QRegularExpression(QStringLiteral(" \\[[^\\]]+\\]$")));
        if (withFoundry.isEmpty())
            QSKIP("no font of this computer comes from two foundries");
        const QString stored = withFoundry.first();
        const QString family = stored.left(stored.lastIndexOf(QStringLiteral(" [")));
        CanvasToolBar bar;
        bar.initWin();
        JxPushButton* font = bar.item(BarItem_Text)->fontButton();
        for (const QString& name : {stored, family}) {
            bar.setTextToolBarChange({{key(L"font-name"), name}, {key(L"font-family"), name}}, true);
            QCOMPARE(font->getText(), family);
            QCOMPARE(font->tipContent(), family);
            QCOMPARE(font->property("font_name").toString(), name);
        }
    }

    // The style menu offers what the font's folder lists; the folder is
    // found by its exact name; without a folder only Regular shows.
    void styleMenuFromTheFontFolder_data()
    {
        QTest::addColumn<QString>("fontName");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("checked");
        QTest::newRow("style in other case") << "Lato"
                                             << "bold" << QStringList{"Regular", "Bold"} << "Bold"
                                             << "Bold";
        QTest::newRow("style not offered") << "Lato"
                                           << "Italic" << QStringList{"Regular", "Bold"} << "Italic"
                                           << "";
        QTest::newRow("folder of another case") << "lato"
                                                << "Black" << QStringList{"Black"} << "Black"
                                                << "Black";
        QTest::newRow("no style values") << "Empty"
                                         << "Regular" << QStringList{} << "Regular"
                                         << "";
        QTest::newRow("no folder") << "Missing"
                                   << "Bold" << QStringList{"Regular"} << "Bold"
                                   << "";
        QTest::newRow("a path as name") << "../Lato"
                                        << "Bold" << QStringList{"Regular"} << "Bold"
                                        << "";
    }

    void styleMenuFromTheFontFolder()
    {
        QFETCH(QString, fontName);
        QFETCH(QString, style);
        QFETCH(QString, checked);
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* text = bar.item(BarItem_Text);
        bar.setTextToolBarChange({{key(L"font-name"), fontName}, {key(L"font-style"), style}}, true);
        QTEST(shownStyles(text), "shown");
        QTEST(text->fontStyleButton()->getText(), "button");
        QStringList ticked;
        for (JxPushButton* entry : rowsOf(text->fontStyleMenu())) {
            if (entry->isChecked())
                ticked << entry->property("style").toString();
        }
        QCOMPARE(ticked.join(QString()), checked);
        if (fontName == QLatin1String("Lato")) {
            for (JxPushButton* entry : rowsOf(text->fontStyleMenu())) {
                if (entry->property("style").toString() == QLatin1String("Bold"))
                    QCOMPARE(entry->property("stylePath").toString(), QStringLiteral("lato/bold.ttf"));
            }
        }
    }

    // The style box and its menu name the faces in the interface language,
    // whatever case the text's face is written in; a face of a name of the
    // font's own shows as it is; the face chosen reaches the text under its
    // own name.
    void faceNamesInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("menu");  // Lato's faces
        QTest::newRow("German") << "de"
                                << "Bold"
                                << "Fett" << QStringList{"Normal", "Fett"};
        QTest::newRow("Russian") << "ru"
                                 << "Regular"
                                 << "Обычный" << QStringList{"Обычный", "Жирный"};
        QTest::newRow("Italian, written together") << "it"
                                                   << "BoldItalic"
                                                   << "Grassetto corsivo" << QStringList{"Normale", "Grassetto"};
        QTest::newRow("Chinese") << "zh_CN"
                                 << "italic"
                                 << "斜体" << QStringList{"常规", "粗体"};
        QTest::newRow("Arabic") << "ar"
                                << "Medium"
                                << "متوسط" << QStringList{"عادي", "عريض"};
        QTest::newRow("English, in small letters") << "en_US"
                                                   << "bold"
                                                   << "Bold" << QStringList{"Regular", "Bold"};
        QTest::newRow("a face of the font's own name") << "de"
                                                       << "Condensed"
                                                       << "Condensed" << QStringList{"Normal", "Fett"};
    }
    void faceNamesInTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, face);
        testsupport::CatalogueTranslator translator;
        QVERIFY(translator.loadShipped(language));
        QCoreApplication::installTranslator(&translator);
        const auto uninstall = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* text = bar.item(BarItem_Text);
        bar.setTextToolBarChange({{key(L"font-name"), "Lato"}, {key(L"font-style"), face}}, true);
        QTEST(text->fontStyleButton()->getText(), "shown");
        QStringList menu;
        JxPushButton* bold = nullptr;
        for (JxPushButton* entry : rowsOf(text->fontStyleMenu())) {
            if (entry->isHidden())
                continue;
            menu << entry->getText();
            if (entry->property("style").toString() == QLatin1String("Bold"))
                bold = entry;
        }
        QTEST(menu, "menu");
        QVERIFY(bold);
        QSignalSpy attributes(&bar, &CanvasToolBar::sig_attrChange);
        if (face != QLatin1String("Bold") && face != QLatin1String("bold")) {
            text->fontStyleMenu()->show();
            emit bold->clicked(true);
            QCOMPARE(attributes.count(), 1);
            QCOMPARE(attributes.first().at(1).toString(), QStringLiteral("Bold"));
            QCOMPARE(text->fontStyleButton()->getText(), menu.last());
        }
    }

    // Mixed fonts leave the menu as it was.
    void mixedFontsKeepTheMenu()
    {
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* text = bar.item(BarItem_Text);
        bar.setTextToolBarChange({{key(L"font-name"), "Lato"}, {key(L"font-style"), "Bold"}}, true);
        bar.setTextToolBarChange({{key(L"font-name"), "-"}, {key(L"font-style"), "-"}}, true);
        QCOMPARE(text->fontStyleButton()->getText(), QStringLiteral("-"));
        QCOMPARE(shownStyles(text), QStringList({"Regular", "Bold"}));
        bar.setTextToolBarChange({{key(L"font-name"), "-"}, {key(L"font-style"), "Italic"}}, true);
        QCOMPARE(text->fontStyleButton()->getText(), QStringLiteral("Italic"));
    }

    // Picking a style asks for it; picking the one shown asks nothing.
    void styleChoice()
    {
        CanvasToolBar bar;
        bar.initWin();
        ToolBarItem* text = bar.item(BarItem_Text);
        bar.setTextToolBarChange(
            {{key(L"font-name"), "Lato"}, {key(L"font-style"), "Regular"}, {key(L"json-font-id"), "41"}}, true);
        QSignalSpy attributes(&bar, &CanvasToolBar::sig_attrChange);
        QSignalSpy styles(&bar, &CanvasToolBar::sig_fontStyleChange);
        JxPushButton* bold = nullptr;
        JxPushButton* regular = nullptr;
        for (JxPushButton* entry : rowsOf(text->fontStyleMenu())) {
            if (entry->property("style").toString() == QLatin1String("Bold"))
                bold = entry;
            if (entry->property("style").toString() == QLatin1String("Regular"))
                regular = entry;
        }
        text->fontStyleMenu()->show();
        emit regular->clicked(true);
        QCOMPARE(attributes.count(), 0);
        QVERIFY(text->fontStyleMenu()->isVisible());
        emit bold->clicked(true);
        QCOMPARE(attributes.count(), 1);
        QCOMPARE(attributes.first().at(0).toString(), QStringLiteral("font-style"));
        QCOMPARE(attributes.first().at(1).toString(), QStringLiteral("Bold"));
        QCOMPARE(styles.count(), 1);
        QCOMPARE(styles.first(), QList<QVariant>({"lato/bold.ttf", "Lato", "Bold", "41"}));
        QCOMPARE(text->fontStyleButton()->property("style").toString(), QStringLiteral("Bold"));
        QVERIFY(!text->fontStyleMenu()->isVisible());
        // Opening the menu ticks the shown style.
        text->fontStyleMenu()->show();
        QVERIFY(bold->isChecked());
        QVERIFY(!regular->isChecked());
        // A report that disables the group closes the menu.
        bar.setTextToolBarChange({}, false);
        QVERIFY(!text->fontStyleMenu()->isVisible());
    }
};

DORVIK_TEST_MAIN(TestToolBarText)
#include "tst_toolbar_text.moc"
