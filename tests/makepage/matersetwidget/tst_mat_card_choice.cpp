// Mat choice on the card: the mat type list and its fits, the size and
// paper lists, the content rectangle, the user's choices and their signals
// (programmatic changes stay silent), the sizes and papers the make page
// sets, the no-mat length (Enter and focus paths per family, inch display)
// and the unit switch.

#include "card_fixtures.h"

#include <QRegularExpression>

using namespace cards;

namespace {

using Card = std::unique_ptr<MaterSetWidget>;

Card generalCard(const STRUCT_ADAPTER_SIZES_DATA& s = size(11.43, 16.51), int row = 1)
{
    return Card(makeCard(lMat(row), s));
}

// An element of w x h cm lying on the mat of the given L table row.
ELEMENT_INFO cm(double w, double h, int key = 0, int matRow = 1)
{
    ELEMENT_INFO e = element(QRectF(0, 0, w * U, h * U), key);
    e.plateData = lMat(matRow);
    return e;
}

STRUCT_BASE_PLATE_DATA itemMat(QComboBox* combo, int i)
{
    return combo->itemData(i, Qt::UserRole).value<STRUCT_BASE_PLATE_DATA>();
}

void useSeries(const QString& series, const QString& model = QStringLiteral("M760"))
{
    Jxen::_Jx_DEVICE_DATA device;
    device.type = model;
    device.series = series;
    Common::Instance()->setCurrentDeviceData(device);
    Common::Instance()->setMetric(false);
}

// Signals a card sends for the user's choices.
struct Spies {
    QSignalSpy plate, size, paper;
    explicit Spies(MaterSetWidget* card)
        : plate(card, &MaterSetWidget::sig_plateChange),
          size(card, &MaterSetWidget::sig_plateSizeChange),
          paper(card, &MaterSetWidget::sig_materChange)
    {}
    int total() const { return plate.count() + size.count() + paper.count(); }
};

}  // namespace

class TestMatCardChoice : public QObject {
    Q_OBJECT
private slots:
    void init() { useFamily(QStringLiteral("M760")); }

    void matTypeLabelsByCard_data()
    {
        QTest::addColumn<bool>("printThenCut");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("K9") << false << "M760" << QStringList({"cut_onMatNone", "cut_onMatGeneral", "cut_OnCardMat"});
        QTest::newRow("K7 print") << true << "M72"
                                  << QStringList({"cut_onMatNone", "cut_onMatGeneral", "cut_OnCardMat"});
        QTest::newRow("K9 print") << true << "M760"
                                  << QStringList({"cut_onMatNone", "cut_OnShortPad", "cut_OnLongPad", "cut_OnCardMat"});
    }

    void matTypeLabelsByCard()
    {
        QFETCH(bool, printThenCut);
        QFETCH(QString, model);
        QFETCH(QStringList, labels);
        useFamily(model);
        Card card(makeCard(lMat(1), size(11.43, 16.51), printThenCut));
        QComboBox* combo = typeCombo(card.get());
        QCOMPARE(texts(combo), labels);
        // The first fill keeps the longer General mat and shows the card's kind.
        if (!printThenCut || model != QLatin1String("M760"))
            QCOMPARE(itemMat(combo, 1).spec, QStringLiteral("long"));
        QCOMPARE(itemMat(combo, combo->currentIndex()).type, QStringLiteral("General"));
        // Only allowed kinds are offered.
        auto* limited = new MaterSetWidget;
        limited->setPlateEnable(false, false, true);
        limited->setCutPadAfterPrinting(printThenCut);
        limited->setPlateData(lMat(1));
        limited->initWin();
        QCOMPARE(typeCombo(limited)->count(), printThenCut && model == QLatin1String("M760") ? 2 : 1);
        delete limited;
    }

    void generalItemSwitchesToLongMatFromTheShortArea_data()
    {
        QTest::addColumn<double>("tallest");
        QTest::addColumn<QString>("spec");
        QTest::newRow("15.87 fits the short mat") << 15.87 << "short";
        QTest::newRow("15.88 needs the long one") << 15.88 << "long";
        QTest::newRow("20") << 20.0 << "long";
    }

    void generalItemSwitchesToLongMatFromTheShortArea()
    {
        QFETCH(double, tallest);
        QFETCH(QString, spec);
        Card card = generalCard();
        card->setElementInfos(mapOf({cm(5, tallest)}), false, false);
        QComboBox* combo = typeCombo(card.get());
        QCOMPARE(itemMat(combo, 1).spec, spec);
        QVERIFY(combo->isEnabled());
    }

