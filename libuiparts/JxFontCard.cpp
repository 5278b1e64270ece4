#include "JxFontCard.h"

#include "ui_JxFontCard.h"

#include <QFontMetrics>
#include <QIcon>
#include <QMouseEvent>
#include <QRandomGenerator>

namespace Jxen {

namespace {

const char kGreyBorder[] = "border: 1px solid #EAEAEA;";
const char kCyanBorder[] = "border: 1px solid #23D0D8;";

QString gradient(const char* top, const char* bottom)
{
    return QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0.33 %1, stop:1 %2);")
        .arg(QLatin1String(top), QLatin1String(bottom));
}

}  // namespace

QStringList JxFontCard::backgroundStyles()
{
    return {
        gradient("#F4FBFD", "rgba(255, 255, 255, 0)"), gradient("#F4EFFC", "rgba(239, 249, 252, 0)"),
        gradient("#F0EFFC", "rgba(239, 249, 252, 0)"), gradient("#FAEFFC", "rgba(239, 249, 252, 0)"),
        gradient("#FCEFF5", "rgba(239, 249, 252, 0)"), gradient("#F0FCEF", "rgba(239, 249, 252, 0)"),
        gradient("#EFFCF9", "rgba(239, 249, 252, 0)"), gradient("#EFF5FC", "rgba(239, 249, 252, 0)"),
        gradient("#FCF9EF", "rgba(252, 249, 239, 0)"), gradient("#EAFFFE", "rgba(239, 249, 252, 0)"),
    };
}

JxFontCard::JxFontCard(QWidget* parent) : QWidget(parent), ui(new Ui_JxFontCard), m_backgrounds(backgroundStyles())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->labDefault->hide();
    ui->btnChangeCollect->show();
    ui->btnChangeCollect->setIcon(QIcon(QStringLiteral(":/images/card/not_collect.png")));

    const int pick = int(QRandomGenerator::global()->bounded(m_backgrounds.size()));
    ui->widgetMain->setStyleSheet(QStringLiteral("QWidget#widgetMain{border: 1px solid #EAEAEA; border-radius:6px; %1}")
                                      .arg(m_backgrounds.at(pick)));
}

JxFontCard::~JxFontCard()
{
    delete ui;
}

void JxFontCard::setFontName(const QString& name)
{
    // The label's style sheet sets its font size; polish first so the width is
    // measured with the font the label really draws with.
    ui->labFontName->ensurePolished();
    const QFontMetrics metrics(ui->labFontName->font());
    const QString shown = metrics.elidedText(name, Qt::ElideRight, kNameWidth);
    ui->labFontName->setToolTip(shown != name ? name : QString());
    ui->labFontName->setText(shown);
}

void JxFontCard::setFontThumbnail(const QPixmap& picture)
{
    if (picture.isNull())
        return;
    ui->labFontPic->setPixmap(picture.scaled(ui->labFontPic->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void JxFontCard::setFontThumbnail(const QString& path)
{
    setFontThumbnail(QPixmap(path));
}

void JxFontCard::setFontSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    QString style = ui->widgetMain->styleSheet();
    if (selected)
        style.replace(QLatin1String(kGreyBorder), QLatin1String(kCyanBorder), Qt::CaseSensitive);
    else
        style.replace(QLatin1String(kCyanBorder), QLatin1String(kGreyBorder), Qt::CaseSensitive);
    ui->widgetMain->setStyleSheet(style);
}

bool JxFontCard::isFontSelected() const
{
    return m_selected;
}

void JxFontCard::setFontSelectedReal(bool selected)
{
    m_selectedReal = selected;
}

bool JxFontCard::isFontSelectedReal() const
{
    return m_selectedReal;
}

void JxFontCard::setFontCollected(bool collected)
{
    m_collected = collected;
    ui->btnChangeCollect->setIcon(QIcon(collected ? QStringLiteral(":/images/card/collect.png")
                                                  : QStringLiteral(":/images/card/not_collect.png")));
}

bool JxFontCard::isFontCollected() const
{
    return m_collected;
}

void JxFontCard::setAsDefaultFont(bool isDefault)
{
    ui->labDefault->setVisible(isDefault);
    ui->btnChangeCollect->setVisible(!isDefault);
}

void JxFontCard::mousePressEvent(QMouseEvent* event)
{
    setFontSelected(!m_selected);
    emit fontSelectedChanged(m_selected);
    QWidget::mousePressEvent(event);
}

void JxFontCard::on_btnChangeCollect_clicked()
{
    setFontCollected(!m_collected);
    emit fontCollectedChanged(m_collected);
}

}  // namespace Jxen
