#pragma once
// JxSceneGraph: product mock-ups for the main page. A page asks with a logo
// address, an operation (38 … 41) and a type (0 or 1); the logo is fetched,
// pasted onto the compiled-in product photos of that operation
// (":/mockups/<kind>.png", 1000 × 1000) and the page receives an indented
// JSON array of "data:image/png;base64,…" texts as "MainPage"/"getPhotoList"
// (an empty text when the logo could not be fetched).
//
// Choices made here:
//   - only http and https logo addresses are fetched; the account token goes
//     only to the application server's and the file host's addresses;
//   - a logo over kMaxLogoBytes bytes or kMaxLogoPixels pixels is refused as
//     undecodable before it is decoded;
//   - decoding, compositing and PNG encoding run on the global thread pool;
//     the answer comes back on the GUI thread, in the same order.
// The answer leaves through sig_sendMsg, which the application frame relays.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QImage;
class QNetworkReply;
namespace cv {
class Mat;
}

class JxSceneGraph : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kMaxLogoBytes = 16 * 1024 * 1024;
    static constexpr qint64 kMaxLogoPixels = 4096LL * 4096LL;

    static JxSceneGraph* install();
    ~JxSceneGraph() override;

    void getPhotoList(const QString& logo, int operateTypeId, int type);
    void init();
    // The product kinds of an operation and type, in answer order.
    QList<int> kindsFor(int operateTypeId, int type) const;
    // The answer for one logo (runs on any thread).
    static QList<QString> composite(const QByteArray& logoBytes, const QList<int>& kinds);
    static cv::Mat imageToMat(const QImage& image);
    static QString matToBase64(const cv::Mat& mat);
    void imageDownloader(const QString& url);

signals:
    void sigGetPhoto(QString logo, int operateTypeId, int type);
    void sig_sendMsg(const QString& page, const QString& method, const QString& payload);
    // The answer was sent (tests wait on it).
    void photoListAnswered(const QString& payload);

public slots:
    void onGetPhotoList(QString logoBase64, int operateTypeId, int type);
    void onDownloadFinished(QNetworkReply* reply);

private:
    explicit JxSceneGraph(QObject* parent = nullptr);
    void answer(const QString& payload);
    static bool trustedHost(const QString& url);

    QHash<int, QList<int>> m_type0;
    QHash<int, QList<int>> m_type1;
    QByteArray m_logo;  // bytes of the last logo composited
};
