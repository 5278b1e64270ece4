#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the upload page (picture upload
// and conversion): an empty widget with the page's interface; it records
// each call as "name:arguments" in calls (when journals record,
// CallJournal.h) and emits nothing by itself.

#include "CallJournal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QWidget>

class UploadPageWindow : public QWidget {
    Q_OBJECT
public:
    explicit UploadPageWindow(QWidget* parent = nullptr) : QWidget(parent) {}

    void setShowType(int type)
    {
        m_showType = type;
        CallJournal::record(calls, QStringLiteral("setShowType:%1").arg(type));
    }
    void setPreIndex(int index) { CallJournal::record(calls, QStringLiteral("setPreIndex:%1").arg(index)); }
    void loadSVGSuccess(bool ok) { CallJournal::record(calls, QStringLiteral("loadSVGSuccess:%1").arg(ok)); }
    int showType() const { return m_showType; }

    QStringList calls;

signals:
    void showCanvas();
    void sig_addSvgData(QByteArray svg, QString name, bool jump);
    void loginFromInvalidLogin();
    void sig_showLoading();
    void sig_hideLoading();

private:
    int m_showType = 0;
};
