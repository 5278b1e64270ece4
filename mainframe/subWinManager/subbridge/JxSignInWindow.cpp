#include "JxSignInWindow.h"

#include "DorvikLog.h"

#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineView>

JxSignInWindow::JxSignInWindow(int kind, QWidget* parent)
    : QWidget(parent, Qt::Window), m_request(JxExternalSignIn::request(kind))
{
    setAttribute(Qt::WA_DeleteOnClose);
    resize(800, 600);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    createView();
}

void JxSignInWindow::createView()
{
    if (m_view)
        m_view->deleteLater();
    m_view = new QWebEngineView(this);
    m_view->setZoomFactor(0.8);
    layout()->addWidget(m_view);
    connect(m_view, &QWebEngineView::urlChanged, this, &JxSignInWindow::examine);
    if (m_request.address.isValid())
        m_view->load(m_request.address);
}

void JxSignInWindow::examine(const QUrl& address)
{
    if (m_finished)
        return;
    const JxExternalSignIn::Result result = JxExternalSignIn::examine(m_request, address);
    switch (result.outcome) {
    case JxExternalSignIn::Outcome::Nothing: return;
    case JxExternalSignIn::Outcome::Reload:
        qCInfo(lcDorvik) << "external sign-in: the provider reported an error, starting again";
        // Not inside the view's own signal.
        QTimer::singleShot(0, this, &JxSignInWindow::createView);
        return;
    case JxExternalSignIn::Outcome::Refused:
        qCWarning(lcDorvik) << "external sign-in: refused an answer that does not belong to this sign-in";
        m_finished = true;
        emit refused();
        break;
    case JxExternalSignIn::Outcome::Token:
        m_finished = true;
        emit tokenReceived(result.token);
        break;
    }
    QTimer::singleShot(0, this, &QWidget::close);
}
