#pragma once
// A translucent dark mask laid over the main window behind loading panels and
// modal views. It takes the size of every main-window resize notification,
// also while hidden, and when shown raises the main window's draggable title
// strip above itself (when the window has one), so the window can still be
// moved. It reaches the main window through ComponentHost.

#include <QWidget>

class CShadowMaskWidget : public QWidget {
    Q_OBJECT
public:
    explicit CShadowMaskWidget(QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
};
