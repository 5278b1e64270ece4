// The warning boxes, offscreen.

#include "TestSupport.h"

#include "Common.h"
#include "JxWarningWidget.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Stands for the main window's resize notification.
class ResizeNotifier : public QObject {
    Q_OBJECT
signals:
    void resized(QSize size);
};

}  // namespace

class TestWarningBoxes : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_parent.reset(new QWidget);
        m_parent->resize(1000, 700);
        m_parent->show();
    }
    void cleanup() { m_parent.reset(); }

    void escapeClosesThenSignalsOnce_data()
    {
        QTest::addColumn<bool>("k7");
        QTest::newRow("general box") << false;
        QTest::newRow("K7 box") << true;
    }
    void escapeClosesThenSignalsOnce()
    {
        QFETCH(bool, k7);
        JxFramedWarningBox* box = k7 ? static_cast<JxFramedWarningBox*>(new MakeWarningWidgetK7(m_parent.get(), true))
                                     : new JxWarningWidget(m_parent.get());
        QPointer<JxFramedWarningBox> guard = box;
        QList<bool> visibleAtSignal;
        connect(box, &JxFramedWarningBox::sig_close, this, [&] { visibleAtSignal << guard->isVisible(); });
        box->show();
        QTest::keyClick(box, Qt::Key_Escape);
        QCOMPARE(visibleAtSignal, QList<bool>{false});
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(visibleAtSignal.size(), 1);
    }

    void okClosesTheGeneralBox()
    {
        QPointer<JxWarningWidget> box = new JxWarningWidget(m_parent.get());
        QSignalSpy ok(box.data(), &JxWarningWidget::sig_ok);
        box->show();
        QCOMPARE(box->okButton()->text(), QStringLiteral("cut_ok"));
        box->okButton()->click();
        QCOMPARE(ok.size(), 1);
        QVERIFY(!box->isVisible());
        QTRY_VERIFY(box.isNull());
    }

    void cancelClosesTheGeneralBox()
    {
        QPointer<JxWarningWidget> box = new JxWarningWidget(m_parent.get());
        QSignalSpy cancel(box.data(), &JxWarningWidget::sig_cancel);
        box->setCancelPbText(QStringLiteral("No"));
        box->show();
        box->cancelButton()->click();
        QCOMPARE(cancel.size(), 1);
        QTRY_VERIFY(box.isNull());
    }

    void k7ButtonsOnlySignal()
    {
        auto* box = new MakeWarningWidgetK7(m_parent.get(), true);
        QSignalSpy know(box, &MakeWarningWidgetK7::sig_I_know);
        QSignalSpy cancel(box, &MakeWarningWidgetK7::sig_cancel);
        box->setCancelPbText(QStringLiteral("Later"));
        box->show();
        QCOMPARE(box->okButton()->text(), QStringLiteral("cut_I_know"));
        box->okButton()->click();
        box->cancelButton()->click();
        QCOMPARE(know.size(), 1);
        QCOMPARE(cancel.size(), 1);
        QVERIFY(box->isVisible());
        QSignalSpy closed(box, &JxFramedWarningBox::sig_close);
        box->closeButton()->click();
        QCOMPARE(closed.size(), 1);
        QVERIFY(!box->isVisible());
    }

    void secondButtonAppearsWithItsText()
    {
        auto* box = new JxWarningWidget(m_parent.get());
        box->setFixedSize(m_parent->size());
        box->show();
        QVERIFY(box->okButton()->isVisible());
        QVERIFY(!box->cancelButton()->isVisible());
        box->setCancelPbText(QStringLiteral("Cancel it"));
        QTRY_VERIFY(box->cancelButton()->isVisible());
        QCOMPARE(box->cancelButton()->text(), QStringLiteral("Cancel it"));
        QTRY_VERIFY(box->cancelButton()->x() < box->okButton()->x());
    }

    void messageSizeAndCloseButtonPlace()
    {
        auto* box = new JxWarningWidget(m_parent.get());
        box->setFixedSize(m_parent->size());
        box->setTitle(QStringLiteral("Title"));
        box->setWarnContent(QStringLiteral("Some text"));
        box->setMessageSize(620, 217);
        m_parent->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_parent.get()));
        box->show();
        QCOMPARE(box->objectName(), QStringLiteral("UPLOAD_MASK_FRAME"));
        QCOMPARE(box->innerFrame()->objectName(), QStringLiteral("UPLOAD_DETAIL_FRAME_SMALL"));
        QTRY_COMPARE(box->innerFrame()->width(), 620);
        QVERIFY(box->innerFrame()->height() >= 217);
        const QRect frame = box->innerFrame()->geometry();
        const QRect close = box->closeButton()->geometry();
        QCOMPARE(close.size(), QSize(20, 20));
        QCOMPARE(close.right(), frame.right() - 10);
        QCOMPARE(close.top(), frame.top() + 10);
        QTRY_VERIFY(box->hasFocus());
    }

    void framedBoxesFollowTheMainWindowSize()
    {
        ResizeNotifier notifier;
        JxFramedWarningBox::setResizeSource(&notifier, SIGNAL(resized(QSize)));
        auto* box = new JxWarningWidget(m_parent.get());
        box->show();
        emit notifier.resized(QSize(640, 480));
        QCOMPARE(box->size(), QSize(640, 480));
        JxFramedWarningBox::setResizeSource(nullptr, nullptr);
    }

    void k7BoxClearsTheGuideUnlessAskedNotTo_data()
    {
        QTest::addColumn<bool>("leaveGuide");
        QTest::addColumn<bool>("guide");
        QTest::addColumn<int>("resets");
        QTest::newRow("guide running") << false << true << 2;
        QTest::newRow("built to leave the guide") << true << true << 0;
        QTest::newRow("no guide") << false << false << 0;
    }
    void k7BoxClearsTheGuideUnlessAskedNotTo()
    {
        QFETCH(bool, leaveGuide);
        QFETCH(bool, guide);
        QFETCH(int, resets);
        int count = 0;
        MakeWarningWidgetK7::setGuideReset([&count] { ++count; });
        Common::Instance()->m_isGuide.store(guide);
        auto* box = new MakeWarningWidgetK7(m_parent.get(), leaveGuide);
        box->show();
        box->close();
        Common::Instance()->m_isGuide.store(false);
        MakeWarningWidgetK7::setGuideReset(nullptr);
        QCOMPARE(count, resets);
    }

    void simpleBoxOnlySignals()
    {
        auto* box = new MakeWarningWidget(m_parent.get());
        QSignalSpy ok(box, &MakeWarningWidget::sig_Ok);
        box->setWarnContent(QStringLiteral("Load the mat"));
        box->show();
        QCOMPARE(box->okButton()->objectName(), QStringLiteral("MAKE_OK_PB"));
        QCOMPARE(box->okButton()->text(), QStringLiteral("cut_I_know"));
        QVERIFY(box->okButton()->minimumWidth() >= 300);
        box->okButton()->click();
        QCOMPARE(ok.size(), 1);
        QVERIFY(box->isVisible());
        QCOMPARE(box->warnContent(), QStringLiteral("Load the mat"));
    }

private:
    std::unique_ptr<QWidget> m_parent;
};

DORVIK_TEST_MAIN(TestWarningBoxes)
#include "tst_warning_boxes.moc"
