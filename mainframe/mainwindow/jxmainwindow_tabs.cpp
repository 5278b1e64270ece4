// The title-bar tabs of the main window: adding the home, canvas and manual
// tabs, their clicks and close buttons, the canvas tab's text, unsaved dot
// and page, and the upper bar's Make and Save availability.

#include "jxmainwindow.h"

#include "Common.h"
#include "JxConfigManager.h"
#include "JxPageHost.h"
#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElement.h"
#include "WindowTabButton.h"
#include "view_mainwindow.h"

#include <QButtonGroup>
#include <QCryptographicHash>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWidget>
#include <QVariant>
#include <QtDebug>

#include "AIChatController.h"
#include "DorvikLog.h"

namespace {

// Tells the upper bar whether Make and Save can be used.
void sendMakeAndSave(QQuickWidget* upperBar, bool make, bool save, bool warnWithoutBar)
{
    QQuickItem* root = upperBar ? upperBar->rootObject() : nullptr;
    if (!root) {
        if (warnWithoutBar)
            qCWarning(lcDorvik) << "rootObject null";
        return;
    }
    QJsonObject state;
    state.insert(QStringLiteral("make"), make);
    state.insert(QStringLiteral("save"), save);
    const QVariant object = state.toVariantMap();
    QMetaObject::invokeMethod(root, "handelMsg", Q_ARG(QVariant, QVariant(QStringLiteral("make"))),
                              Q_ARG(QVariant, object));
    QMetaObject::invokeMethod(root, "handelMsg", Q_ARG(QVariant, QVariant(QStringLiteral("save"))),
                              Q_ARG(QVariant, object));
}

// What the design holds, as a digest: the kind, text, attributes (but the
// ids) and picture of every element and its members, in order. The
// selection, the view and the panels' state are no part of it.
void addContent(QCryptographicHash& hash, const QList<STRUCT_ELEMENT_DATA>& records)
{
    const auto text = [&hash](const QString& value) {
        const QByteArray bytes = value.toUtf8();
        hash.addData(QByteArray::number(bytes.size()) + ':');
        hash.addData(bytes);
    };
    hash.addData(QByteArray::number(records.size()) + '[');
    for (const STRUCT_ELEMENT_DATA& record : records) {
        hash.addData(QByteArray::number(record.nodeType) + ',' + QByteArray::number(record.mergeType) + ',');
        text(record.text);
        text(record.imageData);
        for (auto it = record.attrs.begin(); it != record.attrs.end(); ++it) {
            // Ids are the document's own, made anew by every load.
            if (it.key() == QLatin1String("id"))
                continue;
            text(it.key());
            text(it.value());
        }
        addContent(hash, record.children);
    }
    hash.addData("]");
}

}  // namespace

QByteArray JxMainWindow::contentDigest(const QList<STRUCT_ELEMENT_DATA>& elements)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    addContent(hash, elements);
    return hash.result();
}

namespace {

QByteArray designContent(View_MainWindow* design)
{
    return JxMainWindow::contentDigest(design ? design->getCanvasELementData() : QList<STRUCT_ELEMENT_DATA>());
}

}  // namespace

