// The bounds a load gives the groups around texts and pictures, and the
// placement of pictures that share a group.

#include "PictureData.h"
#include "TestSupport.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// A disc on a transparent ground as a PNG data URL: the load traces the
// picture and crops it to the disc.
QString discPicture(const QSize& size)
{
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 60, 40));
    painter.drawEllipse(QRectF(size.width() * 0.25, size.height() * 0.2, size.width() * 0.5, size.height() * 0.6));
    painter.end();
    return testsupport::pngDataUrl(picture);
}

QString boundsPage(const QString& content)
{
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
               "width=\"600\" height=\"400\">%1</svg>")
        .arg(content);
}

CSVGElementShape* asBoundsShape(CSVGElement* e)
{
    return e && e->IsShape() ? static_cast<CSVGElementShape*>(e) : nullptr;
}

// The shapes of a kind in the loaded design, outermost first.
std::vector<CSVGElementShape*> loaded(CSVGDocument& doc, unsigned short kind)
{
    std::vector<CSVGElement*> all;
    doc.GetRootSVGElement()->GetAllElementFlat(all, true);
    std::vector<CSVGElementShape*> found;
    for (CSVGElement* e : all)
        if (e->getNodeType() == kind)
            found.push_back(asBoundsShape(e));
    return found;
}

QRectF unitedLeaves(CSVGElement* group, bool withHidden)
{
    QRectF r;
    for (CSVGElement* leaf : group->GetAllChildElementByGroup()) {
        CSVGElementShape* s = asBoundsShape(leaf);
        const std::wstring visibility = leaf->getAttribute(L"visibility");
        if (!s || (!withHidden && (visibility == L"hidden" || visibility == L"none")))
            continue;
        const QPainterPath& outline = s->GetPainterPath();
        if (outline.isEmpty())
            continue;
        r = r.isNull() ? outline.boundingRect() : r.united(outline.boundingRect());
    }
    return r;
}

}  // namespace

class TestSvgImportBounds : public QObject {
    Q_OBJECT

private slots:
    // Groups holding texts and pictures among paths, nested, turned and
    // moved, with a hidden path, an empty text and a group of a hidden
    // text alone: each group of the file is bounded by all its leaves
    // (the hidden ones too), the group the load puts around the design by
    // the leaves shown; a group around a text or picture is marked hidden
    // when all its children are.
    void groupsAroundTextsAndPictures()
    {
        const QString picture = discPicture(QSize(24, 20));
        const QString svg = boundsPage(
            QStringLiteral(
                "<g id=\"outer\">"
                "<path d=\"M10 10 h20 v20 h-20 z\"/>"
                "<text x=\"40\" y=\"40\" font-family=\"DejaVu Sans\" font-size=\"12\">Ab</text>"
                "<g id=\"turned\" transform=\"rotate(30 100 100)\">"
                "<path d=\"M80 80 h30 v10 h-30 z\"/>"
                "<text x=\"90\" y=\"120\" font-family=\"DejaVu Sans\" font-size=\"10\">Cd<tspan x=\"90\" dy=\"1.2em\" "
                "font-weight=\"bold\">ef</tspan></text>"
                "<image x=\"120\" y=\"60\" width=\"30\" height=\"20\" xlink:href=\"%1\"/>"
                "</g>"
                "<g id=\"inner\">"
                "<path visibility=\"hidden\" d=\"M300 250 h20 v20 h-20 z\"/>"
                "<text x=\"200\" y=\"200\" font-family=\"DejaVu Sans\" font-size=\"12\"></text>"
                "<image x=\"220\" y=\"150\" width=\"40\" height=\"30\" xlink:href=\"%1\"/>"
                "<g id=\"moved\" transform=\"translate(5,5)\"><text x=\"150\" y=\"150\" font-family=\"DejaVu Sans\" "
                "font-size=\"14\">Gh</text></g>"
                "<path d=\"M150 150 h10 v10 h-10 z\"/>"
                "</g>"
                "<g id=\"hidden\"><text visibility=\"hidden\" x=\"10\" y=\"300\" font-family=\"DejaVu Sans\" "
                "font-size=\"12\">Hidden</text></g>"
                "</g>"
                "<path d=\"M0 0 h5 v5 h-5 z\"/>")
                .arg(picture));
        CSVGDocument doc;
        QVERIFY(doc.LoadFromBuff(svg.toStdWString(), QStringLiteral("Design")));
        const std::vector<CSVGElementShape*> groups = loaded(doc, SVGNode::G);
        QStringList seen;
        for (CSVGElementShape* g : groups) {
            const QString id = QString::fromStdWString(g->getAttribute(L"layer-id"));
            const bool ofTheFile = !id.isEmpty();
            seen << id;
            QCOMPARE(g->getRect(), unitedLeaves(g, ofTheFile));
            bool allHidden = true;
            for (CSVGElement* child : g->childList())
                allHidden = allHidden && child->getAttribute(L"visibility") == L"hidden";
            QCOMPARE(QString::fromStdWString(g->getAttribute(L"visibility")),
                     allHidden ? QStringLiteral("hidden") : QStringLiteral("visible"));
        }
        QCOMPARE(seen, QStringList({QString(), "outer", "turned", "inner", "moved", "hidden"}));
        // The hidden path and text reach beyond what is shown.
        QVERIFY(unitedLeaves(groups[1], true) != unitedLeaves(groups[1], false));
    }

