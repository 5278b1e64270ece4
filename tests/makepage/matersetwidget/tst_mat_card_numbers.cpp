// The mat card's sizes as a person of each language reads them: the size
// list, the print sheets and the no-mat length row written with the
// language's decimal sign, digits and unit word; a length typed the
// language's way is taken.

#include "card_fixtures.h"

#include "ProgramLanguage.h"
#include "ReadingOrder.h"
#include "TypedNumbers.h"

#include <QFile>
#include <QScopeGuard>

using namespace cards;

namespace {

using Card = std::unique_ptr<MaterSetWidget>;

ELEMENT_INFO cm(double w, double h)
{
    ELEMENT_INFO e = element(QRectF(0, 0, w * U, h * U), 0);
    e.plateData = lMat(1);
    return e;
}

// The program's language for a test: its catalogue and its locale.
struct Language {
    testsupport::ProgramLanguage texts;
    explicit Language(const QString& code) : texts(code)
    {
        QLocale::setDefault(QLocale(code == QLatin1String("en") ? QStringLiteral("en_US") : code));
    }
    ~Language() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

// The texts as the card shows them, with what they say checked apart from
// how they are laid out: each reads its width before its height in the
// card's reading direction (from the right in Arabic); the list gives them
// without the direction marks.
QStringList read(const QStringList& shown, const QWidget* card)
{
    const bool rightToLeft = QLocale().textDirection() == Qt::RightToLeft;
    QStringList plain;
    for (const QString& text : shown) {
        if (!testsupport::numbersReadInOrder(text, card->layoutDirection(), rightToLeft))
            plain << QStringLiteral("read out of order: ") + text;
        else
            plain << testsupport::withoutDirectionMarks(text);
    }
    return plain;
}

}  // namespace

class TestMatCardNumbers : public QObject {
    Q_OBJECT

private slots:
    void init() { useFamily(QStringLiteral("M760")); }

    // The size list reads "%1*%2%3" with the word of "cm", its sheets add
    // " (name)"; relabelled for inches the word of "cut_Inch"; the no-mat
    // summary reads width "x" length, a blank and the unit word, and after
    // the user picks no mat the unit follows both numbers. Only the numbers
    // are the language's, and each size reads width first in the language's
    // direction (in Arabic the summary's Latin "x" once put the length first).
    void sizesAreWrittenTheLanguagesWay_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("sizes");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("inches");
        QTest::addColumn<QString>("noMat");
        QTest::addColumn<QString>("picked");
        QTest::newRow("en") << "en" << QStringList{"11.43*16.51cm", "11.43*30.50cm"} << "8.00*16.51cm (A4)"
                            << "4.50*12.01Inch"
                            << "14.00x43.63 cm"
                            << "14.00cmx19.51cm";
        QTest::newRow("de") << "de" << QStringList{"11,43*16,51cm", "11,43*30,50cm"} << "8,00*16,51cm (A4)"
                            << "4,50*12,01Zoll"
                            << "14,00x43,63 cm"
                            << "14,00cmx19,51cm";
        QTest::newRow("ru") << "ru" << QStringList{"11,43*16,51см", "11,43*30,50см"} << "8,00*16,51см (A4)"
                            << "4,50*12,01дюйм"
                            << "14,00x43,63 см"
                            << "14,00смx19,51см";
        QTest::newRow("ar") << "ar" << QStringList{"١١٫٤٣*١٦٫٥١سم", "١١٫٤٣*٣٠٫٥٠سم"} << "٨٫٠٠*١٦٫٥١سم (A4)"
                            << "٤٫٥٠*١٢٫٠١بوصة"
                            << "١٤٫٠٠x٤٣٫٦٣ سم"
                            << "١٤٫٠٠سمx١٩٫٥١سم";
    }

