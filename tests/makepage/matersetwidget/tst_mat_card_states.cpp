// The mat card's frame: its own properties, the look by object names on
// selection and hover, the finished cover, the mirror switch's enable rules
// (with the selecting click that lands on the switch), the height rule, the
// read-only mat type of print-then-cut cards outside K9 and the mirror hint.

#include "card_fixtures.h"

#include "makemirrortipframe.h"
#include "multilinelabel.h"

#include <QGraphicsDropShadowEffect>
#include <QLayout>
#include "JxPushButton.h"

#include <QCursor>
#include <QPointer>

using namespace cards;

namespace {

QPushButton* mirrorSwitch(QWidget* card)
{
    return find<QPushButton*>(card, "MAKE_MIRRIR_PB");
}

QStringList stateLabelNames(QWidget* card)
{
    QStringList names;
    const auto labels = card->findChildren<QLabel*>();
    QLabel* title = nullptr;
    for (QLabel* l : labels)
        if (l->text().startsWith(QLatin1String("cut_mat_stepnumber")))
            title = l;
    names << (title ? title->objectName() : QString());
    names << card->findChild<MultiLineLabel*>()->objectName();
    return names;
}

struct CardFixture {
    QWidget host;
    MaterSetWidget* card;
    explicit CardFixture(bool withElement = true, bool printThenCut = false)
    {
        useFamily(QStringLiteral("M760"));
        host.resize(600, 900);
        card = makeCard(lMat(1), size(11.43, 16.51), printThenCut, &host);
        if (withElement)
            card->setElementInfos(mapOf({element(QRectF(0, 0, 100, 100), 0)}), true, false);
        card->move(10, 10);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
    }
};

// The little info button beside "Mirror" that the hint explains.
JxPushButton* mirrorInfoButton(MaterSetWidget* card)
{
    for (JxPushButton* button : card->findChildren<JxPushButton*>())
        if (button->size() == QSize(18, 18) && button->isVisible())
            return button;
    return nullptr;
}

MakeMirrorTipFrame* shownMirrorHint(MaterSetWidget* card)
{
    MakeMirrorTipFrame* tip = nullptr;
    testsupport::waitUntil([&] {
        tip = card->findChild<MakeMirrorTipFrame*>();
        return tip && tip->isVisible();
    });
    return tip;
}

}  // namespace

