// Moving the selected element of the current mat onto another mat or onto a
// new mat: the move dialog's placement and relays, fitting the element into
// the target, lengthening a no-mat target, recolouring, and the new-mat flow.

#include "TestSupport.h"

#include "Common.h"
#include "CutTypes.h"
#include "ElementInfoBuilder.h"
#include "JxFlowLayout.h"
#include "MoveNewPlateWidget.h"
#include "makepagewindow.h"
#include "mat_test_fixtures.h"
#include "matersetwidget.h"
#include "moveplatewidget.h"

#include <QLabel>
#include <QSignalSpy>

namespace {
constexpr double k = kMatUnitsPerCm;

class MoveProbe : public MakePageWindow {
public:
    using MakePageWindow::m_cardLayout;
    using MakePageWindow::m_cards;
    using MakePageWindow::m_currentIndex;
    using MakePageWindow::m_moveNewPlateWidget;
    using MakePageWindow::m_plateCountLabel;
    using MakePageWindow::moveElementToPlate;

    MaterSetWidget* addCard(const STRUCT_BASE_PLATE_DATA& plate, QSizeF sizeCm, QList<ELEMENT_INFO> elements,
                            bool printCut = false, const QString& type = QStringLiteral("no"))
    {
        auto* card = new MaterSetWidget(this);
        card->setType(type);
        card->setCutPadAfterPrinting(printCut);
        card->setPlateData(plate);
        card->initWin();
        STRUCT_ADAPTER_SIZES_DATA size;
        size.width = sizeCm.width();
        size.height = sizeCm.height();
        card->setAdapterSizeData(size);
        QMap<int, ELEMENT_INFO> map;
        for (ELEMENT_INFO& e : elements) {
            e.index = map.size();
            map.insert(e.index, e);
        }
        card->setElementInfos(map, false, false);
        const int n = m_cards.size() + 1;
        card->setIndex(n);
        card->setSortIndex(n);
        m_cardLayout->addWidget(card);
        m_cards.insert(n, card);
        return card;
    }
};

using mattest::plateOf;

// A page whose popups open over a central frame of the given size.
struct PopupFixture {
    explicit PopupFixture(QSize size)
    {
        frame.resize(size);
        page.setPopupFrame(&frame);
    }
    QWidget frame;
    MoveProbe page;
};

// A selected element: rectangle of w x h cm at (x, y) cm, turned by angle degrees about its centre.
ELEMENT_INFO selectedElement(QRectF cm, double angle = 0, const QString& ctype = CutType::Base)
{
    ELEMENT_INFO e = initElementInfo(mattest::rectElement(cm, ctype, QStringLiteral("moved")), 0);
    if (angle != 0) {
        MatGeometry::transformElement(e, MatGeometry::rotationAbout(e.path.boundingRect().center(), angle), false);
        MatGeometry::setCorners(e, e.path.boundingRect());
        e.angle = float(angle);
    }
    e.isSelected = true;
    return e;
}

ELEMENT_INFO movedOnto(MaterSetWidget* target)
{
    for (const ELEMENT_INFO& e : target->getElementInfos())
        if (e.id == QLatin1String("moved") || e.elementData.attrs.value("id") == QLatin1String("moved"))
            return e;
    return ELEMENT_INFO();
}

bool near(const QRectF& a, const QRectF& b)
{
    return qAbs(a.x() - b.x()) < 0.02 && qAbs(a.y() - b.y()) < 0.02 && qAbs(a.width() - b.width()) < 0.02
           && qAbs(a.height() - b.height()) < 0.02;
}

QRectF cornerRect(const ELEMENT_INFO& e)
{
    return QRectF(e.topLeft, e.bottomRight);
}

void useMachine(const QString& model)
{
    Jxen::_Jx_DEVICE_DATA device;
    device.type = model;  // M72: K7, M74: K8, M760: K9
    Common::Instance()->setCurrentDeviceData(device);
}
}  // namespace

