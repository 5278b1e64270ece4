#pragma once
// TEMPORARY MINIMAL STAND-IN. Placeholder for the upload page (picture upload
// and conversion): a widget with the page's interface; it records each call
// as "name:arguments" in calls. Until the real upload window lands it offers
// one road to the real image edit page: a "choose a picture" button (file
// chooser injectable through setFileChooserForStandIn) loads the file on a
// one-off ImageProcess worker, as the file page does, and shows the picture
// on the real ImageEditPageView; its Next leads to the real conversion-type
// page (ChoseConverPageView), whose conversions run on one long-lived
// ImageProcess worker of this window. A flat picture saved "to this
// computer" or "to the cloud" is added straight to the design canvas here
// (the upload history, the cloud upload and the layer page are not wired:
// with the layers card checked Next stays disabled).

#include "ChoseConverPageView.h"
#include "ImageData.h"
#include "ImageEditPageView.h"
#include "ImageProcess.h"
#include "CallJournal.h"

#include <QByteArray>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>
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
        auto* column = new QVBoxLayout(this);
        m_stack = new QStackedLayout();
        column->addLayout(m_stack, 1);
        auto* bar = new QHBoxLayout();
        m_prevButton = new QPushButton(tr("cut_Pre"), this);
        m_nextButton = new QPushButton(tr("cut_Continue"), this);
        bar->addStretch();
        bar->addWidget(m_prevButton);
        bar->addWidget(m_nextButton);
        column->addLayout(bar);
        connect(m_prevButton, &QPushButton::clicked, this, &UploadPageWindow::pagePrevForStandIn);
        connect(m_nextButton, &QPushButton::clicked, this, &UploadPageWindow::pageNextForStandIn);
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
        m_converThread = makeImageProcessThread(m_converWorker, this);
        connect(this, &UploadPageWindow::sig_imageConverToSVG, m_converWorker, &ImageProcess::slot_imageConverToSVG);
        connect(m_converWorker, &ImageProcess::sig_imageToSVGResult, this, [this](QList<IMAGE_DATA> list) {
            if (m_converWorker->isStopConverSVG())
                emit sig_imageToSVGResult(list);
        });
        m_converThread->start();
        updateBarForStandIn();
    }

    ~UploadPageWindow() override
    {
        m_converWorker->stopConverSVG();
        m_converThread->quit();
        if (!m_converThread->wait(10000))
            m_converThread->setParent(nullptr);
        if (m_loadThread) {
            m_loadThread->quit();
            if (!m_loadThread->wait(10000))
                m_loadThread->setParent(nullptr);
        }
    }

    void setShowType(int type)
    {
        m_showType = type;
        CallJournal::record(calls, QStringLiteral("setShowType:%1").arg(type));
    }
    void setPreIndex(int index) { CallJournal::record(calls, QStringLiteral("setPreIndex:%1").arg(index)); }
    void loadSVGSuccess(bool ok) { CallJournal::record(calls, QStringLiteral("loadSVGSuccess:%1").arg(ok)); }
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
                connect(m_editPage, &ImageEditPageView::sig_nextPage, this, &UploadPageWindow::showConverPageForStandIn);
            }
            m_editPage->initData();
            m_editPage->setImageData(data);
            m_stack->setCurrentWidget(m_editPage);
            updateBarForStandIn();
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

    ChoseConverPageView* converPageForStandIn() const { return m_converPage; }
    QPushButton* nextButtonForStandIn() const { return m_nextButton; }
    QPushButton* prevButtonForStandIn() const { return m_prevButton; }

    void pageNextForStandIn()
    {
        if (m_stack->currentWidget() == m_editPage && m_editPage)
            m_editPage->slot_next();
        else if (m_stack->currentWidget() == m_converPage && m_converPage)
            m_converPage->slot_next();
    }
    void pagePrevForStandIn()
    {
        if (m_stack->currentWidget() == m_converPage && m_converPage)
            m_converPage->slot_prev();
        else if (m_stack->currentWidget() == m_editPage)
            backToChooserForStandIn();
    }

    QStringList calls;

