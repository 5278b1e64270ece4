// Moving the selected element of the current mat onto another mat or onto a
// new mat: the move dialog, fitting the element into the target, and the
// new-mat colour chooser.

#include "makepagewindow.h"

#include "JxFlowLayout.h"
#include "MoveNewPlateWidget.h"
#include "matersetwidget.h"
#include "matlayout.h"
#include "moveplatewidget.h"

#include "Common.h"
#include "DorvikLog.h"

#include <QButtonGroup>
#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

namespace {
constexpr double k = kMatUnitsPerCm;

// Moves the element by (dx, dy), each brought to the nearest hundredth.
void shiftElement(ELEMENT_INFO& e, double dx, double dy)
{
    dx = QString::number(dx, 'f', 2).toDouble();
    dy = QString::number(dy, 'f', 2).toDouble();
    MatGeometry::transformElement(e, QTransform::fromTranslate(dx, dy), false);
}

// The shift that brings b inside c (held as single precision), (0, 0) when none is needed.
QPointF shiftInto(const QRectF& b, const QRectF& c)
{
    double dx = 0, dy = 0;
    if (b.x() < c.x())
        dx = c.x() - b.x();
    if (b.x() + b.width() > c.x() + c.width())
        dx += (c.x() + c.width()) - (b.x() + b.width());
    if (b.y() < c.y())
        dy = c.y() - b.y();
    if (b.y() + b.height() > c.y() + c.height())
        dy += (c.y() + c.height()) - (b.y() + b.height());
    return QPointF(float(dx), float(dy));
}

// Shifts the element into c when it sticks out; true when it moved.
bool shiftElementInto(ELEMENT_INFO& e, const QRectF& b, const QRectF& c)
{
    const QPointF d = shiftInto(b, c);
    if (d.x() == 0 && d.y() == 0)
        return false;
    shiftElement(e, d.x(), d.y());
    return true;
}

// Thin outlines count one unit across.
QRectF thickened(QRectF b)
{
    if (b.height() < 1 && b.width() > 1)
        b.setHeight(1);
    else if (b.width() < 1 && b.height() > 1)
        b.setWidth(1);
    return b;
}
}  // namespace

QSize MakePageWindow::newPlateChooserSize(int frameHeight, int colourCount)
{
    return MoveNewPlateWidget::sizeFor(frameHeight, colourCount);
}

