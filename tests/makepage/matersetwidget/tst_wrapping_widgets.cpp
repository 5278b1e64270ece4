// The wrapping label and combo box: eliding on the last line that fits, the
// tool tip with the whole text, the size hints, row and popup heights, and
// the wheel leaving the combo alone.

#include "TestSupport.h"

#include "multilinelabel.h"
#include "wrappingcombobox.h"

#include <QListView>
#include <QWheelEvent>

namespace {

QImage rendered(QWidget& w)
{
    QImage image(w.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    w.render(&image);
    return image;
}

bool hasInk(const QImage& image, int fromY, int toY)
{
    for (int y = qMax(0, fromY); y < qMin(image.height(), toY); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

}  // namespace

class TestWrappingWidgets : public QObject {
    Q_OBJECT
private slots:
    void emptyLabelIsOneLineHighAndDrawsNothing()
    {
        MultiLineLabel label;
        QCOMPARE(label.calculateHeightForWidth(100), label.fontMetrics().height());
        label.resize(0, 0);  // never laid out
        QCOMPARE(label.sizeHint().width(), 200);
        QCOMPARE(label.minimumSizeHint(), label.sizeHint());
        label.resize(100, 40);
        QCOMPARE(label.calculateElidedText(), QString());
        QVERIFY(!hasInk(rendered(label), 0, 40));
    }

    void longTextIsElidedOnTheSecondLine()
    {
        const QString text = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda");
        MultiLineLabel label(text);
        const int line = label.fontMetrics().lineSpacing();
        label.resize(label.fontMetrics().horizontalAdvance(QStringLiteral("alpha beta gamma")) + 4, 2 * line + 2);
        QCOMPARE(label.calculateHeightForWidth(label.width()), 2 * line);
        QCOMPARE(label.sizeHint().height(), 2 * line);
        const QString shown = label.calculateElidedText();
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY(shown.startsWith(QStringLiteral("alpha")));
        QVERIFY(label.toolTip().isEmpty());
        rendered(label);
        QCOMPARE(label.toolTip(), text);
    }

    void tallLabelDropsLinesWithoutEllipsis()
    {
        const QString text = QStringLiteral("one two three four five six seven eight nine ten");
        MultiLineLabel label(text);
        const int line = label.fontMetrics().lineSpacing();
        label.resize(label.fontMetrics().horizontalAdvance(QStringLiteral("one two")) + 4, 6 * line);
        const QString shown = label.calculateElidedText();
        QVERIFY(!shown.contains(QChar(0x2026)));
        QVERIFY(shown.length() < text.length());  // two lines, the rest dropped
        QVERIFY(hasInk(rendered(label), 0, 2 * line));
        QVERIFY(!hasInk(rendered(label), 2 * line + 1, 6 * line));
    }

    void comboRowsAndPopupHeights()
    {
        WrappingComboBox combo;
        combo.resize(200, 40);
        for (int i = 0; i < 5; ++i)
            combo.addItem(QStringLiteral("item %1").arg(i));
        auto* view = qobject_cast<QListView*>(combo.view());
        QVERIFY(view);
        view->setFrameShape(QFrame::Box);
        view->setLineWidth(1);
        QCOMPARE(view->frameWidth(), 1);
        QStyleOptionViewItem option;
        QCOMPARE(combo.itemDelegate()->sizeHint(option, combo.model()->index(0, 0)).height(), 34);
        combo.updatePopupGeometry();
        QCOMPARE(view->height(), 172);
        QVERIFY(view->minimumWidth() >= combo.width());
        QCOMPARE(combo.sizeAdjustPolicy(), QComboBox::AdjustToContents);
        QVERIFY(combo.styleSheet().contains(QStringLiteral("#30CCD8")));

        // A long item wraps: its row grows beyond the minimum.
        combo.addItem(QStringLiteral("a rather long entry that cannot stay on one line in a narrow list"));
        QVERIFY(combo.itemDelegate()->sizeHint(option, combo.model()->index(5, 0)).height() > 34);
        QVERIFY(combo.calculateContentHeight(combo.itemText(5)) >= combo.QComboBox::sizeHint().height());
    }

    void wheelNeverChangesTheCombo()
    {
        WrappingComboBox combo;
        combo.addItems({"a", "b", "c"});
        combo.setCurrentIndex(1);
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&combo, &wheel);
        QCOMPARE(combo.currentIndex(), 1);
        QVERIFY(!wheel.isAccepted());
    }
};

DORVIK_TEST_MAIN(TestWrappingWidgets)
#include "tst_wrapping_widgets.moc"
