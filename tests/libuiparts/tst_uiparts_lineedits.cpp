#include "TestSupport.h"

#include "JxButton.h"
#include "JxEventLineEdit.h"
#include "JxLineEditInputName.h"
#include "JxLineEditSearch.h"
#include "JxToolTip.h"
#include "JxToolTipWidget.h"

#include "Common.h"

#include <QLabel>
#include <QPointer>
#include <QTranslator>

using namespace Jxen;

namespace {

// Stands in for the application's translation files.
class KeyTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (QByteArray(context) == "Jxen::JxLineEditInputName" && QByteArray(sourceText) == "cut_CProjectNameLimit")
            return QStringLiteral("The project name cannot contain more than %1 character.");
        if (QByteArray(sourceText) == "cut_CommClear")
            return QStringLiteral("Clear");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

class TestLineEdits : public QObject {
    Q_OBJECT
private:
    KeyTranslator m_translator;

private slots:
    void initTestCase()
    {
        QCoreApplication::installTranslator(&m_translator);
        Jxen::setProcessorBrandQuery([] { return QByteArray("Generic CPU"); });
        Common::Instance()->setMainframeRect(QRect());
    }

    void eventLineEditSignals()
    {
        QWidget host;
        auto* edit = new JxEventLineEdit(&host);
        auto* other = new QLineEdit(&host);
        other->move(0, 40);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(!edit->testAttribute(Qt::WA_MacShowFocusRect));
        QSignalSpy in(edit, &JxEventLineEdit::focusIn);
        QSignalSpy out(edit, &JxEventLineEdit::focusOut);
        QSignalSpy twice(edit, &JxEventLineEdit::doubleClick);

        QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(edit, &focusIn);
        QCOMPARE(in.count(), 1);
        QFocusEvent focusOut(QEvent::FocusOut, Qt::MouseFocusReason);
        QApplication::sendEvent(edit, &focusOut);
        QCOMPARE(out.count(), 1);

        edit->setText(QStringLiteral("word"));
        QTest::mouseDClick(edit, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(twice.count(), 1);
        QCOMPARE(edit->selectedText(), QStringLiteral("word"));  // the base class still handled it
    }

    void clearButtonFollowsText()
    {
        JxLineEditSearch search;
        JxLineEditInputName name;
        for (QLineEdit* field : QList<QLineEdit*>{&search, &name}) {
            JxButton* clear = field == &search ? search.clearButton() : name.clearButton();
            QVERIFY(clear);
            QVERIFY(clear->isHidden());
            QCOMPARE(clear->toolTip(), QStringLiteral("Clear"));
            QTest::keyClick(field, Qt::Key_A);
            QVERIFY(!clear->isHidden());
            QTest::keyClick(field, Qt::Key_Backspace);
            QVERIFY(clear->isHidden());

            field->setText(QStringLiteral("abc"));
            QVERIFY(!clear->isHidden());
            clear->click();
            QCOMPARE(field->text(), QString());
            QVERIFY(clear->isHidden());
        }
    }

    void searchCycle()
    {
        JxLineEditSearch search;
        QCOMPARE(search.height(), 34);
        QVERIFY(!search.searchButton()->isEnabled());
        QCOMPARE(search.searchButton()->size(), QSize(34, 34));
        QCOMPARE(search.searchButton()->iconSize(), QSize(16, 15));
        QCOMPARE(search.clearButton()->iconSize(), QSize(14, 14));
        QSignalSpy started(&search, &JxLineEditSearch::startSearch);

        search.setText(QStringLiteral("stars"));
        QTest::keyClick(&search, Qt::Key_Return);
        QCOMPARE(started.count(), 0);  // searching until the owner ends the first one

        search.setSearchEnd();
        QTest::keyClick(&search, Qt::Key_Return);
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.last().at(0).toString(), QStringLiteral("stars"));
        QVERIFY(!search.searchButton()->isEnabled());
        QTest::keyClick(&search, Qt::Key_Return);
        QCOMPARE(started.count(), 1);

        // An empty text is carried as it is; the clear button starts no search.
        search.setSearchEnd();
        search.clearButton()->click();
        QCOMPARE(started.count(), 1);
        search.searchButton()->click();
        QCOMPARE(started.count(), 2);
        QCOMPARE(started.last().at(0).toString(), QString());
    }

