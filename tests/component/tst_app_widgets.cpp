#include "TestSupport.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <memory>

#include "ComponentHost.h"
#include "cphrasesavewidget.h"
#include "cprojectuploadwidget.h"
#include "cutlayerwarnwidget.h"
#include "cutloadwidget.h"
#include "cutsavewarnwidget.h"

namespace {

// Makes the phrase (0) or project (1) dialog and names its save signal.
CNameSaveDialog* makeDialog(int kind, QWidget* parent, const char** saveSignal)
{
    if (kind == 0) {
        *saveSignal = SIGNAL(savePhraseBtnClicked(bool, QString));
        return new CPhraseSaveWidget(parent);
    }
    *saveSignal = SIGNAL(saveProjectBtnClicked(bool, QString));
    return new CProjectUploadWidget(parent);
}

// The busy overlay, the phrase and project name dialogs and the warning frame.
class TestAppWidgets : public QObject {
    Q_OBJECT
private slots:
    void saveEnabledExactlyWhileNameNotEmpty_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        for (int kind : {0, 1}) {
            const QByteArray prefix = kind == 0 ? "phrase: " : "project: ";
            QTest::newRow(prefix + "empty") << kind << QString() << false;
            QTest::newRow(prefix + "blanks") << kind << QStringLiteral("   ") << true;
            QTest::newRow(prefix + "a name") << kind << QStringLiteral("Birthday card") << true;
        }
    }

