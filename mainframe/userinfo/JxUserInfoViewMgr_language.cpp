// The interface language (the restart prompt, the restart file and the
// in-place switch) and the machine's display languages with their packs.

#include "JxUserInfoViewMgr.h"

#include "ButtonFactory.h"
#include "CCosManager.h"
#include "Common.h"
#include "DpiUtil.h"
#include "FileUtil.h"
#include "JxCommonDialog.h"
#include "JxConfigManager.h"
#include "JxDeviceMgr.h"
#include "JxPath.h"
#include "JxSetting.h"
#include "JxSwitchLangView.h"
#include "JxWindowHost.h"
#include "device_manager.h"
#include "jxmainwindow.h"
#include "DorvikLog.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QSaveFile>
#include <QTranslator>
#include <QVBoxLayout>

namespace {

const char kMaskStyle[] = "background-color: rgba(0, 0, 0, 76);";

JxWindowHost* host()
{
    return JxWindowHost::instance();
}

// What a language-pack download hands back to the GUI thread.
struct PackDownload {
    QByteArray bytes;
    QString error;
};

}  // namespace

QString JxUserInfoViewMgr::languageCode(int index)
{
    return JxSetting::languageCodeAt(index);
}

// --- the settings page's language lists ---

void JxUserInfoViewMgr::slot_setLanguage(int index, int type, const QString& fileKey)
{
    if (type == 1) {
        checkMachineLang(index, fileKey);
        return;
    }
    if (type != 0)
        return;
    if (!fileKey.isEmpty()) {
        Common::runAsyncWithWatcher(
            this, [fileKey] { return CCosManager::instance()->downloadFileByFileKey(fileKey); },
            [](const QString& text) { qCDebug(lcDorvik) << "language file:" << text.size() << "characters"; },
            [](const QString& error) { qCDebug(lcDorvik) << "language file download failed:" << error; });
    }
    slot_languageChange(index);
}

// --- restart prompt ---

void JxUserInfoViewMgr::slot_languageChange(int index)
{
    m_restartLanguage = -1;
    QWidget* frame = centralFrame();
    JxMainWindow* window = host()->mainWindow();
    if (!frame || !window)
        return;
    auto* prompt = new JxSwitchLangView(frame);
    m_switchLangView = prompt;
    connect(prompt, &QObject::destroyed, this, [this] {
        if (JxMainWindow* main = host()->mainWindow())
            main->hideShadowMask2();
        if (m_setting)
            emit m_setting->setLanguageResult(false);
    });
    connect(prompt, &JxSwitchLangView::sig_restartApp, this, [this, prompt, index] {
        prompt->close();
        closeSettingDialog();
        if (JxMainWindow* main = host()->mainWindow())
            main->closeWindowByH5();
        m_restartLanguage = index;
    });
    prompt->show();
    window->showShadowMask2(false, QString::fromLatin1(kMaskStyle));
    prompt->show();
    prompt->centerWidget();
    prompt->raise();
    prompt->setFocus(Qt::OtherFocusReason);
}

JxSwitchLangView* JxUserInfoViewMgr::switchLangView() const
{
    return m_switchLangView.data();
}

void JxUserInfoViewMgr::saveLanguageForRestart()
{
    // No language chosen: the language of the last choice stays. The file
    // is the old one or the whole new one (a cut-short file would start the
    // program in the system's language).
    const QString code = languageCode(m_restartLanguage);
    if (code.isEmpty())
        return;
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << code;
    if (!FileUtil::writeToFile(recentFile(QStringLiteral("language"), QStringLiteral("last_language_seralize.dat")),
                               bytes))
        qCWarning(lcDorvik) << "the chosen language could not be stored for the next start";
}

void JxUserInfoViewMgr::setIsForSwitchLanguageRestartApp(bool restart)
{
    if (!restart)
        m_restartLanguage = -1;
}

void JxUserInfoViewMgr::onSwitchLanguage(Type_Language languageType)
{
    QString locale;
    bool chinese = true;
    if (languageType == LANG_FOLLOW_SYSTEM) {
        chinese = DpiUtil::IsDomesticUsers();
        locale = chinese ? QStringLiteral("Mervo_zh") : QStringLiteral("Mervo_en");
    } else if (languageType == LANG_ENGLISH) {
        locale = QStringLiteral("Mervo_en_US");
        chinese = false;
    } else {
        locale = QStringLiteral("Mervo_zh_CN");
    }
    Common::Instance()->setChineseLanguage(chinese);
    if (languageType == m_currentLanguage)
        return;
    m_currentLanguage = languageType;
    if (m_translator && !m_translator->load(QStringLiteral(":/i18n/") + locale, QString(), QString(), QString()))
        qCWarning(lcDorvik) << "no translation" << locale << "(the built-in texts stay)";
    emit sig_setI18nName(locale);
}

// --- machine display languages ---