    void searchSetEnabled()
    {
        JxLineEditSearch search;
        search.setEnabled(false);
        QVERIFY(!search.isEnabled());
        QVERIFY(!search.clearButton()->isEnabled());
        QVERIFY(!search.searchButton()->isEnabled());
        search.setEnabled(true);
        QVERIFY(search.isEnabled());
        QVERIFY(search.clearButton()->isEnabled());
        QVERIFY(search.searchButton()->isEnabled());  // enabling also ends a search
    }

    void buttonsSitAtTheRightEnd()
    {
        QWidget host;
        auto* search = new JxLineEditSearch(&host);
        search->setFixedWidth(300);
        search->setText(QStringLiteral("x"));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(testsupport::waitUntil([&] { return search->searchButton()->geometry().right() == 299; }));
        QCOMPARE(search->clearButton()->geometry().right(), search->searchButton()->x() - 1);
        QCOMPARE(search->searchButton()->y(), 0);
    }

    void nameInputDisables()
    {
        JxLineEditInputName name;
        QCOMPARE(name.height(), 28);
        QCOMPARE(name.clearButton()->size(), QSize(28, 28));
        QVERIFY(name.clearButton()->styleSheet().contains(
            QLatin1String("QPushButton:disabled{border-image: url(:/images/common/clear_disabled.png);}")));
        name.setEnabled(false);
        QVERIFY(!name.isEnabled());
        QVERIFY(!name.clearButton()->isEnabled());
        name.setEnabled(true);
        QVERIFY(name.clearButton()->isEnabled());
        QCOMPARE(QImage(QStringLiteral(":/images/common/clear_disabled.png")).isNull(), false);
    }

    void nameLimitTip()
    {
        QWidget host;
        host.setGeometry(200, 150, 400, 200);
        auto* name = new JxLineEditInputName(&host);
        name->setGeometry(40, 30, 200, 28);
        name->setMaxLength(5);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        JxToolTip* tips = JxToolTip::Instance(nullptr);

        QTest::keyClicks(name, QStringLiteral("abcde"));
        QCOMPARE(name->text(), QStringLiteral("abcde"));
        QVERIFY(!tips->currentTip());

        QTest::keyClick(name, Qt::Key_F);
        QCOMPARE(name->text(), QStringLiteral("abcde"));
        // At once (on the next turn of the event loop), not after the 500 ms
        // of a hovered tip.
        QVERIFY(tips->showTimer().isActive());
        QCOMPARE(tips->showTimer().interval(), 0);
        QTRY_VERIFY(tips->currentTip());
        QPointer<JxToolTipWidget> tip = tips->currentTip();
        QCOMPARE(tip->contentLabel()->text(), QStringLiteral("The project name cannot contain more than 5 character."));
        QCOMPARE(tip->pos(), name->mapToGlobal(QPoint(-8, 28)));

        tip->move(tip->pos() + QPoint(3, 3));
        const QPoint moved = tip->pos();
        QTest::keyClick(name, Qt::Key_G);
        QVERIFY(!tips->showTimer().isActive());  // no other tip is on its way
        QCOMPARE(tips->currentTip(), tip.data());
        QCOMPARE(tip->pos(), moved);

        // The tip leaves after its 3000 ms display time.
        QVERIFY(testsupport::waitUntil([&] { return !tip; }, 3000 + testsupport::kDefaultWaitMs));
    }
};

DORVIK_TEST_MAIN(TestLineEdits)
#include "tst_uiparts_lineedits.moc"