    void saveEnabledExactlyWhileNameNotEmpty()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QWidget parent;
        const char* saveSignal = nullptr;
        CNameSaveDialog* dialog = makeDialog(kind, &parent, &saveSignal);
        QVERIFY(!dialog->saveButton()->isEnabled());
        QTest::keyClicks(dialog->nameEdit(), QStringLiteral("x"));
        QVERIFY(dialog->saveButton()->isEnabled());
        dialog->nameEdit()->clear();
        QVERIFY(!dialog->saveButton()->isEnabled());
        dialog->nameEdit()->setText(text);
        QCOMPARE(dialog->saveButton()->isEnabled(), enabled);
    }

    void dialogsCarryTheirOwnTextsAndSizes()
    {
        QWidget parent;
        auto* phrase = new CPhraseSaveWidget(&parent);
        auto* project = new CProjectUploadWidget(&parent);
        QCOMPARE(phrase->titleLabel()->text(), QStringLiteral("cut_UploadPhrase"));
        QCOMPARE(phrase->nameEdit()->placeholderText(), QStringLiteral("cut_PleaseInputPhraseName"));
        QCOMPARE(project->titleLabel()->text(), QStringLiteral("cut_UploadProject"));
        QCOMPARE(project->nameEdit()->placeholderText(), QStringLiteral("cut_PleaseInputProjectName"));
        for (CNameSaveDialog* dialog :
             {static_cast<CNameSaveDialog*>(phrase), static_cast<CNameSaveDialog*>(project)}) {
            QCOMPARE(dialog->minimumSize(), QSize(660, 388));
            QCOMPARE(dialog->maximumSize(), QSize(660, 388));
            QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
            QCOMPARE(dialog->nameEdit()->size(), QSize(439, 46));
            QCOMPARE(dialog->saveButton()->size(), QSize(160, 46));
        }
        phrase->setPhraseName(QStringLiteral("Hello"));
        project->setProjectName(QStringLiteral("Mat 1"));
        QCOMPARE(phrase->nameEdit()->text(), QStringLiteral("Hello"));
        QCOMPARE(project->nameEdit()->text(), QStringLiteral("Mat 1"));
        QVERIFY(phrase->saveButton()->isEnabled());
    }

    void twoQuickSaveClicksSendOneRequest_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("phrase") << 0;
        QTest::newRow("project") << 1;
    }

    void twoQuickSaveClicksSendOneRequest()
    {
        QFETCH(int, kind);
        QWidget parent;
        parent.resize(1000, 700);
        const char* saveSignal = nullptr;
        CNameSaveDialog* dialog = makeDialog(kind, &parent, &saveSignal);
        parent.show();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QSignalSpy save(dialog, saveSignal);
        dialog->nameEdit()->setText(QStringLiteral("  My design "));
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        dialog->onSaveBtnClicked();
        QCOMPARE(save.count(), 1);
        QCOMPARE(save.at(0).at(0).toBool(), true);
        QCOMPARE(save.at(0).at(1).toString(), QStringLiteral("  My design "));
        QVERIFY(!dialog->saveButton()->isEnabled());

        // A failed upload step re-arms the dialog; the user can try again.
        dialog->saveButton()->setText(QStringLiteral("Saving"));
        dialog->onResetSaveStated();
        QVERIFY(dialog->saveButton()->isEnabled());
        QCOMPARE(dialog->saveButton()->text(), QStringLiteral("cut_Save"));
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        QCOMPARE(save.count(), 2);
        QVERIFY(!dialog->saveButton()->isEnabled());
    }

    void cancelClosesThenTellsTheOwner()
    {
        QWidget parent;
        auto* dialog = new CPhraseSaveWidget(&parent);
        parent.show();
        dialog->show();
        QPointer<CPhraseSaveWidget> guard(dialog);
        bool visibleWhenTold = true;
        int told = 0;
        connect(dialog, &CNameSaveDialog::closeBtnClicked, this, [&] {
            ++told;
            visibleWhenTold = dialog->isVisible();
        });
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        QCOMPARE(told, 1);
        QVERIFY(!visibleWhenTold);
        QTRY_VERIFY(guard.isNull());
    }

    void resizeSignalRecentresOpenDialog_data()
    {
        QTest::addColumn<QSize>("parentSize");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("even") << QSize(1200, 800) << QPoint(270, 206);
        QTest::newRow("odd halves truncate") << QSize(1201, 801) << QPoint(270, 206);
        QTest::newRow("parent smaller, toward zero") << QSize(501, 300) << QPoint(-79, -44);
    }

    void resizeSignalRecentresOpenDialog()
    {
        QFETCH(QSize, parentSize);
        QFETCH(QPoint, expected);
        QWidget parent;
        parent.resize(900, 700);
        auto* dialog = new CProjectUploadWidget(&parent);
        dialog->move(3, 5);
        parent.resize(parentSize);
        emit ComponentHost::instance()->mainWindowResized(parentSize);
        QCOMPARE(dialog->pos(), expected);
    }

    void dialogWithoutParentCentresOnScreen()
    {
        std::unique_ptr<CPhraseSaveWidget> dialog(new CPhraseSaveWidget(nullptr));
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->centerWidget();
        const QSize screen = QGuiApplication::primaryScreen()->size();
        QCOMPARE(dialog->pos(), QPoint((screen.width() - 660) / 2, (screen.height() - 388) / 2));
    }

    void overlayFollowsWindowSizeAndShowsTipOnlyWhenSet()
    {
        QWidget window;
        window.resize(800, 600);
        auto* overlay = new CutLoadWidget(&window);
        QPointer<CutLoadWidget> guard(overlay);
        QCOMPARE(overlay->objectName(), QStringLiteral("UPLOAD_MASK_FRAME"));
        overlay->setGeometry(0, 0, 800, 600);
        window.show();
        overlay->show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(overlay->movie()->isValid());
        QCOMPARE(overlay->movie()->scaledSize(), QSize(48, 48));
        QVERIFY(overlay->pictureLabel()->isVisible());
        QVERIFY(!overlay->tipLabel()->isVisible());
        QCOMPARE(overlay->card()->minimumSize(), QSize(160, 160));
        QCOMPARE(overlay->card()->maximumWidth(), 240);

        emit ComponentHost::instance()->mainWindowResized(QSize(1280, 720));
        QCOMPARE(overlay->size(), QSize(1280, 720));
        QCOMPARE(overlay->minimumSize(), QSize(1280, 720));
        QCOMPARE(overlay->maximumSize(), QSize(1280, 720));

        overlay->setContentTip(QStringLiteral("Checking the mat"));
        QVERIFY(overlay->tipLabel()->isVisible());
        QCOMPARE(overlay->tipLabel()->text(), QStringLiteral("Checking the mat"));
        QCOMPARE(overlay->tipLabel()->font().pixelSize(), 16);

        overlay->close();
        QTRY_VERIFY(guard.isNull());
    }

    void overlayPlaysAnotherMovie()
    {
        QWidget window;
        auto* overlay = new CutLoadWidget(&window);
        overlay->setMovie(QStringLiteral(":/images/common/doing.gif"));
        QVERIFY(overlay->movie()->isValid());
        QCOMPARE(overlay->movie()->fileName(), QStringLiteral(":/images/common/doing.gif"));
        QCOMPARE(overlay->pictureLabel()->movie(), overlay->movie());
        QCOMPARE(overlay->movie()->state(), QMovie::Running);
    }

    void warningFrameClosesByButtonAndEscape_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("close button") << false;
        QTest::newRow("escape") << true;
    }

    void warningFrameClosesByButtonAndEscape()
    {
        QFETCH(bool, byEscape);
        auto* frame = new CutLayerWarnWidget();
        QPointer<CutLayerWarnWidget> guard(frame);
        QSignalSpy closed(frame, &CutLayerWarnWidget::sig_close);
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        QVERIFY(!frame->closeButton()->icon().isNull());
        if (byEscape)
            QTest::keyClick(frame, Qt::Key_Escape);
        else
            QTest::mouseClick(frame->closeButton(), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QTRY_VERIFY(guard.isNull());
    }

    void warningFrameSettersShowTheirButtons()
    {
        CutLayerWarnWidget frame;
        frame.setAttribute(Qt::WA_DeleteOnClose, false);
        frame.show();
        QCOMPARE(frame.cancelButton()->objectName(), QStringLiteral("SECOND_BTN_SMALL"));
        QCOMPARE(frame.okButton()->objectName(), QStringLiteral("FIRST_BTN_SMALL"));
        QCOMPARE(frame.contentLabel()->width(), 538);
        frame.setCancelVisoble(false);
        frame.setOkVisoble(false);
        QVERIFY(!frame.cancelButton()->isVisible());
        frame.setCancelPbText(QStringLiteral("Keep"));
        frame.setOkPbText(QStringLiteral("Split"));
        QVERIFY(frame.cancelButton()->isVisible());
        QVERIFY(frame.okButton()->isVisible());
        QCOMPARE(frame.okButton()->text(), QStringLiteral("Split"));
        QSignalSpy ok(&frame, &CutLayerWarnWidget::sig_pbOkClicked);
        QSignalSpy cancel(&frame, &CutLayerWarnWidget::sig_pbCancelClicked);
        QTest::mouseClick(frame.okButton(), Qt::LeftButton);
        QCOMPARE(ok.count(), 1);
        QCOMPARE(cancel.count(), 0);
    }

    // The text under the frame's title is drawn without a frame of its own:
    // no red line runs round or under it.
    void warningFrameTextHasNoRedLine()
    {
        CutLayerWarnWidget frame;
        frame.setAttribute(Qt::WA_DeleteOnClose, false);
        frame.setTitle(QStringLiteral("Split the layers?"));
        frame.setContent(QStringLiteral("The layers of the design are cut one after the other."));
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const QImage shown = frame.grab().toImage();
        int red = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        QCOMPARE(red, 0);
    }

    void saveOptionStartsAtZeroAndKeepsTheStoredValue()
    {
        QCOMPARE(static_cast<int>(CutSaveWarnWidget::getOptType()), 0);
        CutSaveWarnWidget::setOptType(static_cast<CutSaveWarnWidget::OPT_TYPE>(3));
        QCOMPARE(static_cast<int>(CutSaveWarnWidget::getOptType()), 3);
        CutSaveWarnWidget::setOptType(CutSaveWarnWidget::OPT_DEFAULT);
        QCOMPARE(static_cast<int>(CutSaveWarnWidget::getOptType()), 0);
    }
};

}  // namespace

DORVIK_TEST_MAIN(TestAppWidgets)
#include "tst_app_widgets.moc"
