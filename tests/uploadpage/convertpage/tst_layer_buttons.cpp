// The layer page's small widgets and the splitting of a conversion into
// layers.

#include "ImageData.h"
#include "LayerButtons.h"
#include "TestSupport.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QByteArray kHead =
    "<svg id=\"svg\" version=\"1.1\" width=\"40\" height=\"20\" xmlns=\"http://www.w3.org/2000/svg\">";
const QByteArray kRed = "<path d=\"M0 0h20v20h-20z\" fill=\"#ff0000\"/>";
const QByteArray kBlue = "<path d=\"M20 0h20v20h-20z\" fill=\"#0000ff\"/>";

IMAGE_DATA oneLayer(QSize preview, const QByteArray& path = kRed)
{
    IMAGE_DATA d;
    d.svgData = path;
    d.curImage = QImage(preview, QImage::Format_ARGB32);
    d.colors = QStringLiteral("#ff0000");
    return d;
}

}  // namespace

class TestLayerButtons : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QDir(UploadWorkDir::path()).removeRecursively(); }

    void splitting_data();
    void splitting();
    void layerDocumentAndFile();
    void stripButton();
    void choiceButton();
    void itemFit_data();
    void itemFit();
    void tabs();
};

void TestLayerButtons::splitting_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<QString>("colours");
    QTest::addColumn<QStringList>("texts");  // expected layer texts
    QTest::addColumn<QStringList>("layerColours");
    const QByteArray doc = kHead + "\n" + kRed + "\n" + kBlue + "\n</svg>";
    QTest::newRow("head, two paths, tail")
        << doc << "#ff0000;#0000ff" << QStringList{kHead + "\n" + kRed + "\n</svg>", kHead + "\n" + kBlue + "\n</svg>"}
        << QStringList{"#ff0000", "#0000ff"};
    QTest::newRow("fewer than three lines") << QByteArray("a\nb") << "#111111;#222222" << QStringList{"\na\n", "\nb\n"}
                                            << QStringList{"#111111", "#222222"};
    QTest::newRow("trailing ; and fewer lines than colours")
        << doc << "#ff0000;#0000ff;" << QStringList{kHead + "\n" + kRed + "\n</svg>", kHead + "\n" + kBlue + "\n</svg>"}
        << QStringList{"#ff0000", "#0000ff"};
    QByteArray withNul = kHead + "\n" + kRed + "\n</svg>";
    withNul.append('\0');
    withNul.append("\nmore junk");
    QTest::newRow("text up to the first NUL")
        << withNul << "#ff0000" << QStringList{kHead + "\n" + kRed + "\n</svg>"} << QStringList{"#ff0000"};
}

void TestLayerButtons::splitting()
{
    QFETCH(QByteArray, svg);
    QFETCH(QString, colours);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, layerColours);
    IMAGE_DATA conversion;
    conversion.svgData = svg;
    conversion.name = QStringLiteral("not copied");
    const QList<IMAGE_DATA> layers = splitLayers(conversion, colours.split(';'));
    QCOMPARE(layers.size(), texts.size());
    for (int i = 0; i < layers.size(); ++i) {
        QCOMPARE(QString::fromUtf8(layers.at(i).svgData), texts.at(i));
        QCOMPARE(layers.at(i).colors, layerColours.at(i));
        QVERIFY(layers.at(i).name.isEmpty() && layers.at(i).svgPath.isEmpty());
    }
    if (svg.startsWith("<svg")) {
        // Each layer renders at the document's size with only its own colour.
        QCOMPARE(layers.first().curImage.size(), QSize(40, 20));
        QCOMPARE(layers.first().curImage.pixelColor(5, 5), QColor(255, 0, 0));
        QCOMPARE(qAlpha(layers.first().curImage.pixel(30, 5)), 0);
        if (layers.size() > 1)
            QCOMPARE(layers.at(1).curImage.pixelColor(30, 5), QColor(0, 0, 255));
    }
}

