#include "JxSaveDialog.h"

#include "JxButton.h"
#include "JxLineEditInputName.h"
#include "JxMsgBox.h"
#include "JxWindowHost.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDesktopWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const char* const kMainStyle = "QWidget#widgetMain{background:#FFFFFF;border-radius:26px;border:1px solid #EAEAEA;}";

QHBoxLayout* row()
{
    auto* layout = new QHBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QLabel* label(QWidget* parent, const QString& objectName, const QString& text, const char* style)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(objectName);
    l->setStyleSheet(QString::fromLatin1(style));
    return l;
}

QPushButton* button(QWidget* parent, const QString& objectName, const QString& text, int minWidth)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(objectName);
    b->setMinimumSize(minWidth, 32);
    b->setMaximumSize(65535, 32);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(QStringLiteral("padding:0px 12px;"));
    return b;
}

Jxen::JxButton* newCloseButton(QWidget* parent, int side, const QString& tip)
{
    auto* b = new Jxen::JxButton(parent);
    b->setFixedSize(side, side);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    b->disableOverallTransparency();
    // The × of the program's other dialogs (the widget library's).
    b->setStyleSheet(Jxen::JxMsgBoxBase::closeButtonStyle());
    return b;
}

QWidget* mainFrame(QDialog* dialog, QVBoxLayout*& inner)
{
    auto* outer = new QHBoxLayout(dialog);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(9, 9, 9, 9);
    auto* main = new QWidget(dialog);
    main->setObjectName(QStringLiteral("widgetMain"));
    main->setFocusPolicy(Qt::NoFocus);
    main->setAttribute(Qt::WA_StyledBackground);
    main->setStyleSheet(QString::fromLatin1(kMainStyle));
    outer->addWidget(main);
    auto* v2 = new QVBoxLayout(main);
    v2->setSpacing(0);
    v2->setContentsMargins(0, 0, 0, 0);
    inner = new QVBoxLayout;
    inner->setSpacing(0);
    inner->setContentsMargins(20, 20, 20, 20);
    v2->addLayout(inner);
    return main;
}

}  // namespace

// ---- JxSaveDialog ----------------------------------------------------------------------

