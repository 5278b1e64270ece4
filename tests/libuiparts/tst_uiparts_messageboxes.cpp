#include "TestSupport.h"

#include "JxMessageBox.h"
#include "JxMsgBox.h"
#include "JxStyles.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>
#include <QVBoxLayout>

using namespace Jxen;

namespace {

// Counts the mask box's filter calls on its parent.
class WatchedMaskBox : public JxMaskMsgBox {
public:
    using JxMaskMsgBox::JxMaskMsgBox;
    int parentEvents = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget())
            ++parentEvents;
        return JxMaskMsgBox::eventFilter(watched, event);
    }
};

QList<QWidget*> masksOf(QWidget* parent)
{
    QList<QWidget*> masks;
    for (QWidget* child : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->styleSheet() == QLatin1String("background-color: rgba(0, 0, 0, 150);"))
            masks << child;
    }
    return masks;
}

// Opens the dialog (no local event loop), clicks `button` and gives the
// result its finished signal carried (-1: none).
int runAndClick(JxMsgBoxBase& box, std::function<QPushButton*()> button, bool* stillOpenAfterConfirm = nullptr,
                QPushButton* confirm = nullptr)
{
    box.setTexts(QStringLiteral("Title"), QStringLiteral("Content"));
    QSignalSpy finished(&box, &QDialog::finished);
    box.open();
    if (confirm) {
        confirm->click();
        QCoreApplication::processEvents();
        *stillOpenAfterConfirm = box.isVisible();
    }
    button()->click();
    return finished.count() == 1 ? finished.first().first().toInt() : -1;
}

// Texts per translation context, as the application's files would give them.
class ContextTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        return m_texts.value(QString::fromLatin1(context) + QLatin1Char('/') + QString::fromLatin1(sourceText));
    }
    bool isEmpty() const override { return false; }
    QHash<QString, QString> m_texts{{"Jxen::JxMsgBox/cut_Cancel", "Cancel"},
                                    {"Jxen::JxMaskMsgBox/cut_Cancel", "Back"},
                                    {"Jxen::JxMsgBox/Confirm", "Confirm it"},
                                    {"Jxen::JxMaskMsgBox/Close", "Close window"}};
};

}  // namespace

class TestMessageBoxes : public QObject {
    Q_OBJECT
private slots:
    void overlayParts()
    {
        QWidget parent;
        auto* box = new JxMessageBox(&parent);
        QCOMPARE(box->objectName(), QStringLiteral("UPLOAD_MASK_FRAME"));
        QCOMPARE(box->card()->objectName(), QStringLiteral("UPLOAD_DETAIL_FRAME"));
        QCOMPARE(box->enterButton()->objectName(), QStringLiteral("FIRST_BTN"));
        QCOMPARE(box->cancelButton()->objectName(), QStringLiteral("SECOND_BTN"));
        QVERIFY(box->enterButton()->isHidden());
        QVERIFY(box->cancelButton()->isHidden());
        QVERIFY(box->imageLabel()->isHidden());
        QCOMPARE(box->imageLabel()->size(), QSize(300, 194));
        QCOMPARE(box->titleLabel()->font().pixelSize(), 18);
        QCOMPARE(box->contentLabel()->font().pixelSize(), 14);
        QVERIFY(box->contentLabel()->wordWrap());
        QCOMPARE(box->mainLayout()->contentsMargins(), QMargins(30, 30, 30, 30));
        QCOMPARE(box->closeButton()->size(), QSize(20, 20));
        QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
    }

