// The tool pop-up menu of editing commands and the merge pop-up menu of
// boolean operations that opens beside the tool menu's "merge" entry.

#include "view_mainwindow.h"

#include "ViewCommandTables.h"
#include "editorview.h"

#include "JxHelper.h"
#include "JxPushButton.h"
#include "JxToolMenu.h"
#include "LayerCtrlFrame.h"

#include <QCursor>
#include <QKeySequence>
#include <QLayout>
#include <QTimer>

namespace {

const char* const kMenuButtonName = "JX_MENU_BTN";

// The text of a key binding in the platform's own words ("Ctrl+G" here,
// the command key's sign on a Mac); 0 gives no text.
QString shortcutText(int keys)
{
    return keys ? QKeySequence(keys).toString(QKeySequence::NativeText) : QString();
}

JxPushButton* newMenuEntry(QWidget* parent, BUTTON_TYPE type, const QString& key)
{
    auto* entry = new JxPushButton(parent, type);
    entry->setObjectName(QString::fromLatin1(kMenuButtonName));
    entry->setFontSize(14);
    entry->setFixedHeight(30);
    entry->setEnabled(false);
    entry->setProperty("key", key);
    return entry;
}

// Every entry as wide as the texts of the widest one (a button does not size
// itself to the labels it lays out), so no text is cut and the entries line
// up; the menu fits them.
void fitEntriesToTheirTexts(Jxen::JxToolMenu* menu)
{
    int widest = 0;
    for (QWidget* entry : menu->actions())
        if (entry->layout())
            widest = qMax(widest, entry->layout()->sizeHint().width());
    for (QWidget* entry : menu->actions())
        entry->setFixedWidth(widest);
    menu->fitWidthToActions();
}

}  // namespace

JxPushButton* View_MainWindow::addToolMenuEntry(const char* textKey, const QString& shortcut, const QString& key)
{
    JxPushButton* entry = newMenuEntry(m_toolMenu, BTN_LEFT_RIGHT_TEXT, key);
    entry->setLeftText(tr(textKey));
    entry->setRightText(shortcut);
    m_toolMenu->addActionWidget(entry);
    return entry;
}

void View_MainWindow::createToolMenu()
{
    if (m_toolMenu)
        return;
    m_toolMenu = new Jxen::JxToolMenu(this);
    m_toolMenu->hide();
    connect(m_toolMenu, &Jxen::JxToolMenu::sig_hide, this, [this] {
        if (m_mergeMenu)
            m_mergeMenu->hide();
    });

    JxPushButton* rename = addToolMenuEntry(QT_TR_NOOP("cut_RenameLayer"), QString(), QStringLiteral("rename"));
    connect(rename, &JxPushButton::clicked, this, [this] {
        if (m_layerCtrlFrame)
            m_layerCtrlFrame->restName();
        if (m_toolMenu)
            m_toolMenu->hide();
    });
    m_toolMenu->addSeparator();

    JxPushButton* editText = addToolMenuEntry(QT_TR_NOOP("cut_EditText"), QString(), QStringLiteral("editText"));
    connect(editText, &JxPushButton::clicked, this, [this] {
        if (m_editorView)
            m_editorView->EditText();
        if (m_toolMenu)
            m_toolMenu->hide();
    });
    m_toolMenu->addSeparator();

    connect(addToolMenuEntry(QT_TR_NOOP("cut_Combo"), shortcutText(Qt::CTRL | Qt::Key_G), QStringLiteral("group")),
            &JxPushButton::clicked, this, &View_MainWindow::OnGroup);
    connect(addToolMenuEntry(QT_TR_NOOP("cut_Ungroup"), shortcutText(Qt::CTRL | Qt::SHIFT | Qt::Key_G),
                             QStringLiteral("ungroup")),
            &JxPushButton::clicked, this, &View_MainWindow::OnUnGroup);
    m_toolMenu->addSeparator();

    struct Row {
        const char* text;
        int keys;  // the key binding shown beside the text, 0 for none
        const char* key;
    };
    const auto addRows = [this](std::initializer_list<Row> rows) {
        for (const Row& row : rows)
            connect(addToolMenuEntry(row.text, shortcutText(row.keys), QString::fromLatin1(row.key)),
                    &JxPushButton::clicked, this, &View_MainWindow::slot_toolClicked);
    };
    addRows({{QT_TR_NOOP("cut_Cut"), Qt::CTRL | Qt::Key_X, "cut"},
             {QT_TR_NOOP("cut_Copy"), Qt::CTRL | Qt::Key_C, "copy"},
             {QT_TR_NOOP("cut_Paste"), Qt::CTRL | Qt::Key_V, "paste"},
             {QT_TR_NOOP("cut_CopyAndPaste"), Qt::CTRL | Qt::Key_D, "copyPaste"},
             {QT_TR_NOOP("cut_Delete"), Qt::Key_Delete, "delete"}});
    m_toolMenu->addSeparator();
    addRows({{QT_TR_NOOP("cut_MoveToFront"), 0, "top"},
             {QT_TR_NOOP("cut_MoveUp"), 0, "up"},
             {QT_TR_NOOP("cut_MoveDown"), 0, "down"},
             {QT_TR_NOOP("cut_SendToBack"), 0, "bottom"}});
    m_toolMenu->addSeparator();
    addRows({{QT_TR_NOOP("cut_slice"), 0, "slice"}});

    JxPushButton* merge = newMenuEntry(m_toolMenu, BTN_TEXT_ICON, QStringLiteral("merge"));
    merge->setText(tr("cut_merge"));
    merge->setIconPath(QStringLiteral(":/images/Layer_icon/right.png"));
    m_toolMenu->addActionWidget(merge);
    connect(merge, &JxPushButton::hover, this, [this, merge] { openMergeMenu(merge); });
    connect(merge, &JxPushButton::leave, this, [this] {
        QTimer::singleShot(kMergeMenuCloseMs, this, [this] {
            if (m_mergeMenu && !m_mergeMenu->geometry().contains(QCursor::pos()))
                m_mergeMenu->hide();
        });
    });

    addRows({{QT_TR_NOOP("cut_attach"), 0, "attach"},
             {QT_TR_NOOP("cut_unAttach"), 0, "unattach"},
             {QT_TR_NOOP("cut_flatten"), 0, "flat"},
             {QT_TR_NOOP("cut_unFlatten"), 0, "unflat"}});
    fitEntriesToTheirTexts(m_toolMenu);
}

