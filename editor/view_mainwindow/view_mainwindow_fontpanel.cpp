// The font library panel that opens beside the tool bar's font box: a
// top-level window of its own, wired to the window's font and material
// slots, dimming the main window while it loads a font.

#include "view_mainwindow.h"

#include "DeleteLater.h"
#include "EditorHost.h"
#include "jxfont_view.h"
#include "JxToastEx.h"
#include "WindowOwner.h"

namespace {

// Where the panel's top-left corner goes, relative to the given position.
constexpr int kPanelOffsetX = 6;
constexpr int kPanelOffsetY = 4;
// The error toast sits this far below the main window's top.
constexpr int kToastTop = 102;
constexpr int kToastMs = 3000;

}  // namespace

void View_MainWindow::showTextFilterView(const QString& fontId, const QString& fontName, QPoint pos)
{
    Q_UNUSED(fontName)
    EditorHost* host = EditorHost::instance();
    if (host->mainWindow())
        host->closePadSetting();
    if (m_fontWidget.isNull()) {
        m_fontWidget = new JxFontWidget(nullptr);
        connect(m_fontWidget, &JxFontWidget::loginFromInvalidLogin, this, &View_MainWindow::loginFromInvalidLogin);
        connect(m_fontWidget, &JxFontWidget::sig_fontData, this, &View_MainWindow::slot_fontData);
        connect(m_fontWidget, &JxFontWidget::sig_SVGFontData, this, &View_MainWindow::slot_SVGFontData);
        connect(m_fontWidget, &JxFontWidget::sig_materialNodeData, this, &View_MainWindow::slot_materialNodeData);
        connect(m_fontWidget, &JxFontWidget::finishRequest, this, &View_MainWindow::sig_hideLoading);
        connect(m_fontWidget, &JxFontWidget::loadFont, this, &View_MainWindow::dimForFontLoad);
        connect(m_fontWidget, &JxFontWidget::networkError, this, &View_MainWindow::onFontPanelNetworkError);
        // Exactly one undim connection, however many panels were made.
        disconnect(this, &View_MainWindow::sig_hideLoading, this, nullptr);
        connect(this, &View_MainWindow::sig_hideLoading, this, &View_MainWindow::undimAfterFontLoad);
    }
    m_fontWidget->setSelectedFontId(fontId);
    m_fontWidget->setGeometry(QRect(QPoint(pos.x() - kPanelOffsetX, pos.y() - kPanelOffsetY), m_fontWidget->size()));
    Jxen::keepAboveOwner(m_fontWidget.data(), host->mainWindow());
    m_fontWidget->show();
    m_fontWidget->raise();
    m_fontWidget->activateWindow();
    m_fontWidget->setFocus(Qt::OtherFocusReason);
}

void View_MainWindow::closeFontPanel()
{
    Jxen::deleteLaterAndForget(m_fontWidget);
}

void View_MainWindow::dimForFontLoad()
{
    EditorHost* host = EditorHost::instance();
    if (host->mainWindow())
        host->showShadowMask(true, QStringLiteral("background-color: rgba(0, 0, 0, 76);"));
    if (m_fontWidget)
        m_fontWidget->enableFontWidget(false);
}

void View_MainWindow::undimAfterFontLoad()
{
    EditorHost* host = EditorHost::instance();
    if (host->mainWindow())
        host->hideShadowMask();
    if (m_fontWidget)
        m_fontWidget->enableFontWidget(true);
}

void View_MainWindow::onFontPanelNetworkError()
{
    emit sig_hideLoading();
    // An open panel says so itself (and offers to try again); the toast is
    // for a panel closed before the answer came.
    if (m_fontWidget && m_fontWidget->isVisible())
        return;
    QWidget* mainWindow = EditorHost::instance()->mainWindow();
    auto* toast = new Jxen::JxToastEx(mainWindow);
    toast->setContent(tr("cut_NetworkError"), Jxen::JxToastEx::Error, false);
    toast->showWithTimeout(kToastMs);
    if (!mainWindow)
        return;
    const QRect frame = mainWindow->geometry();
    const QRect box = toast->geometry();
    toast->move(frame.x() + frame.width() / 2 - box.width() / 2, frame.y() + kToastTop);
}

JxFontWidget* View_MainWindow::fontPanel() const
{
    return m_fontWidget;
}
