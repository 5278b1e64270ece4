#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the upload page (picture upload
// and conversion): a widget with the page's interface; it records each call
// as "name:arguments" in calls. Until the real upload window lands it offers
// one road to the real image edit page: a "choose a picture" button (file
// chooser injectable through setFileChooserForStandIn) loads the file on a
// one-off ImageProcess worker, as the file page does, and shows the picture
// on the real ImageEditPageView; the edit page's loading signals are
// forwarded. Nothing follows the edit page here (no conversion pages).

#include "ImageData.h"
#include "ImageEditPageView.h"
#include "ImageProcess.h"

#include <QByteArray>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QStackedLayout>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWidget>

#include <functional>

class UploadPageWindow : public QWidget {
    Q_OBJECT
public:
    explicit UploadPageWindow(QWidget* parent = nullptr)
        : QWidget(parent)
    {
        m_stack = new QStackedLayout(this);
        m_chooseButton = new QPushButton(tr("cut_ChooseImage"), this);
        m_stack->addWidget(m_chooseButton);
        connect(m_chooseButton, &QPushButton::clicked, this, [this] {
            const QString path = m_chooser ? m_chooser()
                                           : QFileDialog::getOpenFileName(
                                                 this, QString(), QString(),
                                                 QStringLiteral("Images (*.svg *.png *.jpg *.jpeg *.bmp *.gif *.heic)"));
            if (!path.isEmpty())
                handleFileForStandIn(path);
        });
    }

    ~UploadPageWindow() override
    {
        if (m_loadThread) {
            m_loadThread->quit();
            if (!m_loadThread->wait(10000))
                m_loadThread->setParent(nullptr);
        }
    }

    void setShowType(int type)
    {
        m_showType = type;
        calls << QStringLiteral("setShowType:%1").arg(type);
    }
    void setPreIndex(int index) { calls << QStringLiteral("setPreIndex:%1").arg(index); }
    void loadSVGSuccess(bool ok) { calls << QStringLiteral("loadSVGSuccess:%1").arg(ok); }
    int showType() const { return m_showType; }

    // The road to the edit page (the file page's handleFile set-up).
    void setFileChooserForStandIn(std::function<QString()> chooser) { m_chooser = std::move(chooser); }
    QPushButton* chooseButtonForStandIn() const { return m_chooseButton; }
    ImageEditPageView* editPageForStandIn() const { return m_editPage; }
    void handleFileForStandIn(const QString& path)
    {
        if (m_loadThread)
            return; // one file at a time
        ImageProcess* worker = nullptr;
        m_loadThread = makeImageProcessThread(worker, this);
        connect(worker, &ImageProcess::sig_imageConverResult, this, [this](IMAGE_DATA data) {
            endLoadForStandIn();
            if (!m_editPage) {
                m_editPage = new ImageEditPageView(this, EDIT_OPT_UPLOAD);
                m_stack->addWidget(m_editPage);
                connect(m_editPage, &ImageEditPageView::sig_showLoading, this, &UploadPageWindow::sig_showLoading);
                connect(m_editPage, &ImageEditPageView::sig_hideLoading, this, &UploadPageWindow::sig_hideLoading);
            }
            m_editPage->initData();
            m_editPage->setImageData(data);
            m_stack->setCurrentWidget(m_editPage);
            emit sig_hideLoading();
        });
        connect(worker, &ImageProcess::sig_queryError, this, [this](QString) {
            endLoadForStandIn();
            emit sig_hideLoading();
        });
        m_loadThread->start();
        emit sig_showLoading();
        const bool svg = QFileInfo(path).suffix().toLower() == QLatin1String("svg");
        QMetaObject::invokeMethod(worker, svg ? "slot_loadLocalSVG" : "slot_loadLocalImage", Qt::QueuedConnection,
                                  Q_ARG(QString, path));
    }

    QStringList calls;

signals:
    void showCanvas();
    void sig_addSvgData(QByteArray svg, QString name, bool jump);
    void loginFromInvalidLogin();
    void sig_showLoading();
    void sig_hideLoading();

private:
    void endLoadForStandIn()
    {
        QThread* thread = m_loadThread;
        m_loadThread = nullptr;
        if (thread) {
            thread->quit();
            if (!thread->wait(10000))
                thread->setParent(nullptr);
        }
    }

    int m_showType = 0;
    QStackedLayout* m_stack = nullptr;
    QPushButton* m_chooseButton = nullptr;
    ImageEditPageView* m_editPage = nullptr;
    QThread* m_loadThread = nullptr;
    std::function<QString()> m_chooser;
};
