// The text-curve and distortion pop-ups: QML views opened by the curve and
// warp buttons (and by the tool bar's distortion request), whose signals the
// item relays, and which commit or restore their value when they close.

#include "ToolBarItem.h"
#include "ToolBarItemShared.h"

#include "Common.h"
#include "EditorHost.h"
#include "JxPushButton.h"
#include "JxQuickPopup.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QJSValue>
#include <QJsonObject>
#include <QQuickItem>
#include <QUrl>

using namespace toolbaritem;

namespace {

const char kCurveSource[] = "qrc:/ui/qml/MakePage/TextCurvePopup.qml";
const char kDistortSource[] = "qrc:/ui/qml/MakePage/ElementDistortion/ElementDistortionPopup.qml";

void reportButton(const QString& name, const QString& title)
{
    const QJsonObject page{{QStringLiteral("page_code"), QStringLiteral("dorpc00006")},
                           {QStringLiteral("page_name"), QStringLiteral("graphic")},
                           {QStringLiteral("page_title"), QStringLiteral("画布")}};
    const QJsonObject element{{QStringLiteral("element_type"), QStringLiteral("button")},
                              {QStringLiteral("element_name"), name},
                              {QStringLiteral("element_title"), title}};
    EditorHost::instance()->reportEvent(QStringLiteral("PCElementClick"), page, element);
}

QObject* rootOf(JxQuickPopup* popup)
{
    QObject* root = popup ? popup->rootObject() : nullptr;
    if (!root)
        qCWarning(lcDorvik) << "rootObject is null";
    return root;
}

}  // namespace

JxQuickPopup* ToolBarItem::curvePopup() const
{
    return m_curvePopup;
}

JxQuickPopup* ToolBarItem::distortPopup() const
{
    return m_distortPopup;
}

JxQuickPopup* ToolBarItem::newPopup()
{
    QWidget* main = EditorHost::instance()->mainWindow();
    auto* popup = new JxQuickPopup(main ? main : this);
    popup->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    return popup;
}

// ---- Text curve ---------------------------------------------------------------------------------

void ToolBarItem::openCurvePopup()
{
    reportButton(QStringLiteral("Curve"), QStringLiteral("曲线"));
    if (m_curvePopup) {
        if (m_curvePopup->status() == QQuickWidget::Ready)
            showCurvePopup();
        return;
    }
    JxQuickPopup* popup = newPopup();
    m_curvePopup = popup;
    connect(popup, &QQuickWidget::statusChanged, this, [this](QQuickWidget::Status status) {
        if (status == QQuickWidget::Ready)
            onCurveReady();
    });
    popup->setSource(QUrl(QString::fromLatin1(kCurveSource)));
}

void ToolBarItem::onCurveReady()
{
    QObject* root = rootOf(m_curvePopup);
    if (!root)
        return;
    connect(root, SIGNAL(applyCurvature(int, bool)), this, SIGNAL(sig_elementCurvature(int, bool)));
    connect(root, SIGNAL(hide()), this, SLOT(slot_closeCurvature()));
    connect(root, SIGNAL(buttonClicked(QString, QString)), this, SLOT(slot_popupButtonClicked(QString, QString)));
    connect(m_curvePopup, &JxQuickPopup::sig_clsoe, this, &ToolBarItem::onCurveClosed);
    showCurvePopup();
}

void ToolBarItem::showCurvePopup()
{
    QObject* root = rootOf(m_curvePopup);
    if (!root)
        return;
    root->setProperty("suppressApply", true);
    root->setProperty("curveValue", m_curveBtn->getCurvature());
    root->setProperty("originalValue", m_curveBtn->getCurvature());
    root->setProperty("i18n", Common::Instance()->getI18nName());
    root->setProperty("suppressApply", false);

    const QPoint corner = m_curveBtn->mapToGlobal(QPoint(0, 0));
    const int width = m_curvePopup->width();
    const int left = (corner.x() + (corner.x() + m_curveBtn->width() - 1)) / 2 - width / 2;
    m_curvePopup->move(left, corner.y() + m_curveBtn->height() + 9);
    m_curvePopup->show();
    emit sig_activeCurvature(true);
}

void ToolBarItem::onCurveClosed()
{
    QObject* root = rootOf(m_curvePopup);
    if (!root || root->property("skipRestoreOnClose").toBool())
        return;
    const int original = root->property("originalValue").toInt();
    const bool preview = root->property("m_preView").toBool();
    emit sig_elementCurvature(original, preview);
    emit sig_activeCurvature(false);
    root->setProperty("curveValue", original);
}

void ToolBarItem::slot_popupButtonClicked(const QString& name, const QString& title)
{
    reportButton(name, title);
}

void ToolBarItem::slot_closeCurvature()
{
    emit sig_activeCurvature(false);
    if (m_curvePopup)
        m_curvePopup->destroyPopup();
}

// ---- Distortion ---------------------------------------------------------------------------------