class TestMatCardStates : public QObject {
    Q_OBJECT
private slots:
    void cardProperties()
    {
        MaterSetWidget card;
        QCOMPARE(card.width(), 280);
        QCOMPARE(card.minimumWidth(), 280);
        QCOMPARE(card.maximumWidth(), 280);
        QCOMPARE(card.objectName(), QStringLiteral("MATER_SET_WIDGET"));
        QVERIFY(card.isCheckable());
        QVERIFY(card.acceptDrops());
        QCOMPARE(card.focusPolicy(), Qt::NoFocus);
        QVERIFY(card.hasMouseTracking());
        QCOMPARE(card.cursor().shape(), Qt::PointingHandCursor);
        // The finished cover exists from the start, hidden, with the big cut icon.
        auto* cover = card.findChild<QPushButton*>();
        QVERIFY(cover);
        QVERIFY(cover->isHidden());
        QCOMPARE(cover->iconSize(), QSize(80, 81));
        QCOMPARE(cover->styleSheet(),
                 QStringLiteral("background: rgba(0, 0, 0, 0.4);border-radius: 12px;border:none;"));
        QVERIFY(cover->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    void clickSelectsAndReportsEveryTime()
    {
        CardFixture f;
        QSignalSpy selected(f.card, &MaterSetWidget::sig_selectIndex);
        QVERIFY(!f.card->IsUpdate());
        QTest::mouseClick(f.card, Qt::LeftButton, {}, QPoint(140, 20));
        QVERIFY(f.card->isChecked());
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.first().at(0).toInt(), 3);
        QCOMPARE(selected.first().at(1).value<STRUCT_BASE_PLATE_DATA>().type, QStringLiteral("General"));
        using ElementMap = QMap<int, ELEMENT_INFO>;
        QCOMPARE(selected.first().at(2).value<ElementMap>().size(), 1);
        QVERIFY(f.card->IsUpdate());
        const QStringList dark = {"MAKE_MATERSET_UNCHECKED_LABEL", "MAKE_MATERSET_UNCHECKED_LABEL"};
        QCOMPARE(stateLabelNames(f.card), dark);

        // A second click on a checkable card unchecks it but still reports.
        f.card->setUpdateState(false);
        QTest::mouseClick(f.card, Qt::LeftButton, {}, QPoint(140, 20));
        QCOMPARE(selected.count(), 2);
        QVERIFY(f.card->IsUpdate());
        const QStringList grey = {"MAKE_MATERSET_LABEL", "MAKE_MATERSET_LABEL"};
        QCOMPARE(stateLabelNames(f.card), grey);
    }

    void mirrorSwitchFollowsSelection()
    {
        CardFixture f;
        QPushButton* sw = mirrorSwitch(f.card);
        QVERIFY(sw);
        f.card->setChecked(true);
        QVERIFY(sw->isEnabled());
        QVERIFY(!sw->testAttribute(Qt::WA_TransparentForMouseEvents));
        f.card->setChecked(false);
        QVERIFY(!sw->isEnabled());
        QVERIFY(sw->testAttribute(Qt::WA_TransparentForMouseEvents));

        // Without exec state, or without elements, selecting leaves it disabled.
        f.card->setExecState(false);
        f.card->setChecked(true);
        QVERIFY(!sw->isEnabled());
        f.card->setChecked(false);
        f.card->setExecState(true);
        QVERIFY(sw->isEnabled());  // setExecState acts directly, whatever the selection

        CardFixture empty(false);
        empty.card->setChecked(true);
        QVERIFY(!mirrorSwitch(empty.card)->isEnabled());
    }

    void selectingClickOnEnabledSwitchFlipsIt()
    {
        CardFixture f;
        QPushButton* sw = mirrorSwitch(f.card);
        f.card->setChecked(true);
        f.card->setChecked(false);  // switch disabled and transparent
        f.card->layout()->activate();
        const QPoint onSwitch = sw->geometry().center();
        QCursor::setPos(f.card->mapToGlobal(onSwitch));
        QSignalSpy mirrored(f.card, &MaterSetWidget::sig_mirror);

        // Disabled: the click only selects.
        QTest::mouseClick(f.card, Qt::LeftButton, {}, onSwitch);
        QVERIFY(f.card->isChecked());
        QVERIFY(!sw->isChecked());
        QCOMPARE(mirrored.count(), 0);

        // Enabled while unselected: the same click selects and flips.
        f.card->setChecked(false);
        f.card->setExecState(true);
        f.card->layout()->activate();  // the unselected rows are laid out again
        const QPoint onSwitchNow = sw->geometry().center();
        QCursor::setPos(f.card->mapToGlobal(onSwitchNow));
        QTest::mouseClick(f.card, Qt::LeftButton, {}, onSwitchNow);
        QVERIFY(f.card->isChecked());
        QVERIFY(sw->isChecked());
        QVERIFY(f.card->IsMirror());
        QCOMPARE(mirrored.count(), 1);
    }

    void hoverLookAndShadow()
    {
        CardFixture f;
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(f.card, &enter);
        QCOMPARE(f.card->objectName(), QStringLiteral("MATER_SET_HOVER_WIDGET"));
        QCOMPARE(stateLabelNames(f.card).first(), QStringLiteral("MAKE_MATERSET_UNCHECKED_LABEL"));
        auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(f.card->graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->blurRadius(), 24.0);
        QCOMPARE(shadow->offset(), QPointF(0, 0));
        QCOMPARE(shadow->color().alpha(), 51);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(f.card, &leave);
        QCOMPARE(f.card->objectName(), QStringLiteral("MATER_SET_WIDGET"));
        // The shadow is switched off, never deleted on the way out: a leave
        // can arrive while Qt hides the card's children and walks a copy of
        // them, the shadow among them (the next job's layout crashed so).
        QCOMPARE(f.card->graphicsEffect(), shadow);
        QVERIFY(!shadow->isEnabled());
        QApplication::sendEvent(f.card, &enter);
        QCOMPARE(f.card->graphicsEffect(), shadow);
        QVERIFY(shadow->isEnabled());
        QApplication::sendEvent(f.card, &leave);
        QCOMPARE(stateLabelNames(f.card).first(), QStringLiteral("MAKE_MATERSET_LABEL"));

        // A selected card keeps its name and dark labels through hovering.
        f.card->setChecked(true);
        QApplication::sendEvent(f.card, &enter);
        QCOMPARE(f.card->objectName(), QStringLiteral("MATER_SET_WIDGET"));
        QApplication::sendEvent(f.card, &leave);
        QCOMPARE(stateLabelNames(f.card).first(), QStringLiteral("MAKE_MATERSET_UNCHECKED_LABEL"));

        // A disabled card ignores the mouse.
        f.card->setChecked(false);
        f.card->setEnabled(false);
        QApplication::sendEvent(f.card, &enter);
        QCOMPARE(f.card->objectName(), QStringLiteral("MATER_SET_WIDGET"));
        QVERIFY(!f.card->graphicsEffect()->isEnabled());
    }

    void finishedCoverFollowsHoverAndSelection()
    {
        CardFixture f;
        QPushButton* cover = nullptr;
        for (QPushButton* b : f.card->findChildren<QPushButton*>())
            if (b->iconSize() == QSize(80, 81))
                cover = b;
        QVERIFY(cover);
        f.card->setFinishCutState(true);
        QVERIFY(cover->isVisible());
        QCOMPARE(cover->size(), f.card->size());
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(f.card, &enter);
        QVERIFY(!cover->isVisible());
        f.card->setFixedHeight(f.card->height() + 20);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(f.card, &leave);
        QVERIFY(cover->isVisible());
        QCOMPARE(cover->size(), f.card->size());  // back at the card's current size
        f.card->setChecked(true);
        QVERIFY(!cover->isVisible());
        f.card->setChecked(false);
        QVERIFY(cover->isVisible());
        f.card->setMakeState(false);
        QVERIFY(!cover->isVisible());
    }

    void heightShrinksOnDeselection()
    {
        CardFixture f;
        f.card->setChecked(true);
        f.card->setCheckState(true);
        const int selected = f.card->height();
        f.card->setChecked(false);
        f.card->setCheckState(false);
        const int unselected = f.card->height();
        // The two combo rows count only while checked.
        QVERIFY2(unselected < selected, qPrintable(QStringLiteral("%1 vs %2").arg(unselected).arg(selected)));
        QCOMPARE(typeCombo(f.card)->minimumHeight(), 36);
        QCOMPARE(sizeCombo(f.card)->minimumHeight(), 36);
        // Computing the same height again leaves the card as it is.
        f.card->adjustSize();
        QCOMPARE(f.card->height(), unselected);
    }

    void printThenCutShowsMatTypeReadOnlyOutsideK9_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("chooser");
        QTest::newRow("K7") << "M72" << false;
        QTest::newRow("K8") << "M74" << false;
        QTest::newRow("K9") << "M760" << true;
    }

