#include "JxToolTipWidget.h"

#include "JxToolTip.h"
#include "ui_JxToolTipWidget.h"

#include <QFontMetrics>
#include <QMovie>

namespace {
const int kWrapWidth = 238;
const int kOneLineLimit = 208;
const QSize kMovieSize(136, 80);
}  // namespace

JxToolTipWidget::JxToolTipWidget(QWidget* parent) : QWidget(parent), ui(new Ui_JxToolTipWidget)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint | Qt::ToolTip);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);

    QFont font = ui->labContent->font();
    font.setPixelSize(12);
    ui->labContent->setFont(font);
    font.setWeight(QFont::Bold);
    ui->labTitle->setFont(font);
    ui->labContent->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->labTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->movieLab->hide();

    connect(&m_closeTimer, &QTimer::timeout, this, &JxToolTipWidget::onCloseTimer);
}

JxToolTipWidget::~JxToolTipWidget()
{
    delete ui;
}

QLabel* JxToolTipWidget::titleLabel() const
{
    return ui->labTitle;
}

QLabel* JxToolTipWidget::contentLabel() const
{
    return ui->labContent;
}

QLabel* JxToolTipWidget::movieLabel() const
{
    return ui->movieLab;
}

void JxToolTipWidget::setContent(const QString& title, const QString& content, const QString& animationPath)
{
    m_content = content;
    m_animationPath = animationPath;
    ui->labTitle->setVisible(!title.isEmpty());
    ui->labTitle->setText(title);
    ui->movieLab->setVisible(!animationPath.isEmpty());

    if (!animationPath.isEmpty()) {
        ui->movieLab->setFixedSize(kMovieSize);
        // The label does not own its movie: the tip does, so it goes with it.
        auto* movie = new QMovie(animationPath, QByteArray(), this);
        movie->setScaledSize(kMovieSize);
        movie->start();
        ui->movieLab->setMovie(movie);
        ui->labContent->setWordWrap(true);
        ui->labContent->setFixedWidth(kMovieSize.width());
        ui->labContent->setText(content);
        ui->labContent->adjustSize();
        setFixedSize(166, ui->movieLab->height() + ui->labContent->height() + 42);
        return;
    }

    ui->labContent->setText(content);
    const QFontMetrics metrics(ui->labContent->font());
    const int h = metrics.boundingRect(QRect(0, 0, kWrapWidth, 2147483647), Qt::TextWordWrap, content).height();
    ui->labContent->adjustSize();
    const int w = ui->labContent->width();
    const int extra = title.isEmpty() ? 44 : 60;
    if (w <= kOneLineLimit) {
        setFixedSize(w + 30, h + extra);
    } else {
        setFixedWidth(kWrapWidth);
        ui->labContent->setWordWrap(true);
        setFixedHeight(h + (title.isEmpty() ? 54 : 60));
    }
}

void JxToolTipWidget::adjustWidgetWidth()
{
    setFixedWidth(getLongestLineWidth(ui->labContent) + 32);
    const int lines = ui->labContent->text().split(QLatin1Char('\n')).size();
    setFixedHeight(16 * lines + 25);
}

void JxToolTipWidget::showWithTimeout(int ms)
{
    show();
    if (ms > 0) {
        m_closeTimer.stop();
        m_closeTimer.start(ms);
    }
}

void JxToolTipWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    close();
}

void JxToolTipWidget::onCloseTimer()
{
    if (!m_animationPath.isEmpty() && underMouse())
        return;
    m_closeTimer.stop();
    close();
}
