// The Select Tools list: tiles per tool, choosing a tile, OK and the caption
// fitting of a tile.

#include "TestSupport.h"

#include "ProgramLanguage.h"

#include "MakeToolItem.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>

namespace {

QString translated(const char* key)
{
    return QCoreApplication::translate("MakeToolItem", key);
}

PATH_INFO penPath(const QString& colourName)
{
    PATH_INFO path;
    path.ctype = QStringLiteral("_ct_hb");
    if (!colourName.isEmpty())
        path.elementData.attrs.insert(QStringLiteral("color-name"), colourName);
    return path;
}

}  // namespace

class TestToolLoadList : public QObject {
    Q_OBJECT

private slots:
    void okReportsTheChosenTileOnly()
    {
        MakeToolItem list;
        QPushButton* ok = list.okButton();
        QCOMPARE(ok->objectName(), QStringLiteral("MAKE_OK_PB"));
        QCOMPARE(ok->text(), translated("cut_Ok"));
        QCOMPARE(ok->width(), 160);
        list.setToolData(1, QString());
        QVERIFY(!ok->isEnabled());
        LoadItem* knife = list.tiles().value(1);
        QCOMPARE(knife->captionLabel()->text(), translated("cut_Base"));
        QVERIFY(!knife->pictureLabel()->pixmap(Qt::ReturnByValue).isNull());

        QSignalSpy chosen(&list, &MakeToolItem::sig_itemPress);
        QTest::mousePress(knife, Qt::LeftButton);
        QVERIFY(ok->isEnabled());
        QVERIFY(knife->isSelected());
        QCOMPARE(knife->pictureLabel()->styleSheet(), LoadItem::kSelectedStyle);
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.first().at(0).toInt(), 1);
        QCOMPARE(chosen.first().at(1).toInt(), 0);
        QCOMPARE(chosen.first().at(2).toString(), QString());
    }

    void pressingAnotherKindUnmarksTheFirst()
    {
        MakeToolItem list;
        list.setToolData(1, QString());
        list.setToolData(0, QStringLiteral("Red"));
        LoadItem* knife = list.tiles().value(1);
        LoadItem* pen = list.tiles().value(0);
        QCOMPARE(pen->captionLabel()->text(), translated("cut_ColourPen").arg(QStringLiteral("Red")));
        PATH_INFO path = penPath(QStringLiteral("Red"));
        pen->setElementeData(path);

        QTest::mousePress(knife, Qt::LeftButton);
        QVERIFY(list.chosenPath().elementData.attrs.isEmpty());  // no record set on the knife
        QTest::mousePress(pen, Qt::LeftButton);
        QVERIFY(!knife->isSelected());
        QCOMPARE(knife->pictureLabel()->styleSheet(), LoadItem::kUnselectedStyle);
        QVERIFY(pen->isSelected());
        QCOMPARE(list.chosenType(), 0);
        QCOMPARE(list.chosenPath().elementData.attrs.value("color-name"), QStringLiteral("Red"));
        QSignalSpy chosen(&list, &MakeToolItem::sig_itemPress);
        list.okButton()->click();
        QCOMPARE(chosen.first().at(2).toString(), QStringLiteral("Red"));
    }

    void toolsFromPathsMakeOnePenTilePerPath()
    {
        MakeToolItem list;
        QMap<int, QList<PATH_INFO>> tools;
        tools.insert(0, {penPath(QStringLiteral("Blue")), penPath(QString())});
        tools.insert(1, {PATH_INFO()});
        tools.insert(5, {PATH_INFO()});
        list.setToolDatas(tools);
        const QList<LoadItem*> tiles = list.rowTiles();
        QCOMPARE(tiles.size(), 3);
        QCOMPARE(tiles.at(0)->type(), 0);
        QCOMPARE(tiles.at(0)->index(), 0);
        QCOMPARE(tiles.at(0)->captionLabel()->text(), translated("cut_ColourPen").arg(QStringLiteral("Blue")));
        QCOMPARE(tiles.at(1)->index(), 1);
        QCOMPARE(tiles.at(1)->captionLabel()->text(), translated("cut_Pen"));
        QCOMPARE(tiles.at(2)->type(), 1);
        QCOMPARE(list.tiles().value(0), tiles.at(1));  // the map keeps the last pen
        QSignalSpy pressed(tiles.at(1), &LoadItem::sig_itemPress);
        QTest::mousePress(tiles.at(1), Qt::LeftButton);
        QCOMPARE(pressed.first().at(1).toInt(), 1);
    }

    // A pen tile says its colour inside one text of the language, which
    // places it; a pen without a colour name is the pen alone.
    void penCaptionIsOneText_data() { testsupport::ProgramLanguage::addRows(); }
    void penCaptionIsOneText()
    {
        QFETCH(QString, language);
        testsupport::ProgramLanguage shown(language);
        QVERIFY(shown.loaded());
        MakeToolItem list;
        QMap<int, QList<PATH_INFO>> tools;
        tools.insert(0, {penPath(QStringLiteral("Teal")), penPath(QString())});
        list.setToolDatas(tools);
        const QList<LoadItem*> tiles = list.rowTiles();
        QCOMPARE(tiles.size(), 2);
        const QString coloured = tiles.at(0)->captionLabel()->text();
        const QString plain = tiles.at(1)->captionLabel()->text();
        QCOMPARE(coloured, translated("cut_ColourPen").arg(QStringLiteral("Teal")));
        QCOMPARE(plain, translated("cut_Pen"));
        QVERIFY2(QRegularExpression(QStringLiteral("(?<!\\p{Latin})Teal(?!\\p{Latin})")).match(coloured).hasMatch(),
                 qPrintable(coloured));
        for (const QString& caption : {coloured, plain})
            QVERIFY2(!caption.contains(QLatin1String("cut_")) && caption == caption.trimmed(), qPrintable(caption));
        if (language == QLatin1String("en")) {
            QCOMPARE(coloured, QStringLiteral("Teal Pen"));
            QCOMPARE(plain, QStringLiteral("Pen"));
        }
    }

    void captionGrowsByWholeLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("labelWidth");
        QTest::newRow("short") << "Pen" << 180;
        QTest::newRow("long") << "A very long caption for a tool that cannot fit on a single line of the tile" << 180;
        QTest::newRow("no width") << "A very long caption for a tool that cannot fit on a single line" << 0;
    }
    void captionGrowsByWholeLines()
    {
        QFETCH(QString, text);
        QFETCH(int, labelWidth);
        LoadItem tile;
        QLabel* caption = tile.captionLabel();
        caption->setFixedWidth(labelWidth);
        tile.setText(text);
        const QFontMetrics metrics(caption->font());
        const int w = metrics.boundingRect(text).width() + 20;
        const bool wraps = labelWidth > 0 && w > labelWidth;
        const int lines = wraps ? int(std::ceil(double(w) / labelWidth)) : 1;
        QCOMPARE(caption->wordWrap(), wraps);
        QCOMPARE(caption->height(), metrics.lineSpacing() * lines);
        QCOMPARE(caption->text(), text);
        if (text.size() > 40 && labelWidth > 0)
            QVERIFY(lines >= 2);
    }
};

DORVIK_TEST_MAIN(TestToolLoadList)
#include "tst_tool_load_list.moc"
