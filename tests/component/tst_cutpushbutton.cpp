// The painted swatch button: what each look paints (rendered into an image
// and sampled), the press, release and hover properties and signals, the Qt
// properties and the text alignment names.

#include "TestSupport.h"

#include "CutPushButton.h"

#include <QMetaProperty>

namespace {

struct Sample {
    QPoint at;
    QColor color;  // invalid: fully transparent expected
};

using Samples = QVector<Sample>;

QImage render(CutPushButton& button)
{
    QImage image(button.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    button.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool near(const QColor& a, const QColor& b, int tolerance = 40)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

bool fullyTransparent(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

}  // namespace

Q_DECLARE_METATYPE(Samples)

class TestCutPushButton : public QObject {
    Q_OBJECT

private slots:
    void swatchLooks_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<Samples>("samples");

        const QColor chip(200, 40, 40);
        const QColor teal(QStringLiteral("#2CD2DB"));
        const QColor grey(Qt::gray);
        const QColor frame(204, 204, 204);
        // 41 x 41 button: centre (20, 20).
        QTest::newRow("color") << "color" << false << false << true
                               << Samples{{{20, 20}, chip}, {{1, 20}, chip}, {{38, 38}, chip}};
        QTest::newRow("color hovered") << "color" << false << true << true
                                       << Samples{{{1, 20}, grey}, {{20, 20}, chip}, {{6, 20}, chip}};
        // Ring, then frame on top, then the check mark in the 10 x 10 box at
        // (16, 16): white tick on its teal disc.
        QTest::newRow("color checked and hovered")
            << "color" << true << true << true
            << Samples{{{0, 20}, teal}, {{1, 5}, grey}, {{8, 8}, chip}, {{17, 21}, teal}, {{20, 22}, Qt::white}};
        QTest::newRow("pen") << "pen" << false << false << true
                             << Samples{{{1, 20}, QColor(0, 0, 255)}, {{20, 20}, QColor()}};
        QTest::newRow("brush") << "brush" << false << false << true
                               << Samples{{{20, 20}, QColor(0, 160, 0)}, {{2, 2}, QColor(0, 160, 0)}};
        QTest::newRow("other") << "other" << false << false << true
                               << Samples{{{0, 10}, QColor(204, 204, 204, 128)}, {{5, 5}, QColor()}};
        QTest::newRow("none") << "none" << false << false << true
                              << Samples{{{20, 20}, QColor(255, 0, 0)}, {{0, 10}, frame}, {{30, 30}, QColor()}};
        QTest::newRow("none disabled") << "none" << false << false << false
                                       << Samples{{{20, 20}, QColor(255, 0, 0, 128)}, {{0, 10}, frame}};
        QTest::newRow("no style paints nothing") << "" << true << true << true << Samples{};
        QTest::newRow("unknown style paints nothing") << "swirl" << false << false << true << Samples{};
    }

    void swatchLooks()
    {
        QFETCH(QString, style);
        QFETCH(bool, checked);
        QFETCH(bool, hovered);
        QFETCH(bool, enabled);
        QFETCH(Samples, samples);

        CutPushButton button;
        button.resize(41, 41);
        button.setType(CutPushButton::kSwatchKind);
        button.setBackColor(QColor(200, 40, 40));
        button.setBorderColor(QColor(200, 40, 40));
        button.setBorderWidth(1);
        button.setCheckable(true);
        button.setChecked(checked);
        button.setEnabled(enabled);
        if (!style.isEmpty())
            button.setProperty("style", style);
        button.setProperty("pen_color", QStringLiteral("#0000FF"));
        button.setProperty("brush_color", QStringLiteral("#00A000"));
        button.setProperty("hover", hovered ? "Y" : "N");

        const QImage image = render(button);
        if (samples.isEmpty()) {
            QVERIFY(fullyTransparent(image));
            return;
        }
        for (const Sample& sample : samples) {
            const QColor got = image.pixelColor(sample.at);
            const QColor want = sample.color.isValid() ? sample.color : QColor(0, 0, 0, 0);
            QVERIFY2(sample.color.isValid() ? near(got, want) : got.alpha() == 0,
                     qPrintable(QStringLiteral("(%1, %2): %3 alpha %4, expected %5 alpha %6")
                                    .arg(sample.at.x())
                                    .arg(sample.at.y())
                                    .arg(got.name())
                                    .arg(got.alpha())
                                    .arg(want.name())
                                    .arg(want.alpha())));
        }
    }

    void otherLookDrawsAQuestionMark()
    {
        CutPushButton button;
        button.resize(41, 41);
        button.setType(CutPushButton::kSwatchKind);
        button.setProperty("style", "other");
        const QImage image = render(button);
        int dark = 0;
        for (int y = 8; y < 33; ++y)
            for (int x = 8; x < 33; ++x)
                if (qAlpha(image.pixel(x, y)) > 200 && qRed(image.pixel(x, y)) < 60)
                    ++dark;
        QVERIFY(dark > 5);
    }

    void plainKindPaintsItsColours()
    {
        CutPushButton fresh;
        fresh.resize(60, 30);
        fresh.setText(QStringLiteral("Cut"));
        QVERIFY(fullyTransparent(render(fresh)));

        CutPushButton button;
        button.resize(60, 30);
        button.setType(24);
        button.setBackColor(QColor(10, 20, 200));
        button.setHoverBackColor(QColor(10, 200, 20));
        button.setBorderColor(Qt::white);
        button.setBorderWidth(2);
        button.setBorderRadius(4);
        button.setText(QStringLiteral("W"));
        QImage image = render(button);
        QVERIFY(near(image.pixelColor(10, 15), QColor(10, 20, 200)));
        int white = 0;
        for (int x = 20; x < 40; ++x)
            for (int y = 5; y < 25; ++y)
                white += near(image.pixelColor(x, y), Qt::white, 30) ? 1 : 0;
        QVERIFY(white > 5);

        button.setProperty("hover", "Y");
        image = render(button);
        QVERIFY(near(image.pixelColor(10, 15), QColor(10, 200, 20)));

        button.setEnabled(false);
        image = render(button);
        QCOMPARE(image.pixelColor(10, 15).alpha(), 0);
    }

    void pressAndReleaseProperties_data()
    {
        QTest::addColumn<int>("mouseButton");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("checkedBefore");
        QTest::addColumn<QString>("pressType");
        QTest::addColumn<QString>("state");

        QTest::newRow("left, unchecked") << int(Qt::LeftButton) << true << false << "1"
                                         << "checked";
        QTest::newRow("left, checked") << int(Qt::LeftButton) << true << true << "1"
                                       << "unchecked";
        QTest::newRow("right leaves the state") << int(Qt::RightButton) << true << false << "2"
                                                << "";
        QTest::newRow("middle") << int(Qt::MiddleButton) << true << true << "3"
                                << "";
        QTest::newRow("left, not checkable") << int(Qt::LeftButton) << false << false << "1"
                                             << "";
    }

    void pressAndReleaseProperties()
    {
        QFETCH(int, mouseButton);
        QFETCH(bool, checkable);
        QFETCH(bool, checkedBefore);
        QFETCH(QString, pressType);
        QFETCH(QString, state);

        CutPushButton button;
        button.resize(40, 40);
        button.setCheckable(checkable);
        button.setChecked(checkedBefore);
        QSignalSpy pressed(&button, &CutPushButton::buttonPressed);
        QSignalSpy baseClicked(&button, &QAbstractButton::clicked);
        QStringList order;
        connect(&button, &CutPushButton::buttonPressed, this, [&] { order << "buttonPressed"; });
        connect(&button, &QAbstractButton::clicked, this, [&] { order << "clicked"; });

        const auto which = Qt::MouseButton(mouseButton);
        QTest::mousePress(&button, which, {}, QPoint(20, 20));
        QCOMPARE(button.property("press").toString(), QStringLiteral("Y"));
        QCOMPARE(button.property("pressType").toString(), pressType);
        QCOMPARE(pressed.count(), 0);
        QTest::mouseRelease(&button, which, {}, QPoint(20, 20));

        QCOMPARE(pressed.count(), 1);
        QCOMPARE(button.property("press").toString(), QStringLiteral("N"));
        QCOMPARE(button.property("hover").toString(), QStringLiteral("N"));
        QCOMPARE(button.property("state").toString(), state);
        if (which == Qt::LeftButton) {
            QCOMPARE(baseClicked.count(), 1);
            QCOMPARE(order, (QStringList{"buttonPressed", "clicked"}));
            QCOMPARE(button.isChecked(), checkable ? !checkedBefore : false);
        } else {
            QCOMPARE(baseClicked.count(), 0);
            QCOMPARE(button.isChecked(), checkedBefore && checkable);
        }
    }

    void releaseWithoutPressSendsNothing()
    {
        CutPushButton button;
        button.resize(40, 40);
        QSignalSpy pressed(&button, &CutPushButton::buttonPressed);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(pressed.count(), 0);
    }

    void hoverFollowsEnterMoveAndLeave()
    {
        CutPushButton button;
        button.resize(40, 40);
        QSignalSpy hovers(&button, &CutPushButton::hover);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&button, &enter);
        QCOMPARE(button.property("hover").toString(), QStringLiteral("Y"));
        QTest::mouseMove(&button, QPoint(10, 10));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&button, &leave);
        QCOMPARE(button.property("hover").toString(), QStringLiteral("N"));
        QVERIFY(hovers.count() >= 2);
        QCOMPARE(hovers.first().at(0).toBool(), true);
        QCOMPARE(hovers.last().at(0).toBool(), false);
    }