JxSaveDialog::JxSaveDialog(QWidget* parent) : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("JxSaveDialog"));
    resize(538, 200);
    setMaximumSize(538, 200);
    setWindowTitle(QStringLiteral("Form"));
    QVBoxLayout* inner = nullptr;
    m_widgetMain = mainFrame(this, inner);
    m_widgetMain->setMaximumSize(538, 200);

    m_titleLayout = row();
    m_titleLayout->addWidget(
        label(m_widgetMain, QStringLiteral("label"), tr("cut_Save"), "font-size:16px;font-weight:bold;color:#3D3D3D;"));
    m_titleLayout->addItem(new QSpacerItem(20, 23, QSizePolicy::Expanding, QSizePolicy::Minimum));
    inner->addLayout(m_titleLayout);
    inner->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_nameLayout = row();
    QLabel* nameLabel =
        label(m_widgetMain, QStringLiteral("label_2"), tr("cut_ProjectName"), "font-size:14px;color:#3D3D3D;");
    nameLabel->setFixedHeight(28);
    m_nameLayout->addWidget(nameLabel);
    m_nameLayout->addItem(new QSpacerItem(20, 28, QSizePolicy::Fixed, QSizePolicy::Minimum));
    inner->addLayout(m_nameLayout);
    inner->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    QHBoxLayout* location = row();
    location->addWidget(label(m_widgetMain, QStringLiteral("labSaveLocation"), tr("cut_SaveLocation"),
                              "font-size:14px;color:#3D3D3D;"));
    location->addItem(new QSpacerItem(20, 22, QSizePolicy::Fixed, QSizePolicy::Minimum));
    const auto box = [this](const QString& name, const QString& text) {
        auto* b = new QCheckBox(text, m_widgetMain);
        b->setObjectName(name);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("font-size:14px;color:#171717;"));
        return b;
    };
    m_checkBoxCloud = box(QStringLiteral("checkBoxCloud"), tr("cut_Cloud"));
    m_checkBoxLocal = box(QStringLiteral("checkBoxLocal"), tr("cut_Local"));
    m_checkBoxCloud->setChecked(true);
    location->addWidget(m_checkBoxCloud);
    location->addItem(new QSpacerItem(20, 22, QSizePolicy::Fixed, QSizePolicy::Minimum));
    location->addWidget(m_checkBoxLocal);
    location->addItem(new QSpacerItem(20, 22, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    m_buttonGroup->setExclusive(true);
    m_buttonGroup->addButton(m_checkBoxCloud);
    m_buttonGroup->addButton(m_checkBoxLocal);
    inner->addLayout(location);
    inner->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    QHBoxLayout* buttons = row();
    buttons->addItem(new QSpacerItem(20, 32, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnCancel = button(m_widgetMain, QStringLiteral("btnCancel"), tr("cut_CommCancel"), 80);
    m_btnOK = button(m_widgetMain, QStringLiteral("btnOK"), tr("cut_CommConfirm"), 80);
    buttons->addWidget(m_btnCancel);
    buttons->addItem(new QSpacerItem(20, 32, QSizePolicy::Fixed, QSizePolicy::Minimum));
    buttons->addWidget(m_btnOK);
    inner->addLayout(buttons);
    connect(m_btnOK, &QPushButton::clicked, this, &JxSaveDialog::on_btnOK_clicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &JxSaveDialog::on_btnCancel_clicked);

    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    initUI();
    connect(JxWindowHost::instance(), &JxWindowHost::mainWindowResized, this, [this] { centerWidget(); });
}

void JxSaveDialog::initUI()
{
    m_btnCancel->setObjectName(QStringLiteral("SECOND_BTN_SMALL"));
    m_btnOK->setObjectName(QStringLiteral("FIRST_BTN_SMALL"));
    m_closeButton = newCloseButton(m_widgetMain, 22, tr("cut_CommClose"));
    m_titleLayout->insertWidget(2, m_closeButton);
    connect(m_closeButton, &QPushButton::clicked, this, &JxSaveDialog::on_btnCancel_clicked);
    m_nameEdit = new Jxen::JxLineEditInputName(m_widgetMain);
    m_nameEdit->setPlaceholderText(tr("cut_EnterProjectName"));
    m_nameEdit->setMaxLength(240);
    m_nameLayout->insertWidget(2, m_nameEdit);
    connect(m_nameEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_btnOK->setEnabled(!text.isEmpty()); });
    m_btnOK->setEnabled(false);
    QTimer::singleShot(0, m_nameEdit, [edit = m_nameEdit] { edit->setFocus(); });
    activateWindow();
}

void JxSaveDialog::setProjectName(const QString& name)
{
    m_projectName = name.isEmpty() ? tr("cut_Untitled") : name;
    m_nameEdit->setText(m_projectName);
}

void JxSaveDialog::enabledUI(bool enabled)
{
    m_closeButton->setEnabled(enabled);
    m_nameEdit->setEnabled(enabled);
    m_checkBoxCloud->setEnabled(enabled);
    m_checkBoxLocal->setEnabled(enabled);
    m_btnCancel->setEnabled(enabled);
    // OK follows the name as well: an empty name never saves.
    m_btnOK->setEnabled(enabled && !m_nameEdit->text().isEmpty());
}

void JxSaveDialog::preselectCloud(bool cloud)
{
    (cloud ? m_checkBoxCloud : m_checkBoxLocal)->setChecked(true);
}

void JxSaveDialog::centerWidget()
{
    QSize area;
    if (QWidget* p = parentWidget())
        area = p->size();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->geometry().size();
    move((area.width() - width()) / 2, (area.height() - height()) / 2);
}

void JxSaveDialog::on_btnOK_clicked()
{
    if (!m_btnOK->isEnabled())
        return;
    enabledUI(false);
    m_btnOK->setEnabled(false);
    m_saveToCloud = m_checkBoxCloud->isChecked();
    m_projectName = m_nameEdit->text();
    emit doSaveAction(m_saveToCloud, m_projectName);
}

void JxSaveDialog::on_btnCancel_clicked()
{
    emit closeWindow();
}

void JxSaveDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: on_btnOK_clicked(); return;
    case Qt::Key_Escape: emit closeWindow(); return;
    default: QDialog::keyPressEvent(event);
    }
}

