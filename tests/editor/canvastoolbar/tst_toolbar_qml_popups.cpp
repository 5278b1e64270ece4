#include "TestSupport.h"

#include "toolbar_fixtures.h"

#include "CanvasToolBar.h"
#include "EditorHost.h"
#include "JxPushButton.h"
#include "JxQuickPopup.h"
#include "SVGGlobal.h"
#include "ToolBarItem.h"

#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml>

using namespace toolbartest;

namespace {

// A named item of the visual tree (a repeater's items are only there).
QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    if (!item || item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// The centre of a named QML item, in the pop-up's coordinates.
QPoint centreOf(JxQuickPopup* popup, const char* name)
{
    QQuickItem* item = findItem(popup->rootObject(), QLatin1String(name));
    return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint() : QPoint(-1, -1);
}

void clickIn(JxQuickPopup* popup, const char* name)
{
    const QPoint at = centreOf(popup, name);
    QVERIFY2(at.x() >= 0, name);
    QTest::mouseClick(popup, Qt::LeftButton, Qt::NoModifier, at);
}

// A press somewhere else in the application.
void pressOutside(QWidget* elsewhere)
{
    QTest::mousePress(elsewhere, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseRelease(elsewhere, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
}

}  // namespace

// The text-curve and distortion pop-ups with their real QML.
class TestToolBarQmlPopups : public QObject {
    Q_OBJECT

    QStringList m_nativeEvents;
    QWidget* m_elsewhere = nullptr;

    // A tool bar whose text group shows a curvature of 35 and whose warp
    // group a distortion of style 3 at 20.
    struct Bar {
        CanvasToolBar bar;
        QSignalSpy curvature{&bar, &CanvasToolBar::sig_elementCurvature};
        QSignalSpy active{&bar, &CanvasToolBar::sig_activeCurvature};
        QSignalSpy distortion{&bar, &CanvasToolBar::sig_elementDistortion};
        Bar(int distortType = 3)
        {
            bar.initWin();
            bar.resize(1200, 110);
            bar.show();
            bar.setTextToolBarChange({{global.getIndexByAttrName(L"text-curvature"), QStringLiteral("35")},
                                      {-101, QStringLiteral("1")},
                                      {-102, QStringLiteral("1")}},
                                     true);
            bar.setToolBarChange({{"bDistort", true}, {"distortType", distortType}, {"distortValue", 20}});
        }
        ToolBarItem* text() const { return bar.item(BarItem_Text); }
        ToolBarItem* warp() const { return bar.item(BarItem_Warp); }
        QStringList curvatures() const
        {
            QStringList sent;
            for (const QList<QVariant>& c : curvature)
                sent << QStringLiteral("%1/%2").arg(c.at(0).toInt()).arg(c.at(1).toBool());
            return sent;
        }
    };

    // The pop-up once it shows (null when it does not).
    static JxQuickPopup* openCurve(Bar& b)
    {
        emit b.text()->curveButton()->clicked(false);
        JxQuickPopup* popup = b.text()->curvePopup();
        return popup && testsupport::waitUntil([popup] { return popup->isVisible(); }) ? popup : nullptr;
    }

    static JxQuickPopup* openWarp(Bar& b)
    {
        emit b.warp()->warpButton()->clicked(false);
        JxQuickPopup* popup = b.warp()->distortPopup();
        return popup && testsupport::waitUntil([popup] { return popup->isVisible(); }) ? popup : nullptr;
    }

private slots:
    void initTestCase()
    {
        EditorHost::instance()->reportEventHook = [this](const QString& name, const QJsonObject& common,
                                                         const QJsonObject& properties) {
            m_nativeEvents << name + QLatin1Char(':') + properties.value("element_name").toString() + QLatin1Char(':')
                                  + common.value("page_code").toString();
        };
        m_elsewhere = new QWidget;
        m_elsewhere->setGeometry(700, 500, 50, 50);
        m_elsewhere->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_elsewhere));
    }

    void cleanupTestCase()
    {
        EditorHost::instance()->reportEventHook = nullptr;
        delete m_elsewhere;
    }

    void init() { m_nativeEvents.clear(); }

    // Opening shows the button's curvature, sends nothing and marks the
    // curve active; Apply makes the value final and closes.
    void curveApply()
    {
        Bar b;
        JxQuickPopup* popup = openCurve(b);
        QVERIFY(popup);
        QCOMPARE(m_nativeEvents, QStringList({"PCElementClick:Curve:dorpc00006"}));
        QObject* root = popup->rootObject();
        QCOMPARE(root->property("curveValue").toInt(), 35);
        QCOMPARE(root->property("originalValue").toInt(), 35);
        QCOMPARE(b.curvature.count(), 0);
        QCOMPARE(b.active.count(), 1);
        QCOMPARE(b.active.first().at(0).toBool(), true);
        QCOMPARE(popup->size(), QSize(348, 172));
        const QPoint button = b.text()->curveButton()->mapToGlobal(QPoint(0, 0));
        QCOMPARE(popup->pos().y(), button.y() + b.text()->curveButton()->height() + 9);

        root->setProperty("curveValue", 50);
        QCOMPARE(b.curvatures(), QStringList({"50/1"}));
        QPointer<JxQuickPopup> guard = popup;
        clickIn(popup, "applyButton");
        QCOMPARE(b.curvatures(), QStringList({"50/1", "50/0"}));
        QCOMPARE(b.active.count(), 2);
        QCOMPARE(b.active.last().at(0).toBool(), false);
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(b.curvatures(), QStringList({"50/1", "50/0"}));  // no restore from the destruction
        QCOMPARE(m_nativeEvents,
                 QStringList({"PCElementClick:Curve:dorpc00006", "PCElementClick:text_curve_confirmed:dorpc00006"}));
    }

    // Cancel sends the original value once and ends the curve.
    void curveCancel()
    {
        Bar b;
        JxQuickPopup* popup = openCurve(b);
        QVERIFY(popup);
        popup->rootObject()->setProperty("curveValue", 20);
        QPointer<JxQuickPopup> guard = popup;
        clickIn(popup, "cancelButton");
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(b.curvatures(), QStringList({"20/1", "35/1"}));
        QCOMPARE(b.active.last().at(0).toBool(), false);
        QCOMPARE(m_nativeEvents,
                 QStringList({"PCElementClick:Curve:dorpc00006", "PCElementClick:text_curve_off:dorpc00006"}));
    }

    // A press outside restores the original value (twice when it changed:
    // from the tool bar and from the QML's value set back).
    void curvePressOutside_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("changed") << true << QStringList{"20/1", "35/1", "35/1"};
        QTest::newRow("untouched") << false << QStringList{"35/1"};
    }

