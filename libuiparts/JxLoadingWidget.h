#pragma once
// Busy indicator laid over an area while it loads: a dim rounded backdrop with
// a white 160 x 160 card in its centre holding a 48 x 48 spinner and a prompt.
// Closing the widget deletes it.

#include "uiparts_global.h"

#include <QWidget>

class QMovie;
class Ui_JxLoadingWidget;

namespace Jxen {

class UIPARTS_EXPORT JxLoadingWidget : public QWidget {
    Q_OBJECT
public:
    explicit JxLoadingWidget(QWidget* parent = nullptr);
    ~JxLoadingWidget() override;

    void setPromptText(const QString& text);

private:
    Ui_JxLoadingWidget* ui = nullptr;
    QMovie* m_movie = nullptr;
};

}  // namespace Jxen