class TestMatMove : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Common::Instance()->setCurrentDeviceData(Jxen::_Jx_DEVICE_DATA()); }
    void dialogOpensCentredAndRelays();
    void noCurrentMatOpensNothing();
    void wideElementIsTurnedAndShiftedIn();
    void rotatedElementTooBigIsTurnedBack();
    void thinLinesGetSelectableCorners();
    void noMatTargetGrowsWithinItsLimits_data();
    void noMatTargetGrowsWithinItsLimits();
    void targetColourRulesAndSelection();
    void chooserSizeFollowsTheFrame_data();
    void chooserSizeFollowsTheFrame();
    void printCutSourceGetsNewMatAtOnce();
    void newMatTakesTheChosenColour();
};

void TestMatMove::dialogOpensCentredAndRelays()
{
    PopupFixture f(QSize(1001, 801));
    QWidget& frame = f.frame;
    MoveProbe& page = f.page;
    const STRUCT_BASE_PLATE_DATA general = plateOf("General", 30, 30);
    page.addCard(general, {30, 30}, {selectedElement({1, 1, 2, 2})});
    page.addCard(general, {30, 30}, {});
    page.m_currentIndex = 1;
    QSignalSpy mask(&page, &MakePageWindow::sig_shadowMask);
    QSignalSpy toast(&page, &MakePageWindow::sig_movePlateToast);
    page.slot_addMovePlate(0);
    auto* dialog = frame.findChild<MovePlateWidget*>();
    QVERIFY(dialog);
    QCOMPARE(dialog->size(), QSize(700, 480));
    QCOMPARE(dialog->pos(), QPoint(500 - 350, 400 - 240));
    QVERIFY(!dialog->isHidden());
    QCOMPARE(mask.count(), 1);
    QCOMPARE(mask.first().first().toBool(), true);
    emit dialog->sig_movePlateToast(QStringLiteral("refused"));
    QCOMPARE(toast.count(), 1);
    QCOMPARE(toast.first().first().toString(), QStringLiteral("refused"));
    dialog->close();
    QTRY_COMPARE(mask.count(), 2);
    QCOMPARE(mask.last().first().toBool(), false);
}

void TestMatMove::noCurrentMatOpensNothing()
{
    QWidget frame;
    MoveProbe page;
    page.setPopupFrame(&frame);
    page.m_currentIndex = 3;
    page.slot_addMovePlate(0);
    QVERIFY(!frame.findChild<MovePlateWidget*>());
    QVERIFY(!page.findChild<QPushButton*>(QStringLiteral("MAKE_OK_PB"))->isEnabled());
}

void TestMatMove::wideElementIsTurnedAndShiftedIn()
{
    MoveProbe page;
    // A 30 x 5 cm element onto a General mat 20 cm wide: turned, then shifted to the top.
    MaterSetWidget* source = page.addCard(plateOf("General", 40, 40), {40, 40}, {selectedElement({0, 0, 30, 5})});
    MaterSetWidget* target = page.addCard(plateOf("General", 20, 40), {20, 40}, {});
    page.m_currentIndex = 1;
    page.moveElementToPlate(source, 2);
    QVERIFY(source->IsEmpty());
    const ELEMENT_INFO e = movedOnto(target);
    const QRectF expected(12.5 * k, 0, 5 * k, 30 * k);
    QVERIFY2(near(e.path.boundingRect(), expected), qPrintable(QString::number(e.path.boundingRect().y())));
    QVERIFY(near(cornerRect(e), expected));
    QVERIFY(QLineF(e.center, expected.center()).length() < 0.01);
    QCOMPARE(e.angle, 0.0f);
    QVERIFY(e.isSelected);
    QCOMPARE(page.m_currentIndex, 2);

    // Onto a no-mat target the turned element keeps its place; corners and centre follow the turn.
    MaterSetWidget* source2 = page.addCard(plateOf("General", 40, 40), {40, 40}, {selectedElement({0, 0, 30, 5})});
    MaterSetWidget* none = page.addCard(plateOf("None", 20, 50), {20, 50}, {});
    page.moveElementToPlate(source2, 4);
    const ELEMENT_INFO turned = movedOnto(none);
    const QRectF bounds(12.5 * k, -12.5 * k, 5 * k, 30 * k);
    QVERIFY(near(turned.path.boundingRect(), bounds));
    QVERIFY(near(cornerRect(turned), bounds));
    QVERIFY(QLineF(turned.center, bounds.center()).length() < 0.01);
}

