#include "makepagewindow.h"

#include "JxWarningWidget.h"
#include "matersetwidget.h"

#include <QLineEdit>
#include <QMutexLocker>

MakePageWindow::MakePageWindow(QWidget* parent)
    : QWidget(parent), m_deviceFront(MakeDeviceFront::deviceManagerFront())
{
}

MakePageWindow::~MakePageWindow()
{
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
    foilMidPacketMap.clear();
    foilBigPacketMap.clear();
    foilMinPacketMap.clear();
    penPacketMap.clear();
    knifePacketMap.clear();
    knifeSelectList.clear();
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
    m_copies = 1;
    if (m_countEdit) {
        const QSignalBlocker quiet(m_countEdit);
        m_countEdit->setText(QStringLiteral("1"));
    }
    setCountButtons(1);
    m_currentIndex = -1;
    for (QWidget* card : qAsConst(m_cards))
        if (card)
            card->deleteLater();
    m_cards.clear();
    sendPacketList.clear();
    if (disconnectWarning)
        disconnectWarning->close();
}

void MakePageWindow::initMachineConnect()
{
    {
        QMutexLocker lock(&m_cutShared->cutDataMutex);
        ++m_cutShared->serial;
        cutDataReady = false;
        sendPacketList.clear();
        sendPacket.clear();
        sendPacketKey = QString();
    }
}

void MakePageWindow::initMater()
{
    cutDataReady = false;
}
