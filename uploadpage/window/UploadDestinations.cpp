// Where a finished SVG goes: the first-upload dialog, the cloud upload on a
// worker of its own with its two outcome handlers, and the local upload into
// the upload history.

#include "UploadPageWindow.h"

#include "ButtonFactory.h"
#include "Common.h"
#include "FileUtil.h"
#include "ChoseConverPageView.h"
#include "ImageFilterPageView.h"
#include "ImageProcess.h"
#include "UploadLayerPageView.h"
#include "JxAccountManager.h"
#include "JxCommonDialog.h"
#include "JxConfigManager.h"
#include "JxToast.h"
#include "JxTrack.h"
#include "SVGDocument/SVGDocument.h"
#include "UploadDBManager.h"
#include "UploadPageHost.h"
#include "DorvikLog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QThread>
#include <QUuid>
#include <QVBoxLayout>
#include <QtDebug>

#include <memory>

namespace {

QByteArray readSvg(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QByteArray();
    return file.readAll();
}

}  // namespace

bool UploadPageWindow::asksWhereUploadsAreKept()
{
    // Settings shows where uploads go; the question is asked only where the
    // upload would otherwise send a signed-in user's picture to the cloud
    // unasked. A guest's upload stays on this computer, as Settings says.
    auto* config = Jxen::JxConfigManager::instance();
    return config->isFirstUpload() && !config->hasUploadSetting() && loggedIn();
}

namespace {

// The setting as the Settings dialog names it: its title, its page and its
// row.
QString uploadSettingPath()
{
    return QStringLiteral("%1 > %2 > %3")
        .arg(QCoreApplication::translate("I18n", "cut_set_up"), QCoreApplication::translate("I18n", "cut_General"),
             QCoreApplication::translate("I18n", "cut_UploadTo"));
}

}  // namespace

QString UploadPageWindow::whereUploadsAreKeptText()
{
    return tr("cut_UploadSettingsCtx").arg(uploadSettingPath());
}

void UploadPageWindow::showUploadSetting(const UploadMethod& method)
{
    if (m_settingDialog) {
        m_settingDialog->raise();
        m_settingDialog->activateWindow();
        return;
    }
    auto* host = UploadPageHost::instance();
    auto* dialog = new Jxen::JxCommonDialog(host->mainWindow());
    m_settingDialog = dialog;
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->setDialogSize(480);
    auto* content = new QWidget(dialog);
    auto* box = new QVBoxLayout(content);
    box->setSpacing(12);
    box->setContentsMargins(0, 0, 0, 0);
    auto* text = new QLabel(whereUploadsAreKeptText(), content);
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("font-size:14px; color:#5B5F70;"));
    box->addWidget(text);
    const QString radioStyle = QStringLiteral(
        "QRadioButton::indicator{width:20px;height:20px;}"
        "QRadioButton::indicator:unchecked{image:url(:/images/ToolBar_icon/uncheckedbox.png);}"
        "QRadioButton::indicator:checked{image:url(:/images/ToolBar_icon/checkedbox2.png);}");
    auto* device = new QRadioButton(tr("cut_SaveDevice"), content);
    auto* cloud = new QRadioButton(tr("cut_SaveCloud"), content);
    for (QRadioButton* radio : {device, cloud}) {
        radio->setObjectName(QStringLiteral("OFFEST_ROUNDED2"));
        radio->setCursor(Qt::PointingHandCursor);
        radio->setStyleSheet(radioStyle);
        box->addWidget(radio);
    }
    auto* config = Jxen::JxConfigManager::instance();
    if (config->hasUploadSetting()) {
        (config->uploadSetting() == 0 ? device : cloud)->setChecked(true);
    } else if (loggedIn()) {
        cloud->setChecked(true);
        m_uploadSetting = 1;
    } else {
        device->setChecked(true);
    }
    auto* group = new QButtonGroup(dialog);
    group->addButton(device, 0);
    group->addButton(cloud, 1);
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { m_uploadSetting = id; });
    dialog->setContentWidget(content);
    QPushButton* confirm =
        Jxen::ButtonFactory::createCalibrateBtn(tr("cut_Confirm"), dialog, QStringLiteral("FIRST_BTN_SMALL"));
    dialog->setButtons({confirm});
    connect(confirm, &QPushButton::clicked, dialog, &QDialog::accept);
    // The road goes on once the dialog is gone from the screen, and only
    // while the window is there; closing it without confirming saves nothing.
    const UploadMethod copy = method;
    connect(dialog, &QDialog::finished, this, [this, copy](int result) {
        UploadPageHost::instance()->hideShadowMask();
        if (result == QDialog::Accepted)
            slot_upLoadSetClick(copy);
    });
    dialog->setTitle(tr("cut_UploadSettings"));
    host->showShadowMask(QStringLiteral("background-color: rgba(0, 0, 0, 76);"));
    m_dialogRunner(dialog);
}