    void printThenCutShowsMatTypeReadOnlyOutsideK9()
    {
        QFETCH(QString, model);
        QFETCH(bool, chooser);
        CardFixture f(true, true);
        useFamily(model);
        f.card->setChecked(true);
        f.card->setCheckState(true);
        QCOMPARE(typeCombo(f.card)->isVisible(), chooser);
        f.card->setChecked(false);
        f.card->setCheckState(false);
        QVERIFY(!typeCombo(f.card)->isVisible());
        useFamily(QStringLiteral("M760"));
    }

    void makingShowsSummaryRowsAndEditButton()
    {
        CardFixture f;
        QPushButton* edit = find<QPushButton*>(f.card, "MAKE_EDIT_PB");
        QVERIFY(edit && edit->isHidden());
        QSignalSpy edits(f.card, &MaterSetWidget::sig_edit);
        f.card->setMakeState(true);
        f.card->setChecked(true);
        f.card->setCheckState(true);
        QVERIFY(edit->isVisible());  // no material chosen yet
        QVERIFY(!typeCombo(f.card)->isVisible());
        QVERIFY(!sizeCombo(f.card)->isVisible());
        QTest::mouseClick(edit, Qt::LeftButton);
        QCOMPARE(edits.count(), 1);
        MATER_INFO chosen;
        chosen.id = 12;
        f.card->setCurSelectMater(chosen);
        f.card->setChecked(false);
        f.card->setChecked(true);
        QVERIFY(!edit->isVisible());
        f.card->setMakeState(false);
        QVERIFY(typeCombo(f.card)->isVisible());
    }