void TestLayerButtons::layerDocumentAndFile()
{
    const IMAGE_DATA layer = oneLayer(QSize(40, 20), kHead + "\n" + kRed + "\n</svg>");
    const QByteArray doc = layerSvgDocument(layer);
    QCOMPARE(doc, QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<svg version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">\n")
                      + layer.svgData + "\n</svg>\n");
    const QString path = saveLayerSvgFile(layer);
    QCOMPARE(path, UploadWorkDir::path() + QStringLiteral("/buttonLayer.svg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), doc);
}

void TestLayerButtons::stripButton()
{
    LayerButton button;
    QCOMPARE(button.size(), QSize(51, 51));
    QVERIFY(button.isCheckable());
    QPixmap fixed(10, 10);
    fixed.fill(Qt::black);
    button.setPixmap(fixed);
    QVERIFY(button.pictureLabel()->styleSheet().contains("background: #FFFFFF;"));

    LayerButton layerButton;
    layerButton.setLayerData(oneLayer(QSize(40, 20), kHead + "\n" + kRed + "\n</svg>"));
    QCOMPARE(layerButton.getImageData().curImage.size(), QSize(40, 20));
    QVERIFY(!layerButton.pictureLabel()->pixmap(Qt::ReturnByValue).isNull());

    // The file is shared: after a button and then an item, it holds the item's layer.
    LayerItem item;
    item.setImageData(oneLayer(QSize(40, 20), kHead + "\n" + kBlue + "\n</svg>"));
    QFile file(UploadWorkDir::path() + QStringLiteral("/buttonLayer.svg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("#0000ff"));

    // A work folder that cannot be written still shows the right layer.
    QDir().mkpath(UploadWorkDir::path());
    QFile::remove(UploadWorkDir::path() + QStringLiteral("/buttonLayer.svg"));
    QVERIFY(QDir().mkpath(UploadWorkDir::path() + QStringLiteral("/buttonLayer.svg")));  // a folder in its way
    LayerButton blocked;
    QTest::ignoreMessage(QtWarningMsg, "layer page: the layer's work file could not be written");
    blocked.setLayerData(oneLayer(QSize(40, 20), kHead + "\n" + kBlue + "\n</svg>"));
    QCOMPARE(blocked.getImageData().curImage.pixelColor(30, 5), QColor(0, 0, 255));
    LayerItem blockedItem;
    QTest::ignoreMessage(QtWarningMsg, "layer page: the layer's work file could not be written");
    blockedItem.setImageData(oneLayer(QSize(40, 20), kHead + "\n" + kRed + "\n</svg>"));
    QCOMPARE(blockedItem.layerData().curImage.pixelColor(5, 5), QColor(255, 0, 0));
}

void TestLayerButtons::choiceButton()
{
    LayerListButton button;
    const QList<QPair<int, QString>> numbers = {{1, "01"}, {9, "09"}, {10, "10"}, {123, "123"}};
    for (const auto& n : numbers) {
        button.setIndex(n.first);
        QCOMPARE(button.numberLabel()->text(), n.second);
        QCOMPARE(button.getIndex(), n.first);
    }
    IMAGE_DATA plain;
    LayerListButton white;
    white.setImageData(plain);
    QCOMPARE(white.swatches().size(), 1);
    QVERIFY(white.swatches().first()->styleSheet().startsWith("background:#FFFFFF;"));

    IMAGE_DATA two;
    two.colors = QStringLiteral("#112233;#445566;");
    LayerListButton three;
    three.setImageData(two);
    QCOMPARE(three.swatches().size(), 3);
    QVERIFY(three.swatches().last()->styleSheet().startsWith("background:;"));

    QSignalSpy chosen(&three, &LayerListButton::sig_colorData);
    three.setChecked(true);  // from code: no signal
    QCOMPARE(chosen.count(), 0);
    three.setChecked(false);
    three.click();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().first().value<IMAGE_DATA>().colors, two.colors);
}

void TestLayerButtons::itemFit_data()
{
    QTest::addColumn<QSize>("layer");
    QTest::addColumn<double>("s");
    QTest::addColumn<QRectF>("covers");
    QTest::newRow("400x200") << QSize(400, 200) << 0.6 << QRectF(-1, 59, 240, 120);
    QTest::newRow("200x400") << QSize(200, 400) << 0.6 << QRectF(59, -1, 120, 240);
    QTest::newRow("240x240") << QSize(240, 240) << 1.0 << QRectF(-1, -1, 240, 240);
}

void TestLayerButtons::itemFit()
{
    QFETCH(QSize, layer);
    QFETCH(double, s);
    QFETCH(QRectF, covers);
    IMAGE_DATA d;
    d.curImage = QImage(layer, QImage::Format_ARGB32);
    d.svgData = QStringLiteral(
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\"><rect width=\"%1\" "
                    "height=\"%2\" fill=\"red\"/></svg>")
                    .arg(layer.width())
                    .arg(layer.height())
                    .toUtf8();
    LayerItem item;
    item.setImageData(d);
    QCOMPARE(item.layerData().curImage.size(), layer);
    QVERIFY(std::abs(item.fitTransform().m11() - s) < 1e-6);
    const QRectF r = item.fitTransform().mapRect(QRectF(QPointF(0, 0), QSizeF(layer)));
    QVERIFY2(std::abs(r.x() - covers.x()) < 1e-3 && std::abs(r.y() - covers.y()) < 1e-3
                 && std::abs(r.width() - covers.width()) < 1e-3 && std::abs(r.height() - covers.height()) < 1e-3,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    item.setIndex(3);
    QCOMPARE(item.badge()->text(), QStringLiteral("03"));
    const QImage shot = item.grab().toImage();
    QCOMPARE(shot.pixelColor(120, 120), QColor(255, 0, 0));
}

void TestLayerButtons::tabs()
{
    TabButtons bar(nullptr, {QStringLiteral("single"), QStringLiteral("multi")});
    QSignalSpy clicked(&bar, &TabButtons::clicked);
    bar.setCurrentIndex(2);
    bar.setCurrentIndex(-1);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(bar.tabFrame(1)->styleSheet().isEmpty());
    bar.setCurrentIndex(1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.last().first().toInt(), 1);
    QVERIFY(bar.tabFrame(1)->styleSheet().contains("#FFFFFF"));
    QVERIFY(bar.tabFrame(0)->styleSheet().contains("transparent"));
    bar.tabButtons().at(1)->click();  // reselecting signals again
    QCOMPARE(clicked.count(), 2);
    bar.tabButtons().at(0)->click();
    QCOMPARE(clicked.last().first().toInt(), 0);
    QVERIFY(bar.tabFrame(1)->styleSheet().contains("transparent"));
}

DORVIK_TEST_MAIN(TestLayerButtons)
#include "tst_layer_buttons.moc"
