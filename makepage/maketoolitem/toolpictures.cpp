#include "toolpictures.h"

#include <QFontMetrics>
#include <QFrame>
#include <QVBoxLayout>
#include <QLabel>
#include <QtGlobal>

#include <cmath>

static void initToolPictures()
{
    Q_INIT_RESOURCE(maketoolitem);
}

void ensureToolPictures()
{
    static const bool done = [] {
        initToolPictures();
        return true;
    }();
    Q_UNUSED(done)
}

void buildToolTile(QFrame* tile, QLabel** picture, QLabel** caption)
{
    auto* layout = new QVBoxLayout(tile);
    layout->setContentsMargins(0, 0, 0, 0);
    *picture = new QLabel(tile);
    (*picture)->setFixedSize(180, 150);
    (*picture)->setStyleSheet(QStringLiteral("background: #B9B9B9;"));
    (*picture)->setAlignment(Qt::AlignCenter);
    *caption = new QLabel(tile);
    (*caption)->setFixedWidth(180);
    (*caption)->setWordWrap(true);
    (*caption)->setAlignment(Qt::AlignCenter);
    QFont font = (*caption)->font();
    font.setPixelSize(16);
    (*caption)->setFont(font);
    layout->addWidget(*picture);
    layout->addWidget(*caption);
}

void fitCaption(QLabel* label, const QString& text, int extra, bool switchWrap)
{
    label->setText(text);
    const QFontMetrics metrics(label->font());
    const int w = metrics.boundingRect(text).width() + extra;
    const int W = label->width();
    const bool wraps = W > 0 && w > W;
    if (switchWrap)
        label->setWordWrap(wraps);
    const int lines = wraps ? int(std::ceil(double(w) / W)) : 1;
    label->setFixedHeight(metrics.lineSpacing() * lines);
}