void TestMatMove::rotatedElementTooBigIsTurnedBack()
{
    MoveProbe page;
    // Rotated by 30 degrees, its bounds (about 15.6 x 14.7 cm) exceed a 14 x 14 cm mat: turned back.
    MaterSetWidget* source = page.addCard(plateOf("General", 40, 40), {40, 40}, {selectedElement({5, 5, 12, 10}, 30)});
    MaterSetWidget* target = page.addCard(plateOf("General", 14, 14), {14, 14}, {});
    page.moveElementToPlate(source, 2);
    ELEMENT_INFO e = movedOnto(target);
    QCOMPARE(e.angle, 0.0f);
    // Wider than the mat, its bounds were first given the quarter turn; the
    // rotation is then undone about the centre of the shifted bounds: 10 x 12 cm at (1.67, 0.304) cm.
    QVERIFY2(near(e.path.boundingRect(), QRectF(1.66984 * k, 0.303704 * k, 10 * k, 12 * k)),
             qPrintable(QStringLiteral("%1 %2 %3 %4")
                            .arg(e.path.boundingRect().x() / k)
                            .arg(e.path.boundingRect().y() / k)
                            .arg(e.path.boundingRect().width() / k)
                            .arg(e.path.boundingRect().height() / k)));

    // Small enough after the shift: the rotation stays.
    MaterSetWidget* source2 = page.addCard(plateOf("General", 40, 40), {40, 40}, {selectedElement({30, 30, 6, 4}, 30)});
    MaterSetWidget* target2 = page.addCard(plateOf("General", 14, 14), {14, 14}, {});
    page.moveElementToPlate(source2, 4);
    e = movedOnto(target2);
    QCOMPARE(e.angle, 30.0f);
    QVERIFY(QRectF(0, 0, 14 * k + 0.01, 14 * k + 0.01).contains(e.path.boundingRect()));
}

void TestMatMove::thinLinesGetSelectableCorners()
{
    MoveProbe page;
    auto line = [](QLineF l) {
        ELEMENT_INFO e = selectedElement({0, 0, 1, 1});
        QPainterPath p;
        p.moveTo(l.p1());
        p.lineTo(l.p2());
        e.path = p;
        return e;
    };
    // A horizontal line that fits: corners one unit apart vertically.
    MaterSetWidget* s1 = page.addCard(plateOf("General", 40, 40), {40, 40}, {line(QLineF(10, 50, 200, 50))});
    MaterSetWidget* t1 = page.addCard(plateOf("General", 20, 20), {20, 20}, {});
    page.moveElementToPlate(s1, 2);
    ELEMENT_INFO e = movedOnto(t1);
    QCOMPARE(cornerRect(e), QRectF(10, 50, 190, 1));
    // A vertical line taller than the mat: shifted twice, corners 10 units to each side.
    MaterSetWidget* s2 = page.addCard(plateOf("General", 40, 40), {40, 40}, {line(QLineF(100, 10, 100, 30 * k))});
    MaterSetWidget* t2 = page.addCard(plateOf("General", 20, 20), {20, 20}, {});
    page.moveElementToPlate(s2, 4);
    e = movedOnto(t2);
    QCOMPARE(e.topLeft.x(), 90.0);
    QCOMPARE(e.topRight.x(), 110.0);
}

void TestMatMove::noMatTargetGrowsWithinItsLimits_data()
{
    QTest::addColumn<QString>("machine");
    QTest::addColumn<double>("bottomCm");
    QTest::addColumn<double>("length");
    QTest::newRow("99.5 cm below") << "" << 99.5 << 103.63;
    QTest::newRow("150 cm below, limit 125") << "" << 150.0 << 125.0;
    QTest::newRow("150 cm below on K7") << "M72" << 150.0 << 153.63;
    QTest::newRow("400 cm below on K8") << "M74" << 400.0 << 370.0;
    QTest::newRow("400 cm below on K9") << "M760" << 400.0 << 125.0;
    QTest::newRow("inside") << "" << 4.0 << 8.0;
}