QPair<int, int> JxUserInfoViewMgr::parseLugValue(int value)
{
    const QString text = QString::number(value);
    const int zero = text.indexOf(QLatin1Char('0'));
    if (zero <= 0)
        return qMakePair(-1, value);
    const int first = text.left(zero).toInt();
    const int second = zero == text.size() - 1 ? -1 : text.mid(zero + 1).toInt();
    return qMakePair(first, second);
}

int JxUserInfoViewMgr::machineLanguageCode(const QPair<int, int>& parsed)
{
    if (parsed.second < 0)
        return parsed.first;
    if (parsed.first < 0 || parsed.first == 255)
        return parsed.second;
    return -1;
}

bool JxUserInfoViewMgr::slot_langChange(int slot)
{
    return Jxen::DeviceManager::instance().checkedK8Lcd(TYPE_MACHINE(2), slot);
}

QString JxUserInfoViewMgr::languagePackPath(int code)
{
    return Jxen::JxPath::getAppUserDataPath() + QStringLiteral("M740_FONT_LUG_") + QString::number(code)
           + QStringLiteral(".bin");
}

bool JxUserInfoViewMgr::isAcceptedPackAddress(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    const QString testHost =
        Jxen::JxConfigManager::instance()->value(QStringLiteral("update/allowHttpHost")).toString();
    return url.scheme() == QLatin1String("http") && !testHost.isEmpty() && url.host() == testHost;
}

void JxUserInfoViewMgr::finishMachineLang(bool success, int type)
{
    m_machineLanguageBusy = false;
    if (m_setting)
        emit m_setting->setMachineLanguageResult(success, type);
}

void JxUserInfoViewMgr::checkMachineLang(int code, const QString& fileKey)
{
    if (!Common::Instance()->getCurrentDevice().isConnected) {
        closeSettingDialog();
        if (m_setting)
            emit m_setting->setMachineLanguageResult(false, 0);
        emit sig_hideLoading2();
        return;
    }
    if (m_machineLanguageBusy) {
        qCWarning(lcDorvik) << "a machine language change is running; the new pick waits for it";
        return;
    }
    m_machineLanguageBusy = true;
    const int slot = code == 1 ? 0 : code == 3 ? 1 : 2;
    // Refresh the display report: go on when it arrives or after the wait.
    QPointer<JxUserInfoViewMgr> self(this);
    auto proceeded = std::make_shared<bool>(false);
    auto report = std::make_shared<QMetaObject::Connection>();
    const auto next = [self, proceeded, report, code, fileKey, slot] {
        if (*proceeded || !self)
            return;
        *proceeded = true;
        QObject::disconnect(*report);
        self->continueMachineLang(code, fileKey, slot);
    };
    *report = connect(this, &JxUserInfoViewMgr::sig_getLcdInfoSuccess, this, next);
    wait(kLcdWaitMs, Qt::PreciseTimer, next);
    Jxen::DeviceManager::instance().checkedK8Lcd(TYPE_MACHINE(0), -1);
}

void JxUserInfoViewMgr::continueMachineLang(int code, const QString& fileKey, int slot)
{
    if (!Common::Instance()->getCurrentDevice().isConnected) {
        qCWarning(lcDorvik) << "the machine went while its display report was awaited";
        emit sig_hideLoading2();
        finishMachineLang(false, 0);
        return;
    }
    if (!m_lcdInfo.contains(QStringLiteral("Lug2")))
        m_lcdInfo.insert(QStringLiteral("Lug2"), 0);
    const int present = m_lcdInfo.value(QStringLiteral("Lug2"));
    qCDebug(lcDorvik) << "==============checkMachineLang=============" << present << code;
    if (slot == 0 || slot == 1 || present == code) {
        emit sig_hideLoading2();
        const bool ok = slot_langChange(slot);
        finishMachineLang(ok, 1);
        if (ok && Common::Instance()->currentMachineIsK8())
            Jxen::DeviceManager::instance().checkedK8Lcd(TYPE_MACHINE(0), -1);
        return;
    }
    const QUrl address(fileKey);
    if (!isAcceptedPackAddress(address)) {
        qCWarning(lcDorvik) << "language pack refused: not an https address";
        emit Jxen::DeviceManager::instance().sig_closeFromDisconnect();
        emit sig_hideLoading2();
        finishMachineLang(false, 0);
        return;
    }
    Common::runAsyncWithWatcher(
        this,
        [address, stallMs = packStallMs]() -> PackDownload {
            PackDownload out;
            QNetworkAccessManager manager;
            QNetworkRequest request(address);
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
            // A server that stops answering ends the download (and the
            // change, which refuses others while it runs) instead of holding it.
            request.setTransferTimeout(stallMs);
            QNetworkReply* reply = manager.get(request);
            QEventLoop loop;
            QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
            QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
                if (received > kMaxPackBytes)
                    reply->abort();
            });
            if (QCoreApplication* app = QCoreApplication::instance())
                QObject::connect(app, &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
            if (!reply->isFinished())
                loop.exec();
            if (reply->error() != QNetworkReply::NoError || !reply->isFinished())
                out.error = reply->errorString();
            else
                out.bytes = reply->readAll();
            if (out.bytes.size() > kMaxPackBytes) {
                out.bytes.clear();
                out.error = QStringLiteral("language pack too large");
            }
            delete reply;
            return out;
        },
        [this, code, fileKey, slot](const PackDownload& result) {
            onLangPackDownloaded(code, fileKey, slot, result.bytes, result.error);
        },
        [this, code, fileKey, slot](const QString& error) {
            onLangPackDownloaded(code, fileKey, slot, QByteArray(), error);
        });
}