    void sizesAreWrittenTheLanguagesWay()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, sizes);
        QFETCH(QString, sheet);
        QFETCH(QString, inches);
        QFETCH(QString, noMat);
        QFETCH(QString, picked);
        Language chosen(language);
        QVERIFY(chosen.texts.loaded());
        Card card(makeCard(lMat(1), size(11.43, 16.51)));
        card->setElementInfos(mapOf({cm(10, 15.88)}), false, true);
        QCOMPARE(read(texts(sizeCombo(card.get())), card.get()), sizes);

        Card sheets(makeCard(lMat(1), size(11.43, 16.51), true));
        sheets->setPaperData(lPaper("A4"));
        sheets->updateStackWidget(true);
        QCOMPARE(read({sizeCombo(sheets.get())->itemText(0)}, sheets.get()), QStringList{sheet});

        Common::Instance()->setMetric(true);
        card->setElementInfos(mapOf({cm(10, 17)}), false, true);
        card->metricChange(true);
        QCOMPARE(read(texts(sizeCombo(card.get())), card.get()), QStringList{inches});
        Common::Instance()->setMetric(false);

        Card roll(makeCard(lMat(0), size(14, 125)));
        roll->setElementInfos(mapOf({element(QRectF(0, 0, 100, 40 * U), 0)}), false, true);
        roll->setCheckState(false);
        QCOMPARE(read({roll->getPapcrSizeStr()}, roll.get()), QStringList{noMat});

        // The user picks no mat on a General card.
        card->setElementInfos(mapOf({cm(10, 15.88)}), false, true);
        typeCombo(card.get())->setCurrentIndex(0);
        QCOMPARE(read({card->getPapcrSizeStr()}, card.get()), QStringList{picked});
    }

    // The no-mat row: the width and the length in the language's way, and a
    // length typed with the language's decimal sign (or a point) is taken.
    void typedLengthTheLanguagesWay_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("applied");
        QTest::newRow("de comma") << "de"
                                  << "50,5"
                                  << "50,5" << 50.5;
        QTest::newRow("de point") << "de"
                                  << "50.5"
                                  << "50.5" << 50.5;
        QTest::newRow("de too long") << "de"
                                     << "200"
                                     << "125,00" << 125.0;
        QTest::newRow("en") << "en"
                            << "50.5"
                            << "50.5" << 50.5;
        QTest::newRow("ar") << "ar"
                            << "٥٠٫٥"
                            << "٥٠٫٥" << 50.5;
    }

    void typedLengthTheLanguagesWay()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, applied);
        Language chosen(language);
        Card card(makeCard(lMat(0), size(14, 125)));
        card->setElementInfos(mapOf({cm(0.5, 40)}), false, false);
        card->metricChange(false);
        QLineEdit* edit = card->findChild<QLineEdit*>();
        QSignalSpy sizes(card.get(), &MaterSetWidget::sig_plateSizeChange);
        emit qApp->focusChanged(nullptr, edit);
        edit->setText(typed);
        emit qApp->focusChanged(edit, nullptr);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(sizes.count(), 1);
        const auto size = sizes.first().at(1).value<STRUCT_ADAPTER_SIZES_DATA>();
        QVERIFY2(qAbs(size.height - applied) < 1e-4, qPrintable(QString::number(size.height)));
    }

    // The no-mat length field takes what it reads in each language (a
    // point in Arabic too) and nothing else: a text that is no number
    // changes no length, on Return nor when the field loses the focus.
    void typedLengthIsReadOrRefused_data() { testsupport::typedNumberRows(); }

    void typedLengthIsReadOrRefused()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(bool, read);
        QFETCH(double, value);
        testsupport::DefaultLocale language(locale);
        Card card(makeCard(lMat(0), size(14, 125)));
        card->setElementInfos(mapOf({cm(0.5, 1)}), false, false);
        card->metricChange(false);
        QLineEdit* edit = card->findChild<QLineEdit*>();
        const QString before = edit->text();
        QSignalSpy sizes(card.get(), &MaterSetWidget::sig_plateSizeChange);
        emit qApp->focusChanged(nullptr, edit);
        testsupport::typeAndReturn(edit, typed);
        emit qApp->focusChanged(edit, nullptr);
        if (read) {
            QCOMPARE(sizes.count(), 1);
            const auto size = sizes.first().at(1).value<STRUCT_ADAPTER_SIZES_DATA>();
            QVERIFY2(qAbs(size.height - value) < 1e-4, qPrintable(QString::number(size.height)));
        } else {
            QCOMPARE(sizes.count(), 0);
            QCOMPARE(edit->text(), before);
            QCOMPARE(card->getAdapterSizeData().height, 125.0);
        }
    }

    // The card as the language reads it, by where the letters are drawn: in
    // Arabic the title and each row's caption start at the right edge, 16 px
    // in, and the row's value ends at the left edge, 16 px in; in English the
    // other way round. The title's number is in the language's digits.
    void rowsReadInTheLanguagesDirection_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("fromTheRight");
        QTest::addColumn<QString>("title");
        QTest::newRow("en") << "en" << false << "Mat 3";
        QTest::newRow("ar") << "ar" << true << QStringLiteral("اللوح ٣");
    }

    void rowsReadInTheLanguagesDirection()
    {
        QFETCH(QString, language);
        QFETCH(bool, fromTheRight);
        QFETCH(QString, title);
        Language chosen(language);
        QVERIFY(chosen.texts.loaded());
        // Under the program's style sheet.
        QFile sheet(testsupport::sourcePath(QStringLiteral("resources/ui_style/cut.qss")));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
        const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        Card card(makeCard(lMat(1), size(11.43, 16.51)));
        card->setElementInfos(mapOf({cm(10, 15.88)}), false, true);
        card->show();
        QVERIFY(QTest::qWaitForWindowExposed(card.get()));
        const QList<QLabel*> labels = card->findChildren<QLabel*>();
        const auto shown = [&](const QString& text) -> QLabel* {
            for (QLabel* label : labels)
                if (label->text() == text && label->isVisible())
                    return label;
            return nullptr;
        };
        // The columns of the card where a label's letters are drawn.
        const auto ink = [&](QLabel* label) {
            QImage image(label->size(), QImage::Format_ARGB32);
            image.fill(Qt::white);
            label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            int first = -1;
            int last = -1;
            for (int x = 0; x < image.width(); ++x)
                for (int y = 0; y < image.height(); ++y)
                    if (qGray(image.pixel(x, y)) < 200) {
                        if (first < 0)
                            first = x;
                        last = x;
                        break;
                    }
            const int at = label->mapTo(card.get(), QPoint()).x();
            return first < 0 ? qMakePair(-1, -1) : qMakePair(at + first, at + last);
        };
        // How far in from the edge where its line starts (the card's right in
        // Arabic), and from the edge where it ends, a label's letters are.
        const auto fromStart = [&](QLabel* label) {
            const auto span = ink(label);
            return fromTheRight ? card->width() - 1 - span.second : span.first;
        };
        const auto fromEnd = [&](QLabel* label) {
            const auto span = ink(label);
            return fromTheRight ? span.first : card->width() - 1 - span.second;
        };
        // The label drawn on the caption's row besides the caption.
        const auto valueOf = [&](QLabel* caption) -> QLabel* {
            const QRect row(caption->mapTo(card.get(), QPoint()), caption->size());
            for (QLabel* label : labels) {
                const QRect at(label->mapTo(card.get(), QPoint()), label->size());
                if (label != caption && label->isVisible() && !label->text().isEmpty() && at.center().y() > row.top()
                    && at.center().y() < row.bottom())
                    return label;
            }
            return nullptr;
        };
        QStringList faults;
        QLabel* heading = shown(title);
        if (!heading)
            faults << QStringLiteral("no title \"%1\"").arg(title);
        else if (qAbs(fromStart(heading) - 16) > 3)
            faults << QStringLiteral("the title is %1 px in").arg(fromStart(heading));
        for (const char* key : {"cut_OperationType", "cut_LoadType", "cut_MatSize2"}) {
            QLabel* caption = shown(MaterSetWidget::tr(key));
            QLabel* value = caption ? valueOf(caption) : nullptr;
            if (!caption || !value) {
                faults << QStringLiteral("%1: no caption and value").arg(QLatin1String(key));
                continue;
            }
            if (qAbs(fromStart(caption) - 16) > 3)
                faults << QStringLiteral("%1: the caption is %2 px from the start").arg(key).arg(fromStart(caption));
            if (qAbs(fromEnd(value) - 16) > 3)
                faults
                    << QStringLiteral("%1: \"%2\" is %3 px from the end").arg(key, value->text()).arg(fromEnd(value));
        }

        // Chosen, the card offers its lists: their texts start at the
        // reading start too, 8 px in from the box.
        card->click();
        QComboBox* lists[] = {typeCombo(card.get()), sizeCombo(card.get())};
        for (QComboBox* list : lists) {
            QTRY_VERIFY(list->isVisible());
            QImage image(list->size(), QImage::Format_ARGB32);
            image.fill(Qt::white);
            list->render(&image);
            // The letters nearest the reading start (the arrow is at the other end).
            int at = -1;
            for (int i = 0; i < image.width() && at < 0; ++i) {
                const int x = fromTheRight ? image.width() - 1 - i : i;
                for (int y = 0; y < image.height(); ++y)
                    if (qGray(image.pixel(x, y)) < 128) {
                        at = i;
                        break;
                    }
            }
            if (at < 6 || at > 14)
                faults
                    << QStringLiteral("\"%1\" starts %2 px in from its reading start").arg(list->currentText()).arg(at);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

DORVIK_TEST_MAIN(TestMatCardNumbers)
#include "tst_mat_card_numbers.moc"