void TestMatMove::noMatTargetGrowsWithinItsLimits()
{
    QFETCH(QString, machine);
    QFETCH(double, bottomCm);
    QFETCH(double, length);
    if (!machine.isEmpty())
        useMachine(machine);
    MoveProbe page;
    STRUCT_BASE_PLATE_DATA none = plateOf("None", 20, 8);
    none.contentOffset = {0.5, 2.815, 0.5, 0.815};
    // The element ends bottomCm below the top of the usable area (which starts at 2.815 cm).
    MaterSetWidget* source =
        page.addCard(plateOf("General", 40, 500), {40, 500}, {selectedElement({1, 2.815 + bottomCm - 3, 3, 3})});
    MaterSetWidget* target = page.addCard(none, {20, 8}, {});
    page.moveElementToPlate(source, 2);
    QVERIFY(qAbs(target->getPlateData().height - length) < 1e-6);
    QVERIFY(qAbs(target->getAdapterSizeData().height - length) < 1e-6);
    QCOMPARE(movedOnto(target).path.boundingRect().y(), (2.815 + bottomCm - 3) * k);
}

void TestMatMove::targetColourRulesAndSelection()
{
    MoveProbe page;
    const STRUCT_BASE_PLATE_DATA black = plateOf("General", 30, 30, "#000000");
    // From an ordinary mat: the target's colour, white outlines on black.
    MaterSetWidget* source =
        page.addCard(plateOf("General", 30, 30, "#FF0000"), {30, 30}, {selectedElement({1, 1, 2, 2})});
    MaterSetWidget* target = page.addCard(black, {30, 30}, {});
    page.m_currentIndex = 1;
    page.moveElementToPlate(source, 2);
    ELEMENT_INFO e = movedOnto(target);
    QCOMPARE(e.pathInfos.first().brush.color(), QColor("#000000"));
    QCOMPARE(e.pathInfos.first().pen.color(), QColor(Qt::white));
    QCOMPARE(page.m_currentIndex, 2);
    QVERIFY(target->isChecked());

    // From a print-then-cut mat: the element keeps its colours.
    ELEMENT_INFO printed = selectedElement({1, 1, 2, 2}, 0, CutType::PrintCut);
    printed.pathInfos.first().brush = QBrush(QColor("#123456"));
    MaterSetWidget* printSource = page.addCard(plateOf("General", 30, 30), {30, 30}, {printed}, true);
    MaterSetWidget* target2 = page.addCard(black, {30, 30}, {});
    page.moveElementToPlate(printSource, 4);
    QCOMPARE(movedOnto(target2).pathInfos.first().brush.color(), QColor("#123456"));
}

void TestMatMove::chooserSizeFollowsTheFrame_data()
{
    QTest::addColumn<int>("frameHeight");
    QTest::addColumn<int>("colours");
    QTest::addColumn<QSize>("size");
    QTest::newRow("high frame") << 900 << 3 << QSize(440, 802);
    QTest::newRow("low frame") << 700 << 3 << QSize(460, 700);
    QTest::newRow("801") << 801 << 3 << QSize(460, 801);
    QTest::newRow("eight colours, high") << 900 << 8 << QSize(460, 802);
    QTest::newRow("eight colours, low") << 700 << 8 << QSize(460, 700);
}

void TestMatMove::chooserSizeFollowsTheFrame()
{
    QFETCH(int, frameHeight);
    QFETCH(int, colours);
    QFETCH(QSize, size);
    QCOMPARE(MakePageWindow::newPlateChooserSize(frameHeight, colours), size);
}

