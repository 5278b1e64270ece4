// The router's canvas-common requests, answered by the main window's
// project-loading front (callers checked canvasCommon()).

#include "JxWebComFrameHost.h"

#include "JxCanvasCommon.h"
#include "JxMainFrame.h"
#include "jxmainwindow.h"

namespace {

JxCanvasCommon* frontOf(JxMainFrame* frame)
{
    JxMainWindow* window = frame ? frame->getMainWindow() : nullptr;
    return window ? window->canvasCommon() : nullptr;
}

}  // namespace

JxWebComCanvasCommon* JxWebComFrameHost::canvasCommon()
{
    return frontOf(m_frame) ? this : nullptr;
}

void JxWebComFrameHost::setNeedSave(bool needSave)
{
    frontOf(m_frame)->setNeedSave(needSave);
}

void JxWebComFrameHost::importSVG()
{
    frontOf(m_frame)->importSVG();
}

void JxWebComFrameHost::uploadPhrase()
{
    frontOf(m_frame)->uploadPhrase();
}

void JxWebComFrameHost::uploadProject()
{
    frontOf(m_frame)->uploadProject();
}

void JxWebComFrameHost::deleteProject(const QString& id)
{
    frontOf(m_frame)->deleteProject(id);
}
