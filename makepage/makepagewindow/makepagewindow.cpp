#include "makepagewindow.h"

#include "JxWarningWidget.h"
#include "MakeHideElementListFrame.h"
#include "MakeIndicator.h"
#include "canvasview.h"
#include "makeeditplatewidget.h"
#include "JxFlowLayout.h"
#include "matersetwidget.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

MakePageWindow::MakePageWindow(QWidget* parent) : QWidget(parent), m_deviceFront(MakeDeviceFront::deviceManagerFront())
{
    initWin();
    createHideElementListWidget();
    qApp->installEventFilter(this);
    setAttribute(Qt::WA_MouseTracking);
    setAcceptDrops(true);

    // Not exclusive, yet at most one card is checked: checking a card
    // unchecks the others, and a card can be unchecked by itself.
    m_cardGroup = new QButtonGroup(this);
    m_cardGroup->setExclusive(false);
    connect(m_cardGroup, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            [this](QAbstractButton* button, bool checked) {
                if (!checked)
                    return;
                for (QAbstractButton* other : m_cardGroup->buttons())
                    if (other != button && other->isChecked())
                        other->setChecked(false);
            });

    m_dropIndicator = new MakeIndicator(this);
    m_dropIndicator->hide();

    m_dragScrollTimer = new QTimer(this);
    m_dragScrollTimer->setInterval(50);
    connect(m_dragScrollTimer, &QTimer::timeout, this, &MakePageWindow::scrollDown);

    connectDeviceSignals();
}

MakePageWindow::~MakePageWindow()
{
    qApp->removeEventFilter(this);
    // Child widgets are destroyed after the page's members: none of their
    // signals (a card losing the focus, say) may reach the page any more.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
    // Generation tasks still running see the page gone and install nothing.
    QMutexLocker lock(&m_cutShared->cutDataMutex);
    m_cutShared->alive = false;
}

void MakePageWindow::setDeviceFront(std::shared_ptr<MakeDeviceFront> front)
{
    m_deviceFront = front ? std::move(front) : MakeDeviceFront::deviceManagerFront();
}

void MakePageWindow::clear()
{
    QMutexLocker lock(&m_cutShared->cutDataMutex);
    ++m_cutShared->serial;
    m_elementInfos.clear();
    foilMidPacketMap.clear();
    foilBigPacketMap.clear();
    foilMinPacketMap.clear();
    penPacketMap.clear();
    knifePacketMap.clear();
    m_knifeSelectList.clear();
    toolPathInfoMap.clear();
    sendPacketList.clear();
    sendPacket.clear();
}

void MakePageWindow::initMake()
{
    // Cards of an earlier copy layout must not keep arriving.
    stopCopyBuild();
    if (m_applyWarning)
        m_applyWarning->close();
    m_currentIndex = -1;
    // A new job: no mat of it is cut yet. (The last job's "all mats cut"
    // would make the page ignore a lost link and a reconnect in this one.)
    cutStage = 0;
    allPlatesFinished = false;
    clearLayout(m_cardLayout);
    m_cards.clear();
    sendPacketList.clear();

    m_copies = 1;
    if (m_countEdit) {
        m_countEdit->show();
        disconnect(m_countEdit, &QLineEdit::editingFinished, this, &MakePageWindow::slot_makeCountChange);
        showCopies(1);
        connect(m_countEdit, &QLineEdit::editingFinished, this, &MakePageWindow::slot_makeCountChange);
    }
    if (m_subCountButton) {
        m_subCountButton->setEnabled(false);
        m_subCountButton->show();
    }
    if (m_addCountButton) {
        m_addCountButton->setEnabled(true);
        m_addCountButton->show();
    }
    if (m_countLabel && m_countEdit) {
        m_countLabel->setText(m_countEdit->text());
        m_countLabel->hide();
    }
    if (m_nextButton) {
        m_nextButton->show();
        m_nextButton->setEnabled(true);
    }
    if (m_scaleFrame)
        m_scaleFrame->show();

    for (QWidget* box : {static_cast<QWidget*>(m_loadingWidget.data()), static_cast<QWidget*>(m_pauseWidget.data()),
                         static_cast<QWidget*>(m_warnWidget.data()), m_machineWarnBox.data(), m_wrongBladeBox.data(),
                         static_cast<QWidget*>(m_editPlateWidget)})
        if (box)
            box->close();
    if (m_disconnectWarning)
        m_disconnectWarning->close();
    if (m_canvasView)
        m_canvasView->updateELementInfoData({});
    if (m_hideElementList) {
        m_hideElementList->clearElementList();
        m_hideElementList->hide();
        if (m_hiddenButton)
            m_hiddenButton->hide();
    }
}

void MakePageWindow::initMachineConnect()
{
    hideShadowMask();
    m_isCutting = false;
    {
        QMutexLocker lock(&m_cutShared->cutDataMutex);
        ++m_cutShared->serial;
        cutDataReady = false;
        sendPacketList.clear();
        sendPacket.clear();
        sendPacketKey = QString();
    }
    if (m_loadingWidget)
        m_loadingWidget->close();
    if (m_pauseWidget)
        m_pauseWidget->close();
    if (!m_makeStarted && m_nextButton)
        m_nextButton->show();
    initMater();
    for (MaterSetWidget* card : qAsConst(m_cards))
        if (card)
            card->setExecState(true);
}

void MakePageWindow::initMater()
{
    cutDataReady = false;
    m_isCutting = false;
    if (m_materSetFrame)
        m_materSetFrame->setEnabled(true);
    hideOverlay();
}
