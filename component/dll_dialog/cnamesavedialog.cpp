#include "cnamesavedialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "ComponentHost.h"

namespace {

QString buttonStyle()
{
    const QString rule = QStringLiteral(
        "QPushButton:%7{font-family:%1;font-size:%2px;font-weight:%3;color:%4;background-color:%5;border-radius:%6px;}");
    return rule.arg(QStringLiteral("SimSun"))
               .arg(18)
               .arg(400)
               .arg(QStringLiteral("#FFFFFF"), QStringLiteral("#0078D6"))
               .arg(22)
               .arg(QStringLiteral("enabled"))
           + rule.arg(QStringLiteral("SimSun"))
                 .arg(18)
                 .arg(400)
                 .arg(QStringLiteral("#FFFFFF"), QStringLiteral("#CCCCCC"))
                 .arg(22)
                 .arg(QStringLiteral("!enabled"));
}

}  // namespace

CNameSaveDialog::CNameSaveDialog(const char* titleKey, const char* placeholderKey, QWidget* parent) : QWidget(parent)
{
    setFixedSize(660, 388);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setMouseTracking(true);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 12, 0, 12);

    auto* titleRow = new QHBoxLayout();
    titleRow->setContentsMargins(12, 0, 12, 0);
    m_title = new QLabel(tr(titleKey), this);
    m_title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_title->setStyleSheet(QStringLiteral("font-size:24px;font-weight:400;color:rgb(37, 42, 51);"));
    titleRow->addStretch();
    titleRow->addWidget(m_title);
    titleRow->addStretch();
    mainLayout->addLayout(titleRow);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFixedSize(width(), 1);
    line->setStyleSheet(QStringLiteral("QFrame{border:1px solid #F4F4F4;background-color:#F4F4F4;min-height:0px;}"));
    mainLayout->addWidget(line);

    mainLayout->addSpacing(46);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setFixedSize(439, 46);
    m_nameEdit->setPlaceholderText(tr(placeholderKey));
    m_nameEdit->setStyleSheet(
        QStringLiteral("QLineEdit{font-size:18px;font-weight:400;color:rgb(37, 42, 51);"
                       "border:1px solid rgb(37, 42, 51);border-radius:4px;}"));
    m_nameEdit->setTextMargins(21, 4, 0, 4);
    mainLayout->addWidget(m_nameEdit, 0, Qt::AlignHCenter);

    mainLayout->addSpacing(86);
    auto* buttonRow = new QHBoxLayout();
    buttonRow->setSpacing(120);
    buttonRow->setContentsMargins(20, 0, 20, 20);
    m_cancelBtn = new QPushButton(tr("cut_Cancel"), this);
    m_saveBtn = new QPushButton(tr("cut_Save"), this);
    for (QPushButton* button : {m_cancelBtn, m_saveBtn}) {
        button->setFixedSize(160, 46);
        button->setStyleSheet(buttonStyle());
    }
    m_saveBtn->setEnabled(false);
    buttonRow->addStretch();
    buttonRow->addWidget(m_cancelBtn);
    buttonRow->addWidget(m_saveBtn);
    buttonRow->addStretch();
    mainLayout->addLayout(buttonRow);
    mainLayout->addStretch();

    connect(m_nameEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_saveBtn->setEnabled(!text.isEmpty()); });
    connect(m_cancelBtn, &QPushButton::clicked, this, &CNameSaveDialog::onCloseBtnClicked);
    connect(m_saveBtn, &QPushButton::clicked, this, &CNameSaveDialog::onSaveBtnClicked);
    connect(ComponentHost::instance(), &ComponentHost::mainWindowResized, this, [this](QSize) { centerWidget(); });
}

void CNameSaveDialog::setName(const QString& name)
{
    m_nameEdit->setText(name);
}

void CNameSaveDialog::centerWidget()
{
    if (QWidget* parent = parentWidget()) {
        move((parent->width() - width()) / 2, (parent->height() - height()) / 2);
        return;
    }
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->size();
        move((size.width() - width()) / 2, (size.height() - height()) / 2);
    }
}

void CNameSaveDialog::onCloseBtnClicked()
{
    close();
    emit closeBtnClicked();
}

void CNameSaveDialog::onSaveBtnClicked()
{
    // A second click that reaches here before the button's own state catches
    // up (queued events) must not send a second request.
    if (!m_saveBtn->isEnabled())
        return;
    m_saveBtn->setEnabled(false);
    emitSave(true, m_nameEdit->text());
}

void CNameSaveDialog::onResetSaveStated()
{
    m_saveBtn->setEnabled(true);
    m_saveBtn->setText(tr("cut_Save"));
}

void CNameSaveDialog::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 16, 16);
    painter.fillPath(path, Qt::white);
    painter.drawPath(path);
    painter.end();
    QWidget::paintEvent(event);
}