void UploadPageWindow::slot_upLoadSetClick(const UploadPageWindow::UploadMethod& method)
{
    auto* config = Jxen::JxConfigManager::instance();
    config->setFirstUpload(false);
    config->setUploadSetting(m_uploadSetting);
    if (m_uploadSetting == 1)
        toTheCloud(method);
    else
        dispatchLocal(method);
}

void UploadPageWindow::dispatchLocal(const UploadMethod& method)
{
    if (method.value == 0)
        slot_uploadLocalSvg(m_pendingImage);
    else if (method.value == 1 && m_converPage)
        m_converPage->keepFlatImageHere();
    else if (method.value == 2 && m_layerPage)
        m_layerPage->slot_uploadLocal();
}

void UploadPageWindow::toTheCloud(const UploadMethod& method)
{
    if (loggedIn()) {
        dispatchCloud(method);
        return;
    }
    // A guest cannot keep uploads in the cloud: the box says so and offers
    // this computer; the login, when chosen, goes on with the upload.
    qCInfo(lcDorvik) << "upload: log in before uploading to the cloud";
    emit sig_hideLoading();
    showCloudNeedsLogin(method);
}

QString UploadPageWindow::cloudNeedsLoginText()
{
    return tr("cut_CloudNeedsLogin").arg(uploadSettingPath());
}

void UploadPageWindow::showCloudNeedsLogin(const UploadMethod& method)
{
    if (m_cloudDialog) {
        m_cloudDialog->raise();
        m_cloudDialog->activateWindow();
        return;
    }
    auto* host = UploadPageHost::instance();
    auto* dialog = new Jxen::JxCommonDialog(host->mainWindow());
    m_cloudDialog = dialog;
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->setDialogSize(480);
    auto* text = new QLabel(cloudNeedsLoginText(), dialog);
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("font-size:14px; color:#5B5F70;"));
    dialog->setContentWidget(text);
    QPushButton* here =
        Jxen::ButtonFactory::createCalibrateBtn(tr("cut_KeepUploadHere"), dialog, QStringLiteral("SECOND_BTN_SMALL"));
    QPushButton* login =
        Jxen::ButtonFactory::createCalibrateBtn(tr("cut_LogInForCloud"), dialog, QStringLiteral("FIRST_BTN_SMALL"));
    dialog->setButtons({here, login});
    // The road goes on once the box is gone, and only while the window is
    // there; closed without a choice, nothing is uploaded.
    enum Choice { Here = 2, Login = 3 };
    connect(here, &QPushButton::clicked, dialog, [dialog] { dialog->done(Here); });
    connect(login, &QPushButton::clicked, dialog, [dialog] { dialog->done(Login); });
    const UploadMethod copy = method;
    connect(dialog, &QDialog::finished, this, [this, copy](int result) {
        m_cloudDialog.clear();
        UploadPageHost::instance()->hideShadowMask();
        if (result == Here) {
            dispatchLocal(copy);
        } else if (result == Login) {
            emit loginFromInvalidLogin();
            waitForLogin([this, copy] { dispatchCloud(copy); });
        }
    });
    dialog->setTitle(tr("cut_CloudUploadTitle"));
    host->showShadowMask(QStringLiteral("background-color: rgba(0, 0, 0, 76);"));
    m_dialogRunner(dialog);
}

Jxen::JxCommonDialog* UploadPageWindow::cloudNeedsLoginDialog() const
{
    return m_cloudDialog;
}

void UploadPageWindow::dispatchCloud(const UploadMethod& method)
{
    if (method.value == 0)
        slot_uploadSvg(m_curImageName, m_pendingImage.svgPath, m_pendingImage);
    else if (method.value == 1 && m_converPage)
        m_converPage->slot_next();
    else if (method.value == 2 && m_layerPage)
        m_layerPage->slot_next();
}

