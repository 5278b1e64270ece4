// The selected layer row of a text being typed, at the scale of a 100 dpi
// display (about 1.04, set for this class by its CMakeLists.txt): after each
// typed letter the screen shows between the eye and the name nothing but the
// row's selection colour, in a right-to-left layout and in a left-to-right
// one, with an Arabic name and an English one, and the row on the screen is
// the row a whole repaint draws (no part of it left unpainted by the repaint
// of the name alone).

#include "TestSupport.h"

#include "LayerFixtures.h"

#include "ItemLabel.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <cmath>

using namespace layerfixtures;

namespace {

// The device pixel columns that lie whole within the logical columns
// [left, right) of a widget whose device pixel ratio is `ratio`.
QPair<int, int> deviceColumns(int left, int right, qreal ratio)
{
    return {int(std::ceil(left * ratio - 1e-6)), int(std::floor(right * ratio + 1e-6))};
}

// Where a pixel in `shot` differs from `colour` within the device columns
// [first, end) and rows [top, bottom); empty when none does.
QString strayPixel(const QImage& shot, int first, int end, int top, int bottom, QRgb colour)
{
    for (int y = top; y < bottom; ++y)
        for (int x = first; x < end; ++x)
            if ((shot.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF))
                return QStringLiteral("%1 at device pixel (%2, %3), not %4")
                    .arg(QColor(shot.pixel(x, y)).name(), QString::number(x), QString::number(y),
                         QColor(colour).name());
    return QString();
}

// The logical columns of a widget that its own drawing (children included,
// no background of the widgets under it) marks, as a rectangle of the
// widget's full height; empty when it draws nothing.
QRect inkColumns(QWidget* widget)
{
    const qreal ratio = widget->devicePixelRatioF();
    QImage drawn(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::transparent);
    widget->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    int first = drawn.width();
    int last = -1;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qAlpha(drawn.pixel(x, y)) != 0) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
    if (last < 0)
        return QRect();
    return QRect(QPoint(int(std::floor(first / ratio)), 0),
                 QPoint(int(std::ceil((last + 1) / ratio)) - 1, widget->height() - 1));
}

}  // namespace

class tst_layer_row_scale : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { settleThumbnails(); }

    void selectedRow_clearBetweenEyeAndNameWhileTyping_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QString>("typed");
        QTest::newRow("right to left, Arabic") << Qt::RightToLeft << QStringLiteral("نص مرحبا بكم");
        QTest::newRow("left to right, Arabic") << Qt::LeftToRight << QStringLiteral("نص مرحبا بكم");
        QTest::newRow("left to right, English") << Qt::LeftToRight << QStringLiteral("Text of mine");
    }
    void selectedRow_clearBetweenEyeAndNameWhileTyping()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QString, typed);
        const ProgramStyle style(true);
        QVERIFY(style.applied());
        LayerCtrlFrame panel;
        panel.setLayoutDirection(direction);
        panel.resize(336, 300);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const qreal ratio = panel.devicePixelRatioF();
        QVERIFY2(std::abs(ratio - std::round(ratio)) > 0.01, qPrintable(QString::number(ratio)));

        // The text comes in selected with its first letter, as the canvas's
        // Text button and the first key give it.
        const auto record = [&typed](int letters) {
            STRUCT_ELEMENT_DATA r = textRecord(QStringLiteral("t"), typed.left(letters));
            r.attrs.insert(QStringLiteral("name"), typed.left(letters));
            return r;
        };
        panel.addSvgRootElement({record(1)}, L"root", {record(1)});
        QTRY_VERIFY(!panel.isBuilding());
        LayerCtrlFrameItem* row = panel.layerRow(QStringLiteral("t"));
        QVERIFY(row);
        QTRY_COMPARE(row->checked(), QStringLiteral("true"));
        settleThumbnails();
        QVERIFY(row->visibleButton() && row->visibleButton()->isVisible());

        for (int count = 2; count <= typed.size(); ++count) {
            panel.updateElementData({record(count)});
            // The thumbnail's render and the repaints the changes asked for
            // (only the parts that changed are painted again).
            settleThumbnails();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            const QString where = QStringLiteral("%1 letters").arg(count);
            QCOMPARE(row->nameLabel()->text(), typed.left(count));

            // The eye and the name's letters (drawn alone, without the row
            // under them), in the row; between them the screen shows the
            // selection colour only.
            const QRect eye(row->visibleButton()->mapTo(row, QPoint(0, 0)), row->visibleButton()->size());
            const QRect letters = inkColumns(row->nameLabel()).translated(row->nameLabel()->pos());
            const bool mirrored = direction == Qt::RightToLeft;
            QVERIFY2(!letters.isEmpty(), qPrintable(where));
            QVERIFY2(mirrored ? eye.right() < letters.left() : letters.right() < eye.left(), qPrintable(where));
            const QPoint origin = row->mapTo(&panel, QPoint(0, 0));
            const auto columns = mirrored
                                     ? deviceColumns(origin.x() + eye.right() + 1, origin.x() + letters.left(), ratio)
                                     : deviceColumns(origin.x() + letters.right() + 1, origin.x() + eye.left(), ratio);
            const int top = int(std::ceil((origin.y() + 2) * ratio));
            const int bottom = int(std::floor((origin.y() + row->height() - 2) * ratio));
            QVERIFY2(columns.second - columns.first >= 4, qPrintable(where));

            // The screen as the partial repaints left it (the offscreen
            // screen keeps the window's logical size of its device pixels),
            // and the row's selection colour where the row has nothing (at
            // its top, in its middle).
            const QImage screen = panel.windowHandle()->screen()->grabWindow(panel.winId()).toImage();
            QVERIFY2(screen.width() >= columns.second && screen.height() >= bottom, qPrintable(where));
            const QRgb selection = screen.pixel(int((origin.x() + row->width() / 2) * ratio), top + 1);
            QCOMPARE(QColor(selection), QColor(QStringLiteral("#E4FDFF")));
            const QString stray = strayPixel(screen, columns.first, columns.second, top, bottom, selection);
            QVERIFY2(stray.isEmpty(), qPrintable(where + QStringLiteral(": ") + stray));

            // A whole repaint of the panel draws the same row.
            const QImage whole = panel.grab().toImage().convertToFormat(screen.format());
            const QRect device = QRect(QPoint(int(std::ceil(origin.x() * ratio)), top),
                                       QPoint(int(std::floor((origin.x() + row->width()) * ratio)) - 1, bottom - 1))
                                     .intersected(screen.rect());
            QVERIFY2(screen.copy(device) == whole.copy(device), qPrintable(where));
        }
    }
};

DORVIK_TEST_MAIN(tst_layer_row_scale)
#include "tst_layer_row_scale.moc"