void TestMatMove::printCutSourceGetsNewMatAtOnce()
{
    PopupFixture f(QSize(1000, 900));
    QWidget& frame = f.frame;
    MoveProbe& page = f.page;
    const STRUCT_BASE_PLATE_DATA white = plateOf("General", 30, 30, "#FFFFFF");
    page.addCard(white, {30, 30}, {});
    MaterSetWidget* source = page.addCard(white, {30, 30}, {selectedElement({3, 4, 2, 2}, 0, CutType::PrintCut)}, true);
    page.addCard(white, {30, 30}, {});
    page.m_currentIndex = 2;
    page.slot_addMovePlate(0);
    auto* dialog = frame.findChild<MovePlateWidget*>();
    QVERIFY(dialog);
    emit dialog->sig_new({});
    QVERIFY(!page.m_moveNewPlateWidget);
    QCOMPARE(page.m_cards.size(), 4);
    MaterSetWidget* made = page.m_cards.value(4);
    QVERIFY(made && made != source);
    QCOMPARE(page.m_cardLayout->indexOf(made), 3);
    QVERIFY(made->getCutPadAfterPrinting());
    QCOMPARE(made->getPlateData().materColor, QStringLiteral("#FFFFFF"));
    QCOMPARE(movedOnto(made).path.boundingRect().topLeft(), QPointF(3 * k, 4 * k));
    QVERIFY(source->IsEmpty());
    QCOMPARE(page.m_plateCountLabel->text(), QStringLiteral("4"));
    // The new mat becomes current only after the delay.
    QCOMPARE(page.m_currentIndex, 2);
    QTRY_COMPARE(page.m_currentIndex, 4);
    QTRY_VERIFY(!frame.findChild<MovePlateWidget*>());
}

void TestMatMove::newMatTakesTheChosenColour()
{
    PopupFixture f(QSize(1000, 900));
    QWidget& frame = f.frame;
    MoveProbe& page = f.page;
    const STRUCT_BASE_PLATE_DATA grey = plateOf("General", 30, 30, "#CCCCCC");
    MaterSetWidget* source = page.addCard(grey, {30, 30}, {selectedElement({1, 1, 2, 2})}, false, "other");
    page.addCard(grey, {30, 30}, {});
    page.m_currentIndex = 1;
    page.slot_addMovePlate(0);
    auto* dialog = frame.findChild<MovePlateWidget*>();
    QVERIFY(dialog);
    emit dialog->sig_new({});
    QVERIFY(page.m_moveNewPlateWidget);
    QCOMPARE(page.m_moveNewPlateWidget->size(), QSize(440, 802));
    QCOMPARE(page.m_moveNewPlateWidget->pos(), QPoint(500 - 220, 450 - 401));
    QVERIFY(dialog->isHidden());

    // Cancel: no card, the dialog is back in the centre.
    MoveNewPlateWidget* chooser = page.m_moveNewPlateWidget;
    chooser->close();
    emit chooser->sig_cancel();
    QVERIFY(!dialog->isHidden());
    QCOMPARE(dialog->pos(), QPoint(500 - 350, 450 - 240));
    QCOMPARE(page.m_cards.size(), 2);
    QTRY_VERIFY(!page.m_moveNewPlateWidget);

    emit dialog->sig_new({});
    QVERIFY(page.m_moveNewPlateWidget);
    emit page.m_moveNewPlateWidget->sig_colorChanged(QStringLiteral("#a6a6a6"), 1.0f);
    QCOMPARE(page.m_cards.size(), 3);
    MaterSetWidget* made = page.m_cards.value(3);
    QCOMPARE(made->getPlateData().materColor, QStringLiteral("#A6A6A6"));
    QCOMPARE(made->getType(), QStringLiteral("other"));
    QCOMPARE(movedOnto(made).pathInfos.first().brush.color(), QColor("#a6a6a6"));
    QVERIFY(source->IsEmpty());
    QTRY_VERIFY(!page.m_moveNewPlateWidget);
    QTRY_COMPARE(page.m_currentIndex, 3);
}

DORVIK_TEST_MAIN(TestMatMove)
#include "tst_mat_move.moc"