void UploadPageWindow::waitForLogin(std::function<void()> resume)
{
    // One resume at most, however often the road asked for a login.
    QObject::disconnect(m_loginResume);
    m_loginResume = connect(UploadPageHost::instance(), &UploadPageHost::accountLoggedIn, this, [this, resume] {
        QObject::disconnect(m_loginResume);
        disconnect(UploadPageHost::instance(), &UploadPageHost::accountLoggedIn, this, nullptr);
        resume();
    });
}

void UploadPageWindow::slot_uploadSvg(const QString&, const QString& filePath, IMAGE_DATA data)
{
    qCDebug(lcDorvik) << "slot_uploadSvg" << (data.aiRemoveBg ? "true" : "false");
    ImageProcess* worker = nullptr;
    QThread* thread = makeImageProcessThread(worker, this, &m_workers);
    if (!thread)
        return;  // the program's end has begun
    emit sig_showLoading();
    // Each upload ends once: the first handler to run disconnects both.
    auto handlers = std::make_shared<QList<QMetaObject::Connection>>();
    const auto endOnce = [handlers] {
        for (const QMetaObject::Connection& c : qAsConst(*handlers))
            QObject::disconnect(c);
    };
    QPointer<QThread> guard(thread);
    handlers->append(connect(worker, &ImageProcess::sig_uploadSvgDataSuccess, this,
                             [this, data, filePath, guard, endOnce](bool ok, QString id, QString fileUrl,
                                                                    QString imageFileKey, QString reply) {
                                 endOnce();
                                 onUploadResult(data, filePath, guard, {ok, id, fileUrl, imageFileKey, reply});
                             }));
    handlers->append(connect(worker, &ImageProcess::sig_queryError, this, [this, data, guard, endOnce](QString error) {
        endOnce();
        onUploadError(data, guard, error);
    }));
    connect(this, &UploadPageWindow::sig_uploadSvg, worker, &ImageProcess::slot_uploadSVG);
    thread->start(QThread::InheritPriority);
    emit sig_uploadSvg(m_curImageName, filePath);
    // Later uploads have workers of their own.
    disconnect(this, &UploadPageWindow::sig_uploadSvg, worker, nullptr);
}

QJsonObject UploadPageWindow::uploadReport(const IMAGE_DATA& data, const UploadReply& reply, int entryType)
{
    QJsonObject report;
    report.insert(QStringLiteral("file_type"), data.fileType);
    const Jxen::_Jx_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    if (device.isConnected) {
        report.insert(QStringLiteral("device_mac"), device.address);
        report.insert(QStringLiteral("device_sn"), device.snNumber);
        report.insert(QStringLiteral("device_type"), device.type);
        report.insert(QStringLiteral("device_name"), device.name);
        report.insert(QStringLiteral("device_version"), device.firmwareVer);
        report.insert(QStringLiteral("connect_status"), 1);
    }
    report.insert(QStringLiteral("entry_type"), entryType != 0 ? QStringLiteral("canvas") : QStringLiteral("homepage"));
    report.insert(QStringLiteral("source_path"), data.sourcePath);
    report.insert(QStringLiteral("upload_status"), reply.ok);
    report.insert(QStringLiteral("ai_remove_bg"), data.aiRemoveBg);
    report.insert(QStringLiteral("select_remove_bg"), data.selectRemoveBg);
    report.insert(QStringLiteral("erase_remove_bg"), data.eraseRemoveBg);
    if (!data.cropType.isEmpty())
        report.insert(QStringLiteral("crop_type"), data.cropType);
    if (!data.convertType.isEmpty())
        report.insert(QStringLiteral("convert_type"), data.convertType);
    if (data.layers != 0 && data.convertType == QLatin1String("multipleLayer")
        && data.fileType.compare(QLatin1String("svg"), Qt::CaseInsensitive) != 0)
        report.insert(QStringLiteral("layers"), data.layers);
    report.insert(QStringLiteral("origin_file_path"), reply.fileUrl);
    report.insert(QStringLiteral("upload_file_path"), reply.imageFileKey);
    return report;
}

void UploadPageWindow::trackUploadFail(const char* entryType, const QString& detail, const QString& fileType)
{
    sensors_analytics::PropertiesNode node;
    node.SetString("entry_type", entryType);
    node.SetString("fail_reason", "后台解析失败");
    node.SetString("fail_detail", detail.toUtf8().toStdString());
    node.SetBool("is_success", false);
    node.SetString("file_type", fileType.toUtf8().toStdString());
    Jxen::JxTrack::trackEvent("PCUploadFail", node);
    Jxen::JxTrack::flush();
}

