// The edit-mat dialog and the page side of it: opening on the current card,
// Save writing back to the card, the page canvas, the grid preview and the
// strip thumbnail, Cancel / close / Escape writing nothing, zoom steps and
// wheel scrolling.

#include "TestSupport.h"

#include "Common.h"
#include "ElementInfoBuilder.h"
#include "GridPreviewPage.h"
#include "PlatePushButton.h"
#include "canvasview.h"
#include "makeeditplatewidget.h"
#include "makepagewindow.h"
#include "matersetwidget.h"
#include "shadowlabel.h"

#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

namespace {

class PageProbe : public MakePageWindow {
public:
    using MakePageWindow::m_canvasView;
    using MakePageWindow::m_cards;
    using MakePageWindow::m_currentIndex;
    using MakePageWindow::m_gridPage;
    using MakePageWindow::m_plateButtons;
};

ELEMENT_INFO element(const QRectF& rect, int key, bool selected)
{
    STRUCT_ELEMENT_DATA data;
    data.path.addRect(rect);
    data.attrs.insert("ctype", "_ct_jc");
    ELEMENT_INFO e = initElementInfo(data, key);
    e.isSelected = selected;
    return e;
}

STRUCT_BASE_PLATE_DATA generalMat()
{
    STRUCT_BASE_PLATE_DATA plate;
    plate.type = "General";
    plate.width = 33.02;
    plate.height = 35.56;
    return plate;
}

// A page with two cards, a canvas, a grid preview and two thumbnails, and a
// central frame for its popups.
struct PageFixture {
    QWidget frame;
    PageProbe page;
    MaterSetWidget* cards[2] = {nullptr, nullptr};
    PlatePushButton* thumbnails[2] = {nullptr, nullptr};
    QMap<int, ELEMENT_INFO> elements;

    explicit PageFixture(int frameHeight = 800)
    {
        frame.resize(1200, frameHeight);
        page.setPopupFrame(&frame);
        page.m_canvasView = new CanvasView(&page);
        page.m_gridPage = new GridPreviewPage(&page);
        elements.insert(0, element(QRectF(100, 100, 80, 40), 0, true));
        elements.insert(1, element(QRectF(300, 200, 40, 40), 1, false));
        for (int i = 0; i < 2; ++i) {
            cards[i] = new MaterSetWidget(&page);
            cards[i]->setIndex(i + 1);
            cards[i]->setPlateData(generalMat());
            STRUCT_ADAPTER_SIZES_DATA size;
            size.width = 30.48;
            size.height = 30.48;
            cards[i]->setAdapterSizeData(size);
            cards[i]->setElementInfos(elements, false, false);
            page.m_cards.insert(i + 1, cards[i]);
            thumbnails[i] = new PlatePushButton(&page);
            thumbnails[i]->setData(i + 1, generalMat(), size, STRUCT_PAPER_DATA(), elements,
                                   QStringLiteral("GeneralBasePlate"), false);
            page.m_plateButtons.insert(i + 1, thumbnails[i]);
            page.m_gridPage->addPlate(i + 1, generalMat(), size, STRUCT_PAPER_DATA(), elements,
                                      QStringLiteral("GeneralBasePlate"), false);
        }
        page.m_currentIndex = 1;
    }
};

}  // namespace

class TestEditPlateDialog : public QObject {
    Q_OBJECT
private slots:
    void openingShowsTheCurrentCardWithoutSelection()
    {
        PageFixture f;
        QSignalSpy masks(&f.page, &MakePageWindow::sig_shadowMask);
        f.page.slot_editPlate();
        MakeEditPlateWidget* dialog = f.page.editPlateWidget();
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("MAKE_HIDE_FRAME"));
        QCOMPARE(dialog->parentWidget(), &f.frame);
        QCOMPARE(dialog->size(), QSize(560, 714));
        QCOMPARE(dialog->pos(), QPoint(600 - 280, 400 - 357));
        QCOMPARE(dialog->tipContent(), 1);
        QCOMPARE(masks.count(), 1);
        QCOMPARE(masks.first().at(0).toBool(), true);
        QCOMPARE(masks.first().at(1).toString(), QStringLiteral("background-color: rgba(0, 0, 0, 76);"));
        const QMap<int, ELEMENT_INFO> shown = dialog->canvasView()->getElementInfoMap();
        QCOMPARE(shown.size(), 2);
        for (const ELEMENT_INFO& e : shown)
            QVERIFY(!e.isSelected);
        QVERIFY(qAbs(dialog->canvasView()->materSize().width() - 30.48 * 28.35) < 1e-3);
        // The floating toolbar offers rotation only.
        QCOMPARE(dialog->canvasView()->toolbar()->size(), QSize(40, 40));