// ---- JxSaveTipDialog -------------------------------------------------------------------

JxSaveTipDialog::JxSaveTipDialog(QWidget* parent) : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("JxSaveTipDialog"));
    resize(562, 195);
    setWindowTitle(QStringLiteral("Form"));
    QVBoxLayout* inner = nullptr;
    QWidget* main = mainFrame(this, inner);
    main->setFixedSize(538, 171);

    QHBoxLayout* title = row();
    m_labTitle = label(main, QStringLiteral("labTitle"), QStringLiteral("Title"),
                       "font-size:16px;font-weight:bold;color:#3D3D3D;");
    m_labTitle->setMaximumHeight(23);
    title->addWidget(m_labTitle);
    title->addItem(new QSpacerItem(40, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    inner->addLayout(title);
    inner->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));

    QHBoxLayout* content = row();
    m_labContent =
        label(main, QStringLiteral("labContent"), QStringLiteral("Content"), "font-size:14px;color:#3D3D3D;");
    m_labContent->setFixedHeight(50);
    m_labContent->setWordWrap(true);
    content->addWidget(m_labContent);
    inner->addLayout(content);
    inner->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    QHBoxLayout* buttons = row();
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_btnCancel = button(main, QStringLiteral("btnCancel"), tr("cut_CommCancel"), 80);
    m_btnOne = button(main, QStringLiteral("btnOne"), QStringLiteral("Button1"), 108);
    m_btnTwo = button(main, QStringLiteral("btnTwo"), QStringLiteral("Button2"), 108);
    buttons->addWidget(m_btnCancel);
    buttons->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
    buttons->addWidget(m_btnOne);
    buttons->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
    buttons->addWidget(m_btnTwo);
    inner->addLayout(buttons);
    connect(m_btnCancel, &QPushButton::clicked, this, &JxSaveTipDialog::on_btnCancel_clicked);
    connect(m_btnOne, &QPushButton::clicked, this, &JxSaveTipDialog::closeWindowButtonOne);
    connect(m_btnTwo, &QPushButton::clicked, this, &JxSaveTipDialog::closeWindowButtonTwo);

    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    m_btnCancel->setObjectName(QStringLiteral("SECOND_BTN_SMALL"));
    m_btnOne->setObjectName(QStringLiteral("SECOND_BTN_SMALL"));
    m_btnTwo->setObjectName(QStringLiteral("FIRST_BTN_SMALL"));
    m_closeButton = newCloseButton(main, 20, tr("cut_CommClose"));
    title->addWidget(m_closeButton);
    connect(m_closeButton, &QPushButton::clicked, this, &JxSaveTipDialog::on_btnCancel_clicked);
    setTipMode(SameName);
    activateWindow();
    connect(JxWindowHost::instance(), &JxWindowHost::mainWindowMoved, this,
            [this](int dx, int dy) { move(pos() + QPoint(dx, dy)); });
}

void JxSaveTipDialog::setTipMode(int mode)
{
    m_mode = mode;
    if (mode == SameName) {
        m_labTitle->setText(tr("cut_CommPrompt"));
        m_labContent->setText(tr("cut_ReplaceOldSameProject"));
        m_btnOne->setText(tr("cut_CreateCopy"));
        m_btnTwo->setText(tr("cut_Replace"));
    } else if (mode == SaveFailed) {
        m_labTitle->setText(tr("cut_SaveFailed"));
        m_labContent->setText(tr("cut_SaveFailedMsg"));
        m_btnOne->setText(tr("cut_SaveAgain"));
        m_btnTwo->setText(tr("cut_ContinueToClose"));
    }
}

void JxSaveTipDialog::on_btnCancel_clicked()
{
    emit closeWindowWithCancel();
}

void JxSaveTipDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return;
    case Qt::Key_Escape: emit closeWindowWithCancel(); return;
    default: QDialog::keyPressEvent(event);
    }
}
