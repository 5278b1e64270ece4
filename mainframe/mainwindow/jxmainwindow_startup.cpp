// One-time start-up steps of the main window: clean-up after a fresh
// installation, the start-up machine chooser, the device manager's start and
// binding the beginner-guide overlay.

#include "jxmainwindow.h"

#include "Common.h"
#include "JxBeginner.h"
#include "WindowControls.h"
#include "JxConfigManager.h"
#include "JxDeviceSelection.h"
#include "JxPath.h"
#include "JxTrack.h"
#include "JxWindowHost.h"
#include "DorvikLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QtDebug>

namespace {

QString& installMarkerOverride()
{
    static QString path;
    return path;
}

}  // namespace

QString JxMainWindow::installMarkerPath()
{
    if (!installMarkerOverride().isEmpty())
        return installMarkerOverride();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("install.ini"));
}

void JxMainWindow::setInstallMarkerPath(const QString& path)
{
    installMarkerOverride() = path;
}

void JxMainWindow::checkIsUpdate()
{
    const QString marker = installMarkerPath();
    if (!QFileInfo::exists(marker))
        return;
    {
        QSettings install(marker, QSettings::IniFormat);
        if (!install.value(QStringLiteral("Installed"), false).toBool())
            return;
    }
    QFile::remove(marker);

    const QString configPath = QDir(Jxen::JxPath::getAppDataPath()).filePath(QStringLiteral("config.ini"));
    if (!QFile::setPermissions(configPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        qCWarning(lcDorvik).noquote() << "Failed to set permissions for" << configPath;

    QSettings config(configPath, QSettings::IniFormat);
    for (const char* key : {"userAlreadyLogged", "debugH5", "test", "deginnerGuide"}) {
        const QString name = QString::fromLatin1(key);
        if (config.contains(name)) {
            config.remove(name);
            config.sync();
        }
    }
}

void JxMainWindow::initBeginner()
{
    Jxen::JxBeginner* guide = Jxen::JxBeginner::instance();
    if (m_windowFrame) {
        guide->setMainWidget(m_windowFrame);
        guide->setGeometry(m_windowFrame->rect());
    }
    openCloseButtonToGuide(guide);
    if (m_frameResizeEnabled)
        resetResizableWidget(false);
}

void JxMainWindow::initBeginner(QWidget* host, int x, int y, int width, int height)
{
    Jxen::JxBeginner* guide = Jxen::JxBeginner::instance();
    guide->setMainWidget(host);
    guide->setGeometry(x, y, width, height);
    openCloseButtonToGuide(guide);
    if (m_draggableWidget)
        m_draggableWidget->raise();
    if (m_frameResizeEnabled)
        resetResizableWidget(false);
}

void JxMainWindow::openCloseButtonToGuide(Jxen::JxBeginner* guide)
{
    // The title bar's close button stays usable under the guide: closing
    // asks as it does at any other time.
    guide->setOpenWidgets({m_windowControls ? m_windowControls->closeButton() : nullptr});
}

QRect JxMainWindow::mainPageRectInFrame(const QRectF& cssRect) const
{
    if (!m_mainPageView || !m_windowFrame || !m_mainPageView->isVisibleTo(m_windowFrame) || m_mainPageView->width() <= 0
        || cssRect.isEmpty())
        return QRect();
    // The page's own zoom turns its CSS pixels into the view's.
    const QVariant zoom = m_mainPageView->property("zoomFactor");
    const qreal factor = zoom.isValid() && zoom.toReal() > 0 ? zoom.toReal() : 1.0;
    const QRect inView = QRectF(cssRect.topLeft() * factor, cssRect.size() * factor).toAlignedRect();
    const QRect shown = inView.intersected(m_mainPageView->rect());
    if (shown.isEmpty())
        return QRect();
    return shown.translated(m_mainPageView->mapTo(m_windowFrame, QPoint(0, 0)));
}

void JxMainWindow::appUpdateVersionFinished()
{
    JxWindowHost* host = JxWindowHost::instance();
    JxWindowHost::call(host->showLoginViewHook);
    JxWindowHost::call(host->startDeviceManagerHook);
}

JxDeviceSelection* JxMainWindow::deviceSelection() const
{
    return qobject_cast<JxDeviceSelection*>(m_deviceSelection.data());
}

bool JxMainWindow::showDeviceSelection()
{
    if (!Jxen::JxConfigManager::instance()->isShowDeviceSection())
        return false;
    m_deviceSelectionShown = true;
    if (!m_deviceSelection) {
        JxWindowHost* host = JxWindowHost::instance();
        connect(host, &JxWindowHost::showLoadding, this, [host] { JxWindowHost::call(host->showCanvasLoadingHook); });
        auto* chooser = new JxDeviceSelection(m_windowFrame);
        m_deviceSelection = chooser;
        // The confirm button appears once loading is over.
        connect(host, &JxWindowHost::hideLoadding, chooser, [host, chooser] {
            JxWindowHost::call(host->hideCanvasLoadingHook);
            chooser->setBtnVisable(true);
        });
        connect(chooser, &JxDeviceSelection::sig_selectDevice, this, [this](Jxen::_Jx_DEVICE_DATA device) {
            const QString model = device.type;
            Jxen::JxTrack::refreshMakeSessionId("model", model.toUtf8().toStdString());
            Jxen::JxConfigManager::instance()->setLastConnectedModelType(model);
            Common::Instance()->seralizeRecentUsedMachine(model);
            emit sig_selectDevice(device);
            Jxen::JxConfigManager::instance()->setShowDeviceSection(false);
            JxWindowHost* windowHost = JxWindowHost::instance();
            if (model == QLatin1String("Z5"))
                JxWindowHost::call(windowHost->restartForMachineSwitchHook);
            else
                JxWindowHost::call(windowHost->startFirstGuideHook);
        });
    }
    if (m_windowFrame)
        m_deviceSelection->setGeometry(m_windowFrame->rect());
    m_deviceSelection->show();
    return true;
}

void JxMainWindow::initDeviceSelection()
{
    if (!showDeviceSelection())
        return;
    disconnect(this, &JxMainWindow::sig_selectDevice, this, nullptr);
    connect(this, &JxMainWindow::sig_selectDevice, this, [this] {
        JxWindowHost::call(JxWindowHost::instance()->startDeviceManagerHook);
        disconnect(this, &JxMainWindow::sig_selectDevice, this, nullptr);
    });
}
