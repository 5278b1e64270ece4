#include "JxCanvasCommon.h"

#include "Common.h"
#include "FileUtil.h"
#include "JxAccountManager.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QWidget>

JxCanvasCommon::JxCanvasCommon(QObject* parent) : QObject(parent) {}

void JxCanvasCommon::setHandlers(QObject* owner, std::function<void(int, STRUCT_BASE_PLATE_DATA)> make,
                                 std::function<void(const QString&, int)> recentPad)
{
    m_canvasMgr = owner;
    m_make = std::move(make);
    m_recentPad = std::move(recentPad);
}

// ---- mat chooser ------------------------------------------------------------------------

void JxCanvasCommon::showMaterialSetView(const QJsonObject& object, int)
{
    emit sig_hideMsgBox();
    const QSize size = m_mainWindow ? m_mainWindow->size() : QSize(0, 0);
    updateMaterialSetView(object, size, nullptr);
}

void JxCanvasCommon::addWindowSize(QJsonObject& object, int h)
{
    if (h < 607) {
        object.insert(QStringLiteral("type"), 0);
        object.insert(QStringLiteral("height"), h - 80);
    } else {
        object.insert(QStringLiteral("type"), 1);
        object.insert(QStringLiteral("height"), qMin(h - 80, 650));
    }
    object.insert(QStringLiteral("width"), 450);
}

void JxCanvasCommon::updateMaterialSetView(QJsonObject object, const QSize& size, QWidget*)
{
    Common* common = Common::Instance();
    addWindowSize(object, size.height());
    object.insert(QStringLiteral("isGuide"), common->isGuide());
    object.insert(QStringLiteral("curMachine"), common->currentMachineType());
    object.insert(QStringLiteral("I18nName"), common->getI18nName());
    emit sig_showPadSetting(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)));
}

void JxCanvasCommon::slot_nextMaterialSet(int index, bool defalult)
{
    if (!m_canvasMgr || !m_make)
        return;
    Common* common = Common::Instance();
    if (defalult) {
        common->setDefaultPlateData(index);
        if (m_recentPad)
            m_recentPad(common->getCurrentDevice().series, index + 1);
    }
    const QList<STRUCT_BASE_PLATE_DATA> plates = common->getBasePlateData();
    if (index >= 0 && index < plates.size())
        m_make(index, plates.at(index));
}

// ---- material text stores ---------------------------------------------------------------

QString JxCanvasCommon::_getMaterFile(const QString& kind)
{
    const QString folder = QDir(FileUtil::getAppdataDir()).filePath(QStringLiteral("material"));
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    // The model code and the account become part of the name: they are made
    // safe so the file always lies directly in "material".
    const QString model = FileUtil::safeFileNamePart(Common::Instance()->getCurrentDevice().type);
    const QString account = FileUtil::safeFileNamePart(Jxen::JxAccountManager::Instance()->getAccount());
    return QDir(folder).filePath(kind + QStringLiteral("_%1_%2.json").arg(model, account));
}

QString JxCanvasCommon::_getMaterData(const QString& kind)
{
    QFile file(_getMaterFile(kind));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QByteArray bytes = file.readAll();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromUtf8(bytes);
}

void JxCanvasCommon::_setMaterData(const QString& text, const QString& kind)
{
    QFile file(_getMaterFile(kind));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(text.toUtf8());
    file.close();
}

QString JxCanvasCommon::getCustomMaterData() { return _getMaterData(QStringLiteral("customMater")); }
void JxCanvasCommon::setCustomMaterData(const QString& text) { _setMaterData(text, QStringLiteral("customMater")); }
QString JxCanvasCommon::getRecentlyMaterData() { return _getMaterData(QStringLiteral("recentlyMater")); }
void JxCanvasCommon::setRecentlyMaterData(const QString& text)
{
    _setMaterData(text, QStringLiteral("recentlyMater"));
}
