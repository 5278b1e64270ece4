#include "MakeHideElementListFrame.h"

#include "CutTypes.h"
#include "JxFlowLayout.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kThumb = 140;

bool isFlattenRecord(const STRUCT_ELEMENT_DATA& d)
{
    return d.nodeType == ElementNode::Merge && d.mergeType == ElementNode::MergeFlatten;
}

void mapParts(ELEMENT_INFO& e, const QTransform& t)
{
    e.path = t.map(e.path);
    for (PATH_INFO& p : e.pathInfos) {
        if (isFlattenRecord(p.elementData)) {
            for (PATH_INFO& c : p.children)
                c.path = t.map(c.path);
        } else {
            p.path = t.map(p.path);
        }
    }
}

void drawPart(QPainter& painter, const PATH_INFO& part, double s, const QTransform& acc)
{
    QPen pen = part.pen;
    QBrush brush = part.brush;
    const QString& c = part.ctype;
    const auto attr = [&](const char* name) { return part.elementData.attrs.value(QString::fromLatin1(name)); };
    if (c == CutType::Pen || c == CutType::Foil) {
        pen.setWidth(int(pen.widthF() * s));
        brush = QBrush();
    } else if (c == CutType::Hole || c == CutType::Embossing) {
        pen.setColor(QColor(QStringLiteral("#000000")));
        brush = QBrush();
    } else if (c == CutType::Guide) {
        pen = QPen();
        pen.setColor(QColor(QStringLiteral("#0078D6")));
        brush = QBrush();
    } else if (c == CutType::PrintCut && part.elementData.svgFont) {
        pen.setColor(QColor(attr("fill")));
        pen.setWidth(1);
        brush = QBrush();
    } else if (c == CutType::PrintCut && part.preCtype == CutType::Guide) {
        pen = QPen(Qt::NoPen);
        brush.setColor(QColor(QStringLiteral("#494949")));
    } else if (c == CutType::PrintCut && part.preCtype == CutType::Pen) {
        pen.setColor(QColor(attr("stroke")));
        pen.setWidthF(attr("stroke-width").toDouble() * s);
        brush = QBrush();
    } else if (c == CutType::PrintCut) {
        pen = QPen(Qt::NoPen);
    } else if (c == CutType::Sunken || c == CutType::Sculpture) {
        pen.setColor(QColor(QStringLiteral("#000000")));
        brush = QBrush();
    } else {
        pen.setColor(QColor(QStringLiteral("#000000")));
    }
    painter.setPen(pen);
    painter.setBrush(brush);
    if (part.elementData.nodeType == ElementNode::Image) {
        painter.setTransform(part.transform * acc);
        painter.drawImage(QPointF(0, 0), part.image);
        painter.resetTransform();
    } else {
        painter.drawPath(part.path);
    }
}
}  // namespace

MakeHideElementListFrame::MakeHideElementListFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("MAKE_HIDE_FRAME"));
    setFixedSize(505, 338);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(15);
    QColor shadowColour(QStringLiteral("#000000"));
    shadowColour.setAlphaF(0.1);
    shadow->setColor(shadowColour);
    setGraphicsEffect(shadow);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(24, 24, 24, 24);
    main->setSpacing(20);

    auto* title = new QHBoxLayout;
    title->setContentsMargins(0, 0, 0, 0);
    title->setSpacing(0);
    auto* titleLabel = new QLabel(tr("cut_HideMaterial"), this);
    QFont f = titleLabel->font();
    f.setPixelSize(20);
    f.setWeight(75);
    titleLabel->setFont(f);
    title->addWidget(titleLabel);
    title->addStretch();
    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("MAKE_HIDE_CLOSE_PB"));
    close->setFixedSize(30, 30);
    close->setStyleSheet(QStringLiteral("QPushButton{background-color:none;border:none;}"));
    close->setIcon(QIcon(QStringLiteral(":/images/Make_icon/close_tip.png")));
    close->setIconSize(QSize(30, 30));
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    title->addWidget(close);
    main->addLayout(title);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(16);
    auto* hint = new QLabel(tr("cut_SelectHideMaterial"), this);
    hint->setAlignment(Qt::AlignLeft);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("background-color:none;border:none;font-size:16px;color:#9E9E9E;"));
    body->addWidget(hint, 0);
    auto* area = new QScrollArea(this);
    area->setWidgetResizable(true);
    area->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QFrame(area);
    list->setObjectName(QStringLiteral("MAKE_HIDE_FRAME"));
    m_flowLayout = new Jxen::JxFlowLayout(list, 0, 16, 16);
    area->setWidget(list);
    body->addWidget(area, 1);
    main->addLayout(body);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    m_unhideButton = new QPushButton(tr("cut_Unhide"), this);
    m_unhideButton->setObjectName(QStringLiteral("SECOND_BTN"));
    m_unhideButton->setFixedHeight(40);
    m_unhideButton->setMinimumWidth(112);
    m_unhideButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_unhideButton->setStyleSheet(QStringLiteral("padding: 0px 12px;"));
    m_unhideButton->setEnabled(false);
    buttons->addWidget(m_unhideButton);
    main->addLayout(buttons);

    connect(m_unhideButton, &QPushButton::clicked, this, [this] {
        QList<int> indexes;
        const QList<QPushButton*> items = m_itemButtons;
        for (QPushButton* b : items) {
            if (!b->isChecked())
                continue;
            const int index = b->property("index").toInt();
            takeButton(b);
            m_hideElementInfos.remove(index);
            updateSize();
            indexes.append(index);
        }
        if (!indexes.isEmpty()) {
            emit sig_showElement(indexes);
            m_unhideButton->setEnabled(false);
        }
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isVisible() && now != this && !isSelfAncestor(now))
            hide();
    });
}