    // Groups with transforms of every kind, nested, around shapes made
    // paths and texts, and a foil group (made an attach group): the folds
    // leave the box of each path where its outline ends up, and the box,
    // centre and rectangle attributes of each group where its leaves end
    // up, for the groups of the file and the one the load puts around the
    // design.
    void foldedGroupsAreBoxedWhereTheirLeavesEndUp_data()
    {
        QTest::addColumn<QString>("content");
        const QString leaves = QStringLiteral(
            "<path d=\"M10.5 20.25 c5 -12 30 -12 35 0 s-10 25 -20 20 a12 7 30 0 1 -15 -20 z\"/>"
            "<circle cx=\"150\" cy=\"150\" r=\"30\"/><rect x=\"5\" y=\"7\" width=\"33.3\" height=\"12\" rx=\"3\"/>");
        for (const char* transform :
             {"translate(40,-25)", "rotate(33 60 60)", "scale(1.7 0.6)", "matrix(0.8 0.3 -0.2 1.1 7 9)"})
            QTest::newRow(transform) << QStringLiteral("<g id=\"a\" transform=\"%1\">%2</g>").arg(transform, leaves);
        const std::pair<const char*, const char*> designs[] = {
            {"nested",
             "<g id=\"layer\" transform=\"translate(2,3)\"><g id=\"turned\" transform=\"rotate(-20 100 100)\">"
             "<ellipse cx=\"60\" cy=\"60\" rx=\"25\" ry=\"9\"/><g id=\"scaled\" transform=\"scale(2)\">"
             "<path d=\"M3 3 C20 40 40 -20 70 5\"/></g></g><path d=\"M-30 100 h20 v20 h-20 z\"/></g>"},
            {"siblings",
             "<g id=\"a\" transform=\"translate(3,4)\"><g id=\"b\" transform=\"scale(1.5)\"><path d=\"M1 2 C10 20 30 "
             "-5 40 8\"/></g></g><g id=\"c\" transform=\"rotate(10)\"><path d=\"M50 60 h30 v9 h-30 z\"/></g>"},
            {"foil group",
             "<g id=\"layer\" transform=\"translate(5,6)\"><g id=\"f_ct_fs\" transform=\"rotate(20)\">"
             "<path d=\"M10 10 C30 0 50 40 70 20\"/><path d=\"M20 60 h30 v9 h-30 z\"/></g>"
             "<path d=\"M100 90 h20 v20 h-20 z\"/></g>"},
            {"text",
             "<g id=\"a\" transform=\"rotate(15)\"><text x=\"30\" y=\"50\" font-family=\"DejaVu Sans\" "
             "font-size=\"12\">Ab</text><path d=\"M0 0 L20 30\"/></g>"},
            {"uses",
             "<g id=\"u\" transform=\"rotate(30 10 10)\"><path d=\"M0 0 C10 30 30 -10 40 10\"/>"
             "<g transform=\"scale(0.5)\"><path d=\"M5 5 h30 v12 h-30 z\"/></g></g>"
             "<g id=\"a\" transform=\"translate(7,-4)\"><use xlink:href=\"#u\" x=\"15\" y=\"5\"/>"
             "<g id=\"b\"><use xlink:href=\"#u\" x=\"-20\" y=\"30\"/></g></g>"
             "<g id=\"c\"><use xlink:href=\"#u\" x=\"60\" y=\"70\"/></g>"},
            {"switch and link",
             "<g id=\"a\" transform=\"scale(1.5 0.8)\"><switch><g id=\"s\" transform=\"rotate(12)\">"
             "<path d=\"M5 5 C20 30 40 -10 60 12\"/></g></switch><a href=\"#x\"><path d=\"M30 40 h25 v10 h-25 z\"/>"
             "</a></g><switch><g transform=\"rotate(-8 50 50)\"><path d=\"M70 20 C80 60 100 0 120 30\"/></g></switch>"},
        };
        for (const auto& design : designs)
            QTest::newRow(design.first) << QString::fromUtf8(design.second);
    }

