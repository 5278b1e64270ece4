#include "LayerButtons.h"

#include "DorvikLog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QVBoxLayout>


namespace {

QString upToNul(const QByteArray& bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? bytes : bytes.left(nul));
}

QString twoDigits(int index)
{
    return QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0'));
}

// The layer's work file, written as before; a file that cannot be written is
// told in the log (the preview comes from memory and stays right).
void writeWorkFile(const IMAGE_DATA& layer)
{
    if (saveLayerSvgFile(layer).isEmpty())
        qCWarning(lcDorvik) << "layer page: the layer's work file could not be written";
}

}  // namespace

QByteArray layerSvgDocument(const IMAGE_DATA& layer)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    text += QStringLiteral("<svg version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">\n")
                .arg(layer.curImage.width())
                .arg(layer.curImage.height());
    text += upToNul(layer.svgData) + QLatin1Char('\n');
    text += QStringLiteral("</svg>\n");
    return text.toUtf8();
}

QString saveLayerSvgFile(const IMAGE_DATA& layer)
{
    const QString path = UploadWorkDir::ensure() + QStringLiteral("/buttonLayer.svg");
    return UploadWorkDir::writeFile(path, layerSvgDocument(layer)) ? path : QString();
}

QList<IMAGE_DATA> splitLayers(const IMAGE_DATA& conversion, const QStringList& colours)
{
    QStringList lines = upToNul(conversion.svgData).split(QLatin1Char('\n'));
    QString head;
    QString tail;
    if (lines.size() >= 3) {
        tail = lines.takeLast();
        head = lines.takeFirst();
    }
    if (lines.size() < colours.size())
        qCWarning(lcDorvik) << "conversion has" << lines.size() << "path lines for" << colours.size()
                            << "colours; the colours without a line get no layer";
    QList<IMAGE_DATA> result;
    for (int i = 0; i < colours.size() && i < lines.size(); ++i) {
        IMAGE_DATA layer;
        layer.svgData = (head + QLatin1Char('\n') + lines.at(i) + QLatin1Char('\n') + tail).toUtf8();
        layer.curImage = renderSvgImage(layer.svgData);
        layer.colors = colours.at(i);
        result << layer;
    }
    return result;
}

// ------------------------------------------------------------ LayerButton

LayerButton::LayerButton(QWidget* parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("UPLOAD_LAYER_PB"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(51, 51);
    setCheckable(true);
    initWin();
}

void LayerButton::initWin()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_label = new QLabel(this);
    m_label->setFixedSize(29, 29);
    QFont font = m_label->font();
    font.setPixelSize(16);
    m_label->setFont(font);
    m_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_label, 0, Qt::AlignCenter);
}