    void itemsTheElementsDoNotFitAreDisabled_data()
    {
        QTest::addColumn<double>("w");
        QTest::addColumn<double>("h");
        QTest::addColumn<QList<bool>>("enabled");  // None, General, Card
        QTest::newRow("small fits all") << 5.0 << 5.0 << QList<bool>({true, true, true});
        QTest::newRow("exactly the card's content") << 10.77 << 15.36 << QList<bool>({true, true, true});
        QTest::newRow("too tall for a card") << 8.0 << 16.0 << QList<bool>({true, true, false});
        // The None item carries the card's own length (21.51 here).
        QTest::newRow("longer than the card's length") << 8.0 << 18.0 << QList<bool>({false, true, false});
        QTest::newRow("too long for any mat") << 8.0 << 31.0 << QList<bool>({false, false, false});
        QTest::newRow("too wide for everything") << 11.5 << 20.0 << QList<bool>({false, false, false});
    }

    void itemsTheElementsDoNotFitAreDisabled()
    {
        QFETCH(double, w);
        QFETCH(double, h);
        QFETCH(QList<bool>, enabled);
        Card card = generalCard();
        card->setElementInfos(mapOf({cm(w, h)}), false, false);
        QComboBox* combo = typeCombo(card.get());
        QCOMPARE(combo->count(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(itemEnabled(combo, i), enabled.at(i));
            if (!enabled.at(i))
                QCOMPARE(combo->itemData(i, Qt::BackgroundRole).value<QBrush>().color(), QColor(0xC0, 0xC0, 0xC0));
        }
        // Disabling never moves the current item.
        QCOMPARE(itemMat(combo, combo->currentIndex()).type, QStringLiteral("General"));
    }

    void listWithoutElementsIsDisabledAsAWhole()
    {
        Card card = generalCard();
        QComboBox* combo = typeCombo(card.get());
        combo->blockSignals(true);
        combo->setCurrentIndex(2);
        combo->blockSignals(false);
        card->updatePlateState();
        QVERIFY(!combo->isEnabled());
        for (int i = 0; i < combo->count(); ++i)
            QVERIFY(itemEnabled(combo, i));
        QCOMPARE(combo->currentIndex(), 2);
    }

    void sizeListOffersWhatFits()
    {
        Card card = generalCard();
        QComboBox* sizes = sizeCombo(card.get());
        card->setElementInfos(mapOf({cm(10, 15.88)}), false, true);
        QCOMPARE(texts(sizes), QStringList({"11.43*16.51cm", "11.43*30.50cm"}));
        card->setElementInfos(mapOf({cm(10, 17)}), false, true);
        QCOMPARE(texts(sizes), QStringList({"11.43*30.50cm"}));
        // No listed size is as large as the chosen one: the first is shown,
        // the chosen size stays.
        QCOMPARE(card->getAdapterSizeData(), size(11.43, 30.5));

        Common::Instance()->setMetric(true);
        card->updateStackWidget(false);
        QCOMPARE(texts(sizes), QStringList({"4.50*12.01cut_Inch"}));
        card->metricChange(false);
        Common::Instance()->setMetric(false);
        QCOMPARE(texts(sizes), QStringList({"11.43*30.50cut_cm"}));
    }

    void cardListOfOneItemIsTakenWhateverItsSize()
    {
        Card card(makeCard(lMat(3), size(20, 20)));
        card->setElementInfos(mapOf({cm(10, 15)}), false, true);
        QCOMPARE(texts(sizeCombo(card.get())), QStringList({"11.40*15.99cm"}));
        QCOMPARE(card->getAdapterSizeData(), size(11.4, 15.99));
    }

    void k9PrintThenCutOffersPapersPerMatSpec()
    {
        Card card(makeCard(lMat(1), size(11.43, 16.51), true));
        card->setPaperData(lPaper("A4"));
        card->updateStackWidget(true);
        QComboBox* sizes = sizeCombo(card.get());
        QCOMPARE(texts(sizes), QStringList({"8.00*16.51cm (A4)", "8.30*16.51cm (Letter)", "11.43*16.51cm (A5)"}));
        QCOMPARE(sizes->currentIndex(), 0);
        QCOMPARE(card->getK9AdapaterData("short"), size(8, 16.51, "short"));
        QCOMPARE(card->getK9ContentData("long"), size(7.37, 26.57, "long"));
        QCOMPARE(card->getK9ContentData("none"), size(0, 0));
        QCOMPARE(card->getContentRect(), QRectF(57.13, 78.1, 208.94, 450.2));
        QCOMPARE(card->getPapcrSize().id(), QPageSize::A4);
        card->metricChange(false);
        QCOMPARE(sizes->itemText(0), QStringLiteral("8.00*16.51cut_cm A4"));
    }

    void contentRectangles_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("row");
        QTest::addColumn<STRUCT_ADAPTER_SIZES_DATA>("size");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("short General") << "M760" << 1 << size(11.43, 16.51) << QRectF(57.13, 78.1, 306.18, 450.2);
        const double x = 1.285 * U, y = 2.815 * U, w = 14 * U - 2 * 1.285 * U;
        QTest::newRow("None K9") << "M760" << 0 << size(14, 50) << QRectF(x, y, w, 125 * U - (0.815 + 2.815) * U);
        QTest::newRow("None K7") << "M72" << 0 << size(14, 50) << QRectF(x, y, w, 370 * U - (0.815 + 2.815) * U);
        QTest::newRow("Multiple keeps the last") << "M760" << 4 << size(14, 50) << QRectF();
    }