    void noMatSummaryReadsWidthTimesLengthAndUnit()
    {
        useFamily(QStringLiteral("M760"));
        std::unique_ptr<MaterSetWidget> card(makeCard(lMat(0), size(14, 125)));
        card->setElementInfos(mapOf({element(QRectF(0, 0, 100, 40 * U), 0)}), false, true);
        card->setCheckState(false);
        // width "x" length, a blank and the unit word, no blanks round the "x".
        QCOMPARE(card->getPapcrSizeStr(), QStringLiteral("14.00x43.63 cut_cm"));
    }

    void mirrorHintOpensOnceAndCloses()
    {
        CardFixture f;
        QTest::mouseMove(mirrorInfoButton(f.card), QPoint(9, 9));
        f.card->showMirrorTip();
        auto tips = f.card->findChildren<MakeMirrorTipFrame*>();
        QCOMPARE(tips.size(), 1);
        QPointer<MakeMirrorTipFrame> tip = tips.first();
        f.card->showMirrorTip();
        QCOMPARE(f.card->findChildren<MakeMirrorTipFrame*>().size(), 1);
        QVERIFY(tip->geometry().right() <= f.card->width());
        QVERIFY(tip->geometry().bottom() < f.card->height());
        f.card->slot_tipClicked();
        QTRY_VERIFY(tip.isNull());
        f.card->slot_tipClicked();
        QCOMPARE(f.card->findChildren<MakeMirrorTipFrame*>().size(), 1);
        tip = f.card->findChild<MakeMirrorTipFrame*>();

        // A press inside the hint keeps it; a press elsewhere on the card closes it.
        QTest::mousePress(f.card, Qt::LeftButton, {}, tip->geometry().center());
        QTest::mouseRelease(f.card, Qt::LeftButton, {}, tip->geometry().center());
        QVERIFY(!tip.isNull() && tip->isVisible());
        QTest::mouseClick(f.card, Qt::LeftButton, {}, QPoint(140, 20));
        QTRY_VERIFY(tip.isNull());
    }

    // The hint opens while the pointer rests on the mirror button's icon
    // and closes as soon as it has left, wherever it goes.
    void mirrorHintFollowsThePointer_data()
    {
        QTest::addColumn<QPoint>("away");  // where the pointer goes, from the card's corner
        QTest::newRow("out of the card") << QPoint(400, 5);
        QTest::newRow("elsewhere on the card") << QPoint(140, 20);
    }

    void mirrorHintFollowsThePointer()
    {
        QFETCH(QPoint, away);
        CardFixture f;
        JxPushButton* info = mirrorInfoButton(f.card);
        QVERIFY(info);
        QTest::mouseMove(&f.host, QPoint(590, 890));
        QTest::mouseMove(info, info->rect().center());
        QPointer<MakeMirrorTipFrame> tip = shownMirrorHint(f.card);
        QVERIFY(tip);
        QTest::mouseMove(&f.host, f.card->pos() + away);
        QTRY_VERIFY(tip.isNull() || !tip->isVisible());
    }

    // The hint the make page shows for a new mat, with the pointer
    // elsewhere, stays while the pointer is on it and goes with the pointer's
    // first move anywhere else (the button never saw the pointer, so it never
    // sees it leave).
    void mirrorHintTheMakePageShowsGoesWithThePointer()
    {
        CardFixture f;
        QTest::mouseMove(&f.host, QPoint(590, 890));
        f.card->showMirrorTip();
        QPointer<MakeMirrorTipFrame> tip = shownMirrorHint(f.card);
        QVERIFY(tip);
        QTest::mouseMove(tip, tip->rect().center());
        QVERIFY(!tip.isNull() && tip->isVisible());
        QTest::mouseMove(&f.host, QPoint(580, 880));
        QTRY_VERIFY(tip.isNull() || !tip->isVisible());
    }

    void buttonGroupSlotOnlyMirrors()
    {
        MaterSetWidget card;
        QSignalSpy mirrored(&card, &MaterSetWidget::sig_mirror);
        card.slot_buttonGroupCilcked(nullptr);
        QCOMPARE(mirrored.count(), 1);
    }
};

DORVIK_TEST_MAIN(TestMatCardStates)
#include "tst_mat_card_states.moc"
