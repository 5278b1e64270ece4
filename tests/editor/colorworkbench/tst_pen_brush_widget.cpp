#include "TestSupport.h"

#include "ColorSetWidget.h"
#include "View_PenBrushWidget.h"

#include <QComboBox>

namespace {

STRUCT_BRUSH_DATA brush(int id, const QString& name, float thickness)
{
    STRUCT_BRUSH_DATA b;
    b.brushId = id;
    b.brushLocalName = name;
    b.thickness = thickness;
    return b;
}

}  // namespace

// The pen pop-up: the machine's pen styles and a pen colour.
class TestPenBrushWidget : public QObject {
    Q_OBJECT

    static QString signalText(const QList<QVariant>& s)
    {
        return QStringLiteral("%1 %2 %3 %4 %5 '%6' %7")
            .arg(s.at(0).toString(), s.at(1).toString())
            .arg(s.at(2).toFloat())
            .arg(s.at(3).toBool())
            .arg(s.at(4).toString(), s.at(5).toString())
            .arg(s.at(6).toFloat());
    }

private slots:
    void rows()
    {
        View_PenBrushWidget popup;
        QCOMPARE(popup.size(), QSize(250, 400));
        QSignalSpy pens(&popup, &View_PenBrushWidget::sig_penBrushColor);
        popup.setPenBrushData({brush(3, "Fine", 0.3f), brush(4, "Fine", 1.0f), brush(5, "Bold", 1.25f)});
        QCOMPARE(pens.count(), 0);
        QComboBox* combo = popup.styleCombo();
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(0), QStringLiteral("Fine(0.3)"));
        QCOMPARE(combo->itemText(1), QStringLiteral("Fine(1)"));
        QCOMPARE(combo->itemText(2), QStringLiteral("Bold(1.25)"));
        QCOMPARE(combo->itemData(1, Qt::UserRole).toInt(), 4);
        QCOMPARE(combo->itemData(2, Qt::UserRole + 1).toFloat(), 1.25f);
        QCOMPARE(combo->property("brush_width").toFloat(), 0.3f);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->height(), 32);
    }

    // The current pen: the colour goes to the panel, the group picks the
    // row (a change reports it), an unknown group leaves the row.
    void currentPen()
    {
        View_PenBrushWidget popup;
        popup.setPenBrushData({brush(3, "Fine", 0.5f), brush(4, "Bold", 1.0f)});
        QSignalSpy pens(&popup, &View_PenBrushWidget::sig_penBrushColor);
        popup.setCurrBrushData("4", "12", "#00ff00", 0.6f);
        QCOMPARE(popup.colorSetWidget()->color(), QColor(Qt::green));
        QCOMPARE(popup.colorSetWidget()->alpha(), 0.6f);
        QCOMPARE(popup.styleCombo()->currentIndex(), 1);
        QCOMPARE(pens.count(), 1);
        // The colour given is what the row asks for, not an empty text.
        QCOMPARE(signalText(pens.first()), QStringLiteral("pen #00ff00 1 1 4 '' 1"));
        popup.setCurrBrushData("99", QString(), "#00ff00", 1.0f);
        QCOMPARE(popup.styleCombo()->currentIndex(), 1);
        QCOMPARE(pens.count(), 1);
        popup.setCurrBrushData(QString(), QString(), "#00ff00", 1.0f);
        QCOMPARE(popup.styleCombo()->currentIndex(), 0);
        QCOMPARE(pens.count(), 2);
        popup.setCurrBrushData(QString(), QString(), "#00ff00", 1.0f);
        QCOMPARE(pens.count(), 2);
    }

    // A colour of the panel reports with the current row and its alpha; a
    // row change always reports alpha 1.
    void colourChoice()
    {
        View_PenBrushWidget popup;
        popup.setPenBrushData({brush(3, "Fine", 0.5f), brush(4, "Bold", 1.0f)});
        QSignalSpy pens(&popup, &View_PenBrushWidget::sig_penBrushColor);
        emit popup.colorSetWidget()->sig_colorChanged(QColor("#123456"), 0.4f);
        QCOMPARE(signalText(pens.last()), QStringLiteral("pen #123456 0.5 1 3 '' 0.4"));
        popup.styleCombo()->setCurrentIndex(1);
        QCOMPARE(signalText(pens.last()), QStringLiteral("pen #123456 1 1 4 '' 1"));
    }

    // Without rows a colour reports width 0 and no brush id.
    void emptyList()
    {
        View_PenBrushWidget popup;
        popup.setPenBrushData({});
        QCOMPARE(popup.styleCombo()->count(), 0);
        QSignalSpy pens(&popup, &View_PenBrushWidget::sig_penBrushColor);
        emit popup.colorSetWidget()->sig_colorChanged(QColor("#123456"), 1.0f);
        QCOMPARE(pens.count(), 1);
        QCOMPARE(pens.first().at(2).toFloat(), 0.0f);
        QCOMPARE(pens.first().at(4).toString(), QString());
    }

    // Focus in the panel keeps the pop-up, elsewhere hides it.
    void focusRule()
    {
        QWidget canvas;
        auto* elsewhere = new QWidget(&canvas);
        View_PenBrushWidget popup;
        QSignalSpy shown(&popup, &View_PenBrushWidget::sig_menuShow);
        popup.show();
        QCOMPARE(shown.count(), 1);
        emit qApp->focusChanged(nullptr, popup.colorSetWidget());
        QVERIFY(popup.isVisible());
        emit qApp->focusChanged(nullptr, elsewhere);
        QVERIFY(!popup.isVisible());
    }
};

DORVIK_TEST_MAIN(TestPenBrushWidget)
#include "tst_pen_brush_widget.moc"