void JxMainWindow::addTab(int pageType)
{
    WindowBarItem key;
    switch (pageType) {
    case PAGE_HOME: key = BAR_HOME_TAB; break;
    case PAGE_CANVAS: key = BAR_CANVAS_TAB; break;
    case PAGE_MANUAL: key = BAR_MANUAL_TAB; break;
    default: return;
    }
    if (WindowTabButton* tab = m_tabButtons.value(key)) {
        if (tab->isHidden())
            tab->show();
        if (key != BAR_HOME_TAB)
            tab->setChecked(true);
        return;
    }
    auto* tab = new WindowTabButton(this);
    tab->setCheckable(true);
    if (key == BAR_HOME_TAB) {
        tab->setTabText(tr("cut_Home"));
        tab->setWidthRange(100, 170);
        tab->setIconPath(QStringLiteral(":/images/main_title/homepage.png"), 0);
        tab->setProperty("page", QStringLiteral("main"));
        tab->setProperty("tab_type", QStringLiteral("main"));
        connect(tab, &QPushButton::clicked, this, &JxMainWindow::onHomeTabClicked);
    } else if (key == BAR_CANVAS_TAB) {
        tab->setTabText(m_canvasTabText.isEmpty() ? tr("cut_Untitled") : m_canvasTabText);
        tab->setIconPath(QStringLiteral(":/images/main_title/canvas.png"), 0);
        tab->setCloseBtnVisible(true);
        tab->setProperty("page", QStringLiteral("canvas"));
        tab->setProperty("tab_type", QStringLiteral("canvas"));
        tab->m_bKeepOnClose = true;
        connect(tab, &QPushButton::clicked, this, &JxMainWindow::onCanvasTabClicked);
        connect(tab, &WindowTabButton::sig_close, this, &JxMainWindow::onCanvasTabClose);
    } else {
        tab->setTabText(tr("cut_Manual"));
        tab->setIconPath(QStringLiteral(":/images/main_title/manual.png"), 0);
        tab->setCloseBtnVisible(true);
        connect(tab, &QPushButton::clicked, this, [this] {
            qCDebug(lcDorvik) << "产品说明书";
            showManualView();
        });
        connect(tab, &WindowTabButton::sig_close, this, [this] {
            m_pageHistory.removeAll(PAGE_MANUAL);
            showPrePage();
        });
    }
    if (m_tabGroup)
        m_tabGroup->addButton(tab);
    if (m_tabLayout)
        m_tabLayout->addWidget(tab);
    registerTabButton(key, tab);
    tab->setChecked(true);
}

void JxMainWindow::onCanvasTabClicked()
{
    qCDebug(lcDorvik) << "画布页";
    m_homeTabActive = false;
    if (Common::Instance()->m_holdCanvas.load()) {
        titlerbarClick(PAGE_CANVAS);
        return;
    }
    WindowTabButton* tab = m_tabButtons.value(BAR_CANVAS_TAB);
    const QString page = tab ? tab->property("page").toString() : QString();
    qCDebug(lcDorvik) << "====click canvas tab====" << page;
    int target = PAGE_MAKE_FINISH;
    if (page == QLatin1String("canvas"))
        target = PAGE_CANVAS;
    else if (page == QLatin1String("upload"))
        target = PAGE_UPLOAD;
    else if (page == QLatin1String("make_view"))
        target = PAGE_MAKE_VIEW;
    else if (page == QLatin1String("make_exe"))
        target = PAGE_MAKE_EXE;
    titlerbarClick(target);
}

void JxMainWindow::onCanvasTabClose()
{
    WindowTabButton* tab = m_tabButtons.value(BAR_CANVAS_TAB);
    if (!tab)
        return;
    const QString page = tab->property("page").toString();
    qCDebug(lcDorvik) << "====close canvas tab====" << page;
    bool ask = false;
    bool inMake = false;
    if (page == QLatin1String("canvas")) {
        ask = true;
    } else if (page == QLatin1String("upload")) {
        if (tab->isDirty()) {
            ask = true;
        } else {
            titlerbarClick(PAGE_HOME);
            tab->hide();
            purgeCanvasPages();
            showPrePage();
        }
    } else if (page == QLatin1String("make_view") || page == QLatin1String("make_exe")
               || page == QLatin1String("make_finish")) {
        ask = true;
        inMake = true;
    } else {
        purgeCanvasPages();
        showPrePage();
    }
    if (!ask)
        return;
    QJsonObject payload;
    payload.insert(QStringLiteral("inMake"), inMake);
    payload.insert(QStringLiteral("canvasChange"), tab->isDirty());
    _sendMsg(m_mainPageUrl, QStringLiteral("onCloseCanvasClick"),
             QJsonDocument(payload).toJson(QJsonDocument::Indented));
}

