#include "JxCanvasMgr.h"

#include <QTimer>

JxCanvasMgr::JxCanvasMgr(QObject* parent)
    : QObject(parent)
    , m_autoSaveTimer(new QTimer(this))
{
    m_autoSaveTimer->setSingleShot(true);
    m_autoSaveTimer->setInterval(500);
    connect(m_autoSaveTimer, &QTimer::timeout, this, [this] {
        if (m_saveProjectForStandIn)
            m_saveProjectForStandIn();
    });
}

void JxCanvasMgr::flushSaveCurrCanvasProject()
{
    if (!m_autoSaveTimer->isActive())
        return;
    m_autoSaveTimer->stop();
    if (m_saveProjectForStandIn)
        m_saveProjectForStandIn();
}