    void qtPropertiesInOrder()
    {
        CutPushButton button;
        const QMetaObject* meta = button.metaObject();
        const QStringList names{"backColor", "borderColor", "fontColor", "borderWidth",  "borderRadius",
                                "fontSize",  "pixmapPath",  "hex",       "lefttopColor", "rightbottomColor"};
        QStringList own;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            own << QString::fromLatin1(meta->property(i).name());
        QCOMPARE(own, names);

        // Construction values, then written through the property system.
        QCOMPARE(button.getBackColor(), QColor(255, 255, 255, 0));
        QCOMPARE(button.getFontColor(), QColor(36, 36, 33));
        QCOMPARE(button.getLefttopColor(), QColor(255, 203, 194));
        QCOMPARE(button.getRightbottomColor(), QColor(205, 203, 194));
        QCOMPARE(button.getFontSize(), 16);
        QCOMPARE(button.font().pixelSize(), 16);
        QVERIFY(button.setProperty("borderRadius", 6));
        QVERIFY(button.setProperty("fontSize", 12));
        QVERIFY(button.setProperty("hex", QStringLiteral("#123456")));
        QCOMPARE(button.getBorderRadius(), 6);
        QCOMPARE(button.font().pixelSize(), 12);
        QCOMPARE(button.getIconHex(), QStringLiteral("#123456"));
        button.setPixmapPath(QStringLiteral(":/images/ToolBar_icon/checked.png"));
        QCOMPARE(button.getIconPath(), QStringLiteral(":/images/ToolBar_icon/checked.png"));
    }

