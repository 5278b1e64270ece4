#include "makemirrortipframe.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>

MakeMirrorTipFrame::MakeMirrorTipFrame(QWidget* parent) : QLabel(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setStyleSheet(
        QStringLiteral("QLabel{background-color: #FFFFFF;border:none;border-radius: 14px; padding-left: 12px; "
                       "padding-top: 8px; padding-right: 12px; padding-bottom: 8px;}"));
    setFixedWidth(224);
    QFont textFont;
    textFont.setPixelSize(12);
    setFont(textFont);
    setAlignment(Qt::AlignLeft);
    setWordWrap(true);
    setText(tr("cut_OpenMirror"));
    adjustSize();

    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(15);
    QColor shadowColor(QStringLiteral("#000000"));
    shadowColor.setAlphaF(0.1);
    shadow->setColor(shadowColor);
    setGraphicsEffect(shadow);

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != this)
            close();
    });
}