    void contentRectangles()
    {
        QFETCH(QString, model);
        QFETCH(int, row);
        QFETCH(STRUCT_ADAPTER_SIZES_DATA, size);
        QFETCH(QRectF, expected);
        useFamily(model);
        Card card(makeCard(lMat(row), size));
        const QRectF r = card->getContentRect();
        QVERIFY2(qAbs(r.x() - expected.x()) < 1e-9 && qAbs(r.y() - expected.y()) < 1e-9
                     && qAbs(r.width() - expected.width()) < 1e-9 && qAbs(r.height() - expected.height()) < 1e-9,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    }

    void kindNamesAndPageSizes()
    {
        const QList<QPair<int, QString>> kinds = {
            {0, "NoneBasePlate"}, {1, "GeneralBasePlate"}, {3, "CardBasePlate"}, {4, "GeneralBasePlate"}};
        for (const auto& k : kinds) {
            Card card(makeCard(lMat(k.first), size(11.43, 16.51)));
            QCOMPARE(card->getPlateTyle(), k.second);
            QCOMPARE(card->getPapcrSize().id(), QPageSize::A4);
        }
        useFamily(QStringLiteral("M72"));
        Card printed(makeCard(lMat(2), size(11.43, 30.5), true));
        printed->setPaperData(lPaper("Letter"));
        printed->updateStackWidget(false);
        QCOMPARE(printed->getPapcrSize().id(), QPageSize::Letter);
        QVERIFY(printed->moveAbleByPlateData(lMat(3)));
        QVERIFY(!printed->moveAbleByPlateData(lMat(4)));
    }

    void pickingMatTypesReportsTheNewMat()
    {
        Card card = generalCard();
        STRUCT_BASE_PLATE_DATA mine = card->getPlateData();
        mine.materColor = QStringLiteral("#112233");
        mine.materColorAlpha = 0.5f;
        card->setPlateData(mine);
        ELEMENT_INFO onMine = cm(5, 5);
        onMine.plateData = mine;
        ELEMENT_INFO otherColour = cm(5, 5, 1);
        card->setElementInfos(mapOf({onMine, otherColour}), false, false);
        Spies spies(card.get());
        QComboBox* combo = typeCombo(card.get());
        combo->setCurrentIndex(0);  // the user picks None
        QCOMPARE(spies.plate.count(), 1);
        const auto none = spies.plate.first().at(0).value<STRUCT_BASE_PLATE_DATA>();
        QCOMPARE(none.type, QStringLiteral("None"));
        QCOMPARE(none.materColor, QStringLiteral("#112233"));
        QCOMPARE(none.materColorAlpha, 0.5f);
        QCOMPARE(card->getPrePlateData().type, QStringLiteral("General"));
        // The element followed the mat (same kind and second colour as the
        // previous mat, primary copy).
        QCOMPARE(card->getElementInfos().value(0).plateData.type, QStringLiteral("None"));
        QCOMPARE(card->getElementInfos().value(1).plateData.type, QStringLiteral("General"));
        // width, unit, "x", length, unit
        QCOMPARE(card->getPapcrSizeStr(), QStringLiteral("14.00cut_cmx8.63cut_cm"));
        combo->setCurrentIndex(2);  // Card
        QCOMPARE(spies.plate.count(), 2);
        QCOMPARE(card->getPlateData().type, QStringLiteral("Card"));
    }

    // The P table's General mat: 24.13 - 2 x 1.265 is 21.599999999999998 in
    // double precision; the whole-mat size 21.6 x 30.48 is still found.
    void pickingGeneralTakesItsWholeMatSize()
    {
        useSeries(QStringLiteral("Velta Pivo"));
        Card card(makeCard(Common::Instance()->getBasePlateData().at(0), size(24.13, 40)));
        card->setElementInfos(mapOf({cm(5, 5)}), false, false);
        typeCombo(card.get())->setCurrentIndex(1);
        QCOMPARE(card->getPlateData().type, QStringLiteral("General"));
        QCOMPARE(card->getAdapterSizeData(), size(21.6, 30.48));
        QCOMPARE(sizeCombo(card.get())->currentText(), QStringLiteral("21.60*30.48cm"));
        useSeries(QString());
    }

    void pickingSizesReportsWithTheKindFlag()
    {
        Card card = generalCard();
        card->setElementInfos(mapOf({cm(5, 5)}), false, false);
        Spies spies(card.get());
        sizeCombo(card.get())->setCurrentIndex(1);  // 11.43 x 30.5 moves the card onto the long mat
        QCOMPARE(spies.size.count(), 1);
        QCOMPARE(spies.size.first().at(0).toInt(), 3);
        QCOMPARE(spies.size.first().at(1).value<STRUCT_ADAPTER_SIZES_DATA>(), size(11.43, 30.5));
        QCOMPARE(spies.size.first().at(2).toBool(), true);
        QCOMPARE(card->getPlateData().spec, QStringLiteral("long"));

        Card cardMat(makeCard(lMat(3), size(8.9, 12.4)));
        cardMat->setElementInfos(mapOf({cm(5, 5)}), false, false);
        Spies cardSpies(cardMat.get());
        sizeCombo(cardMat.get())->setCurrentIndex(2);
        QCOMPARE(cardSpies.size.count(), 1);
        QCOMPARE(cardSpies.size.first().at(2).toBool(), false);
        QCOMPARE(cardMat->getAdapterSizeData(), size(11.4, 15.99));
    }

    void pickingPaperMovesToAFittingMat()
    {
        useFamily(QStringLiteral("M72"));
        Card card(makeCard(lMat(1), size(11.43, 16.51), true));
        card->setPaperData(lPaper("A5"));
        card->setElementInfos(mapOf({cm(5, 5)}), false, false);
        Spies spies(card.get());
        QComboBox* sizes = sizeCombo(card.get());
        QCOMPARE(texts(sizes), QStringList({"21.00*29.70cm (A4)", "21.60*27.90cm (Letter)", "14.80*21.00cm (A5)"}));
        sizes->setCurrentIndex(0);
        QCOMPARE(spies.paper.count(), 1);
        QCOMPARE(spies.paper.first().at(1).value<STRUCT_PAPER_DATA>().name, QStringLiteral("A4"));
        QCOMPARE(card->getPlateData().spec, QStringLiteral("long"));  // 29.7 needs the 35.5 mat
        QCOMPARE(spies.plate.count() + spies.size.count(), 0);
    }

    void programmaticChangesStaySilent()
    {
        Card card = generalCard();
        Spies spies(card.get());
        card->setElementInfos(mapOf({cm(10, 17)}), false, true);
        card->setAdapterSizeData(size(11.43, 16.51));
        card->updatePlateState();
        card->updateStackWidget(true);
        card->addElementInfo(cm(3, 3, 5), false, true);
        card->takeElementData(0);
        QCOMPARE(spies.total(), 0);
        // Print-then-cut cards ignore sizes; other cards ignore papers.
        card->setPaperData(lPaper("A4"));
        QCOMPARE(card->getPaperData().name, QString());
        Card printed(makeCard(lMat(1), size(11.43, 16.51), true));
        printed->setAdapterSizeData(size(1, 2));
        QVERIFY(!(printed->getAdapterSizeData() == size(1, 2)));
        printed->setPaperData(lPaper("Letter"));
        QCOMPARE(printed->getPaperData().name, QStringLiteral("Letter"));
    }

    // ---- no-mat length -----------------------------------------------------------

    void typedLength_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("inch");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<double>("tallest");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("applied");
        QTest::newRow("K9 enter, shorter than needed") << "M760" << false << true << 40.0 << "20"
                                                       << "43.63" << 43.63;
        QTest::newRow("K9 focus, above the longest") << "M760" << false << false << 40.0 << "200"
                                                     << "125.00" << 125.0;
        QTest::newRow("K7 focus, above the longest") << "M72" << false << false << 40.0 << "400"
                                                     << "370.00" << 370.0;
        QTest::newRow("K8 enter, longer than needed") << "M74" << false << true << 40.0 << "50"
                                                      << "50" << 50.0;
        // A text that is no number changes no length (tst_mat_card_numbers).
        QTest::newRow("inch K9, below the shortest") << "M760" << true << false << 1.0 << "1"
                                                     << "2.49" << 6.315;
        QTest::newRow("inch K9 enter, shorter than needed") << "M760" << true << true << 40.0 << "10"
                                                            << "17.18" << 43.63;
        QTest::newRow("inch K9, above the longest") << "M760" << true << false << 1.0 << "100"
                                                    << "49.22" << 125.0;
        QTest::newRow("inch K7, above the longest") << "M72" << true << false << 1.0 << "200"
                                                    << "145.69" << 370.0;
    }