void View_MainWindow::createMergeMenu()
{
    m_mergeMenu = new Jxen::JxToolMenu(this);
    m_mergeMenu->hide();
    if (m_toolMenu)
        m_toolMenu->setSecondMenu(m_mergeMenu);

    struct Row {
        const char* text;
        const char* key;
        const char* explain;
        const char* picture;
    };
    const Row rows[] = {
        {QT_TR_NOOP("cut_weld"), "weld", QT_TR_NOOP("cut_weld_explain"), ":/images/Layer_icon/layer_merge_weld.gif"},
        {QT_TR_NOOP("cut_unify"), "unified", QT_TR_NOOP("cut_unify_explain"),
         ":/images/Layer_icon/layer_merge_unify.gif"},
        {QT_TR_NOOP("cut_subtract"), "sub", QT_TR_NOOP("cut_subtract_explain"),
         ":/images/Layer_icon/layer_merge_sub.gif"},
        {QT_TR_NOOP("cut_intersect"), "intersect", QT_TR_NOOP("cut_intersect_explain"),
         ":/images/Layer_icon/layer_merge_intersect.gif"},
        {QT_TR_NOOP("cut_differenceSet"), "difference", QT_TR_NOOP("cut_differenceSet_explain"),
         ":/images/Layer_icon/layer_merge_diffrenceSet.gif"},
    };
    const auto addEntry = [this](const char* text, const QString& key) {
        JxPushButton* entry = newMenuEntry(m_mergeMenu, BTN_TEXT, key);
        entry->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        entry->setText(tr(text));
        m_mergeMenu->addActionWidget(entry);
        return entry;
    };
    for (const Row& row : rows) {
        JxPushButton* entry = addEntry(row.text, QString::fromLatin1(row.key));
        entry->setToolTip(tr(row.explain), tr(row.text), QString::fromLatin1(row.picture));
        connect(entry, &JxPushButton::clicked, this, &View_MainWindow::slot_toolClicked);
    }
    m_mergeMenu->addSeparator();

    JxPushButton* undo = addEntry(QT_TR_NOOP("cut_UndoDifferrnce"), QStringLiteral("merge_undo"));
    undo->setToolTip(tr("cut_UndoMerge"), QString(), QString());
    undo->hide();
    connect(undo, &JxPushButton::clicked, this, [this, undo] {
        const QString value = undo->property("value").toString();
        runViewCommand(ViewCommand::LayerUndoMerge, value);
        if (m_mergeMenu)
            m_mergeMenu->hide();
        if (m_toolMenu)
            m_toolMenu->hide();
    });

    JxPushButton* mergeLayers = addEntry(QT_TR_NOOP("cut_mergeLayers"), QStringLiteral("merge_merge"));
    mergeLayers->setToolTip(tr("cut_mergeLayers"), QString(), QString());
    mergeLayers->hide();
    connect(mergeLayers, &JxPushButton::clicked, this, &View_MainWindow::slot_toolClicked);
    fitEntriesToTheirTexts(m_mergeMenu);
}

void View_MainWindow::openMergeMenu(QWidget* entry)
{
    if (!m_mergeMenu)
        createMergeMenu();
    if (m_mergeMenu->isVisible())
        return;
    const int h = entry->height();
    const QPoint anchor = entry->mapToGlobal(QPoint(0, h - 10));
    const QPoint beside(anchor.x() + entry->width(), anchor.y() - h);
    m_mergeMenu->move(beside);
    m_mergeMenu->show();
    m_mergeMenu->fitToContents();
    // The shift is taken from the place beside the entry (the menu may have
    // clamped itself to the screen when shown), so a menu beyond the right
    // edge opens on the entry's left side.
    const QRect screen = Jxen::JxHelper::getAvailableScreenRect();
    if (!screen.isValid())
        return;
    const QPoint shift = viewcmd::keepOnScreenShift(QRect(beside, m_mergeMenu->size()), screen, entry->width());
    m_mergeMenu->move(beside + shift);
}