void JxMainWindow::closeCanvasTab()
{
    if (m_aiChatController)
        m_aiChatController->resetPanelState();
    m_aiPanelShown = false;
    if (m_aiChatController)
        m_aiChatController->closeImagePreview();
    if (m_aiChatWidget)
        m_aiChatWidget->hide();
    _sendMsg(m_mainPageUrl, QStringLiteral("onCloseCanvasReset"), QByteArray());
    if (WindowTabButton* tab = m_tabButtons.value(BAR_CANVAS_TAB))
        tab->hide();
    noteCanvasOpen(false);
    m_homeTabActive = true;
    purgeCanvasPages();
    showPrePage();
}

void JxMainWindow::resetCanvsTab()
{
    if (WindowTabButton* tab = m_tabButtons.value(BAR_CANVAS_TAB))
        tab->setProperty("page", QStringLiteral("canvas"));
}

void JxMainWindow::updateProjectName(const QString& name)
{
    m_canvasTabText = name;
    if (WindowTabButton* tab = m_tabButtons.value(BAR_CANVAS_TAB))
        tab->setTabText(name);
}

void JxMainWindow::showSaveState(bool unsaved, bool saveOffered)
{
    if (WindowTabButton* tab = m_tabButtons.value(BAR_CANVAS_TAB))
        tab->setDirtyState(unsaved);
    const bool make = !m_designWindow || !m_designWindow->getMakeELementData().isEmpty();
    sendMakeAndSave(m_upperBar, make, saveOffered, true);
}

void JxMainWindow::clearDirty()
{
    m_savedContent = designContent(m_designWindow);
    showSaveState(false, false);
}

void JxMainWindow::markSaved(const QByteArray& content)
{
    if (content.isEmpty() || content == designContent(m_designWindow)) {
        clearDirty();
        return;
    }
    m_savedContent = content;
    showSaveState(true, !dataIsEmpty());
}

void JxMainWindow::projectLoaded(bool changedSince)
{
    noteCanvasOpen(canvasHoldsDesign());
    if (!m_nextLoadUnsaved) {
        if (!changedSince)
            clearDirty();
        return;
    }
    m_nextLoadUnsaved = false;
    showSaveState(true, true);
}

bool JxMainWindow::canvasHoldsDesign() const
{
    const WindowTabButton* tab = m_tabButtons.value(BAR_CANVAS_TAB);
    const CSVGDocument* document = m_designWindow ? m_designWindow->document() : nullptr;
    const CSVGElement* root = document ? document->GetRootSVGElement() : nullptr;
    return tab && !tab->isHidden() && root && root->getChildShapeCount() > 0;
}

void JxMainWindow::noteCanvasOpen(bool open)
{
    Jxen::JxConfigManager* config = Jxen::JxConfigManager::instance();
    if (config->isCanvasOpen() != open)
        config->setCanvasOpen(open);
}

void JxMainWindow::announceCanvasChange()
{
    JxPageHost::call(JxPageHost::instance()->saveCurrCanvasProjectHook);
    // A design on the canvas from now on is what a cut-off run gives back;
    // an emptied canvas is told by its empty auto-save.
    if (canvasHoldsDesign())
        noteCanvasOpen(true);
    const bool make = m_designWindow && !m_designWindow->getMakeELementData().isEmpty();
    sendMakeAndSave(m_upperBar, make, !dataIsEmpty(), false);
    // Reports of a load, a selection or a redrawn panel change nothing the
    // user would save; a change made and undone leaves the design as saved.
    WindowTabButton* tab = m_tabButtons.value(BAR_CANVAS_TAB);
    if (!tab)
        return;
    // Before anything counted as saved, the empty canvas does.
    const QByteArray saved = m_savedContent.isEmpty() ? designContent(nullptr) : m_savedContent;
    const bool changed = designContent(m_designWindow) != saved;
    if (changed || tab->isDirty())
        tab->setDirtyState(changed);
}