void MakePageWindow::slot_addMovePlate(int)
{
    MaterSetWidget* source = m_cards.value(m_currentIndex, nullptr);
    if (!source) {
        if (m_nextButton)
            m_nextButton->setEnabled(false);
        return;
    }
    if (!m_popupFrame)
        return;
    showShadowMask();
    const ELEMENT_INFO selected = source->getSelectElementData();

    QMap<int, QRectF> rects;
    QMap<int, STRUCT_BASE_PLATE_DATA> plates;
    QMap<int, STRUCT_ADAPTER_SIZES_DATA> sizes;
    QMap<int, STRUCT_PAPER_DATA> papers;
    QMap<int, QMap<int, ELEMENT_INFO>> elements;
    QMap<int, bool> printCut;
    QMap<int, QString> types;
    QMap<int, int> counts;
    for (auto it = m_cards.cbegin(); it != m_cards.cend(); ++it) {
        MaterSetWidget* card = it.value();
        card->updateCanvasImage(false);
        rects.insert(it.key(), card->getContentRect());
        plates.insert(it.key(), card->getPlateData());
        sizes.insert(it.key(), card->getAdapterSizeData());
        papers.insert(it.key(), card->getPaperData());
        elements.insert(it.key(), card->getElementInfos());
        printCut.insert(it.key(), card->getCutPadAfterPrinting());
        types.insert(it.key(), card->getType());
        counts.insert(it.key(), card->getChildCount());
    }

    QWidget* frame = m_popupFrame;
    auto* dialog = new MovePlateWidget(frame);
    dialog->setCurIndex(m_currentIndex);
    dialog->setCurSelectInfo(selected);
    dialog->setContentRectData(rects);
    dialog->setChildCountData(counts);
    dialog->setData(plates, sizes, papers, elements, printCut, types);
    dialog->setFixedSize(700, 480);
    const auto centre = [frame](QWidget* w) {
        w->move(frame->width() / 2 - w->width() / 2, frame->height() / 2 - w->height() / 2);
        w->show();
        w->raise();
        w->setFocus(Qt::OtherFocusReason);
    };
    centre(dialog);

    QPointer<MaterSetWidget> src(source);
    QPointer<MovePlateWidget> moveDialog(dialog);
    connect(dialog, &MovePlateWidget::sig_movePlate, this, [this, src](int target) {
        if (src)
            moveElementToPlate(src, target);
    });
    connect(dialog, &MovePlateWidget::sig_new, this, [this, src, moveDialog, frame, centre](QList<QColor>) {
        if (!src || !moveDialog)
            return;
        moveDialog->hide();
        if (src->getCutPadAfterPrinting()) {
            hideShadowMask();
            addNewPlateForElement(src, QString());
            moveDialog->close();
            return;
        }
        showShadowMask();
        auto* chooser = new MoveNewPlateWidget(frame);
        m_moveNewPlateWidget = chooser;
        const QList<QColor> colours = moveDialog->getCurColorList();
        chooser->setFixedSize(newPlateChooserSize(frame->height(), colours.size()));
        chooser->setColorList(colours, moveDialog->getCurColor());
        centre(chooser);
        connect(chooser, &MoveNewPlateWidget::sig_cancel, this, [moveDialog, centre] {
            if (moveDialog)
                centre(moveDialog);
        });
        connect(chooser, &MoveNewPlateWidget::sig_colorChanged, this,
                [this, src, moveDialog, chooser](const QString& colour, float) {
                    if (src)
                        addNewPlateForElement(src, colour);
                    hideShadowMask();
                    chooser->close();
                    if (moveDialog)
                        moveDialog->close();
                });
    });
    connect(dialog, &MovePlateWidget::sig_movePlateToast, this, &MakePageWindow::sig_movePlateToast);
    connect(dialog, &QObject::destroyed, this, [this] { hideShadowMask(); });

    if (m_nextButton)
        m_nextButton->setEnabled(source->IsVisible());
}

void MakePageWindow::moveElementToPlate(MaterSetWidget* source, int t)
{
    MaterSetWidget* target = m_cards.value(t, nullptr);
    if (!target || target == source)
        return;
    target->setUpdateState(true);
    STRUCT_BASE_PLATE_DATA plate = target->getPlateData();
    STRUCT_ADAPTER_SIZES_DATA size = target->getAdapterSizeData();
    const STRUCT_PAPER_DATA paper = target->getPaperData();

    ELEMENT_INFO e = source->takeSelectElementData();
    e.isSelected = true;
    const bool pc = source->getCutPadAfterPrinting();
    QRectF b = e.path.boundingRect();
    const QRectF c = getContentRectByPlateData(plate, size, paper, pc);

    bool turned = false;
    if (b.width() > b.height() && b.width() > c.width()) {
        MatGeometry::transformElement(e, MatGeometry::rotationAbout(b.center(), 90), false);
        b = e.path.boundingRect();
        turned = true;
    }

    if (plate.type == QLatin1String("None")) {
        qCDebug(lcDorvik) << "move none plate:" << b.y() + b.height() << c.y() + c.height() << b << c;
        if (b.y() + b.height() > c.y() + c.height()) {
            const double needed = std::ceil((b.y() + b.height() - c.y()) / k - 1e-9);
            double length =
                needed + plate.border.top + plate.border.bottom + plate.contentOffset.top + plate.contentOffset.bottom;
            Common* common = Common::Instance();
            const double limit =
                MatLayout::noMatLengthLimit(common->currentMachineIsK7() || common->currentMachineIsK8());
            length = qBound(6.315, length, limit);
            plate.height = length;
            target->setPlateData(plate);
            size.height = length;
            target->setAdapterSizeData(size);
        }
        // The turn moved the outline: corners and centre follow it.
        if (turned)
            MatGeometry::setCorners(e, MatGeometry::selectableRect(b));
    } else {
        if (shiftElementInto(e, b, c))
            b = e.path.boundingRect();
        b = thickened(b);
        QRectF r;
        if (c.contains(b)) {
            r = b;
        } else {
            if (e.angle != 0.0f && (b.width() > c.width() || b.height() > c.height())) {
                MatGeometry::transformElement(e, MatGeometry::rotationAbout(b.center(), -e.angle), false);
                b = e.path.boundingRect();
                e.angle = 0.0f;
            }
            shiftElementInto(e, b, c);
            b = e.path.boundingRect();
            r = b;
            if (r.height() < 1 && r.width() > 1)
                r = QRectF(r.x(), r.y() - 10, r.width(), r.height() + 20);
            else if (r.width() < 1 && r.height() > 1)
                r = QRectF(r.x() - 10, r.y(), r.width() + 20, r.height());
        }
        MatGeometry::setCorners(e, r);
    }

    target->addElementInfo(e, false, plate.type == QLatin1String("General"));
    if (!pc)
        target->setMaterColor(plate.materColor);
    target->updateCanvasImage(false);
    if (m_cardScrollArea) {
        m_cardScrollArea->ensureWidgetVisible(target, 50, 50);
        m_cardScrollArea->horizontalScrollBar()->setValue(0);
    }
    slot_selectChange(t, target->getPlateData(), target->getElementInfos());
    updateGridPlate();
}