    void foldedGroupsAreBoxedWhereTheirLeavesEndUp()
    {
        QFETCH(QString, content);
        CSVGDocument doc;
        const QString beside = QStringLiteral("<path d=\"M400 300 h10 v10 h-10 z\"/>");
        QVERIFY(doc.LoadFromBuff(boundsPage(content + beside).toStdWString(), QStringLiteral("Folded")));
        std::vector<CSVGElementShape*> groups = loaded(doc, SVGNode::G);
        QVERIFY(groups.size() >= 2);
        for (CSVGElementShape* attach : loaded(doc, SVGNode::Merge))
            groups.push_back(attach);
        // Moves and turns leave the last bits of the two apart.
        const auto near = [](qreal a, qreal b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); };
        const auto nearRect = [&near](const QRectF& a, const QRectF& b) {
            return near(a.x(), b.x()) && near(a.y(), b.y()) && near(a.width(), b.width())
                   && near(a.height(), b.height());
        };
        for (CSVGElementShape* path : loaded(doc, SVGNode::Path))
            QVERIFY2(nearRect(path->getRect(), path->GetPainterPath().boundingRect()),
                     qPrintable(QString::fromStdWString(path->getAttribute(L"layer-id"))));
        for (CSVGElementShape* g : groups) {
            const QString id = QString::fromStdWString(g->getAttribute(L"layer-id"));
            const QRectF r = g->getRect();
            const QRectF leaves = unitedLeaves(g, false);
            QVERIFY2(!leaves.isEmpty(), qPrintable(id));
            QVERIFY2(nearRect(r, leaves), qPrintable(id));
            QVERIFY2(near(g->getCenter().x(), r.center().x()) && near(g->getCenter().y(), r.center().y()),
                     qPrintable(id));
            // The attributes are written to two decimal places.
            const std::pair<const wchar_t*, qreal> sides[] = {
                {L"rect-x", r.x()}, {L"rect-y", r.y()}, {L"rect-width", r.width()}, {L"rect-height", r.height()}};
            for (const auto& side : sides)
                QVERIFY2(std::fabs(g->getFloatAttribute(side.first) - side.second) <= 0.006,
                         qPrintable(id + QString::fromWCharArray(side.first)));
        }
    }

    // A pattern in the units of the box painting a shape whose transform
    // is folded (by a group around it, by its own, by a group moved again
    // by a layer) goes on through a pattern of user space whose tile is
    // resolved in the box the shape had before the fold: the path's own
    // box, the tile a quarter of its width and half its height.
    void patternTilesAreResolvedInTheBoxBeforeTheFold_data()
    {
        QTest::addColumn<QString>("content");
        const QString path =
            QStringLiteral("<path fill=\"url(#tile)\" stroke=\"#000000\" d=\"M10 10 h40 v30 h-40 z\"%1/>");
        QTest::newRow("group turned") << QStringLiteral("<g transform=\"rotate(15 50 50)\">%1</g>").arg(path.arg(""));
        QTest::newRow("own transform") << path.arg(QStringLiteral(" transform=\"scale(1.5) translate(3 4)\""));
        QTest::newRow("layer moved") << QStringLiteral(
                                            "<g transform=\"translate(10,20)\"><g transform=\"matrix(1,0,0.1,1,2,-2)\">"
                                            "%1</g></g>")
                                            .arg(path.arg(""));
    }

    void patternTilesAreResolvedInTheBoxBeforeTheFold()
    {
        QFETCH(QString, content);
        const QString defs = QStringLiteral(
            "<defs><pattern id=\"tile\" width=\"0.25\" height=\"0.5\"><rect width=\"3\" height=\"3\" "
            "fill=\"#204080\"/></pattern></defs>");
        CSVGDocument doc;
        QVERIFY(doc.LoadFromBuff(boundsPage(defs + content).toStdWString(), QStringLiteral("Tiled")));
        std::vector<CSVGElement*> all;
        doc.GetRootSVGElement()->GetAllElementFlat(all, true);
        std::vector<CSVGElement*> carried;
        for (CSVGElement* e : all)
            if (e->getTagName() == L"pattern" && e->getAttribute(L"xlink:href") == L"#tile")
                carried.push_back(e);
        QCOMPARE(carried.size(), size_t(1));
        const std::pair<const wchar_t*, float> tile[] = {{L"x", 10}, {L"y", 10}, {L"width", 10}, {L"height", 15}};
        for (const auto& [name, value] : tile)
            QVERIFY2(carried.front()->getFloatAttribute(name) == value, qPrintable(QString::fromWCharArray(name)));
        QCOMPARE(carried.front()->getAttribute(L"patternUnits"), std::wstring(L"userSpaceOnUse"));
    }

    // A group the file does not move is boxed by the outline of its leaves
    // joined, to the last bit: curves bulging past their points, a path
    // ending with a move, a hidden leaf, a leaf in a group below and a
    // shape made a path. The group lies at the origin, where the load
    // leaves it as it is.
    void unmovedGroupsAreBoxedByTheirLeavesJoined()
    {
        const QString content = QStringLiteral(
            "<g id=\"layer\"><path d=\"M0 0 h1.3 v1.7 z\"/>"
            "<path d=\"M10.1 20.37 C40.3 -3.3 60.7 70.1 33.33 55.55 S-2 40 7 12.9\"/>"
            "<path d=\"M5 5 L30.7 8.9 M141.3 -19.1\"/><path d=\"M50.2 2 Q90.9 -1 70.3 30.3\"/>"
            "<path visibility=\"hidden\" d=\"M60 60 L99.99 60.01\"/>"
            "<g id=\"inner\"><path d=\"M3.3 70 c10 20 40 20 50.5 -0.1\"/></g>"
            "<ellipse cx=\"70.7\" cy=\"40.4\" rx=\"11.1\" ry=\"5.3\"/></g>");
        CSVGDocument doc;
        QVERIFY(doc.LoadFromBuff(boundsPage(content).toStdWString(), QStringLiteral("Unmoved")));
        const auto bits = [](const QRectF& r) {
            const double v[4] = {r.x(), r.y(), r.width(), r.height()};
            return QByteArray(reinterpret_cast<const char*>(v), sizeof v);
        };
        const std::vector<CSVGElementShape*> groups = loaded(doc, SVGNode::G);
        QVERIFY(!groups.empty());
        for (CSVGElementShape* g : groups) {
            QPainterPath joined;
            for (CSVGElement* leaf : g->GetAllChildElementByGroup())
                joined.addPath(asBoundsShape(leaf)->GetPainterPath());
            QCOMPARE(bits(g->getRect()), bits(joined.boundingRect()));
        }
        QCOMPARE(groups.front()->getRect().topLeft(), QPointF(0, 0));
    }

    // A circle, ellipse or rounded rect is made a path, whose data is
    // written first: a group's transform is folded into the outline of that
    // data, as for a path of the same data, whatever the scale.
    void shapesMadePathsAreFoldedFromTheirData_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::newRow("circle") << QStringLiteral("<circle id=\"s\" cx=\"15\" cy=\"15\" r=\"3\"/>");
        QTest::newRow("ellipse") << QStringLiteral("<ellipse id=\"s\" cx=\"12\" cy=\"9\" rx=\"4.3\" ry=\"1.7\"/>");
        QTest::newRow("rounded rect") << QStringLiteral(
            "<rect id=\"s\" x=\"3\" y=\"4\" width=\"7.3\" height=\"5\" rx=\"1.3\"/>");
    }

    void shapesMadePathsAreFoldedFromTheirData()
    {
        QFETCH(QString, shape);
        // A mark at the origin: nothing is moved to put the design there.
        const QString mark = QStringLiteral("<path d=\"M0 0 h1 v1 h-1 z\"/>");
        const auto dataOf = [](CSVGDocument& doc) {
            const QString written = QString::fromStdWString(doc.writtenText());
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("d=\"([^\"]*)\"[^>]*layer-id=\"s\"")).match(written);
            return m.captured(1);
        };
        CSVGDocument alone;
        QVERIFY(alone.LoadFromBuff(boundsPage(shape + mark).toStdWString(), QStringLiteral("Alone")));
        const QString data = dataOf(alone);
        QVERIFY(!data.isEmpty());
        const QString group = QStringLiteral("<g transform=\"scale(10)\">%1</g>") + mark;
        CSVGDocument made;
        QVERIFY(made.LoadFromBuff(boundsPage(group.arg(shape)).toStdWString(), QStringLiteral("Made")));
        CSVGDocument path;
        QVERIFY(path.LoadFromBuff(
            boundsPage(group.arg(QStringLiteral("<path id=\"s\" d=\"%1\"/>").arg(data))).toStdWString(),
            QStringLiteral("Path")));
        QVERIFY(!dataOf(made).isEmpty());
        QCOMPARE(dataOf(made), dataOf(path));
    }

    // A picture is placed by its own box and transform whatever comes
    // before it in its group: the same as when it is the design's only
    // picture.
    void picturesOfOneGroupArePlacedAlike()
    {
        const QString first = QStringLiteral(
                                  "<g transform=\"translate(300,90)\"><image x=\"0\" y=\"0\" width=\"40\" "
                                  "height=\"30\" transform=\"rotate(17)\" preserveAspectRatio=\"xMidYMid slice\" "
                                  "xlink:href=\"%1\"/></g>")
                                  .arg(discPicture(QSize(16, 12)));
        const QString second = QStringLiteral(
                                   "<g transform=\"translate(50,40)\"><image x=\"1\" y=\"1\" width=\"43\" "
                                   "height=\"32\" transform=\"scale(1.3)\" preserveAspectRatio=\"xMinYMax meet\" "
                                   "xlink:href=\"%1\"/></g>")
                                   .arg(discPicture(QSize(12, 10)));
        const QString layer = QStringLiteral("<g id=\"layer\" transform=\"translate(3,4)\">%1</g>");
        CSVGDocument alone;
        QVERIFY(alone.LoadFromBuff(boundsPage(layer.arg(second)).toStdWString(), QStringLiteral("Alone")));
        CSVGDocument both;
        QVERIFY(both.LoadFromBuff(boundsPage(layer.arg(first + second)).toStdWString(), QStringLiteral("Both")));
        const std::vector<CSVGElementShape*> one = loaded(alone, SVGNode::Image);
        const std::vector<CSVGElementShape*> two = loaded(both, SVGNode::Image);
        QCOMPARE(int(one.size()), 1);
        QCOMPARE(int(two.size()), 2);
        // The box scales the picture by 3.2 (it fits 12 x 10 pixels into
        // 43 x 32), its transform by 1.3 more.
        const QTransform expected = one[0]->getTotalQTransform();
        QVERIFY2(qAbs(expected.m11() - 4.16) < 1e-6, qPrintable(QString::number(expected.m11())));
        const QTransform placed = two[1]->getTotalQTransform();
        QCOMPARE(placed.m11(), expected.m11());
        QCOMPARE(placed.m22(), expected.m22());
        QCOMPARE(placed.m12(), expected.m12());
        QCOMPARE(two[1]->getRect().size(), one[0]->getRect().size());
        // The second design starts at the second picture as the first one
        // does: both are moved to the origin alike.
        QCOMPARE(two[1]->getRect(), one[0]->getRect());
    }

    // A picture of one bit per pixel that its box cuts (across a byte of
    // its rows) keeps the same bytes from one load to the next, whatever
    // the memory it is cut into held before.
    void cutPicturesOfOneBitKeepTheirBytes()
    {
        QImage bits(10, 10, QImage::Format_Mono);
        bits.setColorTable({qRgb(20, 40, 160), qRgb(250, 250, 250)});
        for (int y = 0; y < bits.height(); ++y)
            for (int x = 0; x < bits.width(); ++x)
                bits.setPixel(x, y, (x + y) % 3 == 0 ? 1 : 0);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        bits.save(&buffer, "PNG");
        const QString svg = boundsPage(QStringLiteral("<image x=\"0\" y=\"0\" width=\"60\" height=\"20\" "
                                                      "preserveAspectRatio=\"xMidYMid slice\" "
                                                      "xlink:href=\"data:image/png;base64,%1\"/>")
                                           .arg(QString::fromLatin1(png.toBase64())));
        QStringList kept;
        for (const int filler : {0x00, 0xFF, 0x5A}) {
            // Memory of the size of the cut picture, filled and given back.
            for (int i = 0; i < 8; ++i) {
                std::vector<char> used(size_t(4 * 10 + 64), char(filler));
                QImage noise(10, 3, QImage::Format_Mono);
                noise.fill(filler ? 1 : 0);
            }
            CSVGDocument doc;
            QVERIFY(doc.LoadFromBuff(svg.toStdWString(), QStringLiteral("Bits")));
            const std::vector<CSVGElementShape*> pictures = loaded(doc, SVGNode::Image);
            QCOMPARE(int(pictures.size()), 1);
            kept << QString::fromStdWString(pictures[0]->getAttribute(L"href"));
        }
        QVERIFY(!kept[0].isEmpty());
        QCOMPARE(kept[1], kept[0]);
        QCOMPARE(kept[2], kept[0]);
    }
};

DORVIK_TEST_MAIN(TestSvgImportBounds)
#include "tst_svg_import_bounds.moc"
