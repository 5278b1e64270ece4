#pragma once
// ImageProcess: the worker object of the upload pages. Created without a
// parent and moved to a QThread of its own; requests arrive through queued
// signals, results leave through the signals below (queued to the GUI
// thread). Set-up used by every caller (see makeImageProcessThread below):
//   1. new ImageProcess (no parent) + new QThread, moveToThread;
//   2. registerImageDataMetaTypes();
//   3. thread finished -> deleteLater of worker and thread;
//   4. connect the page's request signal to a slot, the result signals to
//      the page's handlers;
//   5. start the thread (inherited priority), then emit the request.
// A page making a worker for one request quits its thread in the result
// handler, and lets it go (Jxen::releaseWorkerThread) when it goes first;
// nothing waits for the thread.
//
// Threads: every slot runs on the worker's thread. stopConverSVG /
// isStopConverSVG and stopRequest may be called from the GUI thread; the
// flags they touch are atomics. A conversion also stops, between its stages,
// once its thread is asked to end (QThread::requestInterruption, as
// Jxen::releaseWorkerThread does when the owner or the program goes), and
// then gives no answer. Every thread made by makeImageProcessThread is named
// to the program's end (Jxen::endWithProgram), and none is made once the end
// has begun.
//
// Background removal: a remote segmentation service (base address: config
// "upload/segmentationHost"); each request has its own deadline (config
// "upload/segmentationDeadlineMs", 30000) started with its first status
// query, and status queries are spaced by "upload/segmentationPollMs" (500).
// Every request ends in exactly one sig_updateImageData or sig_queryError.
//
// No OpenCV in this header: the matrix helpers take a forward-declared
// cv::Mat; include <opencv2/core.hpp> where they are called.

#include "ImageData.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace cv {
class Mat;
}

class JxHttp;
class QThread;
class QTimer;

namespace Jxen {
class WorkerThreads;
}

class ImageProcess : public QObject {
    Q_OBJECT
public:
    ImageProcess();
    ~ImageProcess() override;

    // Conversion: false stops a running conversion before its next layer.
    void stopConverSVG();
    // True while a conversion runs and its results are still wanted.
    bool isStopConverSVG() const;
    // Ends the running background removal (GUI thread): later answers are
    // ignored, sig_queryError("") is emitted at once (nothing when no
    // request runs).
    void stopRequest();
    // GUI thread, right before a queued queryAutoCutOutKey is sent: lets a
    // stopRequest that comes before the worker begins that request stop it.
    void announceAutoCut();
    // GUI thread, right before a queued slot_imageConverToSVG is sent: lets a
    // stopConverSVG that comes before the worker begins that conversion
    // stop it too. Returns the conversion's ticket (1, 2, ...), which
    // sig_conversionBegun gives when it begins.
    quint64 announceConversion();

    // One tracer result {document, colour list} as a layer record.
    static IMAGE_DATA parseMatLayerData(const std::vector<std::string>& result);
    static IMAGE_DATA parseMatLayerData(const QStringList& result);
    // a with every pixel equal to b's (all four channels) made transparent.
    static QImage subtractImage(const QImage& a, const QImage& b);

    // 8-bit BGRA (the picture's rows as ARGB32 holds them); empty for a
    // null picture.
    static cv::Mat QImage2Mat(const QImage& image);
    // A 1-, 3- or 4-channel matrix of 8 bits or 32-bit float (scaled by
    // 255) as ARGB32, opaque unless it has a fourth channel; null otherwise.
    static QImage Mat2QImage(const cv::Mat& mat);
    // Sizing helpers (not used by the upload flow). The source is read by
    // the picture loader's rules (a drawing, a damaged file or a picture past
    // the size cap is not read) and only files of the upload work folder
    // are written (UploadWorkDir::writable: a bare name is a file in it).
    // Each failure gives an empty result with what the user is told of it in
    // `why` (cleared on success); nothing is read back that this call did
    // not write.
    //
    // The source fitted within maxWidth × maxHeight (never enlarged, shrunk
    // while it decodes): a picture that fits is written to the target in
    // the format of its suffix and returned as 8-bit BGRA; a shrunk one is
    // written to the target as PNG and returned as the target reads back,
    // its channels unchanged.
    static cv::Mat loadAndResizeImage(const QString& source, const QString& target, int maxWidth, int maxHeight,
                                      QString* why = nullptr);
    // The source re-encoded into the work folder at full size: a picture
    // that is not a PNG (by its "format" text entry, else by its content)
    // goes through baseImage.jpg and curImage.jpg at quality 10 first; the
    // result is written to baseImage.png and curImage.png and is the record's
    // two pictures, with both paths. The two numbers are not used. A default
    // record when it fails.
    static IMAGE_DATA loadAndResizeImage(const QString& source, int width, int height, QString* why = nullptr);
    // Compression helpers (not used by the upload flow): the source
    // re-encoded until its file is at most limitKb KB (a JPEG by lowering
    // its quality from 100 and halving it when quality 1 is still too large,
    // through the probe file; a PNG by its compression level from 9 down),
    // written to the output. The output and the probe are files of the work
    // folder as for loadAndResizeImage; any other is refused. A null picture
    // when the source is not read, a file is refused or not written, or the
    // size is not reached.
    static QImage compressJpegToSize(const QString& source, const QString& output, const QString& probe, int limitKb);
    static QImage compressPngToSize(const QString& source, const QString& output, int limitKb);
    void getAutoCutOutImageData() {}
    void getChoseCutOutImageData() {}

