// The design window's frame: form, docks, canvas show / hide / new, toasts.

#include "TestSupport.h"

#include "CToastWidget.h"
#include "EditorHost.h"
#include "LayerCtrlFrame.h"
#include "SVGDocument/SVGDocument.h"
#include "View_Menu_Frame.h"
#include "editorview.h"
#include "view_mainwindow.h"

#include <QDockWidget>
#include <QGridLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenuBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QtTest>

class TestEditorWindow : public QObject {
    Q_OBJECT

private:
    QStringList m_messages;

private slots:
    void init()
    {
        m_messages.clear();
        EditorHost::instance()->clearHooks();
        EditorHost::instance()->sendMsgHook = [this](const QString& page, const QString& method,
                                                     const QString& payload) {
            m_messages << page + QLatin1Char('|') + method + QLatin1Char('|') + payload;
        };
    }

    void cleanup() { EditorHost::instance()->clearHooks(); }

    void buildsTheFormWithItsNamesAndDocks()
    {
        View_MainWindow window(nullptr, nullptr);
        QCOMPARE(window.objectName(), QStringLiteral("View_MainWindow"));
        QVERIFY(window.findChild<QWidget*>(QStringLiteral("centralwidget")));
        QVERIFY(window.findChild<QGridLayout*>(QStringLiteral("gridLayout_2")));
        QVERIFY(window.findChild<QGridLayout*>(QStringLiteral("gLay_view")));
        QVERIFY(window.findChild<QMenuBar*>(QStringLiteral("menubar")));
        QVERIFY(window.findChild<QStatusBar*>(QStringLiteral("statusbar")));
        QVERIFY(window.editorView());
        QVERIFY(window.document());
        QCOMPARE(window.document()->parent(), window.editorView());

        QCOMPARE(window.leftDock()->width(), 0);
        QCOMPARE(window.leftDock()->widget(), window.menuFrame());
        QCOMPARE(window.rightDock()->minimumWidth(), 338);
        QCOMPARE(window.rightDock()->maximumWidth(), 600);
        QCOMPARE(window.rightDock()->features(), QDockWidget::NoDockWidgetFeatures);
        QCOMPARE(window.rightDock()->widget(), window.layerCtrlFrame());
        QCOMPARE(window.dockWidgetArea(window.rightDock()), Qt::RightDockWidgetArea);

        QCOMPARE(window.verticalBar()->maximum(), 14155);
        QCOMPARE(window.horizontalBar()->singleStep(), 50);
        QCOMPARE(window.verticalBar()->singleStep(), 1);
        QCOMPARE(window.lastVerticalValue(), 20);
        QVERIFY(window.guideTimer()->isSingleShot());
        QVERIFY(!window.guideTimer()->isActive());
    }

    void newCanvasClearsShowsAndAllowsMake()
    {
        View_MainWindow window(nullptr, nullptr);
        window.show();
        window.hideCanvas();
        QVERIFY(!window.isCanvasViewVisible());
        QVERIFY(!window.rightDock()->isVisible());

        window.newCanvas();
        QVERIFY(window.isNewCanvas());
        QVERIFY(window.isCanvasViewVisible());
        QVERIFY(window.rightDock()->isVisible());
        QCOMPARE(window.menuFrame()->resetCount(), 1);
        QCOMPARE(m_messages.size(), 1);
        const QStringList parts = m_messages.first().split(QLatin1Char('|'));
        QCOMPARE(parts.value(0), QStringLiteral("MainPage"));
        QCOMPARE(parts.value(1), QStringLiteral("MakeEnableCheck"));
        const QJsonObject body = QJsonDocument::fromJson(parts.value(2).toUtf8()).object();
        QCOMPARE(body.value(QStringLiteral("isVilable")).toString(), QStringLiteral("1"));
        QCOMPARE(parts.value(2), QString::fromUtf8(QJsonDocument(body).toJson(QJsonDocument::Indented)));
    }
};

DORVIK_TEST_MAIN(TestEditorWindow)
#include "tst_editor_window.moc"