        // A second call reuses the dialog.
        f.page.slot_editPlate();
        QCOMPARE(f.page.editPlateWidget(), dialog);
        dialog->close();
        QTRY_VERIFY(!f.page.editPlateWidget());
        QCOMPARE(masks.last().at(0).toBool(), false);
    }

    void lowFrameGivesALowerDialog()
    {
        PageFixture f(600);
        f.page.slot_editPlate();
        QCOMPARE(f.page.editPlateWidget()->size(), QSize(560, 600));
        f.page.editPlateWidget()->close();
    }

    void printCardShowsItsPaper()
    {
        PageFixture f;
        STRUCT_PAPER_DATA paper;
        paper.width = 21;
        paper.height = 29.7;
        f.cards[0]->setCutPadAfterPrinting(true);  // a card takes papers only when it prints
        f.cards[0]->setPaperData(paper);
        Jxen::_Jx_DEVICE_DATA k8;
        k8.type = "M74";
        Common::Instance()->setCurrentDeviceData(k8);
        f.page.slot_editPlate();
        CanvasView* canvas = f.page.editPlateWidget()->canvasView();
        QVERIFY(canvas->getCutPadAfterPrinting());
        QVERIFY(qAbs(canvas->materSize().height() - 29.7 * 28.35) < 1e-6);
        Common::Instance()->setCurrentDeviceData(Jxen::_Jx_DEVICE_DATA());
        f.page.editPlateWidget()->close();
    }

    void saveWritesBackEverywhere()
    {
        PageFixture f;
        f.page.slot_editPlate();
        QPointer<MakeEditPlateWidget> dialog = f.page.editPlateWidget();
        // Rotate nothing, just drop the selection and move one element.
        CanvasView* canvas = dialog->canvasView();
        QMap<int, ELEMENT_INFO> edited = canvas->getElementInfoMap();
        edited[1].path.translate(10, 0);
        canvas->updateELementInfoData(edited);
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        QTRY_VERIFY(dialog.isNull());
        QVERIFY(!f.page.editPlateWidget());

        const QMap<int, ELEMENT_INFO> onCard = f.cards[0]->getElementInfos();
        QCOMPARE(onCard.value(1).path.boundingRect(), QRectF(310, 200, 40, 40));
        QVERIFY(!onCard.value(0).isSelected);
        QCOMPARE(f.page.m_canvasView->getElementInfoMap().value(1).path.boundingRect(), QRectF(310, 200, 40, 40));
        // The grid and strip thumbnails of mat 1 show the edit, those of mat 2 do not.
        const QRectF moved(310, 200, 40, 40), kept(300, 200, 40, 40);
        QCOMPARE(f.page.m_gridPage->plateButton(1)->elements().value(1).path.boundingRect(), moved);
        QCOMPARE(f.page.m_gridPage->plateButton(2)->elements().value(1).path.boundingRect(), kept);
        QCOMPARE(f.thumbnails[0]->elements().value(1).path.boundingRect(), moved);
        QCOMPARE(f.thumbnails[1]->elements().value(1).path.boundingRect(), kept);
        QCOMPARE(f.cards[1]->getElementInfos().value(1).path.boundingRect(), QRectF(300, 200, 40, 40));
    }

    void savingAnotherMatLeavesThePageCanvas()
    {
        PageFixture f;
        f.page.m_canvasView->setELementInfoData(f.elements);
        f.page.slot_editPlateElementData(2, {});
        QCOMPARE(f.page.m_canvasView->getElementInfoMap().size(), 2);
        QVERIFY(f.cards[1]->getElementInfos().isEmpty());
        QVERIFY(f.thumbnails[1]->elements().isEmpty());
        QVERIFY(f.page.m_gridPage->plateButton(2)->elements().isEmpty());
        QCOMPARE(f.thumbnails[0]->elements().size(), 2);
    }

    void cancelCloseAndEscapeWriteNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("close button") << "close";
        QTest::newRow("escape") << "escape";
    }
    void cancelCloseAndEscapeWriteNothing()
    {
        QFETCH(QString, how);
        PageFixture f;
        f.page.slot_editPlate();
        QPointer<MakeEditPlateWidget> dialog = f.page.editPlateWidget();
        QSignalSpy saved(dialog.data(), &MakeEditPlateWidget::sig_elementData);
        if (how == "cancel")
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        else if (how == "close")
            QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        else
            QTest::keyClick(dialog.data(), Qt::Key_Escape);
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(saved.count(), 0);
        QCOMPARE(f.cards[0]->getElementInfos().value(1).path.boundingRect(), QRectF(300, 200, 40, 40));
        QVERIFY(f.cards[0]->getElementInfos().value(0).isSelected);
        QCOMPARE(f.page.m_gridPage->plateButton(1)->elements().value(1).path.boundingRect(), QRectF(300, 200, 40, 40));
        QCOMPARE(f.thumbnails[0]->elements().value(1).path.boundingRect(), QRectF(300, 200, 40, 40));
        QVERIFY(f.page.m_canvasView->getElementInfoMap().isEmpty());
    }

    void zoomButtonsStepTowardsTheBounds()
    {
        MakeEditPlateWidget dialog;
        dialog.resize(560, 714);
        dialog.setCanvasData(generalMat(), STRUCT_PAPER_DATA(), STRUCT_ADAPTER_SIZES_DATA(), 30, 30, {});
        dialog.scaleButton()->setProperty("scale", 73);
        QList<int> steps;
        for (int i = 0; i < 6; ++i) {
            QTest::mouseClick(dialog.zoomOutButton(), Qt::LeftButton);
            steps << dialog.scaleButton()->property("scale").toInt();
        }
        QCOMPARE(steps, QList<int>({63, 53, 43, 33, 30, 30}));
        QVERIFY(!dialog.zoomOutButton()->isEnabled());
        QVERIFY(dialog.zoomInButton()->isEnabled());
        QCOMPARE(dialog.scaleButton()->text(), QStringLiteral("30%"));
        QCOMPARE(dialog.canvasView()->getScale(), 30);
        QCOMPARE(dialog.getScreenMat(), dialog.canvasView()->getScreenMat());

        dialog.scaleButton()->setProperty("scale", 595);
        dialog.zoomInButton()->setEnabled(true);
        QTest::mouseClick(dialog.zoomInButton(), Qt::LeftButton);
        QCOMPARE(dialog.scaleButton()->property("scale").toInt(), 600);
        QCOMPARE(dialog.scaleButton()->text(), QStringLiteral("600%"));
        QVERIFY(!dialog.zoomInButton()->isEnabled());
        QVERIFY(dialog.zoomOutButton()->isEnabled());

        // A zoom reported by the canvas (a new mat) resets the read-out.
        dialog.setCanvasData(generalMat(), STRUCT_PAPER_DATA(), STRUCT_ADAPTER_SIZES_DATA(), 30, 30, {});
        QCOMPARE(dialog.getScale(), 100);
        QCOMPARE(dialog.scaleButton()->text(), QStringLiteral("100%"));
        QVERIFY(dialog.zoomInButton()->isEnabled() && dialog.zoomOutButton()->isEnabled());
    }

    void wheelScrollsWithinTheBar()
    {
        MakeEditPlateWidget dialog;
        dialog.resize(560, 714);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        STRUCT_BASE_PLATE_DATA tall = generalMat();
        tall.type = "None";
        tall.height = 370;
        dialog.setCanvasData(tall, STRUCT_PAPER_DATA(), STRUCT_ADAPTER_SIZES_DATA(), 33.02, 370, {});
        QScrollBar* bar = dialog.verticalBar();
        QVERIFY(!bar->isHidden());
        QVERIFY(bar->maximum() > 100);
        CanvasView* canvas = dialog.canvasView();

        bar->setValue(bar->maximum() - 5);
        const double before = canvas->getScreenMat().dy();
        emit canvas->sig_vBarValueChange(50);
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(qAbs(canvas->getScreenMat().dy() - (before - 5)) < 1e-6);
        // At the end a further turn does nothing.
        emit canvas->sig_vBarValueChange(50);
        QVERIFY(qAbs(canvas->getScreenMat().dy() - (before - 5)) < 1e-6);

        // The bar moved by the user pans the canvas by the difference.
        const double top = canvas->getScreenMat().dy();
        bar->setValue(bar->value() - 100);
        QVERIFY(qAbs(canvas->getScreenMat().dy() - (top + 100)) < 1e-6);
    }

    void fittingMatHidesTheBars()
    {
        MakeEditPlateWidget dialog;
        dialog.resize(560, 714);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        STRUCT_BASE_PLATE_DATA small = generalMat();
        small.type = "None";
        small.width = 5;
        small.height = 5;
        dialog.setCanvasData(small, STRUCT_PAPER_DATA(), STRUCT_ADAPTER_SIZES_DATA(), 5, 5, {});
        QVERIFY(dialog.verticalBar()->isHidden());
        QVERIFY(dialog.horizontalBar()->isHidden());
        const QTransform view = dialog.canvasView()->getScreenMat();
        emit dialog.canvasView()->sig_vBarValueChange(50);
        QCOMPARE(dialog.canvasView()->getScreenMat(), view);
    }
};

DORVIK_TEST_MAIN(TestEditPlateDialog)
#include "tst_edit_plate_dialog.moc"
