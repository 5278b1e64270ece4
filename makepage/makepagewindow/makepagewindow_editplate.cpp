// The page side of the edit-mat dialog.

#include "makepagewindow.h"

#include "GridPreviewPage.h"
#include "matersetwidget.h"
#include "PlatePushButton.h"
#include "canvasview.h"
#include "makeeditplatewidget.h"

void MakePageWindow::showShadowMask()
{
    if (m_popupFrame)
        emit sig_shadowMask(true, QStringLiteral("background-color: rgba(0, 0, 0, 76);"));
}

void MakePageWindow::hideShadowMask()
{
    if (m_popupFrame)
        emit sig_shadowMask(false, QString());
}

void MakePageWindow::slot_editPlate()
{
    if (!m_popupFrame)
        return;
    showShadowMask();
    const int frameHeight = m_popupFrame->height();
    if (!m_editPlateWidget) {
        m_editPlateWidget = new MakeEditPlateWidget(m_popupFrame);
        m_editPlateWidget->setFixedSize(560, frameHeight > 713 ? 714 : frameHeight);
        connect(m_editPlateWidget, &MakeEditPlateWidget::sig_elementData, this,
                &MakePageWindow::slot_editPlateElementData);
        connect(m_editPlateWidget, &QObject::destroyed, this, [this] {
            hideShadowMask();
            m_editPlateWidget = nullptr;
        });
    }
    MaterSetWidget* card = m_cards.value(m_currentIndex, nullptr);
    if (card) {
        const STRUCT_ADAPTER_SIZES_DATA size = card->getAdapterSizeData();
        const STRUCT_PAPER_DATA paper = card->getPaperData();
        const bool printed = card->getCutPadAfterPrinting();
        const double width = printed ? paper.width : size.width;
        const double height = printed ? paper.height : size.height;
        m_editPlateWidget->setCutPadAfterPrinting(printed);
        m_editPlateWidget->setCanvasData(card->getPlateData(), paper, size, float(width), float(height),
                                         card->getElementInfos());
        m_editPlateWidget->setTipContent(card->getIndex(), 0);
    }
    const int x = m_popupFrame->width() / 2 - m_editPlateWidget->width() / 2;
    const int y = frameHeight / 2 - m_editPlateWidget->height() / 2;
    m_editPlateWidget->move(x, y);
    m_editPlateWidget->show();
    m_editPlateWidget->raise();
    m_editPlateWidget->setFocus(Qt::OtherFocusReason);
}

void MakePageWindow::slot_editPlateElementData(int number, const QMap<int, ELEMENT_INFO>& elements)
{
    if (number == m_currentIndex && m_canvasView)
        m_canvasView->updateELementInfoData(elements);
    if (MaterSetWidget* card = m_cards.value(number, nullptr))
        card->setElementInfos(elements, false, false);
    if (m_gridPage)
        m_gridPage->updateData(number, elements);
    if (PlatePushButton* thumbnail = m_plateButtons.value(number, nullptr))
        thumbnail->updateData(elements);
    if (m_editPlateWidget)
        m_editPlateWidget->close();
}