void ToolBarItem::openDistortionPopup()
{
    reportButton(QStringLiteral("warp"), QStringLiteral("扭曲"));
    if (m_distortPopup) {
        if (m_distortPopup->status() == QQuickWidget::Ready)
            showDistortionWithButtonValues();
        return;
    }
    JxQuickPopup* popup = newPopup();
    m_distortPopup = popup;
    connect(popup, &QQuickWidget::statusChanged, this, [this](QQuickWidget::Status status) {
        if (status == QQuickWidget::Ready)
            onDistortionReady(false);
    });
    connect(popup, &JxQuickPopup::sig_clsoe, this, &ToolBarItem::commitDistortion);
    popup->setSource(QUrl(QString::fromLatin1(kDistortSource)));
}

void ToolBarItem::showDistortionPopup()
{
    if (!m_warpBtn)
        return;
    if (!m_distortPopup) {
        JxQuickPopup* popup = newPopup();
        m_distortPopup = popup;
        connect(popup, &QQuickWidget::statusChanged, this, [this](QQuickWidget::Status status) {
            if (status == QQuickWidget::Ready)
                onDistortionReady(true);
        });
        connect(popup, &JxQuickPopup::sig_clsoe, this, &ToolBarItem::commitDistortion);
    }
    // Loading again gives a fresh pop-up with the button's values.
    m_distortPopup->setSource(QUrl(QString::fromLatin1(kDistortSource)));
}

void ToolBarItem::showDistortionWithButtonValues()
{
    QObject* root = rootOf(m_distortPopup);
    if (!root)
        return;
    root->setProperty("curveValue", m_warpBtn->getDistortValue());
    root->setProperty("originalValue", m_warpBtn->getDistortValue());
    root->setProperty("originalNumber", m_warpBtn->getDistortType());
    root->setProperty("selectedNumber", m_warpBtn->getDistortType());
    root->setProperty("i18n", Common::Instance()->getI18nName());
    root->setProperty("m_bDistort", m_warpBtn->getDistortType() != -1);
    m_distortPopup->move(m_warpBtn->mapToGlobal(QPoint(0, m_warpBtn->height())));
    m_distortPopup->show();
}

void ToolBarItem::onDistortionReady(bool secondWay)
{
    if (secondWay)
        adjustSize();
    QObject* root = rootOf(m_distortPopup);
    if (!root)
        return;
    connect(root, SIGNAL(applyDistortionParam(QVariant)), this, SLOT(slot_elementDistortion(QVariant)));
    connect(root, SIGNAL(restoreDistortionParam()), this, SIGNAL(sig_restoreDistortionParam()));
    connect(root, SIGNAL(hide()), this, SLOT(slot_distortionHide()));
    connect(root, SIGNAL(buttonClicked(QString, QString)), this, SLOT(slot_popupButtonClicked(QString, QString)));
    if (!secondWay) {
        showDistortionWithButtonValues();
        return;
    }
    qCDebug(lcDorvik) << "distortion pop-up for type" << m_warpBtn->getDistortType() << "value"
                      << m_warpBtn->getDistortValue();
    root->setProperty("curveValue", m_warpBtn->getDistortValue());
    root->setProperty("originalValue", m_warpBtn->getDistortValue());
    root->setProperty("originalNumber", m_warpBtn->getDistortType());
    root->setProperty("selectedNumber", m_warpBtn->getDistortType());
    root->setProperty("m_bDistort", m_warpBtn->getDistortType() != -1);
    const QPoint corner = m_warpBtn->mapToGlobal(QPoint(0, 0));
    const int width = m_distortPopup->width();
    m_distortPopup->move(corner.x() + (width / 3 - width) / 2, corner.y() + m_warpBtn->height());
    m_distortPopup->show();
}

void ToolBarItem::commitDistortion()
{
    QObject* root = m_distortPopup ? m_distortPopup->rootObject() : nullptr;
    if (!root)
        return;
    const int originalNumber = root->property("originalNumber").toInt();
    const int selectedNumber = root->property("selectedNumber").toInt();
    const int value = root->property("curveValue").toInt();
    const int originalValue = root->property("originalValue").toInt();
    const bool preview = root->property("m_bPreview").toBool();
    const bool distorted = root->property("m_bDistort").toBool();
    qCDebug(lcDorvik) << "====sig_elementDistortion====" << originalNumber << selectedNumber << value << originalValue
                      << m_warpBtn->getDistortValue() << m_warpBtn->getDistortType() << (preview ? "true" : "false");
    if (!preview)
        return;
    emit sig_elementDistortion({{QStringLiteral("distortType"), selectedNumber},
                                {QStringLiteral("distortValue"), value},
                                {QStringLiteral("bDdistort"), distorted},
                                {QStringLiteral("bPreView"), false},
                                {QStringLiteral("bClose"), true}});
}

void ToolBarItem::slot_distortionHide()
{
    if (!m_distortPopup || !m_distortPopup->rootObject())
        return;
    commitDistortion();
    m_distortPopup->destroyPopup();
}

void ToolBarItem::slot_elementDistortion(QVariant distortData)
{
    if (distortData.userType() == qMetaTypeId<QJSValue>())
        distortData = distortData.value<QJSValue>().toVariant();
    emit sig_elementDistortion(distortData.toMap());
}