void MakePageWindow::addNewPlateForElement(MaterSetWidget* source, const QString& colour)
{
    const bool pc = source->getCutPadAfterPrinting();
    ELEMENT_INFO e = source->takeSelectElementData();
    e.isSelected = true;
    const int at = m_cardLayout ? m_cardLayout->indexOf(source) : m_cards.key(source, 0) - 1;

    auto* card = new MaterSetWidget(this);
    STRUCT_BASE_PLATE_DATA plate = source->getPlateData();
    const QString type = source->getType();
    if (pc)
        card->setPlateEnable(false, false, true);
    else if (type == QLatin1String("need"))
        card->setPlateEnable(false, true, true);
    else if (type == QLatin1String("general"))
        card->setPlateEnable(false, false, true);
    if (!pc)
        plate.materColor = colour.toUpper();
    card->setType(type);
    card->setCutPadAfterPrinting(pc);
    card->setPlateData(plate);
    card->initWin();
    card->setAdapterSizeData(source->getAdapterSizeData());
    card->setPaperData(source->getPaperData());
    card->setIndex(at + 1);
    card->setSortIndex(at + 1);
    card->addElementInfo(e, false, pc);
    if (!pc)
        card->setMaterColor(colour);
    if (m_cardLayout)
        m_cardLayout->addWidget(card);
    if (m_cardGroup)
        m_cardGroup->addButton(card, -1);

    // Cards are numbered in the order of the card area.
    QList<MaterSetWidget*> order;
    if (m_cardLayout) {
        for (int i = 0; i < m_cardLayout->count(); ++i)
            if (auto* w = qobject_cast<MaterSetWidget*>(m_cardLayout->itemAt(i)->widget()))
                order.append(w);
    } else {
        order = m_cards.values();
        order.append(card);
    }
    m_cards.clear();
    int number = 0;
    for (int i = 0; i < order.size(); ++i) {
        order[i]->setSortIndex(i + 1);
        order[i]->setIndex(i + 1);
        m_cards.insert(i + 1, order[i]);
        if (order[i] == card)
            number = i + 1;
    }
    connectCardSignals(card);
    m_plateCount = m_cards.size();
    showPlateCount(m_plateCount);
    updateGridPlate();
    QPointer<MaterSetWidget> made(card);
    QTimer::singleShot(m_newPlateSelectDelayMs, this, [this, made, number, plate] {
        if (made)
            slot_selectChange(number, plate, made->getElementInfos());
    });
}
