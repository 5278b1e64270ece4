#pragma once
// Plain one-label tip window used by the application-wide tool-tip filter.

#include "uiparts_global.h"

#include <QWidget>

class Ui_JxGlobalToolTip;

class UIPARTS_EXPORT JxGlobalToolTip : public QWidget {
    Q_OBJECT
public:
    explicit JxGlobalToolTip(QWidget* parent = nullptr);
    ~JxGlobalToolTip() override;

    // Sets the text and fits the window to it.
    void setContentText(const QString& text);
    QString getContentText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui_JxGlobalToolTip* ui = nullptr;
};
