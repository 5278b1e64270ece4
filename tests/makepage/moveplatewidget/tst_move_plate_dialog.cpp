// The move-to-mat dialog: eligibility of each card as one table, paging and
// width, choosing and confirming, Cancel / close / Escape, the new-mat item
// and colour list, re-centring, and the thumbnails.

#include "TestSupport.h"

#include "Common.h"
#include "ComponentHost.h"
#include "CutTypes.h"
#include "moveplatewidget.h"
#include "plateitem.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr double U = 28.35;

STRUCT_BASE_PLATE_DATA mat(const QString& kind, const QString& second = QStringLiteral("#A6A6A6"))
{
    STRUCT_BASE_PLATE_DATA m = Common::Instance()->getLBasePlateData().at(kind == "None" ? 0 : kind == "Card" ? 3 : 1);
    m.materColor = second;
    return m;
}

ELEMENT_INFO moving(double w, double h, const QString& ctype = CutType::Base)
{
    ELEMENT_INFO e;
    e.path.addRect(0, 0, w, h);
    e.elementData.attrs.insert(QStringLiteral("ctype"), ctype);
    return e;
}

// A dialog over a host with `count` General cards (keys 1..count) and the
// element on card 1.
struct Dialog {
    QWidget host;
    QPointer<MovePlateWidget> dialog;
    QMap<int, STRUCT_BASE_PLATE_DATA> plates;
    QMap<int, bool> printThenCut;
    QMap<int, QRectF> content;
    QMap<int, int> counts;

    explicit Dialog(int count = 3)
    {
        host.resize(1000, 800);
        for (int k = 1; k <= count; ++k) {
            plates.insert(k, mat("General"));
            content.insert(k, QRectF(0, 0, 300, 450));
        }
    }
    void open(const ELEMENT_INFO& element = moving(100, 100), int current = 1)
    {
        dialog = new MovePlateWidget(&host);
        dialog->setCurIndex(current);
        dialog->setCurSelectInfo(element);
        dialog->setContentRectData(content);
        dialog->setChildCountData(counts);
        dialog->setData(plates, {}, {}, {}, printThenCut, {});
        dialog->show();
        QTRY_VERIFY(!dialog->isBuilding());
    }
    PlateItem* item(int key) const { return dialog->plateItems().value(key); }
    bool eligible(int key) const { return item(key)->property("enable").toBool(); }
};

}  // namespace