    void typedLength()
    {
        QFETCH(QString, model);
        QFETCH(bool, inch);
        QFETCH(bool, enter);
        QFETCH(double, tallest);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, applied);
        useFamily(model, inch);
        Card card(makeCard(lMat(0), size(14, 125)));
        card->setElementInfos(mapOf({cm(0.5, tallest, 0, 0)}), false, false);
        card->metricChange(inch);
        QLineEdit* edit = card->findChild<QLineEdit*>();
        Spies spies(card.get());
        emit qApp->focusChanged(nullptr, edit);  // the field gets the focus
        edit->setText(typed);
        if (enter)
            QTest::keyClick(edit, Qt::Key_Return);
        else
            emit qApp->focusChanged(edit, nullptr);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(spies.size.count(), 1);
        QCOMPARE(spies.size.first().at(2).toBool(), true);
        const auto applied_ = spies.size.first().at(1).value<STRUCT_ADAPTER_SIZES_DATA>();
        QVERIFY2(qAbs(applied_.height - applied) < 1e-4, qPrintable(QString::number(applied_.height)));
        QCOMPARE(card->getPlateData().height, applied_.height);
        QCOMPARE(card->getElementInfos().value(0).adapterSize.height, applied_.height);
        Common::Instance()->setMetric(false);
    }

    void focusPathRestoresTheFocusTextWhenTooShort()
    {
        Card card(makeCard(lMat(0), size(14, 125)));
        card->setElementInfos(mapOf({cm(5, 40)}), false, false);
        QLineEdit* edit = card->findChild<QLineEdit*>();
        edit->setText(QStringLiteral("60"));
        emit qApp->focusChanged(nullptr, edit);
        edit->setText(QStringLiteral("20"));
        QSignalSpy sizes(card.get(), &MaterSetWidget::sig_plateSizeChange);
        emit qApp->focusChanged(edit, nullptr);
        QCOMPARE(edit->text(), QStringLiteral("60.00"));
        QCOMPARE(sizes.count(), 1);
        QCOMPARE(card->getAdapterSizeData().height, 60.0);
    }

    void unchangedLengthOnlyLogs()
    {
        Card card(makeCard(lMat(0), size(14, 125)));
        card->setElementInfos(mapOf({cm(5, 40)}), false, false);
        QLineEdit* edit = card->findChild<QLineEdit*>();
        QSignalSpy sizes(card.get(), &MaterSetWidget::sig_plateSizeChange);
        edit->setText(QStringLiteral("125"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^修改无垫板长度：")));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(sizes.count(), 0);
        QCOMPARE(edit->text(), QStringLiteral("125"));
    }

    void enterWithoutElementsResetsTheField()
    {
        Card card(makeCard(lMat(0), size(14, 125)));
        QLineEdit* edit = card->findChild<QLineEdit*>();
        QSignalSpy sizes(card.get(), &MaterSetWidget::sig_plateSizeChange);
        edit->setText(QStringLiteral("30"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), QStringLiteral("125.00"));
        QCOMPARE(sizes.count(), 0);
    }

    void lengthFromTheElementsWhenSizesMayChange()
    {
        Card card(makeCard(lMat(0), size(14, 125)));
        card->setElementInfos(mapOf({cm(5, 40)}), false, true);
        QCOMPARE(card->findChild<QLineEdit*>()->text(), QStringLiteral("43.63"));
        QCOMPARE(card->getAdapterSizeData().width, 14.0);
        // The None item of the list carries the card's mat with that length.
        QComboBox* combo = typeCombo(card.get());
        QVERIFY(qAbs(itemMat(combo, 0).height - 43.63) < 1e-9);
    }
};

DORVIK_TEST_MAIN(TestMatCardChoice)
#include "tst_mat_card_choice.moc"