    void textAlignmentNames_data()
    {
        QTest::addColumn<QString>("horizontal");
        QTest::addColumn<QString>("vertical");
        QTest::addColumn<int>("alignment");
        QTest::newRow("left top") << "left"
                                  << "top" << int(Qt::AlignLeft | Qt::AlignTop);
        QTest::newRow("right bottom") << "right"
                                      << "bottom" << int(Qt::AlignRight | Qt::AlignBottom);
        QTest::newRow("center center") << "center"
                                       << "center" << int(Qt::AlignCenter);
        QTest::newRow("left center") << "left"
                                     << "center" << int(Qt::AlignLeft | Qt::AlignVCenter);
        QTest::newRow("center bottom") << "center"
                                       << "bottom" << int(Qt::AlignHCenter | Qt::AlignBottom);
        QTest::newRow("unknown pair") << "middle"
                                      << "top" << int(Qt::AlignCenter);
        QTest::newRow("empty") << ""
                               << "" << int(Qt::AlignCenter);
    }

    void textAlignmentNames()
    {
        QFETCH(QString, horizontal);
        QFETCH(QString, vertical);
        QFETCH(int, alignment);
        CutPushButton button;
        button.setTextAlign(QStringLiteral("left"), QStringLiteral("top"));
        button.setTextAlign(horizontal, vertical);
        QCOMPARE(int(button.textAlignment()), alignment);
    }
};

DORVIK_TEST_MAIN(TestCutPushButton)
#include "tst_cutpushbutton.moc"