void MakeHideElementListFrame::setElementInfoList(QList<ELEMENT_INFO> list)
{
    m_hideElementInfos.clear();
    clearElementList();
    for (const ELEMENT_INFO& e : list)
        if (!e.isVisible)
            addElementInfo(e);
}

void MakeHideElementListFrame::clearElementList()
{
    m_hideElementInfos.clear();
    m_itemButtons.clear();
    while (QLayoutItem* item = m_flowLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    updateUnhideState();
}

QPixmap MakeHideElementListFrame::thumbnail(const ELEMENT_INFO& source)
{
    ELEMENT_INFO e = source;
    QPixmap pixmap(kThumb, kThumb);
    pixmap.fill(QColor(255, 255, 255, 0));
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    QRectF r = e.path.boundingRect();
    if (e.elementData.lineType == 1)
        r.adjust(-10, 0, 10, 0);
    else if (e.elementData.lineType == 2)
        r.adjust(0, -10, 0, 10);

    QTransform t1;
    float s = 1.0f;
    if (r.width() > 0 && r.height() > 0) {
        // The longer side becomes the thumbnail's side.
        const double tw = r.width() >= r.height() ? kThumb : kThumb * r.width() / r.height();
        s = float(tw / r.width());
        t1.translate(r.x(), r.y());
        t1.scale(s, s);
        t1.translate(-r.x(), -r.y());
    }
    mapParts(e, t1);
    const QRectF r2 = e.path.boundingRect();
    QTransform t2;
    t2.translate(70 - (r2.x() + r2.width() / 2), 70 - (r2.y() + r2.height() / 2));
    mapParts(e, t2);
    const QTransform acc = t1 * t2;

    for (const PATH_INFO& part : qAsConst(e.pathInfos)) {
        if (isFlattenRecord(part.elementData)) {
            // A flattened part is drawn through its children, which moved with the outline.
            for (const PATH_INFO& child : part.children)
                drawPart(painter, child, s, acc);
            continue;
        }
        drawPart(painter, part, s, acc);
    }
    painter.end();
    return pixmap;
}

void MakeHideElementListFrame::addElementInfo(ELEMENT_INFO e)
{
    // One thumbnail per index: an earlier one of the same index goes.
    for (QPushButton* b : qAsConst(m_itemButtons)) {
        if (b->property("index").toInt() == e.index) {
            takeButton(b);
            break;
        }
    }
    m_hideElementInfos.insert(e.index, e);

    auto* button = new QPushButton(this);
    button->setCheckable(true);
    button->setObjectName(QStringLiteral("MATER_HIDE_ITEM_PB"));
    button->setFixedSize(kThumb, kThumb);
    button->setIcon(QIcon(thumbnail(e)));
    button->setIconSize(QSize(130, 130));
    button->setProperty("id", e.id);
    button->setProperty("index", e.index);
    m_flowLayout->addWidget(button);
    m_flowLayout->insertToWidget(m_flowLayout->indexOf(button), 0);
    connect(button, &QPushButton::clicked, this, &MakeHideElementListFrame::updateUnhideState);
    m_itemButtons.append(button);
    updateSize();
}

void MakeHideElementListFrame::removeElementInfo(ELEMENT_INFO e)
{
    for (QPushButton* b : qAsConst(m_itemButtons)) {
        if (b->property("id").toString() == e.id) {
            m_hideElementInfos.remove(b->property("index").toInt());
            takeButton(b);
            updateSize();
            return;
        }
    }
}

void MakeHideElementListFrame::takeButton(QPushButton* button)
{
    m_flowLayout->removeWidget(button);
    m_itemButtons.removeOne(button);
    button->hide();
    button->deleteLater();
}

void MakeHideElementListFrame::updateSize()
{
    if (m_itemButtons.isEmpty()) {
        hide();
        emit sig_updateSize(false);
    } else {
        emit sig_updateSize(true);
    }
}

bool MakeHideElementListFrame::isSelfAncestor(QWidget* w) const
{
    return w && findChildren<QWidget*>().contains(w);
}

QPoint MakeHideElementListFrame::placement(const QRect& b, const QSize& panel, int pageWidth)
{
    return QPoint(b.x() + qMin(0, pageWidth - (b.x() + panel.width())), b.y() - panel.height());
}

void MakeHideElementListFrame::showAbove(const QRect& button, int pageWidth)
{
    move(placement(button, size(), pageWidth));
    show();
    raise();
    setFocus();
}

void MakeHideElementListFrame::updateUnhideState()
{
    bool any = false;
    for (QPushButton* b : qAsConst(m_itemButtons))
        any = any || b->isChecked();
    m_unhideButton->setEnabled(any);
}

void MakeHideElementListFrame::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        hide();
    QFrame::keyPressEvent(event);
}

void MakeHideElementListFrame::hideEvent(QHideEvent* event)
{
    for (QPushButton* b : qAsConst(m_itemButtons))
        b->setChecked(false);
    m_unhideButton->setEnabled(false);
    QFrame::hideEvent(event);
}
