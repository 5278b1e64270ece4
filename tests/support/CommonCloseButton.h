#pragma once
// Whether a button shows the × of the program's dialogs (the widget
// library's, as the message boxes and the connection dialog show it): drawn
// alone, without a window's ground, it paints as a push button of its size
// with that close button's style.

#include "JxMsgBox.h"

#include <QImage>
#include <QPushButton>

namespace testsupport {

inline QImage drawnAlone(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

inline bool showsTheCommonClose(QPushButton* button)
{
    if (!button)
        return false;
    QPushButton common;
    common.setStyleSheet(Jxen::JxMsgBoxBase::closeButtonStyle());
    common.setFixedSize(button->size());
    return drawnAlone(button) == drawnAlone(&common);
}

}  // namespace testsupport
