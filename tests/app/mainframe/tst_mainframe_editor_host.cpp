// What the frame gives the design window: its host's hooks reach the canvas
// manager when there is one and do nothing otherwise.

#include "TestSupport.h"

#include "EditorHost.h"
#include "JxBeginner.h"
#include "JxCanvasMgr.h"
#include "JxMainFrame.h"
#include "JxQuickWidget.h"

#include <QPointer>

class TestMainFrameEditorHost : public QObject {
    Q_OBJECT

private slots:
    void hooksReachTheCanvasManagerWhenThereIsOne()
    {
        JxMainFrame* frame = JxMainFrame::install();
        EditorHost* host = EditorHost::instance();
        QVERIFY(host->closePadSettingHook);
        QVERIFY(host->makeBtnClickedHook);
        QVERIFY(host->makeBtnPositionHook);

        // Without a canvas manager or a main window nothing happens.
        JxCanvasMgr* saved = frame->m_canvasMgr;
        frame->m_canvasMgr = nullptr;
        host->closePadSetting();
        host->makeBtnClicked(ProjectJsonInfo());
        host->reportMakeBtnPosition(0, QRect(1, 2, 3, 4));
        host->showShadowMask(true, QStringLiteral("background-color: red;"));
        host->hideShadowMask();
        QVERIFY(!host->mainWindow());
        QVERIFY(!host->guideFrame());

        JxCanvasMgr manager;
        frame->m_canvasMgr = &manager;
        QSignalSpy position(&manager, &JxCanvasMgr::sig_getMakeBtnPosition);
        manager.slot_showBigImg();
        QPointer<JxQuickWidget> window = manager.padSettingWidget();
        QVERIFY(window);
        host->closePadSetting();
        QVERIFY(!manager.padSettingWidget());
        QTRY_VERIFY(window.isNull());
        // The make road starts: a new cut process, the loading view shown and
        // hidden again (nothing on the canvas to make).
        QVERIFY(manager.cutProcessId().isEmpty());
        QSignalSpy loading(&manager, &JxCanvasMgr::sig_loadingVisible);
        host->makeBtnClicked(ProjectJsonInfo());
        QVERIFY(!manager.cutProcessId().isEmpty());
        QCOMPARE(loading.count(), 2);
        QCOMPARE(loading.at(0).at(0).toBool(), true);
        QCOMPARE(loading.at(1).at(0).toBool(), false);
        host->reportMakeBtnPosition(0, QRect(1, 2, 3, 4));
        frame->m_canvasMgr = saved;

        QCOMPARE(position.count(), 1);
        QCOMPARE(position.first().at(0).toInt(), 0);
        QCOMPARE(position.first().at(1).toRect(), QRect(1, 2, 3, 4));
    }

    void guideOverlayIsMadeAnewEachTime()
    {
        JxMainFrame::install();
        EditorHost* host = EditorHost::instance();
        QPointer<Jxen::JxMaskWidgetBase> first = host->renewGuideOverlay();
        QVERIFY(first);
        QCOMPARE(first.data(), static_cast<Jxen::JxMaskWidgetBase*>(Jxen::JxBeginner::instance()));
        QPointer<Jxen::JxMaskWidgetBase> second = host->renewGuideOverlay();
        QVERIFY(second);
        QVERIFY(second != first);
        QTRY_VERIFY(!first);
        Jxen::JxBeginner::destroyInstance();
    }
};

DORVIK_TEST_MAIN(TestMainFrameEditorHost)
#include "tst_mainframe_editor_host.moc"
