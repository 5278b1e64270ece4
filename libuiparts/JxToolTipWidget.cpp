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
        // The title wraps within the same width; lines past its first add
        // to the height.
        ui->labTitle->setWordWrap(true);
        ui->labTitle->setFixedWidth(kMovieSize.width());
        ui->labTitle->setMaximumHeight(QWIDGETSIZE_MAX);
        setFixedSize(166,
                     ui->movieLab->height() + ui->labContent->height() + 42 + extraTitleHeight(kMovieSize.width()));
        return;
    }

    ui->labContent->setText(content);
    const QFontMetrics metrics(ui->labContent->font());
    const int h = metrics.boundingRect(QRect(0, 0, kWrapWidth, 2147483647), Qt::TextWordWrap, content).height();
    ui->labContent->adjustSize();
    // The tip is as wide as the wider of its content and its (bold) title,
    // so neither is cut at an edge.
    const int titleWidth = title.isEmpty() ? 0 : QFontMetrics(ui->labTitle->font()).horizontalAdvance(title);
    const int w = qMax(ui->labContent->width(), titleWidth);
    const int extra = title.isEmpty() ? 44 : 60;
    if (w <= kOneLineLimit) {
        setFixedSize(w + 30, h + extra);
    } else {
        setFixedWidth(kWrapWidth);
        ui->labContent->setWordWrap(true);
        ui->labTitle->setWordWrap(true);
        ui->labTitle->setMaximumHeight(QWIDGETSIZE_MAX);
        setFixedHeight(h + (title.isEmpty() ? 54 : 60) + extraTitleHeight(kWrapWidth - 30));
    }
}

int JxToolTipWidget::extraTitleHeight(int width) const
{
    if (ui->labTitle->isHidden() || ui->labTitle->text().isEmpty())
        return 0;
    const QFontMetrics metrics(ui->labTitle->font());
    const int wrapped =
        metrics.boundingRect(QRect(0, 0, width, 2147483647), Qt::TextWordWrap, ui->labTitle->text()).height();
    return qMax(0, wrapped - metrics.height());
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
