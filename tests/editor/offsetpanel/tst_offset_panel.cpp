#include "TestSupport.h"

#include "Common.h"
#include "JxPushButton.h"
#include "NumberText.h"
#include "ProgramLanguage.h"
#include "TypedNumbers.h"
#include "offestoolWidget.h"

#include <QButtonGroup>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVector>

#include <memory>

// The process-wide path-offset panel. Its applied settings last for the
// process, so the functions run in order: the first showing comes first.
class TestOffsetPanel : public QObject {
    Q_OBJECT

    offestoolWidget* panel = nullptr;
    std::unique_ptr<testsupport::ProgramLanguage> english;
    QStringList signalsSeen;
    QList<QMetaObject::Connection> recorders;

    void typeDistance(const QString& text)
    {
        panel->distanceField()->setText(text);
        emit panel->distanceField()->editingFinished();
    }

    void applyAndWaitForClose()
    {
        panel->applyButton()->click();
        QTRY_VERIFY(!panel->isVisible());
    }

private slots:
    void initTestCase()
    {
        english = std::make_unique<testsupport::ProgramLanguage>(QStringLiteral("en"));
        QVERIFY(english->loaded());
        Common::Instance()->setMetric(false);
        panel = offestoolWidget::instance();
        QCOMPARE(offestoolWidget::instance(), panel);
        recorders << connect(panel, &offestoolWidget::sig_sliderReleased, this, [this] { signalsSeen << "preview"; });
        recorders << connect(panel, &offestoolWidget::sig_applyedClick, this, [this] { signalsSeen << "apply"; });
        recorders << connect(panel, &offestoolWidget::sig_closeOffestWidget, this, [this] { signalsSeen << "close"; });
    }

    void init()
    {
        Common::Instance()->setMetric(false);
        signalsSeen.clear();
    }

    void cleanup()
    {
        if (panel->isVisible())
            panel->close();
    }

    // The first showing selects square corners (nothing applied yet),
    // restarts as a preview and asks for one.
    void firstShowing()
    {
        QCOMPARE(panel->size(), QSize(332, 300));
        QCOMPARE(panel->objectName(), QStringLiteral("OffsetToolWidget"));
        QCOMPARE(panel->slider()->minimum(), -2500);
        QCOMPARE(panel->slider()->maximum(), 2500);
        QCOMPARE(panel->cornerGroup()->checkedId(), 0);
        panel->show();
        QCOMPARE(panel->cornerGroup()->checkedId(), 1);
        QVERIFY(!panel->getInfo().rounded);
        QVERIFY(panel->getInfo().isPreview);
        QCOMPARE(panel->distanceField()->text(), QStringLiteral("0"));
        QCOMPARE(panel->unitLabel()->text(), QStringLiteral("cm"));
        QCOMPARE(signalsSeen, QStringList({"preview"}));
    }

    // The slider in cm and inch: points, text and handle style.
    void sliderValues_data()
    {
        QTest::addColumn<bool>("inch");
        QTest::addColumn<int>("value");
        QTest::addColumn<float>("points");
        QTest::addColumn<QString>("text");
        QTest::newRow("1.5 cm") << false << 1500 << float(1.5 * 28.35) << "1.500";
        QTest::newRow("-1.5 in") << true << -1500 << -108.0f << "-1.500";
        QTest::newRow("zero") << false << 0 << 0.0f << "0";
    }

    void sliderValues()
    {
        QFETCH(bool, inch);
        QFETCH(int, value);
        Common::Instance()->setMetric(inch);
        panel->show();
        panel->slider()->setValue(value == 0 ? 10 : 0);
        signalsSeen.clear();
        panel->slider()->setValue(value);
        QTEST(panel->getInfo().distance, "points");
        QTEST(panel->distanceField()->text(), "text");
        QCOMPARE(panel->slider()->styleSheet().contains("#30CCD8"), value != 0);
        QCOMPARE(panel->slider()->styleSheet().contains("rgb(160, 163, 163)"), value == 0);
        QVERIFY(signalsSeen.isEmpty());  // moving asks for nothing, releasing does
        emit panel->slider()->sliderReleased();
        QCOMPARE(signalsSeen, QStringList({"preview"}));
        // The unit's own name, the same in every language.
        QCOMPARE(panel->unitLabel()->text(), inch ? QStringLiteral("inch") : QStringLiteral("cm"));
    }

