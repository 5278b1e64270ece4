#pragma once
// The make page, mat card, material and report reading shared by the tests
// that run a whole job against the simulated machine.

#include "Common.h"
#include "CutReportContext.h"
#include "JxConfigManager.h"
#include "JxLoopbackLink.h"
#include "device_manager.h"
#include "JxTrack.h"
#include "JxWarningWidget.h"
#include "makepagewindow.h"
#include "mat_test_fixtures.h"
#include "matersetwidget.h"

#include "TestSupport.h"
#include "TrackRecorder.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <string>

namespace machinejob {

// The make page with the members a job test reads; it records every message
// the page sends to the web page ("method:value", make steps as
// "updateMakeStep:<step>"). With echoMakeSteps set it also plays the web
// page's part: the cutting step (3) it is told of is reported back to the
// program as the step the user is in.
class MachinePage : public MakePageWindow {
public:
    using MakePageWindow::cutStage;
    using MakePageWindow::feedSwitchQueryDelayMs;
    using MakePageWindow::m_cards;
    using MakePageWindow::m_currentIndex;
    using MakePageWindow::m_knifeSelectList;
    using MakePageWindow::m_makeStarted;
    using MakePageWindow::statusQueryDelayMs;
    QStringList messages;
    bool echoMakeSteps = false;
    MachinePage()
    {
        feedSwitchQueryDelayMs = 1;
        connect(this, &MakePageWindow::sig_sendPageMessage, this,
                [this](const QString&, const QString& method, const QString& text) {
                    if (method == QLatin1String("updateMakeStep")) {
                        const int step = QJsonDocument::fromJson(text.toUtf8()).object().value("stepType").toInt();
                        messages << method + QLatin1Char(':') + QString::number(step);
                        if (echoMakeSteps && step == 3)
                            Common::Instance()->setK7MakeStepType(step);
                    } else {
                        messages << method + QLatin1Char(':') + text;
                    }
                });
    }
};

// One rectangle to cut with the rotary blade, in mat units.
inline QMap<int, ELEMENT_INFO> oneRectangle()
{
    return mattest::oneCutElement(QRectF(100, 120, 60, 40), "_ct_jc");
}

// A design whose cut data needs several packets: a few ellipses.
inline QMap<int, ELEMENT_INFO> severalEllipses()
{
    ELEMENT_INFO element;
    for (int i = 0; i < 4; ++i) {
        PATH_INFO path;
        path.path.addEllipse(QRectF(60 + 70 * i, 80, 55, 40 + 10 * i));
        path.ctype = QStringLiteral("_ct_jc");
        path.elementData.attrs.insert(QStringLiteral("ctype"), path.ctype);
        element.pathInfos << path;
    }
    return {{0, element}};
}

// A General mat card holding the elements, made the page's current mat, with
// the rotary blade as the one tool.
inline MaterSetWidget* addBaseCutCard(MachinePage& page, const QMap<int, ELEMENT_INFO>& elements = oneRectangle())
{
    auto* card = new MaterSetWidget(&page);
    card->setIndex(1);
    card->setPlateData(mattest::generalMat());
    card->setAdapterSizeData({21, 29.7, "A4"});
    card->setElementInfos(elements, false, false);
    page.m_cards.insert(1, card);
    page.m_currentIndex = 1;
    page.m_knifeSelectList = {{"R1", "Rotary"}};
    return card;
}

inline MATER_INFO rotaryMaterial()
{
    MATER_INFO material;
    material.id = 3;
    material.localizedName = "Cardstock";
    MATER_KNIFECONFIG_INFO rotary;
    rotary.knifeName = "Rotary";
    rotary.knifeCode = "R1";
    rotary.defaultCutPressure = 300;
    rotary.defaultSpeed = 100;
    material.supportKnifeConfigList = {rotary};
    return material;
}

// Cut reports sent to analytics that call the cut a success.
inline int cutReports()
{
    int reports = 0;
    for (const std::string& call : testsupport::TrackRecorder::calls())
        reports += call.rfind("trackEvent:PCPerformanceCutLog:", 0) == 0
                   && call.find("\"cut_result\":true") != std::string::npos;
    return reports;
}

// Before a job test: no beginner guide, nothing reported yet, no pressure
// calibration step, the process-wide device manager on the loopback link.
inline void prepareJobTest()
{
    Common::Instance()->setGuide(false);
    CutReportContext::clear();
    testsupport::TrackRecorder::clear();
    Jxen::JxConfigManager::instance()->setPressCalibration(false);
    Jxen::DeviceManager::instance().setBackends({std::make_shared<Jxen::JxLoopbackBackend>()});
}

// After a job test: the machine disconnected (true once the manager knows)
// and the pressure calibration step back.
inline bool endJobTest()
{
    Jxen::DeviceManager::instance().disconnectDevice();
    const bool disconnected =
        testsupport::waitUntil([] { return !Jxen::DeviceManager::instance().isDeviceConnected(); });
    Jxen::JxConfigManager::instance()->setPressCalibration(true);
    return disconnected;
}

// "title|content" of every warning box showing on the page.
inline QStringList shownWarnings(const QWidget& page)
{
    QStringList shown;
    for (const JxFramedWarningBox* box : page.findChildren<JxFramedWarningBox*>())
        if (box->isVisible())
            shown << box->title() + QLatin1Char('|') + box->warnContent();
    for (const MakeWarningWidget* box : page.findChildren<MakeWarningWidget*>())
        if (box->isVisible())
            shown << QLatin1Char('|') + box->warnContent();
    return shown;
}

}  // namespace machinejob
