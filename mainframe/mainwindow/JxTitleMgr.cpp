#include "JxTitleMgr.h"

#include "JxToolTip.h"

#include <QJsonDocument>
#include <QJsonObject>

JxTitleMgr::JxTitleMgr(QObject* parent) : QObject(parent) {}

void JxTitleMgr::show(const QString& description)
{
    m_description = description;
    QWidget* window = m_mainWindow ? m_mainWindow() : nullptr;
    if (!window || m_description.isEmpty())
        return;
    const QString text =
        QJsonDocument::fromJson(m_description.toUtf8()).object().value(QStringLiteral("text")).toString();
    Jxen::JxToolTip::Instance(nullptr)->showToolTip(QString(), text, QString(), window, Jxen::JxToolTip::AtCursor, 0,
                                                    false);
}

void JxTitleMgr::hide()
{
    m_description.clear();
    Jxen::JxToolTip::Instance(nullptr)->hideToolTip();
}