    // Typed distances are clamped to 2.5; text that is no number leaves the
    // slider; both ask for a preview.
    void typedDistances_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("shown");
        QTest::newRow("too far") << "en_US"
                                 << "3" << 2500 << "2.500";
        QTest::newRow("too far inwards") << "en_US"
                                         << "-7.25" << -2500 << "-2.500";
        QTest::newRow("within") << "en_US"
                                << "0.75" << 750 << "0.750";
        QTest::newRow("lone minus") << "en_US"
                                    << "-" << 500 << "-";
        // Read in the language's way or the C locale's, shown in the first.
        QTest::newRow("de comma") << "de_DE"
                                  << "-1,5" << -1500 << "-1,500";
        QTest::newRow("de point") << "de_DE"
                                  << "0.75" << 750 << "0,750";
        QTest::newRow("ar digits") << "ar_EG"
                                   << "٠٫٧٥" << 750 << "٠٫٧٥٠";
        QTest::newRow("ar latin digits too far") << "ar_EG"
                                                 << "3" << 2500 << "٢٫٥٠٠";
    }

    void typedDistances()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        testsupport::DefaultLocale language(locale);
        panel->show();
        panel->slider()->setValue(500);
        signalsSeen.clear();
        typeDistance(typed);
        QTEST(panel->slider()->value(), "slider");
        QTEST(panel->distanceField()->text(), "shown");
        QCOMPARE(signalsSeen, QStringList({"preview"}));
    }

    // Typed with keys, the field takes what it reads (every distance of the
    // rows lies beyond 2.5, so the slider stops at its end) and refuses the
    // rest: the slider stays and the field shows its distance again.
    void typedDistanceIsReadOrRefused_data() { testsupport::typedNumberRows(); }

    void typedDistanceIsReadOrRefused()
    {
        QFETCH(QString, locale);
        QFETCH(QString, typed);
        QFETCH(bool, read);
        testsupport::DefaultLocale language(locale);
        panel->show();
        panel->slider()->setValue(500);
        testsupport::typeAndReturn(panel->distanceField(), typed);
        if (read) {
            QCOMPARE(panel->slider()->value(), 2500);
            QCOMPARE(panel->distanceField()->text(), NumberText::number(2.5, 3));
        } else {
            QTRY_COMPARE(panel->distanceField()->text(), NumberText::number(0.5, 3));
            QCOMPARE(panel->slider()->value(), 500);
        }
    }

    // "Apply" on a text that is no number applies the distance the panel
    // holds, not 0.
    void applyOnNoNumberKeepsTheDistance()
    {
        panel->show();
        panel->slider()->setValue(-750);
        panel->distanceField()->setText(QStringLiteral("-"));
        applyAndWaitForClose();
        QCOMPARE(panel->appliedInfo().distance, float(-0.75 * 28.35));
        QCOMPARE(panel->distanceField()->text(), QStringLiteral("-0.750"));
        panel->show();
        panel->slider()->setValue(0);
        applyAndWaitForClose();
    }

    // The ⊖ and ⊕ buttons beside the slider move the distance by 0.1 cm (or
    // inch) a click, from between two steps onto the next one, never past
    // the slider's ends; each click asks for a preview.
    void stepButtons_data()
    {
        QTest::addColumn<bool>("inch");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("clicks");  // '+' and '-'
        QTest::addColumn<int>("slider");
        QTest::addColumn<QString>("text");
        QTest::newRow("five up from zero") << false << 0 << "+++++" << 500 << "0.500";
        QTest::newRow("down below zero") << false << 0 << "--" << -200 << "-0.200";
        QTest::newRow("from between steps, down") << false << 1297 << "-" << 1200 << "1.200";
        QTest::newRow("from between steps, up") << false << 1297 << "+" << 1300 << "1.300";
        QTest::newRow("negative, between steps") << false << -1297 << "+" << -1200 << "-1.200";
        QTest::newRow("not past the end") << false << 2450 << "+++" << 2500 << "2.500";
        QTest::newRow("inch") << true << 0 << "+++" << 300 << "0.300";
    }

    void stepButtons()
    {
        QFETCH(bool, inch);
        QFETCH(int, start);
        QFETCH(QString, clicks);
        Common::Instance()->setMetric(inch);
        panel->show();
        panel->slider()->setValue(start);
        signalsSeen.clear();
        QVERIFY(panel->stepDownButton()->isVisible() && panel->stepUpButton()->isVisible());
        for (const QChar c : clicks)
            QTest::mouseClick(c == '+' ? panel->stepUpButton() : panel->stepDownButton(), Qt::LeftButton);
        QTEST(panel->slider()->value(), "slider");
        QTEST(panel->distanceField()->text(), "text");
        QFETCH(int, slider);
        QCOMPARE(panel->getInfo().distance, float(slider / 1000.0 * (inch ? 72.0 : 28.35)));
        QVERIFY(panel->getInfo().isPreview);
        QCOMPARE(signalsSeen.size(), clicks.size());
        QCOMPARE(signalsSeen.filter(QStringLiteral("preview")).size(), clicks.size());
    }

    // Apply keeps the typed precision, closes a little later (every close
    // asks to drop the preview) and the next showing starts from it.
    void applyKeepsTheTypedPrecision()
    {
        panel->show();
        panel->cornerGroup()->button(0)->click();
        signalsSeen.clear();
        panel->distanceField()->setText(QStringLiteral("1.23456"));
        applyAndWaitForClose();
        QCOMPARE(signalsSeen, QStringList({"apply", "close"}));
        const OFFSET_INFO applied = panel->appliedInfo();
        QCOMPARE(applied.distance, float(1.23456 * 28.35));
        QVERIFY(!applied.isPreview);
        QVERIFY(applied.rounded);
        QCOMPARE(panel->slider()->value(), 1234);
        QCOMPARE(panel->distanceField()->text(), QStringLiteral("1.234"));

        // A cancelled change is forgotten at the next showing.
        panel->show();
        QCOMPARE(panel->getInfo().distance, float(1.23456 * 28.35));
        QVERIFY(panel->getInfo().isPreview);
        panel->slider()->setValue(-2000);
        panel->cornerGroup()->button(1)->click();
        panel->cancelButton()->click();
        QVERIFY(!panel->isVisible());
        panel->show();
        QCOMPARE(panel->slider()->value(), 1234);
        QCOMPARE(panel->distanceField()->text(), QStringLiteral("1.235"));
        QCOMPARE(panel->cornerGroup()->checkedId(), 0);
        QCOMPARE(panel->getInfo().distance, float(1.23456 * 28.35));
        QVERIFY(panel->getInfo().rounded);
    }

    // Unchecking weld drops the preview before asking for a new one; a
    // showing restores the applied weld picture and toggle state.
    void weld()
    {
        panel->show();
        JxPushButton* weld = panel->weldToggle();
        QCOMPARE(weld->objectName(), QStringLiteral("OFFEST_WELD"));
        signalsSeen.clear();
        QTest::mouseClick(weld, Qt::LeftButton);
        QTRY_COMPARE(signalsSeen, QStringList({"preview"}));
        QVERIFY(panel->getInfo().weld);
        QCOMPARE(weld->iconPath(), QStringLiteral(":/images/ToolBar_icon/weld_checked.png"));
        signalsSeen.clear();
        QTest::mouseClick(weld, Qt::LeftButton);
        QTRY_COMPARE(signalsSeen, QStringList({"close", "preview"}));
        QVERIFY(!panel->getInfo().weld);

        // Weld applied, then a cancelled unchecking: the showing restores the
        // toggle, so the next click unchecks again.
        QTest::mouseClick(weld, Qt::LeftButton);
        QTRY_VERIFY(panel->getInfo().weld);
        applyAndWaitForClose();
        panel->show();
        QTest::mouseClick(weld, Qt::LeftButton);
        QTRY_VERIFY(!panel->getInfo().weld);
        panel->cancelButton()->click();
        panel->show();
        QVERIFY(weld->isChecked());
        QCOMPARE(weld->iconPath(), QStringLiteral(":/images/ToolBar_icon/weld_checked.png"));
        QVERIFY(panel->getInfo().weld);
        signalsSeen.clear();
        QTest::mouseClick(weld, Qt::LeftButton);
        QTRY_COMPARE(signalsSeen, QStringList({"close", "preview"}));
        QVERIFY(!panel->getInfo().weld);
    }

    // The property report shows or hides the weld toggle.
    void weldShownByTheReport()
    {
        panel->setToolBarChange({{"bShowWeld", false}});
        QVERIFY(panel->weldToggle()->isHidden());
        panel->setToolBarChange({{"copy", true}});
        QVERIFY(panel->weldToggle()->isHidden());
        panel->setToolBarChange({{"bShowWeld", true}});
        QVERIFY(!panel->weldToggle()->isHidden());
    }

    // Focus moving outside closes the panel; inside it stays.
    void focusOutsideCloses()
    {
        QWidget canvas;
        auto* elsewhere = new QWidget(&canvas);
        panel->show();
        emit qApp->focusChanged(nullptr, panel->distanceField());
        QVERIFY(panel->isVisible());
        signalsSeen.clear();
        emit qApp->focusChanged(nullptr, elsewhere);
        QVERIFY(!panel->isVisible());
        QCOMPARE(signalsSeen, QStringList({"close"}));
    }

    // The slider paints a bar from zero towards the handle and a zero tick,
    // only when it is not at zero.
    void sliderBar()
    {
        OffestSlider slider(Qt::Horizontal);
        slider.setRange(-2500, 2500);
        slider.resize(200, 24);
        auto accentPixels = [&slider] {
            const QImage image = slider.grab().toImage();
            int count = 0;
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, image.height() / 2 - 1) == QColor("#30CCD8"))
                    ++count;
            }
            return count;
        };
        QCOMPARE(accentPixels(), 0);
        slider.setValue(2000);
        QVERIFY(accentPixels() > 20);
    }

    // Under the program's style sheet the corner choices show their box
    // pictures alone: no dot of a radio indicator beside them, checked or
    // not (a dot: a few pixels off the white ground, apart from the rest).
    void cornerBoxesShowNoIndicatorDot()
    {
        QFile sheet(testsupport::sourcePath(QStringLiteral("resources/ui_style/cut.qss")));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
        const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
        panel->show();
        for (QAbstractButton* box : panel->cornerGroup()->buttons()) {
            const QImage shot = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY(!shot.isNull());
            const auto inked = [&shot](const QPoint& p) {
                return shot.rect().contains(p) && qGray(shot.pixel(p)) < 245;
            };
            // The pieces of ink, each with its pixels touching.
            QVector<bool> seen(shot.width() * shot.height(), false);
            const auto visited = [&seen, &shot](const QPoint& p) -> bool& {
                return seen[p.y() * shot.width() + p.x()];
            };
            QStringList dots;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x) {
                    if (!inked({x, y}) || visited({x, y}))
                        continue;
                    QList<QPoint> piece{{x, y}};
                    visited({x, y}) = true;
                    for (int i = 0; i < piece.size(); ++i)
                        for (int dy = -1; dy <= 1; ++dy)
                            for (int dx = -1; dx <= 1; ++dx) {
                                const QPoint next = piece.at(i) + QPoint(dx, dy);
                                if (inked(next) && !visited(next)) {
                                    visited(next) = true;
                                    piece << next;
                                }
                            }
                    if (piece.size() < 12)
                        dots << QStringLiteral("%1,%2 (%3 pixels)").arg(x).arg(y).arg(piece.size());
                }
            QVERIFY2(dots.isEmpty(), qPrintable(dots.join(", ")));
        }
    }
};

DORVIK_TEST_MAIN(TestOffsetPanel)
#include "tst_offset_panel.moc"
