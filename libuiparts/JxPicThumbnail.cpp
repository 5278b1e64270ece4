#include "JxPicThumbnail.h"

#include "ui_JxPicThumbnail.h"

namespace Jxen {

JxPicThumbnail::JxPicThumbnail(const QString& picturePath, QWidget* parent) : QWidget(parent), ui(new Ui_JxPicThumbnail)
{
    setStyleSheet(QStringLiteral("QWidget#widget{border-image: url(%1);margin:8px;}").arg(picturePath));
    ui->setupUi(this);
}

JxPicThumbnail::~JxPicThumbnail()
{
    delete ui;
}

void JxPicThumbnail::setNameText(const QString& name)
{
    m_name = name;
}

void JxPicThumbnail::on_pushButton_clicked()
{
    emit closeWidget(m_name);
}

}  // namespace Jxen
