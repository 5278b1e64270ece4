#include "multilinelabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

MultiLineLabel::MultiLineLabel(QWidget* parent) : MultiLineLabel(QString(), parent) {}

MultiLineLabel::MultiLineLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QSize MultiLineLabel::sizeHint() const
{
    const int w = width() > 0 ? width() : 200;
    return QSize(w, calculateHeightForWidth(w));
}

QSize MultiLineLabel::minimumSizeHint() const
{
    return sizeHint();
}

int MultiLineLabel::calculateHeightForWidth(int width) const
{
    const QFontMetrics metrics(font());
    if (text().isEmpty())
        return metrics.height();
    QTextLayout layout(text(), font());
    layout.beginLayout();
    int height = 0;
    for (int i = 0; i < maxLines; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        height += metrics.lineSpacing();
    }
    layout.endLayout();
    return height;
}

QString MultiLineLabel::calculateElidedText() const
{
    const QString full = text();
    if (full.isEmpty())
        return QString();
    const QFontMetrics metrics(font());
    QString result;
    QTextLayout layout(full, font());
    layout.beginLayout();
    int y = 0;
    for (int i = 0; i < maxLines;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width());
        y += metrics.lineSpacing();
        if (height() < y + metrics.lineSpacing() && i >= maxLines - 1) {
            result += metrics.elidedText(full.mid(line.textStart()), Qt::ElideRight, width());
            break;
        }
        result += full.mid(line.textStart(), line.textLength());
        ++i;
    }
    layout.endLayout();
    return result;
}

void MultiLineLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The alignment is the label's in its reading direction: in a
    // right-to-left language a text aligned to the left starts at the right.
    QTextOption option(alignment);
    option.setTextDirection(layoutDirection());
    option.setWrapMode(QTextOption::WordWrap);
    const QString shown = calculateElidedText();
    if (shown != text())
        setToolTip(text());
    painter.drawText(QRectF(0, 0, width(), height()), shown, option);
}

void MultiLineLabel::resizeEvent(QResizeEvent* event)
{
    update();
    QLabel::resizeEvent(event);
}
