#include "toolpictures.h"

#include <QFontMetrics>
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
