#include "View_Menu_Frame.h"

#include "CPushButtonEx.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const QString kHighlightStyle = QStringLiteral("background-color:#FFFFFF;");
const QString kPlainStyle = QStringLiteral("background-color:transparent;");

}  // namespace

View_Menu_Frame::View_Menu_Frame(QWidget* parent) : QFrame(parent)
{
    setupForm();
    setMouseTracking(true);

    m_group = new QButtonGroup(this);
    const QSize item(82, 60);
    addButton(New, tr("cut_New"), item, QStringLiteral("new_black.png;new_black.png;new_unhover.png"));
    addButton(Project, tr("cut_Project"), item,
              QStringLiteral("project_black.png;project_black.png;project_unhover.png"));
    addButton(Shape, tr("cut_Shape"), item, QStringLiteral("shape_black.png;shape_black.png;shape_unhover.png"));
    addButton(Image, tr("cut_Image"), item, QStringLiteral("image_black.png;image_black.png;image_unhover.png"));
    addButton(Phrase, tr("cut_Phrase"), item, QStringLiteral("phrase_black.png;phrase_black.png;phrase_unhover.png"));
    addButton(Text, tr("cut_Text"), item, QStringLiteral("text_black.png;text_black.png;text_unhover.png"));
    addButton(Upload, tr("cut_Upload"), QSize(137, 48), QStringLiteral("load_hover.png;load_hover.png;load_hover.png"));

    connect(m_group, &QButtonGroup::idClicked, this, &View_Menu_Frame::onToolItemClicked);
}

void View_Menu_Frame::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("View_Menu_Frame"));
    resize(82, 537);
    setMinimumSize(QSize(82, 0));
    setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);

    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_gridLayout->setSpacing(0);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_vLay = new QVBoxLayout();
    m_vLay->setObjectName(QStringLiteral("vLay"));
    m_vLay->setSpacing(0);
    m_gridLayout->addLayout(m_vLay, 0, 0, 1, 1);
    m_gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0, 1, 1);

    setWindowTitle(tr("Frame"));
    QMetaObject::connectSlotsByName(this);
}

void View_Menu_Frame::addButton(int id, const QString& text, const QSize& size, const QString& images)
{
    auto* button = new CPushButtonEx(this);
    button->setCustomNum(CPushButtonEx::CustomColor);
    button->setText(text);
    button->setTextNormalColor(QStringLiteral("#252A33"));
    button->setTextHoverColor(QStringLiteral("#252A33"));
    button->setTextClickColor(QStringLiteral("#FFFFFF"));
    button->setBtnColor(QStringLiteral("#FFFFFF"), QStringLiteral("#93D1FC"), QStringLiteral("#0078D6"));
    button->setImagesDir(QStringLiteral(":/images/Menu_icon"));
    button->setImages(images);
    button->setContentsMargins(0, 0, 0, 0);
    button->setFixedSize(size);
    button->setMouseTracking(true);
    button->installEventFilter(this);
    connect(button, &CPushButtonEx::clientSizeChangeByDrag, this, &View_Menu_Frame::clientSizeChangeByDrag);
    m_vLay->addWidget(button);
    m_group->addButton(button, id);
}

CPushButtonEx* View_Menu_Frame::button(int id) const
{
    const QList<QAbstractButton*> buttons = m_group->buttons();
    if (id < 0 || id >= buttons.size())
        return nullptr;
    return qobject_cast<CPushButtonEx*>(buttons.at(id));
}

void View_Menu_Frame::showHighlight(CPushButtonEx* button, bool on)
{
    if (!button)
        return;
    button->setCheckedState(on);
    button->setStyleSheet(on ? kHighlightStyle : kPlainStyle);
}

void View_Menu_Frame::onToolItemClicked(int id)
{
    m_currentItem = id;
    auto* group = qobject_cast<QButtonGroup*>(sender());
    if (!group)
        group = m_group;
    const QList<QAbstractButton*> buttons = group->buttons();
    for (int i = 0; i < buttons.size(); ++i)
        showHighlight(qobject_cast<CPushButtonEx*>(buttons.at(i)), i == id);
    emit sig_toolClicked(id);
}

void View_Menu_Frame::resetMenuItemState()
{
    if (m_currentItem == Shape || m_currentItem == Text)
        return;
    for (QAbstractButton* b : m_group->buttons())
        showHighlight(qobject_cast<CPushButtonEx*>(b), false);
    m_currentItem = -1;
}

void View_Menu_Frame::resetShapeMenuItemState()
{
    showHighlight(button(Shape), false);
}

void View_Menu_Frame::resetTextMenuItemState()
{
    showHighlight(button(Text), false);
}

bool View_Menu_Frame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<CPushButtonEx*>(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space) {
            key->accept();
            return true;
        }
    }
    return false;
}

void View_Menu_Frame::mouseMoveEvent(QMouseEvent* event)
{
    QFrame::mouseMoveEvent(event);
}

void View_Menu_Frame::mousePressEvent(QMouseEvent* event)
{
    QFrame::mousePressEvent(event);
}
