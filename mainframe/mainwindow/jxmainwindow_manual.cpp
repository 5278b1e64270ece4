// The product manual page of the main window: one built-in picture of the
// current machine in the language of the interface.

#include "jxmainwindow.h"

#include "Common.h"
#include "JxConfigManager.h"
#include "JxLanguageManager.h"
#include "JxPdfWidget.h"
#include "WindowTabButton.h"
#include "DorvikLog.h"

#include <QImage>
#include <QQuickWidget>
#include <QStackedWidget>
#include <QtDebug>

QString JxMainWindow::manualPicturePath(const QString& translationName, const QString& model, bool isK8)
{
    QString locale = translationName;
    if (locale.startsWith(QLatin1String("Mervo_")))
        locale.remove(0, 6);
    const QString pattern = QStringLiteral(":/images/Manual/manual%1_%2.png");
    if (locale.contains(QLatin1String("en")) || (locale.contains(QLatin1String("de")) && !isK8))
        return pattern.arg(model, locale);
    return pattern.arg(model, QStringLiteral("en_US"));
}

QString JxMainWindow::manualFamily()
{
    // The manual of the machine in use; without one, of the machine used
    // last, and before any the first family's: Help always shows a manual.
    const QString current = Common::Instance()->currentMachineType();
    if (!current.isEmpty())
        return current;
    switch (Common::familyOfModel(Jxen::JxConfigManager::instance()->getLastConnectedModelType())) {
    case Common::FamilyK7: return QStringLiteral("K7");
    case Common::FamilyK9: return QStringLiteral("K9");
    default: return QStringLiteral("K8");
    }
}

void JxMainWindow::showManualView()
{
    supersedePendingPageOpens();
    if (WindowTabButton* tab = m_tabButtons.value(BAR_MANUAL_TAB))
        tab->setChecked(true);
    qCDebug(lcDorvik) << "open the product manual";
    if (m_currentPage == PAGE_MANUAL)
        return;
    m_currentPage = PAGE_MANUAL;
    m_pageHistory.removeAll(PAGE_MANUAL);
    m_pageHistory.append(PAGE_MANUAL);
    if (m_aiChatWidget)
        m_aiChatWidget->hide();
    if (!m_stack)
        return;
    auto* manual = qobject_cast<JxPdfWidget*>(m_manualView);
    if (!manual) {
        manual = new JxPdfWidget(this);
        m_manualView = manual;
        m_stack->addWidget(manual);
    }
    const QString translation = JxLanguageManager::Instance().currentTranslationName();
    const QString model = manualFamily();
    qCDebug(lcDorvik) << "=============Manual" << translation << model;
    manual->setImage(QImage(manualPicturePath(translation, model, model == QLatin1String("K8"))));
    if (m_mainPageView)
        m_mainPageView->hide();
    if (m_upperBar)
        m_upperBar->hide();
    m_stack->setCurrentWidget(manual);
    m_stack->show();
}

void JxMainWindow::hideManualView()
{
    if (m_stack)
        m_stack->hide();
}
