#include "UploadSavePageView.h"

#include "JxAccountManager.h"
#include "JxToast.h"
#include "JxTrack.h"
#include "UploadCanvasView.h"
#include "UploadPageHost.h"
#include "DorvikLog.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtDebug>

UploadSavePageView::UploadSavePageView(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    QFont font = this->font();
    font.setPixelSize(16);
    m_preview = new UploadCanvasView(this);
    m_preview->setAttribute(Qt::WA_TranslucentBackground);
    m_preview->setDrop(false);
    m_preview->setFont(font);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("UPLOAD_NAME_LE"));
    m_name->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_name->setFixedHeight(40);
    m_name->setMaxLength(50);
    m_name->setAlignment(Qt::AlignLeft);
    m_name->setTextMargins(20, 0, 20, 0);
    m_name->setPlaceholderText(tr("cut_PleaseEnter"));
    m_name->setFont(font);
    m_caption = new QLabel(this);
    m_caption->setFixedHeight(20);
    m_caption->setAlignment(Qt::AlignLeft);
    m_caption->setTextFormat(Qt::RichText);
    m_caption->setText(QStringLiteral("<font color='red'>*</font>") + tr("cut_ImageName"));
    m_caption->setFont(font);
    auto* fields = new QVBoxLayout;
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(11);
    fields->addWidget(m_caption);
    fields->addWidget(m_name);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(60, 60, 60, 60);
    outer->setSpacing(30);
    outer->addLayout(fields);
    outer->addWidget(m_preview);
}

void UploadSavePageView::setImageFilePath(const QString& path)
{
    m_path = path;
    m_preview->setImageFilePath(path);
}

void UploadSavePageView::setImageData(IMAGE_DATA data)
{
    data.viewTransform = QTransform();
    m_data = data;
    m_preview->setImageData(m_data);
}

void UploadSavePageView::initUpload()
{
    emit sig_canUploadChanged(true);
    m_name->clear();
}

void UploadSavePageView::showEvent(QShowEvent* event)
{
    m_name->clear();
    sensors_analytics::PropertiesNode node;
    node.SetString("page_code", "dorpc00028");
    node.SetString("page_name", "rename_layer");
    node.SetString("page_title", "图像命名");
    Jxen::JxTrack::registerCommonProperties(node);
    QWidget::showEvent(event);
}

void UploadSavePageView::slot_uploadSvgData()
{
    qCDebug(lcDorvik) << "用户上传自定义图像！";
    if (!Jxen::JxAccountManager::Instance()->getLoginState()) {
        emit loginFromInvalidLogin();
        return;
    }
    if (m_name->text().isEmpty()) {
        Jxen::JxToast::showToastEx(tr("cut_NameEmpty"), Jxen::JxToastEx::ToastType(3),
                                   UploadPageHost::instance()->mainWindow(), false, 3000);
        return;
    }
    emit sig_canUploadChanged(false);
    emit sig_uploadSvg(m_name->text(), m_data.svgPath);
}

void UploadSavePageView::slot_prev()
{
    if (m_data.isSvg)
        emit sig_prePage(0);
    else
        emit sig_prePage(m_data.isLayered ? 3 : 2);
}

void UploadSavePageView::onLoginOrSkipLoginOccurs()
{
    slot_uploadSvgData();
}