    // Background-removal settings of this worker (defaults from config).
    // The service's address is set before the first request, from the thread
    // that owns the worker; the poll interval and the deadline may be
    // changed from any thread at any time (the next poll or request takes
    // them).
    void setCutOutServiceBase(const QString& base) { m_serviceBase = base; }
    QString cutOutServiceBase() const { return m_serviceBase; }
    void setStatusPollInterval(int ms) { m_pollMs.store(ms); }
    void setCutOutDeadline(int ms) { m_deadlineMs.store(ms); }
    // Called at each look of a conversion at its stop, on the worker's
    // thread, right before the look (tests count the looks and stop a
    // conversion at one of them; a benchmark times the stretches between
    // them). Set before the conversion begins.
    void setStopLookObserver(std::function<void()> observer) { m_stopLookObserver = std::move(observer); }

signals:
    void sig_updateImageData(QImage image, QString filePath);
    void sig_uploadSvgDataSuccess(bool success, QString id, QString fileUrl, QString imageFileKey,
                                  QString msg = QString());
    void sig_queryError(QString error = QString());
    void sig_imageToSVGResult(QList<IMAGE_DATA> layers);
    void sig_imageConverResult(IMAGE_DATA data);
    // A conversion begins: the results that follow (up to the next
    // sig_conversionBegun) are its own. The ticket of an announced one
    // (announceConversion), 0 for a direct call.
    void sig_conversionBegun(quint64 ticket);

public slots:
    void slot_imageConverToSVG(const QString& path, int count, bool onePass);
    void queryAutoCutOutKey(const QString& filePath);
    void queryAutoCutOutData(const QString& taskId);
    void queryAutoCutOutImage(const QString& imgUrl);
    void slot_loadLocalImage(const QString& path);
    void slot_imageMatting(const QPoint& point, IMAGE_DATA data);
    void slot_uploadSVG(const QString& name, const QString& filePath);
    void slot_loadLocalSVG(const QString& path);

private:
    // The conversion in hand goes on: not stopped, its thread not asked to end.
    bool conversionWanted() const;
    void initAutoCutHttp();
    void onAutoCutReply(const QString& requestId, const QByteArray& body);
    void onAutoCutError(const QString& error);
    void onAutoCutDeadline();
    void finishAutoCut(const QString& error);
    void scheduleStatusQuery(const QString& taskId);
    void stopAutoCutTimers();

    JxHttp* autoCutHttp = nullptr;
    QTimer* autoCutTimer = nullptr;      // deadline of the running request
    QTimer* autoCutPollTimer = nullptr;  // pause between status queries
    bool autoCutTimedOut = false;
    std::atomic_bool converActive{false};
    std::atomic<quint64> m_converAnnounced{0};  // conversions announced by the GUI thread
    std::atomic<quint64> m_converBegun{0};      // announced conversions begun by the worker
    std::atomic<quint64> m_converStoppedUpTo{0};
    qint32 autoCutStage = 0;
    std::atomic_bool autoCutActive{false};
    bool m_awaitingAnswer = false;        // a request of autoCutHttp is in flight
    std::atomic<quint64> m_announced{0};  // requests announced by the GUI thread
    std::atomic<quint64> m_begun{0};      // announced requests begun by the worker
    std::atomic<quint64> m_stoppedUpTo{0};
    QString m_pendingTaskId;
    QString m_serviceBase;
    std::atomic<int> m_pollMs{500};
    std::atomic<int> m_deadlineMs{30000};
    std::function<void()> m_stopLookObserver;
};

// Steps 1-3 of the set-up above: a new worker on a new thread (parented to
// threadParent, may be null), the meta-types registered and finished wired to
// the deferred deletion of both, the thread kept in the owner's record when
// one is given (Jxen::WorkerThreads::add), else named to the program's end
// alone. The caller connects and then starts the thread. Once the program's
// end has begun nothing is made: null, with worker null too.
QThread* makeImageProcessThread(ImageProcess*& worker, QObject* threadParent, Jxen::WorkerThreads* record = nullptr);
