// Compliance warnings on the layer page (which rows warn and with what),
// the warning pop-up near a row, and the pictures the panel draws itself
// (companion rows of flattened merges, colour rows).

#include "TestSupport.h"

#include "LayerFixtures.h"

#include "Common.h"
#include "Dll_Dialog.h"
#include "ItemWarnFrame.h"
#include "ProgramLanguage.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace layerfixtures;

namespace {

constexpr double kCm = 28.35;

STRUCT_ELEMENT_DATA cm(const QString& id, double w, double h, const QString& ctype = QStringLiteral("_ct_jc"))
{
    return rectRecord(id, QRectF(0, 0, w * kCm, h * kCm), QStringLiteral("#FF0000"), ctype);
}

// A K9 machine with a plain mat of 20 x 30 and a 28 x 28 default mat.
struct K9 {
    FixtureSource source;
    K9()
    {
        source.family = 9;
        STRUCT_BASE_PLATE_DATA general = mat(QStringLiteral("General"), 30, 30);
        general.border = {1, 1, 1, 1};
        source.mats = {general, mat(QStringLiteral("None"), 20, 30)};
        source.defaultMat = general;
    }
};

QRect paintedBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 40)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

}  // namespace

class tst_layer_warn : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { settleThumbnails(); }

    void whichRowsWarn()
    {
        K9 machine;
        LayerCtrlFrame panel;
        const STRUCT_ELEMENT_DATA bigger = cm("bigger", 26, 40);
        const STRUCT_ELEMENT_DATA big = cm("big", 25, 35);
        panel.addSvgRootElement({groupRecord("both", {big, cm("ripple", 1, 1, "_ct_bw"), bigger}),
                                 groupRecord("holes", {cm("h1", 1, 1, "_ct_ck"), cm("h2", 1, 1, "_ct_ck")}),
                                 groupRecord("outer", {groupRecord("inner", {cm("deep", 40, 40)})}), cm("fine", 1, 1)},
                                L"root", {});
        // Size beats cut type; the rectangle is the record with the larger greatest side.
        LayerCtrlFrameItem* both = panel.layerRow(QStringLiteral("both"));
        QVERIFY(both->warnState());
        QVERIFY(both->warnCutTypeList().isEmpty());
        QCOMPARE(both->warnSize(), QRectF(0, 0, 26 * kCm, 40 * kCm));
        // Two children with one failing code: listed once.
        LayerCtrlFrameItem* holes = panel.layerRow(QStringLiteral("holes"));
        QVERIFY(holes->warnState());
        QCOMPARE(holes->warnCutTypeList(), QList<QString>{QStringLiteral("_ct_ck")});
        // Nested groups are searched down to the leaf; only top-level rows warn.
        QVERIFY(panel.layerRow(QStringLiteral("outer"))->warnState());
        QVERIFY(!panel.layerRow(QStringLiteral("deep"))->warnState());
        QVERIFY(!panel.layerRow(QStringLiteral("h1"))->warnState());
        QVERIFY(!panel.layerRow(QStringLiteral("fine"))->warnState());
        const QList<STRUCT_ELEMENT_DATA> failing = panel.hasComplianceSize(panel.layerRow(QStringLiteral("outer")));
        QCOMPARE(failing.size(), 1);
        QCOMPARE(failing.first().attrs.value(QStringLiteral("id")), QStringLiteral("deep"));
    }

    void mergeGroupsStandForThemselves()
    {
        K9 machine;
        LayerCtrlFrame panel;
        const STRUCT_ELEMENT_DATA merge = mergeRecord("m", MERGE_UNIFY, {cm("a", 40, 40), cm("b", 1, 1)});
        panel.addSvgRootElement({merge}, L"root", {});
        LayerCtrlFrameItem* row = panel.layerRow(QStringLiteral("m"));
        const QList<STRUCT_ELEMENT_DATA> failing = panel.hasComplianceSize(row);
        QCOMPARE(failing.size(), 1);
        QCOMPARE(failing.first().attrs.value(QStringLiteral("id")), QStringLiteral("m"));
    }

    void machineChangeRecomputesWarnings()
    {
        K9 machine;
        LayerCtrlFrame panel;
        panel.addSvgRootElement({cm("w", 1, 1, "_ct_bw")}, L"root", {});
        LayerCtrlFrameItem* row = panel.layerRow(QStringLiteral("w"));
        QVERIFY(row->warnState());
        machine.source.family = 7;
        panel.deviceChange(Jxen::_Jx_DEVICE_DATA());
        QVERIFY(!row->warnState());
        machine.source.family = 8;
        panel.updateWarn();
        QVERIFY(row->warnState());
        QCOMPARE(row->warnCutTypeList(), QList<QString>{QStringLiteral("_ct_bw")});
    }

    // Changed records, reported alone, bring the warnings of the rows above
    // them up to date, as a panel built afresh from the records shows them:
    // a member grown past the mat, a ripple taking a base cut's colour (the
    // base cut is then measured against the engrave limits), a change that
    // leaves what the checks read as it was.
    void changedRecordsKeepTheWarningsOfAFreshPanel()
    {
        K9 machine;
        LayerCtrlFrame panel;
        const auto withFill = [](STRUCT_ELEMENT_DATA record, const char* fill) {
            record.attrs.insert(QStringLiteral("fill"), QLatin1String(fill));
            return record;
        };
        const STRUCT_ELEMENT_DATA wide = withFill(cm("wide", 25, 25), "#FF0000");
        const STRUCT_ELEMENT_DATA small = withFill(cm("small", 1, 1), "#00FF00");
        const STRUCT_ELEMENT_DATA ripple = withFill(cm("ripple", 1, 1, "_ct_bw"), "#0000FF");
        panel.addSvgRootElement({groupRecord("layer", {groupRecord("g", {wide, small})}), ripple}, L"root", {});
        const auto warnings = [](const LayerCtrlFrame& p) {
            QStringList out;
            for (LayerCtrlFrameItem* row : p.pageRows(0))
                out << QStringLiteral("%1 %2 %3 %4x%5")
                           .arg(row->getItemID())
                           .arg(row->warnState())
                           .arg(row->warnCutTypeList().join(QLatin1Char(',')))
                           .arg(row->warnSize().width())
                           .arg(row->warnSize().height());
            return out;
        };
        const auto asFresh = [&](const char* step) {
            LayerCtrlFrame fresh;
            fresh.addSvgRootElement(panel.getMakeELementData(), L"root", {});
            QVERIFY2(warnings(panel) == warnings(fresh),
                     qPrintable(QLatin1String(step) + QLatin1String(": ") + warnings(panel).join(QLatin1String("; "))
                                + QLatin1String(" against ") + warnings(fresh).join(QLatin1String("; "))));
        };
        // The wide base cut does not fit the plain mat: the layer warns.
        QVERIFY(panel.layerRow(QStringLiteral("layer"))->warnState());
        asFresh("loaded");
        panel.updateElementData({withFill(cm("wide", 25, 25), "#FF0001")});
        asFresh("fill of the wide shape");
        panel.updateElementData({withFill(cm("small", 40, 40), "#00FF00")});
        QCOMPARE(panel.layerRow(QStringLiteral("layer"))->warnSize().width(), 40 * kCm);
        asFresh("small shape grown");
        panel.updateElementData({withFill(cm("small", 1, 1), "#00FF00")});
        asFresh("small shape back");
        panel.updateElementData({withFill(cm("ripple", 1, 1, "_ct_bw"), "#FF0001")});
        QVERIFY(!panel.layerRow(QStringLiteral("layer"))->warnState());
        asFresh("ripple of the wide shape's colour");
        STRUCT_ELEMENT_DATA stroked = withFill(cm("wide", 25, 25), "#FF0001");
        stroked.pen = QPen(Qt::blue, 3);
        panel.updateElementData({stroked});
        asFresh("stroke of the wide shape");
    }

    void popUpShowsNearTheRowAndAutoAdjusts()
    {
        LayerCtrlFrame panel;
        panel.resize(300, 600);
        panel.addSvgRootElement({cm("a", 1, 1), cm("b", 1, 1)}, L"root", {});
        panel.show();
        LayerCtrlFrameItem* row = panel.layerRow(QStringLiteral("b"));

        // A warning for a row removed in the meantime shows nothing.
        panel.slot_showWarn(QStringLiteral("gone"), QStringLiteral("T"), QStringLiteral("C"), 1, L"gone", QRectF(),
                            CUTSIZE());
        QVERIFY(panel.warnDialog());
        QVERIFY(panel.warnDialog()->isHidden());

        CUTSIZE size;
        size.width = 100;
        size.height = 200;
        panel.slot_showWarn(QStringLiteral("b"), QStringLiteral("Oversize"), QStringLiteral("Please adjust"), 1, L"b",
                            QRectF(1, 2, 3, 4), size);
        Dll_Dialog* dialog = panel.warnDialog();
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->objectName(), QStringLiteral("layerItemWarn"));
        QCOMPARE(panel.warnFrame()->width(), 260);
        QCOMPARE(panel.warnFrame()->titleLabel()->text(), QStringLiteral("Oversize"));
        QVERIFY(!panel.warnFrame()->autoAdjustButton()->isHidden());
        QVERIFY(panel.warnFrame()->changePageButton()->isHidden());
        QCOMPARE(dialog->x(), row->x() + (panel.width() - 1) / 2 - dialog->width() / 2);
        const int expectedY =
            row->y() - panel.layerArea()->verticalScrollBar()->value() + row->height() / 2 + dialog->height();
        QCOMPARE(dialog->y(), qMin(expectedY, panel.height() - dialog->height()));

        QSignalSpy autoSize(&panel, &LayerCtrlFrame::sig_autoSize);
        panel.warnFrame()->autoAdjustButton()->click();
        QVERIFY(dialog->isHidden());
        QCOMPARE(autoSize.count(), 1);
        QCOMPARE(autoSize.first().at(0).value<std::wstring>(), std::wstring(L"b"));
        QCOMPARE(autoSize.first().at(1).toRectF(), QRectF(1, 2, 3, 4));
        QCOMPARE(autoSize.first().at(2).value<CUTSIZE>().height, 200.0);

        // A cut-type warning offers no auto-adjust; a rebuild closes the pop-up.
        panel.slot_showWarn(QStringLiteral("a"), QStringLiteral("T"), QStringLiteral("C"), 0, L"a", QRectF(),
                            CUTSIZE());
        QVERIFY(dialog->isVisible());
        QVERIFY(panel.warnFrame()->autoAdjustButton()->isHidden());
        QSignalSpy page(&panel, &LayerCtrlFrame::sig_changePage);
        panel.warnFrame()->changePageButton()->click();
        QCOMPARE(page.count(), 1);
        QVERIFY(dialog->isHidden());
        panel.slot_showWarn(QStringLiteral("a"), QStringLiteral("T"), QStringLiteral("C"), 7, L"a", QRectF(),
                            CUTSIZE());
        QVERIFY(panel.warnFrame()->autoAdjustButton()->isHidden());  // other types leave it
        panel.addSvgRootElement({cm("a", 1, 1)}, L"root", {});
        QVERIFY(dialog->isHidden());
    }

    void popUpOfTheLastRowStaysInsideThePanel()
    {
        LayerCtrlFrame panel;
        panel.resize(300, 300);
        QList<STRUCT_ELEMENT_DATA> many;
        for (int i = 0; i < 8; ++i)
            many << cm(QStringLiteral("e%1").arg(i), 1, 1);
        panel.addSvgRootElement(many, L"root", {});
        panel.show();
        const QList<LayerCtrlFrameItem*> rows = panel.pageRows(0);
        panel.slot_showWarn(rows.last()->getItemID(), QStringLiteral("T"), QStringLiteral("C"), 0, L"x", QRectF(),
                            CUTSIZE());
        Dll_Dialog* dialog = panel.warnDialog();
        QCOMPARE(dialog->y() + dialog->height(), panel.height());
        // Dragging the card keeps the dialog inside the panel.
        ItemWarnFrame* card = panel.warnFrame();
        QTest::mousePress(card, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QMouseEvent move(QEvent::MouseMove, QPointF(-500, 900), QPointF(card->mapToGlobal(QPoint(-500, 900))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(card, &move);
        QCOMPARE(dialog->x(), 0);
        QVERIFY(panel.rect().contains(dialog->geometry()));
        QVERIFY(dialog->y() >= panel.height() - dialog->height() - 1);
        QTest::mouseRelease(card, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        // A resize keeps it centred sideways and its bottom inside.
        panel.resize(280, 300);
        QTRY_COMPARE(dialog->x(), (panel.width() - 1) / 2 - dialog->width() / 2);
        QVERIFY(dialog->y() + dialog->height() <= panel.height());
    }

    void rowWarningButtonOpensThePopUp()
    {
        K9 machine;
        LayerCtrlFrame panel;
        panel.resize(300, 400);
        panel.addSvgRootElement({cm("w", 1, 1, "_ct_bw")}, L"root", {});
        panel.show();
        LayerCtrlFrameItem* row = panel.layerRow(QStringLiteral("w"));
        QVERIFY(row->warnState());
        emit row->warnButton()->pressed();
        QVERIFY(panel.warnDialog() && panel.warnDialog()->isVisible());
        QVERIFY(panel.warnFrame()->titleLabel()->text().startsWith(QLatin1String("cut_NotAvailableOn")));
    }

    // The cut-type warning names the machine and the operations inside whole
    // sentences of the language, which places them where it says them: the
    // model and each operation stand apart from the words around them.
    void cutTypeWarningIsOneSentence_data() { testsupport::ProgramLanguage::addRows(); }
    void cutTypeWarningIsOneSentence()
    {
        QFETCH(QString, language);
        testsupport::ProgramLanguage shown(language);
        QVERIFY(shown.loaded());
        K9 machine;
        Jxen::_Jx_DEVICE_DATA device;
        device.type = QStringLiteral("M760");
        Common::Instance()->setCurrentDeviceData(device);
        LayerCtrlFrame panel;
        panel.resize(300, 400);
        panel.addSvgRootElement({groupRecord("both", {cm("w", 1, 1, "_ct_bw"), cm("h", 1, 1, "_ct_ck")})}, L"root", {});
        panel.show();
        LayerCtrlFrameItem* row = panel.layerRow(QStringLiteral("both"));
        QVERIFY(row->warnState());
        QCOMPARE(row->warnCutTypeList(), (QList<QString>{QStringLiteral("_ct_ck"), QStringLiteral("_ct_bw")}));
        emit row->warnButton()->pressed();
        const QString title = panel.warnFrame()->titleLabel()->text();
        const QString content = panel.warnFrame()->contentLabel()->text();
        Common::Instance()->setCurrentDeviceData(Jxen::_Jx_DEVICE_DATA());

        const auto apart = [](const QString& word) {
            return QRegularExpression(
                QStringLiteral("(?<!\\p{Latin})%1(?!\\p{Latin})").arg(QRegularExpression::escape(word)));
        };
        const QString ripple = QCoreApplication::translate("LayerCtrlFrameItem", "cut_ripple");
        const QString hole = QCoreApplication::translate("LayerCtrlFrameItem", "cut_hole");
        QVERIFY2(apart(QStringLiteral("M760")).match(title).hasMatch(), qPrintable(title));
        for (const QString& word : {QStringLiteral("M760"), ripple, hole})
            QVERIFY2(apart(word).match(content).hasMatch(), qPrintable(word + QStringLiteral(" in ") + content));
        QVERIFY2(!title.contains(QLatin1String("cut_")) && !content.contains(QLatin1String("cut_")),
                 qPrintable(title + QLatin1Char('\n') + content));
        if (language == QLatin1String("en")) {
            QCOMPARE(title, QStringLiteral("Not available on M760"));
            QCOMPARE(content, QStringLiteral("M760 and Perforate, Ripple do not match. Change the machine or the "
                                             "operation type."));
        }
    }

    // ---- Pictures -------------------------------------------------------------------------

    void colourRowPictures()
    {
        LayerCtrlFrame panel;
        STRUCT_ELEMENT_DATA text = textRecord("t", QStringLiteral("hi"), QRectF(10, 10, 100, 20));
        text.pen = QPen(Qt::NoPen);
        QRect bounds = paintedBounds(panel.drawLabelPixmap(text, QPainterPath()).toImage());
        QVERIFY2(bounds.width() >= 27 && bounds.height() >= 5 && bounds.height() <= 8,
                 qPrintable(QStringLiteral("%1x%2").arg(bounds.width()).arg(bounds.height())));
        QVERIFY(qAbs(bounds.center().y() - 14) <= 1);

        STRUCT_ELEMENT_DATA square = rectRecord("s", QRectF(5, 5, 300, 300));
        square.pen = QPen(Qt::NoPen);
        QCOMPARE(paintedBounds(panel.drawLabelPixmap(square, square.path).toImage()), QRect(0, 0, 28, 28));

        STRUCT_ELEMENT_DATA guide = textRecord("g", QStringLiteral("g"), QRectF(0, 0, 100, 100));
        guide.attrs.insert(QStringLiteral("ctype"), QStringLiteral("_ct_yd"));
        guide.brush = QBrush(Qt::NoBrush);
        const QColor edge = panel.drawLabelPixmap(guide, QPainterPath()).toImage().pixelColor(14, 0);
        QVERIFY(edge.alpha() > 0);
        QVERIFY(qAbs(edge.red() - 26) < 15 && qAbs(edge.green() - 153) < 15 && qAbs(edge.blue() - 162) < 15);

        // Outlines without size: a vertical line scales by its height, a point draws nothing.
        STRUCT_ELEMENT_DATA line = rectRecord("l", QRectF());
        line.path = QPainterPath(QPointF(3, 0));
        line.path.lineTo(3, 50);
        QVERIFY(!paintedBounds(panel.drawLabelPixmap(line, line.path).toImage()).isEmpty());
        STRUCT_ELEMENT_DATA point = rectRecord("p", QRectF());
        point.path = QPainterPath(QPointF(3, 3));
        QVERIFY(paintedBounds(panel.drawLabelPixmap(point, point.path).toImage()).isEmpty());
    }

    void companionPictures()
    {
        LayerCtrlFrame panel;
        STRUCT_ELEMENT_DATA solid = rectRecord("s", QRectF(0, 0, 100, 100));
        STRUCT_ELEMENT_DATA dashed = rectRecord("d", QRectF(140, 0, 100, 100), "#FF0000", "_ct_ck");
        dashed.pen.setDashPattern({4, 4});
        dashed.scale = 0.5f;
        for (STRUCT_ELEMENT_DATA* leaf : {&solid, &dashed})
            leaf->brush = QBrush(Qt::NoBrush);
        const STRUCT_ELEMENT_DATA flat =
            mergeRecord("f", MERGE_FLATTEN, {solid, groupRecord("g", {textRecord("t", "x", QRectF()), dashed})});
        QPixmap picture(28, 28);
        picture.fill(QColor(255, 255, 255, 0));
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        panel.drawPixmap(flat, &picture, &painter, QPainterPath());
        painter.end();
        const QImage image = picture.toImage();
        // Both leaves, fitted together: the solid one's top edge is unbroken,
        // the perforated one's has gaps.
        int solidGaps = 0;
        int dashedGaps = 0;
        const int top = paintedBounds(image).top();
        for (int x = 1; x < 11; ++x)
            solidGaps += image.pixelColor(x, top).alpha() < 40 ? 1 : 0;
        for (int x = 17; x < 27; ++x)
            dashedGaps += image.pixelColor(x, top).alpha() < 40 ? 1 : 0;
        QCOMPARE(solidGaps, 0);
        QVERIFY(dashedGaps > 0);

        LayerCtrlFrameItem* row = nullptr;
        panel.addSvgRootElement({r_("x")}, L"root", {});
        row = panel.layerRow(QStringLiteral("x"));
        QPixmap mark(28, 28);
        mark.fill(Qt::green);
        panel.slot_image(L"x", mark);
        QCOMPARE(row->pixmap().toImage().pixelColor(3, 3), QColor(Qt::green));
        panel.slot_image(L"nobody", mark);  // no row: nothing
    }

private:
    static STRUCT_ELEMENT_DATA r_(const QString& id) { return rectRecord(id, QRectF(0, 0, 10, 10)); }
};

DORVIK_TEST_MAIN(tst_layer_warn)
#include "tst_layer_warn.moc"
