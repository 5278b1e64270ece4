#include "JxWebCommon.h"

#include <QCoreApplication>
#include <QJsonDocument>

namespace {
JxWebCommon::PageRouter& router()
{
    static JxWebCommon::PageRouter r;
    return r;
}

QString jsonText(const QJsonObject& o)
{
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}
}  // namespace

JxWebCommon::JxWebCommon(QObject* parent) : QObject(parent) {}

void JxWebCommon::setPageRouter(PageRouter r)
{
    router() = std::move(r);
}

QString JxWebCommon::appVersion()
{
    return QCoreApplication::applicationVersion();
}

void JxWebCommon::setDevice(const QString& deviceJson)
{
    m_device = deviceJson;
    emit deviceChange();
}

void JxWebCommon::setLanguage(const QString& language)
{
    m_language = language;
    emit i18nNameChange();
}

void JxWebCommon::setProjectName(const QString& name)
{
    m_projectName = name;
    emit projectNameChange(name);
}

void JxWebCommon::setCanvasNeedSave(bool needSave)
{
    m_canvasNeedSave = needSave;
    emit canvasNeedSaveChange(needSave);
}

void JxWebCommon::setGuideOverlay(bool on)
{
    m_guide = on;
    emit guideOverlayChange(on);
}

void JxWebCommon::sendToJs(const QString& method, const QString& payload)
{
    emit qtToJs(method, payload);
    emit recvFromQt(method, payload);
}

void JxWebCommon::setGuide(bool on, bool extra)
{
    sendToJs(QStringLiteral("setGuide"), jsonText({{QStringLiteral("on"), on}, {QStringLiteral("extra"), extra}}));
}

void JxWebCommon::setcali(bool on)
{
    sendToJs(QStringLiteral("setcali"), jsonText({{QStringLiteral("on"), on}}));
}

void JxWebCommon::changeUpperBarIndex(int index)
{
    if (m_upperBarIndex != index) {
        m_upperBarIndex = index;
        emit upperBarIndexChange(index);
    }
    sendToJs(QStringLiteral("changeUpperBarIndex"), QString::number(index));
}

void JxWebCommon::changeSelectPadIndex(int index)
{
    if (m_selectPadIndex != index) {
        m_selectPadIndex = index;
        emit selectPadIndexChange(index);
    }
    sendToJs(QStringLiteral("changeSelectPadIndex"), QString::number(index));
}

void JxWebCommon::setTitleText(const QString& text)
{
    if (m_titleText != text) {
        m_titleText = text;
        emit titleTextChange(text);
    }
    sendToJs(QStringLiteral("setTitleText"), text);
}

void JxWebCommon::sendMsgToWeb(const QString& page, const QString& method, const QString& payload)
{
    emit sigSendMsgToWeb(page, method, payload);
    if (router())
        router()(page, method, payload);
}

void JxWebCommon::setStyleData(const QVariantMap& style)
{
    emit styleDataChange(style);
}

void JxWebCommon::jsToQt(const QString& name, const QString& data)
{
    emit recvFromJs(name, data);
}

void JxWebCommon::sendMsg(const QString& name, const QString& data)
{
    emit recvFromJs(name, data);
}

void JxWebCommon::addToCanvas(const QString& materialId, int type, const QString& url, const QString& name)
{
    emit sigAddToCanvas(materialId, type, url, name);
}

void JxWebCommon::openSetDialog(const QString& json, int type)
{
    emit sig_openSetDialog(json, type);
}

void JxWebCommon::setPageProperty(const QString& name, const QVariant& value)
{
    emit sig_setProperty(name, value);
}

void JxWebCommon::showTargetPage(int index, const QString& text)
{
    emit sit_showTargetPage(index, text);
}

void JxWebCommon::subGuide(const QString& json)
{
    emit sigSubGuide(json);
}

void JxWebCommon::makeStep(int step)
{
    emit updateMakeStep(step);
}

void JxWebCommon::topic(const QString& text)
{
    emit updateTopic(text);
}

void JxWebCommon::getPhotoList(const QString& logo, int operateTypeId, int type)
{
    emit sigGetPhotoList(logo, operateTypeId, type);
}

void JxWebCommon::openSubject(const QString& a, const QString& b)
{
    emit sigOpenSubject(a, b);
}

void JxWebCommon::reportEvent(const QString& name, const QJsonObject& common, const QJsonObject& properties)
{
    emit sig_reportEvent(name, common, properties);
}

void JxWebCommon::pageReady()
{
    emit jsInit();
}

void JxWebCommon::pageResized(int height)
{
    emit jsResize(height);
}

void JxWebCommon::dispatch(const QString& name, const QVariant& value)
{
    m_dispatched.insert(name, value);
    emit propertyDispatched(name, value);
}
