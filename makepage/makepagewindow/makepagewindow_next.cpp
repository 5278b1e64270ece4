// TEMPORARY MINIMAL STAND-IN for the make page's Next step: it holds the
// step back while the typed number of copies is not laid out yet (the copy
// layout runs it again when its cards are built) and otherwise only marks
// the execution step as entered; the checks, the machine and the renumbering
// of the execution step are not done here.

#include "makepagewindow.h"

#include <QLineEdit>
#include <QPushButton>

void MakePageWindow::slot_next()
{
    if (m_countEdit && m_countEdit->text().toInt() != m_copies) {
        m_nextPending = true;
        if (m_nextButton)
            m_nextButton->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_makeStarted = true;
}