    void cardHeight()
    {
        QWidget parent;
        auto* box = new JxMessageBox(&parent);
        box->setMessageSize(480, 100);
        box->setTitleText(QStringLiteral("Notice"));
        box->setContentText(QStringLiteral("The blade is not in its place."));
        const int spacing = box->mainLayout()->spacing();
        const int base = box->contentLabel()->height() + 16 + spacing;

        box->adjustSize();
        QCOMPARE(box->card()->height(), qMax(100, box->titleLabel()->height() + 80 + base));
        QCOMPARE(box->card()->width(), 480);

        box->setEnterText(QStringLiteral("OK"));
        box->adjustSize();
        QCOMPARE(box->card()->height(), qMax(100, box->titleLabel()->height() + 80 + base + 40));
        box->setCancelText(QStringLiteral("Cancel"));
        box->adjustSize();
        QCOMPARE(box->card()->height(), qMax(100, box->titleLabel()->height() + 80 + base + 40));  // still one row

        box->titleLabel()->hide();
        box->adjustSize();
        QCOMPARE(box->card()->height(), qMax(100, 60 + base + 40));

        QPixmap picture(600, 200);
        picture.fill(Qt::blue);
        box->setPixmap(picture);
        QVERIFY(!box->imageLabel()->isHidden());
        QCOMPARE(box->imageLabel()->pixmap(Qt::ReturnByValue).size(), QSize(300, 100));
        box->adjustSize();
        QCOMPARE(box->card()->height(), qMax(100, 60 + 194 + base + 40));

        // The minimum height wins over a small card.
        box->setMessageSize(480, 900);
        box->adjustSize();
        QCOMPARE(box->card()->height(), 900);
    }

    void titleStaysFirstAndSingle()
    {
        JxMessageBox box;
        box.setTitleText(QStringLiteral("One"), Qt::AlignLeft);
        box.setTitleText(QStringLiteral("Two"), Qt::AlignLeft);
        QCOMPARE(box.titleLayout()->indexOf(box.titleLabel()), 0);
        int occurrences = 0;
        for (int i = 0; i < box.titleLayout()->count(); ++i)
            occurrences += box.titleLayout()->itemAt(i)->widget() == box.titleLabel();
        QCOMPARE(occurrences, 1);
        QCOMPARE(box.titleLayout()->count(), 2);
        QCOMPARE(box.titleLabel()->text(), QStringLiteral("Two"));
        QCOMPARE(box.titleLabel()->alignment(), Qt::Alignment(Qt::AlignLeft));
        QCOMPARE(box.titleLayout()->itemAt(0)->alignment(), Qt::Alignment(Qt::AlignLeft));
    }

    void placementFollowsResize_data()
    {
        QTest::addColumn<QSize>("boxSize");
        QTest::newRow("800 x 600") << QSize(800, 600);
        QTest::newRow("odd 1001 x 777") << QSize(1001, 777);
        QTest::newRow("small 500 x 300") << QSize(500, 300);
    }

    void placementFollowsResize()
    {
        QFETCH(QSize, boxSize);
        QWidget parent;
        parent.resize(1200, 900);
        auto* box = new JxMessageBox(&parent);
        box->setMessageSize(400, 200);
        box->setContentText(QStringLiteral("Text"));
        box->resize(640, 480);
        parent.show();
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        const int w = box->card()->width();
        const int h = box->card()->height();

        box->resize(boxSize);
        const QRect card = box->card()->geometry();
        QCOMPARE(card.topLeft(), QPoint((boxSize.width() - 1) / 2 - w / 2, (boxSize.height() - 1) / 2 - h / 2));
        QCOMPARE(card.size(), QSize(w, h));
        QCOMPARE(box->closeButton()->geometry(), QRect(card.x() + w - 20 - 20, card.y() + 20, 20, 20));
    }

    void shownCardFitsItsText()
    {
        QWidget parent;
        parent.resize(800, 600);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        auto* box = new JxMessageBox(&parent);
        box->setMessageSize(300, 150);
        box->setTitleText(QStringLiteral("Notice"), Qt::AlignLeft);
        box->setContentText(QStringLiteral("The blade is not placed where the machine expects it."));
        box->setEnterText(QStringLiteral("OK"));
        box->resize(parent.size());
        box->show();
        QCoreApplication::processEvents();
        QLabel* content = box->contentLabel();
        // Showing sizes the card before laying it out: the text is not squeezed.
        QVERIFY2(content->height() >= content->heightForWidth(content->width()),
                 qPrintable(
                     QStringLiteral("%1 < %2").arg(content->height()).arg(content->heightForWidth(content->width()))));
        QVERIFY(box->card()->layout()->minimumSize().height() <= box->card()->height());
    }

