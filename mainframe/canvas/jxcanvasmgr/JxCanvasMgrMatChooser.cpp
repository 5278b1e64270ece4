// The canvas manager's QML window slot over the main window: the mat list
// (with its alignment page), the big cut picture and the alignment
// calibration share it; at most one of them is open.

#include "JxCanvasMgr.h"

#include "calibridge.h"
#include "Common.h"
#include "JxBeginner.h"
#include "JxCanvasCommon.h"
#include "JxConfigManager.h"
#include "JxQuickWidget.h"
#include "jxSubWinManager.h"
#include "jxmainwindow.h"
#include "DorvikLog.h"

#include <QDebug>
#include <QEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaObject>
#include <QQuickItem>
#include <QTimer>
#include <QVariant>

namespace {

const QUrl kHostPage(QStringLiteral("qrc:/ui/qml/PadSetting/CommonItem.qml"));

bool invoke(QQuickItem* root, const char* method, const QVariant& argument)
{
    return QMetaObject::invokeMethod(root, method, Qt::QueuedConnection, Q_ARG(QVariant, argument));
}

// Runs handler with the page's root once the window's page is ready; a page
// without root is logged and left empty.
void whenPageReady(JxQuickWidget* widget, QObject* context, std::function<void(QQuickItem*)> handler)
{
    QObject::connect(widget, &JxQuickWidget::statusChanged, context, [widget, handler](QQuickWidget::Status status) {
        if (status != QQuickWidget::Ready)
            return;
        if (QQuickItem* root = widget->rootObject())
            handler(root);
        else
            qCWarning(lcDorvik) << "rootObject null";
    });
}

}  // namespace

void JxCanvasMgr::setMainWindow(QWidget* window)
{
    m_mainWindow = window;
    if (JxMainWindow* main = mainWindow())
        setCanvasCommon(main->canvasCommon());
}

void JxCanvasMgr::setCanvasCommon(JxCanvasCommon* common)
{
    m_canvasCommon = common;
    if (!common)
        return;
    connect(common, &JxCanvasCommon::sig_showPadSetting, this, &JxCanvasMgr::slot_showPadSetting, Qt::UniqueConnection);
    // A loaded library font selects the design window's text tool.
    QPointer<JxCanvasMgr> self(this);
    common->host().drawText = [self](bool flag) {
        if (self)
            self->drawText(flag);
    };
    common->setHandlers(
        this, [this](int index, STRUCT_BASE_PLATE_DATA plate) { make(index, plate); },
        [this](const QString& series, int last) {
            if (m_services.seralizeRecentUsedPad)
                m_services.seralizeRecentUsedPad(series, last);
        });
}

JxQuickWidget* JxCanvasMgr::padSettingWidget() const
{
    return m_padSettingWidget;
}

QWidget* JxCanvasMgr::windowFrame() const
{
    if (!m_mainWindow)
        return nullptr;
    QWidget* frame = m_mainWindow->findChild<QWidget*>(QStringLiteral("windowFrame"));
    return frame ? frame : m_mainWindow.data();
}

// ---- mat list ---------------------------------------------------------------------------

QJsonObject JxCanvasMgr::materialSetJson(const QMap<int, bool>& results, const QMap<int, QString>& reasons,
                                         bool hasPrintThenCut)
{
    Common* common = Common::Instance();
    const bool inch = common->getMetric();
    const QList<STRUCT_BASE_PLATE_DATA> plates = common->getBasePlateData();
    QJsonArray data;
    for (int i = 0; i < plates.size(); ++i) {
        const STRUCT_BASE_PLATE_DATA& plate = plates.at(i);
        QString text;
        if (plate.type != QLatin1String("Card")) {
            const QSizeF size = plate.usableSize(inch);
            text = QStringLiteral(" %1x%3%4")
                       .arg(Common::formatDouble(size.width(), 2), Common::formatDouble(size.height(), 2),
                            inch ? tr("cut_inch") : tr("cut_cm"));
        }
        data.append(QJsonObject{{QStringLiteral("index"), i},
                                {QStringLiteral("loseEfficacy"), !results.value(i, false)},
                                {QStringLiteral("content"), reasons.value(i)},
                                {QStringLiteral("text"), text}});
    }
    return QJsonObject{{QStringLiteral("data"), data}, {QStringLiteral("hasprint"), hasPrintThenCut}};
}

void JxCanvasMgr::showMaterialSetView(QMap<int, bool> results, QMap<int, QString> reasons, bool hasPrintThenCut)
{
    const QJsonObject object = materialSetJson(results, reasons, hasPrintThenCut);
    const QJsonArray data = object.value(QStringLiteral("data")).toArray();
    qCDebug(lcDorvik) << "showMaterialSetView------------" << data;
    if (m_canvasCommon)
        m_canvasCommon->showMaterialSetView(object, data.size());
}