    void curvePressOutside()
    {
        QFETCH(bool, changed);
        Bar b;
        JxQuickPopup* popup = openCurve(b);
        QVERIFY(popup);
        if (changed)
            popup->rootObject()->setProperty("curveValue", 20);
        QPointer<JxQuickPopup> guard = popup;
        pressOutside(m_elsewhere);
        QTRY_VERIFY(guard.isNull());
        QTEST(b.curvatures(), "sent");
        QCOMPARE(b.active.count(), 2);
        QCOMPARE(b.active.last().at(0).toBool(), false);
    }

    // A drag previews at most once per throttle period: the first change at
    // once, later ones merged and sent when the period ends, the last value
    // once more at the release.
    void curveSliderDrag()
    {
        Bar b;
        JxQuickPopup* popup = openCurve(b);
        QVERIFY(popup);
        QQuickItem* slider = findItem(popup->rootObject(), QStringLiteral("curveSlider"));
        QVERIFY(slider);
        const auto at = [slider](qreal fraction) {
            return slider->mapToScene(QPointF(slider->width() * fraction, slider->height() / 2)).toPoint();
        };
        QObject* root = popup->rootObject();
        // The press moves the handle to the pointer: the first change.
        QTest::mousePress(popup, Qt::LeftButton, Qt::NoModifier, at(0.5));
        const int first = root->property("curveValue").toInt();
        QVERIFY(first != 35);
        QCOMPARE(b.curvatures(), QStringList({QStringLiteral("%1/1").arg(first)}));
        QTest::mouseMove(popup, at(0.75));
        QTest::mouseMove(popup, at(0.95));
        const int last = root->property("curveValue").toInt();
        QVERIFY(last > first);
        QCOMPARE(b.curvatures().size(), 1);  // merged until the period ends
        QTRY_COMPARE(b.curvatures().size(), 2);
        QCOMPARE(b.curvatures().last(), QStringLiteral("%1/1").arg(last));
        QTest::mouseRelease(popup, Qt::LeftButton, Qt::NoModifier, at(0.95));
        QCOMPARE(b.curvatures(), QStringList({QStringLiteral("%1/1").arg(first), QStringLiteral("%1/1").arg(last),
                                              QStringLiteral("%1/1").arg(last)}));
        QCOMPARE(root->property("curveValue").toInt(), last);
    }

    // The distortion pop-up opens with the button's values under the button.
    void distortionOpensWithTheButtonsValues()
    {
        Bar b;
        JxQuickPopup* popup = openWarp(b);
        QVERIFY(popup);
        QCOMPARE(m_nativeEvents, QStringList({"PCElementClick:warp:dorpc00006"}));
        QObject* root = popup->rootObject();
        QCOMPARE(root->property("curveValue").toInt(), 20);
        QCOMPARE(root->property("originalNumber").toInt(), 3);
        QCOMPARE(root->property("selectedNumber").toInt(), 3);
        QCOMPARE(root->property("m_bDistort").toBool(), true);
        QCOMPARE(popup->size(), QSize(336, 516));
        JxPushButton* warp = b.warp()->warpButton();
        QCOMPARE(popup->pos(), warp->mapToGlobal(QPoint(0, warp->height())));
        popup->destroyPopup();
    }