class TestMovePlateDialog : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        Jxen::_Jx_DEVICE_DATA device;
        device.type = QStringLiteral("M760");
        Common::Instance()->setCurrentDeviceData(device);
    }

    void eligibility_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("pc");
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<QSizeF>("element");
        QTest::addColumn<QSizeF>("usable");
        QTest::addColumn<int>("children");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("eligible");
        const QSizeF small(100, 100);
        const QSizeF area(300, 450);
        QTest::newRow("plain") << "General"
                               << "" << false << "_ct_jc" << small << area << 0 << "M760" << true;
        QTest::newRow("print-then-cut element on a plain card")
            << "General"
            << "" << false << "_ct_pc" << small << area << 0 << "M760" << false;
        QTest::newRow("print-then-cut element on a print card")
            << "General"
            << "" << true << "_ct_pc" << small << area << 0 << "M760" << true;
        QTest::newRow("plain element on a print card")
            << "General"
            << "" << true << "_ct_jc" << small << area << 0 << "M760" << false;
        QTest::newRow("print-then-cut element on a print None card")
            << "None"
            << "" << true << "_ct_pc" << small << area << 0 << "M760" << false;
        QTest::newRow("print-then-cut element on a print Card mat")
            << "Card"
            << "Single" << true << "_ct_pc" << small << area << 0 << "M760" << false;
        QTest::newRow("ripple on None") << "None"
                                        << "" << false << "_ct_bw" << small << area << 0 << "M760" << false;
        QTest::newRow("foil on None") << "None"
                                      << "" << false << "_ct_bzy" << small << area << 0 << "M760" << false;
        QTest::newRow("sculpture on None") << "None"
                                           << "" << false << "_ct_dk" << small << area << 0 << "M760" << false;
        QTest::newRow("pen on None") << "None"
                                     << "" << false << "_ct_hb" << small << area << 0 << "M760" << true;
        QTest::newRow("guide on a print card") << "General"
                                               << "" << true << "_ct_yd" << small << area << 0 << "M760" << false;
        QTest::newRow("20 x 10 on 11 x 25")
            << "General"
            << "" << false << "_ct_jc" << QSizeF(20, 10) << QSizeF(11, 25) << 0 << "M760" << true;
        QTest::newRow("12 x 30 on 11 x 25")
            << "General"
            << "" << false << "_ct_jc" << QSizeF(12, 30) << QSizeF(11, 25) << 0 << "M760" << false;
        QTest::newRow("no usable rectangle") << "General"
                                             << "" << false << "_ct_jc" << small << QSizeF() << 0 << "M760" << false;
        // None: the width less borders and offsets; the length of the
        // no-mat limit (125 cm on K9, 370 cm on K7) less top and bottom.
        QTest::newRow("None K9, 120 cm long")
            << "None"
            << "" << false << "_ct_jc" << QSizeF(100, 120 * U) << area << 0 << "M760" << true;
        QTest::newRow("None K9, 124 cm long")
            << "None"
            << "" << false << "_ct_jc" << QSizeF(100, 124 * U) << area << 0 << "M760" << false;
        QTest::newRow("None K7, 300 cm long")
            << "None"
            << "" << false << "_ct_jc" << QSizeF(100, 300 * U) << area << 0 << "M72" << true;
        QTest::newRow("None, too wide") << "None"
                                        << "" << false << "_ct_jc" << QSizeF(11.5 * U, 11.5 * U) << area << 0 << "M760"
                                        << false;
        QTest::newRow("full four-card mat") << "Card"
                                            << "Four" << false << "_ct_jc" << small << area << 4 << "M760" << false;
        QTest::newRow("four-card mat with 3") << "Card"
                                              << "Four" << false << "_ct_jc" << small << area << 3 << "M760" << true;
        QTest::newRow("single card mat with 4")
            << "Card"
            << "Single" << false << "_ct_jc" << small << area << 4 << "M760" << true;
    }

    void eligibility()
    {
        QFETCH(QString, kind);
        QFETCH(QString, layout);
        QFETCH(bool, pc);
        QFETCH(QString, ctype);
        QFETCH(QSizeF, element);
        QFETCH(QSizeF, usable);
        QFETCH(int, children);
        QFETCH(QString, model);
        QFETCH(bool, eligible);
        Jxen::_Jx_DEVICE_DATA device;
        device.type = model;
        Common::Instance()->setCurrentDeviceData(device);
        Dialog d(2);
        STRUCT_BASE_PLATE_DATA target = mat(kind);
        target.cardLayout = layout;
        d.plates[2] = target;
        d.printThenCut[2] = pc;
        d.content[2] = QRectF(QPointF(0, 0), usable);
        d.counts[2] = children;
        d.open(moving(element.width(), element.height(), ctype));
        QCOMPARE(d.eligible(2), eligible);
        // The current card is always refused and captioned.
        QVERIFY(!d.eligible(1));
        QCOMPARE(d.item(1)->contentLabel()->text(), QStringLiteral("cut_Current_pad"));
    }

    void cutTypesOfAnElement()
    {
        STRUCT_ELEMENT_DATA attach;
        attach.nodeType = ElementNode::Merge;
        attach.mergeType = ElementNode::MergeAttach;
        STRUCT_ELEMENT_DATA a, b, group, inner;
        a.attrs.insert("ctype", "_ct_jc");
        b.attrs.insert("ctype", "_ct_jc");
        inner.attrs.insert("ctype", "_ct_hb");
        group.nodeType = ElementNode::Merge;  // a nested attach merge: its codes once each
        group.mergeType = ElementNode::MergeAttach;
        group.children << inner << inner;
        attach.children << a << b << group;
        QCOMPARE(MovePlateWidget::getCTypeByElementData(attach), QStringList({"_ct_jc", "_ct_jc", "_ct_hb"}));
        STRUCT_ELEMENT_DATA flatten;
        flatten.nodeType = ElementNode::Merge;
        flatten.mergeType = ElementNode::MergeFlatten;
        QCOMPARE(MovePlateWidget::getCTypeByElementData(flatten), QStringList({"_ct_pc"}));
        STRUCT_ELEMENT_DATA hidden = a;
        hidden.attrs.insert("visibility", "hidden");
        QVERIFY(MovePlateWidget::getCTypeByElementData(hidden).isEmpty());
        STRUCT_ELEMENT_DATA none;
        QCOMPARE(MovePlateWidget::getCTypeByElementData(none), QStringList({""}));
    }

    void pagesAndWidth_data()
    {
        QTest::addColumn<int>("mats");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("width");
        QTest::newRow("none") << 0 << 1 << 705;
        QTest::newRow("2 mats, 3 items") << 2 << 1 << 705;
        QTest::newRow("3 mats, 4 items") << 3 << 1 << 710;
        QTest::newRow("10 mats") << 10 << 2 << 710;
        QTest::newRow("11 mats") << 11 << 2 << 710;
    }

    void pagesAndWidth()
    {
        QFETCH(int, mats);
        QFETCH(int, pages);
        QFETCH(int, width);
        Dialog d(mats);
        d.open();
        QCOMPARE(d.dialog->pageCount(), pages);
        QCOMPARE(d.dialog->builtPages(), pages);
        QCOMPARE(d.dialog->plateItems().size(), mats + 1);
        QCOMPARE(d.dialog->width(), width);
        // The new-mat item comes first.
        PlateItem* first = d.item(-1);
        QVERIFY(!first->isCheckable());
        QCOMPARE(first->contentLabel()->text(), QStringLiteral("cut_NewPlateColor"));
        QVERIFY(first->height() >= 217);
    }

    // Pages of mats are built one per timer step; whatever else is due
    // (input, painting, the dialog closing) runs between two steps, from the
    // event loop, never inside a step over a half-built page.
    void eventsRunBetweenThePagesOfTheBuild()
    {
        Dialog d(25);
        int between = 0;
        int inside = 0;
        QTimer probe;
        probe.setInterval(0);
        connect(&probe, &QTimer::timeout, [&] {
            if (!d.dialog || d.dialog->builtPages() == 0 || d.dialog->builtPages() >= d.dialog->pageCount())
                return;
            ++(d.dialog->isBuilding() ? between : inside);
        });
        probe.start();
        d.open();
        probe.stop();
        QCOMPARE(d.dialog->builtPages(), 3);
        QVERIFY(between > 0);
        QCOMPARE(inside, 0);
    }

    void choosingAndConfirming()
    {
        Dialog d(3);
        d.plates[3].type = QStringLiteral("None");
        d.open(moving(100, 100, CutType::Ripple));
        QVERIFY(!d.eligible(3));
        QSignalSpy moved(d.dialog.data(), &MovePlateWidget::sig_movePlate);
        QSignalSpy toasts(d.dialog.data(), &MovePlateWidget::sig_movePlateToast);
        QPushButton* confirm = d.dialog->confirmButton();
        QVERIFY(!confirm->isEnabled());

        QTest::mouseClick(d.item(2), Qt::LeftButton);
        QVERIFY(confirm->isEnabled());
        // A refused card toasts (also through the item's own button) and disables Confirm.
        QTest::mouseClick(d.item(3), Qt::LeftButton);
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.first().at(0).toString(), QStringLiteral("cut_UnableMoveToPlate"));
        QVERIFY(!confirm->isEnabled());
        QTest::mouseClick(d.item(1), Qt::LeftButton);  // the current card
        QVERIFY(!confirm->isEnabled());

        QTest::mouseClick(d.item(2), Qt::LeftButton);
        QVERIFY(confirm->isEnabled());
        QTest::mouseClick(confirm, Qt::LeftButton);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.first().at(0).toInt(), 2);
        QTRY_VERIFY(d.dialog.isNull());  // closed, and so deleted, before the signal
    }

    void confirmOnARefusedTargetStaysOpen()
    {
        Dialog d(3);
        d.plates[3].type = QStringLiteral("None");
        d.open(moving(100, 100, CutType::Ripple));
        QSignalSpy moved(d.dialog.data(), &MovePlateWidget::sig_movePlate);
        QSignalSpy toasts(d.dialog.data(), &MovePlateWidget::sig_movePlateToast);
        QTest::mouseClick(d.item(2), Qt::LeftButton);
        QTest::mouseClick(d.item(3), Qt::LeftButton);  // refused: target stays 2, Confirm disabled
        d.dialog->confirmButton()->setEnabled(true);
        // The target is still the accepted card 2.
        QTest::mouseClick(d.dialog->confirmButton(), Qt::LeftButton);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(toasts.count(), 1);
    }

    void cancelCloseAndEscapeEmitNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("close") << "close";
        QTest::newRow("escape") << "escape";
    }

    void cancelCloseAndEscapeEmitNothing()
    {
        QFETCH(QString, how);
        Dialog d(3);
        d.open();
        QSignalSpy moved(d.dialog.data(), &MovePlateWidget::sig_movePlate);
        QSignalSpy news(d.dialog.data(), &MovePlateWidget::sig_new);
        QSignalSpy toasts(d.dialog.data(), &MovePlateWidget::sig_movePlateToast);
        QTest::mouseClick(d.item(2), Qt::LeftButton);
        if (how == "cancel")
            QTest::mouseClick(d.dialog->cancelButton(), Qt::LeftButton);
        else if (how == "close")
            QTest::mouseClick(d.dialog->closeButton(), Qt::LeftButton);
        else
            QTest::keyClick(d.dialog.data(), Qt::Key_Escape);
        QTRY_VERIFY(d.dialog.isNull());
        QCOMPARE(moved.count() + news.count() + toasts.count(), 0);
    }

    void newMatItemAndColours()
    {
        Dialog d(4);
        d.plates[1].materColor = QStringLiteral("#FF0000");
        d.plates[2].materColor = QStringLiteral("#00FF00");
        d.plates[3].materColor = QStringLiteral("#FF0000");
        d.plates[4].materColor = QStringLiteral("#0000FF");
        d.open();
        QCOMPARE(d.dialog->getCurColorList(), QList<QColor>({QColor("#FF0000"), QColor("#00FF00"), QColor("#0000FF")}));
        QCOMPARE(d.dialog->getCurColor(), QColor("#FF0000"));
        QSignalSpy news(d.dialog.data(), &MovePlateWidget::sig_new);
        QTest::mouseClick(d.item(-1), Qt::LeftButton);
        QCOMPARE(news.count(), 1);
        QCOMPARE(news.first().at(0).value<QList<QColor>>().size(), 3);
        QVERIFY(!d.dialog.isNull());  // stays open
    }

    void recentresOnMainWindowResize()
    {
        Dialog d(1);
        d.open();
        d.dialog->setFixedSize(700, 480);
        emit ComponentHost::instance()->mainWindowResized(QSize(1200, 900));
        QCOMPARE(d.dialog->pos(), QPoint(600 - 350, 450 - 240));
    }

    void thumbnailsDrawTheirMat()
    {
        Dialog d(2);
        d.plates[2].type = QStringLiteral("None");
        d.open(moving(100, 100, CutType::Ripple));
        d.dialog->grab();
        const QImage accepted = d.item(1)->thumbnail().toImage();
        QCOMPARE(accepted.size(), QSize(113, 120));
        // A refused card is drawn faint; the new-mat item draws no mat.
        const QImage refused = d.item(2)->thumbnail().toImage();
        QCOMPARE(refused.size(), QSize(113, 120));
        int maxAlpha = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 113; ++x)
                maxAlpha = qMax(maxAlpha, qAlpha(refused.pixel(x, y)));
        QVERIFY2(maxAlpha > 0 && maxAlpha <= 103, qPrintable(QString::number(maxAlpha)));
        QVERIFY(d.item(-1)->thumbnail().isNull());
        QCOMPARE(d.item(-1)->innerButton()->iconSize(), QSize(48, 48));
    }
};

DORVIK_TEST_MAIN(TestMovePlateDialog)
#include "tst_move_plate_dialog.moc"