void UploadPageWindow::onUploadResult(const IMAGE_DATA& data, const QString& filePath, QThread* thread,
                                      const UploadReply& reply)
{
    const QJsonObject report = uploadReport(data, reply, m_showType);
    const QByteArray json = QJsonDocument(report).toJson(QJsonDocument::Compact);
    // The report names the user's file and machine: only its size is logged.
    qCDebug(lcDorvik) << "====PCUploadDeviceLog====" << json.size() << "bytes";
    Jxen::JxTrack::trackEvent("PCUploadDeviceLog", json.toStdString());
    Jxen::JxTrack::flush();
    QWidget* mainWindow = UploadPageHost::instance()->mainWindow();
    if (reply.ok) {
        Jxen::JxToast::showToastEx(tr("cut_UploadImageSuccess"), Jxen::JxToastEx::ToastType(1), mainWindow, false,
                                   3000);
        emit sig_addSvgData(readSvg(filePath), m_curImageName, true);
        emit showCanvas();
        if (m_filterPage)
            m_filterPage->getImageDataByName(m_curImageName, reply.id);
        backToLibrary();
    } else {
        Jxen::JxToast::showToastEx(tr("cut_UploadImageFailed"), Jxen::JxToastEx::ToastType(4), mainWindow, false, 3000);
        trackUploadFail("后台返回失败", reply.reply, data.fileType);
    }
    emit sig_hideLoading();
    Jxen::WorkerThreads::finish(thread);
}

void UploadPageWindow::onUploadError(const IMAGE_DATA& data, QThread* thread, const QString& error)
{
    Jxen::JxToast::showToastEx(error, Jxen::JxToastEx::ToastType(4), UploadPageHost::instance()->mainWindow(), false,
                               3000);
    emit sig_hideLoading();
    trackUploadFail("网络异常", error, data.fileType);
    Jxen::WorkerThreads::finish(thread);
}

QSize UploadPageWindow::thumbnailSize(const QSize& svgSize)
{
    if (svgSize.isEmpty())
        return QSize();
    return svgSize.scaled(QSize(256, 256), Qt::KeepAspectRatio);
}

void UploadPageWindow::slot_uploadLocalSvg(IMAGE_DATA data)
{
    const QString folder = FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("upload") + QDir::separator()
                           + QStringLiteral("svg_cache");
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).remove(QLatin1Char('-'));
    const QString svgCopy = folder + QDir::separator() + id + QStringLiteral(".svg");
    const QString thumbPath = folder + QDir::separator() + id + QStringLiteral("_thumb.png");
    const bool copied = FileUtil::copyFile(data.svgPath, svgCopy);

    // The history's picture paints the file as the canvas will (its
    // gradients and patterns included).
    const QImage thumb = CSVGDocument::SVGFileAsImage(QString::fromUtf8(readSvg(data.svgPath)).toStdWString(),
                                                      &UploadPageWindow::thumbnailSize);
    const bool thumbSaved = !thumb.isNull() && FileUtil::saveImage(thumb, thumbPath);
    if (!thumbSaved)
        qCDebug(lcDorvik) << "thumb.png error";

    SourceImageInfo row;
    row.id = id;
    row.materialFileKey = svgCopy;
    row.name = data.name;
    row.materialNo = QString();
    row.thumbnailFileUrl = thumbPath;
    row.updateTime = QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    row.userId = -1;
    // A row must never point at a missing copy: a failed copy counts as a
    // failed save.
    const bool saved = copied && UploadDBManager::instance()->insertImage(row);
    emit sig_hideLoading();
    QWidget* mainWindow = UploadPageHost::instance()->mainWindow();
    if (!saved) {
        QFile::remove(svgCopy);
        QFile::remove(thumbPath);
        Jxen::JxToast::showToastEx(tr("cut_UploadImageFailed"), Jxen::JxToastEx::ToastType(4), mainWindow, false, 3000);
        return;
    }
    Jxen::JxToast::showToastEx(tr("cut_UploadImageSuccess"), Jxen::JxToastEx::ToastType(1), mainWindow, false, 3000);
    emit sig_addSvgData(readSvg(data.svgPath), m_curImageName, true);
    emit showCanvas();
    if (m_filterPage)
        m_filterPage->updateLocalImgData(row);
    backToLibrary();
}