void JxUserInfoViewMgr::onLangPackDownloaded(int code, const QString& fileKey, int slot, const QByteArray& bytes,
                                             const QString& error)
{
    if (!error.isEmpty() || bytes.isEmpty()) {
        qCWarning(lcDorvik) << "Download failed:" << error;
        emit Jxen::DeviceManager::instance().sig_closeFromDisconnect();
        emit sig_hideLoading2();
        finishMachineLang(false, 0);
        showLangUpgradError({code, fileKey}, true);
        return;
    }
    const QString path = languagePackPath(code);
    QSaveFile file(path);
    if (!FileUtil::openPrivate(file, QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
        || !FileUtil::commitSaveFile(file)) {
        qCWarning(lcDorvik) << "language pack not written:" << file.errorString();
        emit sig_hideLoading2();
        finishMachineLang(false, 0);
        showLangUpgradError({code, fileKey}, true);
        return;
    }
    Jxen::DeviceManager* device = &Jxen::DeviceManager::instance();
    if (!device->isDeviceConnected()) {
        // The machine went during the download: nothing would answer the transfer.
        qCWarning(lcDorvik) << "the machine went before its language pack could be sent";
        emit sig_hideLoading2();
        finishMachineLang(false, 0);
        showLangUpgradError({code, fileKey}, true);
        return;
    }
    // The transfer ends with the machine's status or with the link's end,
    // whichever comes first.
    auto ended = std::make_shared<bool>(false);
    connect(
        device, &Jxen::DeviceManager::sig_upgradeLangStatu, this,
        [this, device, ended, code, fileKey, slot](bool ok) {
            disconnect(device, &Jxen::DeviceManager::sig_upgradeLangStatu, this, nullptr);
            disconnect(device, &Jxen::DeviceManager::sig_deviceDisconnected, this, nullptr);
            if (*ended)
                return;
            *ended = true;
            qCDebug(lcDorvik) << "K8 respone state" << (ok ? "true" : "false") << code;
            emit sig_hideLoading2();
            if (!ok) {
                finishMachineLang(false, 0);
                showLangUpgradError({code, fileKey}, false);
                return;
            }
            slot_langChange(slot);
            finishMachineLang(true, 0);
            if (Common::Instance()->currentMachineIsK8())
                Jxen::DeviceManager::instance().checkedK8Lcd(TYPE_MACHINE(0), -1);
        },
        Qt::QueuedConnection);
    connect(
        device, &Jxen::DeviceManager::sig_deviceDisconnected, this,
        [this, device, ended, code, fileKey] {
            disconnect(device, &Jxen::DeviceManager::sig_upgradeLangStatu, this, nullptr);
            disconnect(device, &Jxen::DeviceManager::sig_deviceDisconnected, this, nullptr);
            if (*ended)
                return;
            *ended = true;
            qCWarning(lcDorvik) << "the machine went during the language pack transfer";
            emit sig_hideLoading2();
            finishMachineLang(false, 0);
            showLangUpgradError({code, fileKey}, false);
        },
        Qt::QueuedConnection);
    device->upgradeLang(path);
    qCDebug(lcDorvik) << "语言包文件已保存到：" << path;
}

void JxUserInfoViewMgr::showLangUpgradError(QPair<int, QString> pack, bool retry)
{
    JxMainWindow* window = host()->mainWindow();
    if (pack.first == -1 || !window)
        return;
    auto* dialog = new Jxen::JxCommonDialog(window);
    dialog->setObjectName(QStringLiteral("machineLanguageError"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setDialogSize(480);
    dialog->setTitle(retry ? tr("cut_Fail") : tr("cut_langPack_update_exception"));
    auto* content = new QWidget(dialog);
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(12);
    auto* text = new QLabel(retry ? tr("cut_tryAgain_language") : tr("cut_langPack_exception"), content);
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("font-size:14px; color:#5B5F70;"));
    layout->addWidget(text);
    dialog->setContentWidget(content);
    QPushButton* button = Jxen::ButtonFactory::createCalibrateBtn(retry ? tr("cut_ReTry") : tr("cut_update_again"),
                                                                  dialog, QStringLiteral("FIRST_BTN_SMALL"));
    dialog->setButtons({button});
    connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
    connect(dialog, &QDialog::accepted, this, [this, pack] {
        if (Common::Instance()->getCurrentDevice().isConnected) {
            if (m_setting)
                emit sig_showLanguageLoading();
            checkMachineLang(pack.first, pack.second);
        } else if (m_deviceMgr) {
            m_deviceMgr->showDeviceConnectionView(false, false, true);
        }
    });
    window->showWithMask(dialog, false);
    dialog->open();
}