signals:
    void sig_imageConverToSVG(QString path, int count, bool onePass);
    void sig_imageToSVGResult(QList<IMAGE_DATA> layers);
    void showCanvas();
    void sig_addSvgData(QByteArray svg, QString name, bool jump);
    void loginFromInvalidLogin();
    void sig_showLoading();
    void sig_hideLoading();

private:
    void showConverPageForStandIn(int index)
    {
        if (index != 2 || !m_editPage)
            return;
        m_converWorker->stopConverSVG();
        if (!m_converPage) {
            m_converPage = new ChoseConverPageView(this);
            m_stack->addWidget(m_converPage);
            connect(m_converPage, &ChoseConverPageView::sig_imageConverToSVG, this,
                    &UploadPageWindow::sig_imageConverToSVG);
            connect(this, &UploadPageWindow::sig_imageToSVGResult, m_converPage,
                    &ChoseConverPageView::slot_imageToSVGResult);
            connect(m_converPage, &ChoseConverPageView::sig_converTypeChange, this, [this] { updateBarForStandIn(); });
            connect(m_converPage, &ChoseConverPageView::sig_converSuccess, this, [this] { updateBarForStandIn(); });
            connect(m_converPage, &ChoseConverPageView::sig_prePage, this, [this] {
                dropConverPageForStandIn();
                m_stack->setCurrentWidget(m_editPage);
                updateBarForStandIn();
            });
            connect(m_converPage, &ChoseConverPageView::loginFromInvalidLogin, this,
                    &UploadPageWindow::loginFromInvalidLogin);
            connect(m_converPage, &ChoseConverPageView::sig_uploadLocalSvg, this,
                    [this](IMAGE_DATA data) { addToCanvasForStandIn(data); });
            connect(m_converPage, &ChoseConverPageView::sig_uploadSvg, this,
                    [this](QString, QString, IMAGE_DATA data) { addToCanvasForStandIn(data); });
        }
        m_stack->setCurrentWidget(m_converPage);
        m_converPage->initData();
        m_converPage->setImageData(m_editPage->getImageData());
        updateBarForStandIn();
    }
    void addToCanvasForStandIn(const IMAGE_DATA& data)
    {
        QFile file(data.svgPath);
        if (!file.open(QIODevice::ReadOnly))
            return;
        emit sig_addSvgData(file.readAll(), data.name, true);
        emit showCanvas();
        backToChooserForStandIn();
    }
    void dropConverPageForStandIn()
    {
        m_converWorker->stopConverSVG();
        if (m_converPage) {
            m_stack->removeWidget(m_converPage);
            m_converPage->hide();
            m_converPage->deleteLater(); // may be inside its own Next
            m_converPage = nullptr;
        }
    }
    void backToChooserForStandIn()
    {
        dropConverPageForStandIn();
        if (m_editPage) {
            m_stack->removeWidget(m_editPage);
            m_editPage->deleteLater();
            m_editPage = nullptr;
        }
        m_stack->setCurrentWidget(m_chooseButton);
        updateBarForStandIn();
    }
    void updateBarForStandIn()
    {
        QWidget* current = m_stack->currentWidget();
        const bool onChooser = current == m_chooseButton;
        m_prevButton->setVisible(!onChooser);
        m_nextButton->setVisible(!onChooser);
        if (current == m_converPage && m_converPage) {
            const bool flat = m_converPage->getConverType() == CONVER_FLAT_IMAGE;
            m_nextButton->setText(flat ? tr("cut_upload") : tr("cut_Continue"));
            m_nextButton->setEnabled(flat); // the layer page is not built yet
        } else {
            m_nextButton->setText(tr("cut_Continue"));
            m_nextButton->setEnabled(true);
        }
    }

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
    ChoseConverPageView* m_converPage = nullptr;
    ImageProcess* m_converWorker = nullptr;
    QThread* m_converThread = nullptr;
    QPushButton* m_prevButton = nullptr;
    QPushButton* m_nextButton = nullptr;
};
