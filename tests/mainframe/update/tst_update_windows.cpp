#include "TestSupport.h"

#include "JxDraggableWidget.h"
#include "UpdateDescriptionView.h"
#include "jxupdatewindow.h"
#include "ui_UpdateDescriptionView.h"

class TestUpdateWindows : public QObject {
    Q_OBJECT
private slots:
    void notesWindow_data()
    {
        QTest::addColumn<bool>("forced");
        QTest::newRow("optional") << false;
        QTest::newRow("forced") << true;
    }
    void notesWindow()
    {
        QFETCH(bool, forced);
        QWidget parent;
        parent.resize(1000, 700);
        UpdateDescriptionView view(&parent);
        view.resize(360, 532);
        view.centerWidget();
        QCOMPARE(view.pos(), QPoint(320, 84));
        view.setUpdateDscription("1.10.1", "1.11.0", "<b>Faster</b> cutting", forced);
        Ui::UpdateDescriptionView* form = view.form();
        QCOMPARE(form->labCurrentVersion->text(), QStringLiteral("V 1.10.1"));
        QCOMPARE(form->labLatestVersion->text(), QStringLiteral("V 1.11.0"));
        QCOMPARE(form->textBrowserContent->toPlainText(), QStringLiteral("Faster cutting"));
        parent.show();
        view.show();
        QCOMPARE(form->btnClose->isVisible(), !forced);
        QCOMPARE(form->btnUpdateLater->isVisible(), !forced);
        if (forced) {
            QCOMPARE(form->widgetCenter->minimumHeight(), 224);
            QCOMPARE(form->widgetMain->minimumHeight(), 480);
            QCOMPARE(view.minimumHeight(), 480);
        }
        QSignalSpy closed(&view, &UpdateDescriptionView::sig_closeWindow);
        QSignalSpy now(&view, &UpdateDescriptionView::sig_updateNow);
        QSignalSpy later(&view, &UpdateDescriptionView::sig_updateLater);
        QTest::keyClick(&view, Qt::Key_Escape);
        QCOMPARE(closed.count(), forced ? 0 : 1);
        QTest::mouseClick(form->btnUpdateNow, Qt::LeftButton);
        QCOMPARE(now.count(), 1);
        if (!forced) {
            QTest::mouseClick(form->btnUpdateLater, Qt::LeftButton);
            QCOMPARE(later.first().first().toString(), QStringLiteral("1.11.0"));
            QTest::mouseClick(form->btnClose, Qt::LeftButton);
            QCOMPARE(closed.count(), 2);
        }
        // It follows its parent's size.
        parent.resize(1200, 900);
        QTRY_COMPARE(view.pos(), QPoint((1200 - view.width()) / 2, (900 - view.height()) / 2));
    }

    void dragStrip()
    {
        JxUpdateWindow window;
        window.resize(640, 506);
        QCOMPARE(window.width(), 640);
        window.setDraggable(0, 0, 100, 40);
        QVERIFY(!window.dragStrip());
        window._createWidget();
        QCOMPARE(window.dragStrip()->geometry(), QRect(0, 0, 500, 420));
        window._resize();
        QCOMPARE(window.dragStrip()->geometry(), QRect(0, 0, 540, 40));
        // Resize events (delivered to a shown window) place it again.
        window.show();
        window.resize(700, 506);
        QTRY_COMPARE(window.dragStrip()->geometry(), QRect(0, 0, 600, 40));
    }

    void shadowMask()
    {
        JxUpdateWindow window;
        window.hideShadowMask();
        QVERIFY(!window.shadowMask());
        window.resize(640, 506);
        window.showShadowMask();
        ShadowMask* mask = window.shadowMask();
        window.showShadowMask();
        QCOMPARE(window.shadowMask(), mask);
        QCOMPARE(window.findChildren<ShadowMask*>().size(), 1);
        QVERIFY(mask->testAttribute(Qt::WA_TransparentForMouseEvents));
        mask->resize(100, 80);
        QImage image(100, 80, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        mask->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        const QColor grey(140, 140, 140);
        for (const QPoint& p : {QPoint(1, 1), QPoint(50, 24), QPoint(50, 55), QPoint(24, 40), QPoint(75, 40)})
            QCOMPARE(image.pixelColor(p), grey);
        QCOMPARE(image.pixelColor(50, 40).alpha(), 0);
        QCOMPARE(image.pixelColor(26, 26).alpha(), 0);
        window.hideShadowMask();
        QVERIFY(!mask->isVisible());
    }
};

DORVIK_TEST_MAIN(TestUpdateWindows)
#include "tst_update_windows.moc"
