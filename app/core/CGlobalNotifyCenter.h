#pragma once
// The process-wide signal hub: whoever has news for unrelated windows emits
// one of these signals on instance(); whoever cares connects to it. Emitters
// and listeners never know each other. GUI thread only.

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

class CGlobalNotifyCenter : public QObject {
    Q_OBJECT
public:
    explicit CGlobalNotifyCenter(QObject* parent = nullptr);

    // Created on first use, without parent; destroyed at process exit.
    static CGlobalNotifyCenter* instance();

signals:
    void loginOrSkipLoginOccurs();
    void replaceCanvasContentOccurs();
    void replaceDefaultCanvasContentOccurs(QList<QString> fontIdList);
    void addFontToCanvasContent(const QString& fontId, const QString& url, const QString& fontName,
                                const QString& fontFileUpdateTime);
    void exitLoginSuccess();
    void sig_toastShow(QString key);
    void sig_toastClose(QString key);
    void sig_mainWindowMovePos(int dx, int dy);
    void sig_mainWindowResize(QSize size);
    void sig_hideDeviceConnect();
    void sig_deviceChange();
    void sig_showLoadding();
    void sig_hideLoadding();
    void sig_uploadSetChange(int index);
};
