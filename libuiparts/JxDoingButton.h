#pragma once
// Dark pill-shaped button whose text lives in an inner label; a click shows a
// small busy animation beside the text. Owners switch the busy look on with
// setDoingAction() and back with resetUI().

#include "uiparts_global.h"

#include <QPushButton>

class QLabel;
class QMovie;

namespace Jxen {

class UIPARTS_EXPORT JxDoingButton : public QPushButton {
    Q_OBJECT
public:
    explicit JxDoingButton(QWidget* parent = nullptr);

    void setText(const QString& text);
    // Radius height / 2; `width` becomes the minimum width of the width rule.
    void setFixedSize(int width, int height);
    void setFixedHeight(int height);
    void setDoingAction();
    void resetUI();
    void setEnabled(bool enabled);

private:
    void applyWidthRule();
    void onClicked();

    QLabel* m_textLabel = nullptr;
    QLabel* m_busyLabel = nullptr;
    QMovie* m_movie = nullptr;
    int m_minWidth = 0;
};

}  // namespace Jxen