void JxCanvasMgr::slot_showPadSetting(const QString& json)
{
    if (!m_padSettingWidget) {
        m_align = false;
        m_makeAfterAlign = AlignedMake();
        auto* widget = new JxQuickWidget(windowFrame(), !Common::Instance()->isGuide(), false);
        m_padSettingWidget = widget;
        m_chooserWindow = widget;
        widget->installEventFilter(this);
        // Escape leaves the window the way its close button does: the mat
        // list closes, the alignment frame's page first asks.
        widget->setCanClose(!Common::Instance()->isGuide());
        QPointer<JxCanvasMgr> self(this);
        widget->setCloseRequestHandler([self] {
            if (!self)
                return;
            if (Common::Instance()->m_isCalibration.load())
                jxSubWinManager::instance()->getCailBridge()->showExitCalibration();
            else
                self->slot_closePadSettingWidget();
        });
        connect(widget, &JxQuickWidget::statusChanged, this, [this, json](QQuickWidget::Status status) {
            if (status == QQuickWidget::Ready)
                onPadSettingReady(json);
        });
        connect(widget, &QObject::destroyed, this, [this, widget] { onPadSettingGone(widget); });
        widget->setSource(kHostPage);
    }
    if (m_mainWindow)
        m_padSettingWidget->setGeometry(0, 0, m_mainWindow->width(), m_mainWindow->height());
    m_padSettingWidget->show();
    m_padSettingWidget->activateWindow();
}

void JxCanvasMgr::onPadSettingReady(const QString& json)
{
    QQuickItem* root = m_padSettingWidget ? m_padSettingWidget->rootObject() : nullptr;
    if (!root) {
        qCWarning(lcDorvik) << "rootObject null";
        return;
    }
    bool hasPrint = false;
    int width = 0;
    int height = 0;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
    if (doc.isObject()) {
        const QJsonObject o = doc.object();
        hasPrint = o.value(QStringLiteral("hasprint")).toBool(false);
        width = o.value(QStringLiteral("width")).toInt(0);
        height = o.value(QStringLiteral("height")).toInt(0);
    }
    bool invoked = false;
    if (hasPrint && Jxen::JxConfigManager::instance()->isPrinterThenCut() && Common::Instance()->currentMachineIsK9()) {
        m_align = true;
        m_alignWindow = m_padSettingWidget.data();
        if (JxMainWindow* main = mainWindow())
            main->connectAdapterK9(false);
        invoked = invoke(root, "showAlignSet", json);
        emit sig_reportEvent(QStringLiteral("PopupDisplay"), QJsonObject(),
                             QJsonObject{{QStringLiteral("element_type"), QStringLiteral("popup")},
                                         {QStringLiteral("element_name"), QStringLiteral("counter_support\u200B")},
                                         {QStringLiteral("element_title"), QStringLiteral("对位辅助")}});
    } else {
        invoked = invoke(root, "onReload", json);
    }
    QTimer::singleShot(0, this, [this, width, height] { postGuideRects(width, height); });
    if (invoked) {
        connect(root, SIGNAL(closePadSettingWidget()), this, SLOT(slot_closePadSettingWidget()));
        connect(root, SIGNAL(skipAlign()), this, SLOT(slot_skipAlign()));
        connect(root, SIGNAL(alignFrameClosed()), this, SLOT(slot_alignFrameClosed()));
        connect(root, SIGNAL(confirmed(int, bool)), this, SLOT(slot_padSettingConfirmed(int, bool)));
    }
}

void JxCanvasMgr::onPadSettingGone(QObject* window)
{
    if (window && window == m_chooserWindow)
        m_chooserWindow = nullptr;
    // Only the window that opened on the alignment page hands the machine
    // back, even when a new mat window was opened before it went.
    if (!window || window != m_alignWindow)
        return;
    m_alignWindow = nullptr;
    if (JxMainWindow* main = mainWindow())
        main->connectAdapterK9(true);
    jxSubWinManager::instance()->clearCali();
    Common::Instance()->m_isCalibration.store(false);
}

void JxCanvasMgr::postGuideRects(int width, int height)
{
    if (!m_padSettingWidget || !m_mainWindow)
        return;
    QQuickItem* root = m_padSettingWidget->rootObject();
    if (!root)
        return;
    const int dx = qMax(0, (m_mainWindow->width() - width) / 2);
    const int dy = qMax(0, (m_mainWindow->height() - height) / 2);
    auto rectOf = [dx, dy](QQuickItem* item) {
        const QPointF p = item->mapToScene(QPointF(0, 0));
        return QRect(dx + qRound(p.x()) - 5, dy + qRound(p.y()) - 5, int(item->width() + 10), int(item->height() + 10));
    };
    if (auto* item = qobject_cast<QQuickItem*>(root->property("currentItem").value<QObject*>()))
        emit sig_getMakeBtnPosition(4, rectOf(item));
    if (auto* ok = qobject_cast<QQuickItem*>(root->property("oktn").value<QObject*>())) {
        emit sig_getMakeBtnPosition(5, rectOf(ok));
        if (Jxen::JxBeginner::exists()) {
            Jxen::JxBeginner* guide = Jxen::JxBeginner::instance();
            guide->skip();
            guide->raise();
        }
    }
}

