#pragma once
// Keeper of the process-wide save option of the canvas manager. No frame of
// this class is ever made; only the two static functions are used.

#include <QFrame>

class CutSaveWarnWidget : public QFrame {
    Q_OBJECT
public:
    // The save option. Only 0 (the default) is ever stored.
    enum OPT_TYPE : qint32 {
        OPT_DEFAULT = 0,
    };

    static void setOptType(OPT_TYPE type);
    static OPT_TYPE getOptType();

private:
    explicit CutSaveWarnWidget(QWidget* parent = nullptr);
    static OPT_TYPE m_optType;
};