    // Closing by a press outside commits only after a preview.
    void distortionPressOutside_data()
    {
        QTest::addColumn<QStringList>("picks");
        QTest::addColumn<int>("closingMaps");
        QTest::newRow("untouched") << QStringList{} << 0;
        QTest::newRow("style picked") << QStringList{"style5"} << 1;
        QTest::newRow("style picked twice") << QStringList{"style5", "style5"} << 0;
    }

    void distortionPressOutside()
    {
        QFETCH(QStringList, picks);
        QFETCH(int, closingMaps);
        Bar b(-1);
        JxQuickPopup* popup = openWarp(b);
        QVERIFY(popup);
        QCOMPARE(popup->rootObject()->property("m_bDistort").toBool(), false);
        for (const QString& pick : picks)
            clickIn(popup, pick.toLatin1().constData());
        QCOMPARE(b.distortion.count(), picks.size());
        if (!picks.isEmpty()) {
            const QVariantMap first = b.distortion.first().at(0).toMap();
            QCOMPARE(first.value("distortType").toInt(), 5);
            QCOMPARE(first.value("distortValue").toInt(), 40);
            QCOMPARE(first.value("bPreView").toBool(), true);
            QCOMPARE(first.value("bApply").toBool(), false);
        }
        if (picks.size() == 2) {
            const QVariantMap second = b.distortion.last().at(0).toMap();
            QCOMPARE(second.value("distortType").toInt(), -1);
            QCOMPARE(second.value("bPreView").toBool(), false);
        }
        QPointer<JxQuickPopup> guard = popup;
        pressOutside(m_elsewhere);
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(b.distortion.count(), picks.size() + closingMaps);
        if (closingMaps) {
            const QVariantMap closing = b.distortion.last().at(0).toMap();
            QCOMPARE(closing, QVariantMap({{"distortType", 5},
                                           {"distortValue", 40},
                                           {"bDdistort", false},
                                           {"bPreView", false},
                                           {"bClose", true}}));
        }
    }

    // The close button makes the values the pop-up opened with final.
    void distortionCloseButton()
    {
        Bar b;
        JxQuickPopup* popup = openWarp(b);
        QVERIFY(popup);
        QPointer<JxQuickPopup> guard = popup;
        clickIn(popup, "closeButton");
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(b.distortion.count(), 1);
        QCOMPARE(b.distortion.first().at(0).toMap(), QVariantMap({{"distortType", 3},
                                                                  {"distortValue", 20},
                                                                  {"bDdistort", true},
                                                                  {"bPreView", false},
                                                                  {"bClose", true}}));
        QCOMPARE(m_nativeEvents, QStringList({"PCElementClick:warp:dorpc00006", "PCElementClick:warp_off:dorpc00006"}));
    }

    // The restore button removes the distortion as a preview.
    void distortionRestore()
    {
        Bar b;
        JxQuickPopup* popup = openWarp(b);
        QVERIFY(popup);
        clickIn(popup, "restoreButton");
        QCOMPARE(b.distortion.count(), 1);
        const QVariantMap restore = b.distortion.first().at(0).toMap();
        QCOMPARE(restore.value("distortType").toInt(), -1);
        QCOMPARE(restore.value("bPreView").toBool(), true);
        QCOMPARE(popup->rootObject()->property("selectedNumber").toInt(), -1);
        popup->destroyPopup();
    }

    // The tool bar's distortion request opens the pop-up a third of its
    // width to the left of the button; a selection that cannot be
    // distorted removes it without a commit.
    void requestedDistortionPopup()
    {
        Bar b;
        emit b.bar.sig_setUpDistort();
        QTRY_VERIFY(b.warp()->distortPopup() && b.warp()->distortPopup()->isVisible());
        JxQuickPopup* popup = b.warp()->distortPopup();
        QCOMPARE(popup->rootObject()->property("selectedNumber").toInt(), 3);
        const QPoint corner = b.warp()->warpButton()->mapToGlobal(QPoint(0, 0));
        QCOMPARE(popup->pos(), QPoint(corner.x() + (popup->width() / 3 - popup->width()) / 2,
                                      corner.y() + b.warp()->warpButton()->height()));
        QPointer<JxQuickPopup> guard = popup;
        b.bar.setToolBarChange({{"bDistort", false}});
        QTRY_VERIFY(guard.isNull());
        QCOMPARE(b.distortion.count(), 0);
    }
};

DORVIK_TEST_MAIN(TestToolBarQmlPopups)
#include "tst_toolbar_qml_popups.moc"