void JxCanvasMgr::getPadingPosition(int width, int height)
{
    QTimer::singleShot(0, this, [this, width, height] { postGuideRects(width, height); });
}

void JxCanvasMgr::slot_centerInPadSettingWidget(int width, int height)
{
    if (!m_padSettingWidget)
        return;
    QWidget* frame = windowFrame();
    const QSize area = frame ? frame->size() : QSize(width, height);
    if (Common::Instance()->isGuide())
        m_padSettingWidget->setGeometry(qMax(0, (area.width() - width) / 2), qMax(0, (area.height() - height) / 2),
                                        width, height);
    else
        m_padSettingWidget->setGeometry(0, 0, area.width(), area.height());
    m_padSettingWidget->show();
    m_padSettingWidget->activateWindow();
}

void JxCanvasMgr::slot_closePadSettingWidget()
{
    if (!m_padSettingWidget)
        return;
    // The mat chooser left without a mat: the main page leaves its make
    // panel for the canvas again (the make page never came).
    const bool chooserLeft = m_padSettingWidget.data() == m_chooserWindow && !m_bigImage;
    m_padSettingWidget->deleteLater();
    m_padSettingWidget = nullptr;
    if (chooserLeft)
        emit sig_sendMsg(QStringLiteral("MainPage"), QStringLiteral("showCanvas"), QString());
}

void JxCanvasMgr::slot_skipAlign()
{
    Jxen::JxConfigManager::instance()->setPrinterThenCut(false);
}

void JxCanvasMgr::slot_alignFrameClosed()
{
    const AlignedMake pending = m_makeAfterAlign;
    m_makeAfterAlign = AlignedMake();
    if (!pending.waiting)
        return;
    // The aid is off now (skipAlign came first): the window closes and the
    // mat goes to the make page.
    slot_make(pending.index, pending.plate);
}

void JxCanvasMgr::slot_padSettingConfirmed(int type, bool defalult)
{
    if (m_canvasCommon)
        m_canvasCommon->slot_nextMaterialSet(type, defalult);
}

bool JxCanvasMgr::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_padSettingWidget.data() && event->type() == QEvent::Show && m_bigImage) {
        m_padSettingWidget->deleteLater();
        m_padSettingWidget = nullptr;
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// ---- big cut picture --------------------------------------------------------------------

void JxCanvasMgr::slot_showBigImg()
{
    // Only a window made here is the picture's: asking while another view is
    // open re-shows that view and leaves the flag clear, so a later mat
    // window is not taken for the picture and closed on its first show.
    if (!m_padSettingWidget) {
        m_bigImage = true;
        auto* widget = new JxQuickWidget(windowFrame(), true, true);
        m_padSettingWidget = widget;
        widget->setCanClose(true);
        whenPageReady(widget, this, [this](QQuickItem* root) {
            if (QMetaObject::invokeMethod(root, "showBigImage", Qt::QueuedConnection)) {
                // A click on the picture closes the window.
                connect(root, SIGNAL(closePadSettingWidget()), this, SLOT(slot_closePadSettingWidget()));
                QPointer<QQuickItem> page(root);
                connect(this, &JxCanvasMgr::sig_updateCutImage, root, [page](const QString& src) {
                    if (page)
                        invoke(page, "updateBigImage", src);
                });
            }
        });
        connect(widget, &QObject::destroyed, this, [this] { m_bigImage = false; });
        widget->setSource(kHostPage);
    } else {
        m_bigImage = false;
    }
    if (QWidget* frame = windowFrame())
        m_padSettingWidget->setGeometry(0, 0, frame->width(), frame->height());
    m_padSettingWidget->show();
    m_padSettingWidget->activateWindow();
}

// ---- alignment calibration --------------------------------------------------------------

void JxCanvasMgr::slot_showCail()
{
    jxSubWinManager* sub = jxSubWinManager::instance();
    sub->setPlateData(m_currentPlate);
    if (JxMainWindow* main = mainWindow())
        main->connectAdapterK9(false);
    Common::Instance()->m_isCalibration.store(true);
    if (!m_padSettingWidget) {
        auto* widget = new JxQuickWidget(m_mainWindow, true, false);
        m_padSettingWidget = widget;
        widget->setContextProperty(QStringLiteral("CailBridge"), sub->getCailBridge());
        whenPageReady(widget, this, [this](QQuickItem* root) {
            invoke(root, "showCail", false);
            connect(root, SIGNAL(closePadSettingWidget()), this, SLOT(slot_closePadSettingWidget()));
        });
        connect(widget, &QObject::destroyed, this, [this] {
            jxSubWinManager::instance()->clearCali();
            Common::Instance()->m_isCalibration.store(false);
            if (JxMainWindow* main = mainWindow())
                main->connectAdapterK9(true);
        });
        widget->setSource(kHostPage);
    }
    if (m_mainWindow)
        m_padSettingWidget->setGeometry(0, 0, m_mainWindow->width(), m_mainWindow->height());
    m_padSettingWidget->show();
    m_padSettingWidget->activateWindow();
}
