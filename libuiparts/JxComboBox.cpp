#include "JxComboBox.h"

namespace Jxen {

JxComboBox::JxComboBox() : QComboBox(nullptr) {}

QString JxComboBox::getRealName() const
{
    return m_realName;
}

void JxComboBox::setRealName(const QString& name)
{
    m_realName = name;
}

void JxComboBox::showPopup()
{
    emit sig_showPopup();
}

}  // namespace Jxen