void LayerButton::setPixmap(const QPixmap& pixmap)
{
    if (pixmap.isNull())
        m_label->clear();
    else
        m_label->setPixmap(pixmap.scaled(m_label->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    m_label->setStyleSheet(QStringLiteral("background: %1; border:none;border-radius: 8px;").arg(m_data.colors));
}

void LayerButton::setLayerData(IMAGE_DATA layer)
{
    m_data = layer;
    if (!m_label)
        return;
    const QByteArray document = layerSvgDocument(layer);
    writeWorkFile(layer);
    const QImage image = renderSvgImage(document);
    m_data.curImage = image;
    if (image.isNull())
        m_label->clear();
    else
        m_label->setPixmap(
            QPixmap::fromImage(image).scaled(m_label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// -------------------------------------------------------- LayerListButton

LayerListButton::LayerListButton(QWidget* parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("UPLOAD_LAYER_LIST_PB"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(280, 52);
    setCheckable(true);
    initWin();
    connect(this, &QPushButton::clicked, this, [this] { emit sig_colorData(m_data); });
}

void LayerListButton::initWin()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(8);
    m_number = new QLabel(this);
    QFont font = m_number->font();
    font.setPixelSize(14);
    m_number->setFont(font);
    m_number->setAlignment(Qt::AlignCenter);
    m_swatchRow = new QHBoxLayout();
    m_swatchRow->setContentsMargins(0, 0, 0, 0);
    m_swatchRow->setSpacing(4);
    layout->addWidget(m_number);
    layout->addLayout(m_swatchRow);
    layout->addStretch();
}

void LayerListButton::addSwatch(const QString& colour)
{
    auto* swatch = new QLabel(this);
    swatch->setFixedSize(20, 20);
    swatch->setStyleSheet(QStringLiteral("background:%1;border:2px solid #FFFFFF;border-radius: 4px;").arg(colour));
    m_swatchRow->addWidget(swatch);
    m_swatches << swatch;
}

void LayerListButton::setImageData(IMAGE_DATA data)
{
    m_data = data;
    for (const QString& colour : data.colors.split(QLatin1Char(';')))
        addSwatch(colour);
}

void LayerListButton::setIndex(int index)
{
    m_index = index;
    m_number->setText(twoDigits(index));
}

void LayerListButton::setLayerData(QList<IMAGE_DATA> layers)
{
    if (m_layers.size() == layers.size()) {
        bool same = true;
        for (int i = 0; i < layers.size() && same; ++i)
            same = layers.at(i).svgData == m_layers.at(i).svgData && layers.at(i).colors == m_layers.at(i).colors;
        if (same)
            return;
    }
    m_layers = layers;
    for (const IMAGE_DATA& layer : layers)
        addSwatch(layer.colors);
}

// -------------------------------------------------------------- LayerItem

LayerItem::LayerItem(QWidget* parent) : QPushButton(parent)
{
    setObjectName(QStringLiteral("UPLOAD_LAYER_ITEM_PB"));
    setStyleSheet(QStringLiteral(
        "QPushButton#UPLOAD_LAYER_ITEM_PB{background: transparent; border: none; border-radius: 16px;}"));
    setFixedSize(240, 240);
    m_badge = new QLabel(this);
    m_badge->setFixedSize(32, 32);
    m_badge->setStyleSheet(
        QStringLiteral("QLabel{background: #FFFFFF; color:#191A1A; border:1px solid #191A1A;border-radius: 16px;}"));
    m_badge->setAlignment(Qt::AlignCenter);
    QFont font = m_badge->font();
    font.setPixelSize(18);
    m_badge->setFont(font);
    m_badge->move(8, 8);
    connect(this, &QPushButton::clicked, this, [this] { emit sig_colorData(m_data); });
}

void LayerItem::setIndex(int index)
{
    m_index = index;
    m_badge->setText(twoDigits(index));
}

void LayerItem::setImageData(IMAGE_DATA layer)
{
    m_data = layer;
    writeWorkFile(layer);
    const QImage image = renderSvgImage(layerSvgDocument(layer));
    m_data.curImage = image;
    const int W = width();
    const int H = height();
    const int cx = (W - 1) / 2;
    const int cy = (H - 1) / 2;
    m_fit = QTransform();
    if (!image.isNull()) {
        const float w = image.width();
        const float h = image.height();
        float s;
        if (w > h)
            s = (float(H) / W >= h / w) ? W / w : H / h;
        else
            s = H / h;
        m_fit = QTransform::fromTranslate(cx - w / 2, cy - h / 2) * QTransform::fromTranslate(-cx, -cy)
                * QTransform::fromScale(s, s) * QTransform::fromTranslate(cx, cy);
    }
    update();
}

void LayerItem::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.setPen(Qt::NoPen);
        const int W = width();
        const int H = height();
        QPainterPath clip;
        clip.addRoundedRect(QRectF(0, 0, W, H), 16, 16, Qt::AbsoluteSize);
        if (W >= 10 && H >= 10) {
            for (int j = 0; j < W / 10; ++j) {
                for (int i = 0; i < H / 10; ++i) {
                    QPainterPath cell;
                    cell.addRect(QRectF(10 * i, 10 * j, 10, 10));
                    painter.fillPath(cell.intersected(clip),
                                     (i + j) % 2 == 0 ? QColor(QStringLiteral("#E3E2E3")) : QColor(Qt::white));
                }
            }
        }
        painter.setTransform(m_fit);
        if (!m_data.curImage.isNull())
            painter.drawImage(QPointF(0, 0), m_data.curImage);
    }
    QPushButton::paintEvent(event);
}

void LayerItem::showEvent(QShowEvent* event)
{
    m_badge->move(8, 8);
    update();
    QPushButton::showEvent(event);
}

// ------------------------------------------------------------- TabButtons

TabButtons::TabButtons(QWidget* parent, const QStringList& tabs) : QWidget(parent)
{
    setContentsMargins(0, 0, 0, 0);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QFrame(this);
    bar->setFixedHeight(50);
    bar->setStyleSheet(QStringLiteral("background-color: #EDEFF0; border-radius: 8px;"));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(4, 4, 4, 4);
    barLayout->setSpacing(0);
    barLayout->addStretch();
    QFont tabFont = font();
    tabFont.setPixelSize(16);
    tabFont.setWeight(QFont::Medium);
    for (const QString& text : tabs) {
        auto* frame = new QFrame(bar);
        auto* frameLayout = new QHBoxLayout(frame);
        frameLayout->setContentsMargins(0, 0, 0, 0);
        auto* left = new QFrame(frame);
        left->setFixedSize(16, 16);
        left->setStyleSheet(QStringLiteral("background-color: transparent;"));
        auto* button = new QPushButton(text, frame);
        button->setStyleSheet(QStringLiteral("border: none"));
        button->setFixedHeight(32);
        button->setCursor(Qt::PointingHandCursor);
        button->setFont(tabFont);
        auto* holder = new QFrame(frame);
        holder->setStyleSheet(QStringLiteral("background-color: transparent;"));
        auto* holderLayout = new QHBoxLayout(holder);
        holderLayout->setContentsMargins(0, 2, 2, 0);
        auto* corner = new QLabel(holder);
        corner->setFixedSize(16, 16);
        holderLayout->addWidget(corner);
        frameLayout->addWidget(left);
        frameLayout->addWidget(button, 1);
        frameLayout->addWidget(holder, 0, Qt::AlignTop);
        barLayout->addWidget(frame, 1);
        m_tabs << button;
        m_frames.insert(button, frame);
        connect(button, &QPushButton::clicked, this, &TabButtons::onClicked);
    }
    barLayout->addStretch();
    layout->addStretch();
    layout->addWidget(bar);
    layout->addStretch();
}

void TabButtons::onClicked()
{
    if (auto* button = qobject_cast<QPushButton*>(sender()))
        select(button);
}

void TabButtons::setCurrentIndex(int index)
{
    if (index < 0 || index >= m_tabs.size())
        return;
    select(m_tabs.at(index));
}

void TabButtons::select(QPushButton* selected)
{
    for (int i = 0; i < m_tabs.size(); ++i) {
        QFrame* frame = m_frames.value(m_tabs.at(i));
        if (!frame)
            continue;
        if (m_tabs.at(i) == selected) {
            frame->setStyleSheet(QStringLiteral("background-color: #FFFFFF; border-radius: 8;"));
            emit clicked(i);
        } else {
            frame->setStyleSheet(QStringLiteral("background-color: transparent;"));
        }
    }
}