    void overlaySignalsAndClose()
    {
        QWidget parent;
        QPointer<JxMessageBox> box = new JxMessageBox(&parent);
        box->setEnterText(QStringLiteral("Go"));
        box->setCancelText(QStringLiteral("Stop"));
        box->setMovie(QStringLiteral(":/images/common/doing.gif"));
        QVERIFY(box->imageLabel()->movie());
        box->resize(600, 400);
        parent.show();
        box->show();
        QSignalSpy ok(box.data(), &JxMessageBox::sig_ok);
        QSignalSpy cancel(box.data(), &JxMessageBox::sig_cancel);
        box->enterButton()->click();
        box->cancelButton()->click();
        QCOMPARE(ok.count(), 1);
        QCOMPARE(cancel.count(), 1);
        QVERIFY(box->isVisible());

        box->setCloseEnable(false);
        QVERIFY(box->closeButton()->isHidden());
        box->setCloseEnable(true);
        box->closeButton()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!box);
    }

    void msgBoxResults()
    {
        QWidget parent;
        JxMsgBox box(&parent);
        QCOMPARE(box.width(), 538);
        QVERIFY(box.windowModality() == Qt::ApplicationModal);
        QCOMPARE(box.styleSheet(), Jxen::STYLES_COMMON);
        QCOMPARE(box.okButton()->objectName(), QStringLiteral("FIRST_BTN_SMALL"));
        QCOMPARE(box.cancelButton()->objectName(), QStringLiteral("SECOND_BTN_SMALL"));
        QCOMPARE(box.confirmButton()->objectName(), QStringLiteral("SECOND_BTN_SMALL"));
        QCOMPARE(box.okButton()->text(), QStringLiteral("cut_Completed"));
        QVERIFY(box.closeButton()->styleSheet().contains(QLatin1String("url(:/images/close_normal.png)")));
        QCOMPARE(QImage(QStringLiteral(":/images/close_hover.png")).isNull(), false);

        QCOMPARE(runAndClick(box, [&] { return box.okButton(); }), 1);
        QCOMPARE(box.titleLabel()->text(), QStringLiteral("Title"));
        QCOMPARE(box.contentLabel()->text(), QStringLiteral("Content"));
        QCOMPARE(runAndClick(box, [&] { return box.closeButton(); }), 1);
        QCOMPARE(runAndClick(box, [&] { return box.cancelButton(); }), 0);

        bool stillOpen = false;
        QCOMPARE(runAndClick(
                     box, [&] { return box.cancelButton(); }, &stillOpen, box.confirmButton()),
                 0);
        QVERIFY(stillOpen);  // the confirm button does nothing

        box.setButtonText(QStringLiteral("No"), QStringLiteral("Yes"), QStringLiteral("Maybe"));
        QCOMPARE(box.confirmButton()->text(), QStringLiteral("Maybe"));
        box.setCloseTooltip(QStringLiteral("Shut"));
        QCOMPARE(box.closeButton()->toolTip(), QStringLiteral("Shut"));
    }

    void textsUseTheDialogsOwnContext()
    {
        ContextTranslator translator;
        QCoreApplication::installTranslator(&translator);
        JxMsgBox plain;
        JxMaskMsgBox masked;
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(plain.cancelButton()->text(), QStringLiteral("Cancel"));
        QCOMPARE(plain.confirmButton()->text(), QStringLiteral("Confirm it"));
        QCOMPARE(masked.cancelButton()->text(), QStringLiteral("Back"));
        QCOMPARE(masked.closeButton()->toolTip(), QStringLiteral("Close window"));
        QCOMPARE(masked.okButton()->text(), QStringLiteral("cut_Completed"));  // untranslated key stays
    }

    void movableProperty()
    {
        JxMsgBox box;
        QSignalSpy changed(&box, &JxMsgBoxBase::movableChanged);
        box.setMovable(false);
        QCOMPARE(changed.count(), 0);
        box.setMovable(true);
        QCOMPARE(changed.count(), 1);
        QVERIFY(box.property("movable").toBool());

        JxMaskMsgBox mask;
        QSignalSpy show(&mask, &JxMaskMsgBox::showMaskChanged);
        QSignalSpy closable(&mask, &JxMaskMsgBox::maskClosableChanged);
        mask.setShowMask(true);
        mask.setMaskClosable(false);
        QCOMPARE(show.count() + closable.count(), 0);
        mask.setShowMask(false);
        mask.setMaskClosable(true);
        QCOMPARE(show.count(), 1);
        QCOMPARE(closable.count(), 1);
    }

    void dragMovesOnlyWhenMovable()
    {
        JxMsgBox box;
        box.move(100, 100);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto drag = [&box] {
            const QPoint start = box.frameGeometry().topLeft() + QPoint(30, 30);
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(30, 30), start, Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(&box, &press);
            QMouseEvent move(QEvent::MouseMove, QPointF(80, 70), start + QPoint(50, 40), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(&box, &move);
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(80, 70), start + QPoint(50, 40), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(&box, &release);
        };
        const QPoint before = box.frameGeometry().topLeft();
        drag();
        QCOMPARE(box.frameGeometry().topLeft(), before);
        box.setMovable(true);
        drag();
        QCOMPARE(box.frameGeometry().topLeft(), before + QPoint(50, 40));
    }

    void maskPerShow()
    {
        QWidget parent;
        parent.resize(700, 500);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        WatchedMaskBox box(&parent);
        QCOMPARE(box.width(), 454);
        QCOMPARE(box.okButton()->objectName(), QStringLiteral("FIRST_BTN"));
        QCOMPARE(box.okButton()->size(), QSize(160, 40));
        QCOMPARE(box.cancelButton()->objectName(), QStringLiteral("SECOND_BTN"));

        box.show();
        QCOMPARE(masksOf(&parent).size(), 1);
        QPointer<QWidget> first = box.maskWidget();
        QCOMPARE(first.data(), masksOf(&parent).first());
        QCOMPARE(first->geometry(), QRect(0, 0, 700, 500));
        QVERIFY(first->isVisible());

        parent.resize(900, 650);
        QCOMPARE(first->geometry(), QRect(0, 0, 900, 650));

        box.hide();
        QVERIFY(!first);
        QVERIFY(masksOf(&parent).isEmpty());
        const int seen = box.parentEvents;
        parent.resize(800, 600);
        QCOMPARE(box.parentEvents, seen);  // the filter is gone

        box.show();
        QCOMPARE(masksOf(&parent).size(), 1);
        QCOMPARE(box.maskWidget()->geometry(), QRect(0, 0, 800, 600));
        box.hide();
        QVERIFY(masksOf(&parent).isEmpty());

        box.setShowMask(false);
        box.show();
        QVERIFY(masksOf(&parent).isEmpty());
        box.hide();
    }

    void maskBoxWithoutParentShowsNoMask()
    {
        JxMaskMsgBox box;
        box.show();
        QVERIFY(!box.maskWidget());
        box.hide();
    }

    void maskBoxResults()
    {
        QWidget parent;
        parent.resize(400, 300);
        parent.show();
        JxMaskMsgBox box(&parent);
        box.setButtonText(QStringLiteral("Back"), QStringLiteral("Go"));
        QCOMPARE(box.okButton()->text(), QStringLiteral("Go"));
        QCOMPARE(runAndClick(box, [&] { return box.okButton(); }), 1);
        QCOMPARE(runAndClick(box, [&] { return box.cancelButton(); }), 0);
        QVERIFY(masksOf(&parent).isEmpty());
    }
};

DORVIK_TEST_MAIN(TestMessageBoxes)
#include "tst_uiparts_messageboxes.moc"
