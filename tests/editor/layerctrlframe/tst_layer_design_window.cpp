// The layer panel inside the running design window: the right dock holds
// it, the document's reports build its rows, and what the user does on the
// rows reaches the canvas (selection, visibility, renaming, reordering).

#include "TestSupport.h"

#include "LayerFixtures.h"

#include "../editor_fixtures.h"

#include "ItemLabel.h"
#include "SVGDocument/SVGDocument.h"
#include "editorview.h"
#include "view_mainwindow.h"

#include <QDockWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace layerfixtures;

namespace {

QString attrOf(CSVGDocument* doc, const wchar_t* id, const wchar_t* name)
{
    CSVGElement* e = doc->getElementById(id);
    return e ? QString::fromStdWString(e->getAttribute(name)) : QStringLiteral("<none>");
}

struct Window {
    View_MainWindow window{nullptr, nullptr};
    LayerCtrlFrame* panel = nullptr;
    CSVGDocument* doc = nullptr;

    Window()
    {
        window.resize(1200, 800);
        window.show();
        panel = window.layerCtrlFrame();
        doc = window.document();
    }
    // Three rectangles a, b, c (red, green, red), then the document's root report.
    bool load()
    {
        const struct {
            const wchar_t* id;
            qreal x;
            const wchar_t* fill;
        } shapes[] = {{L"a", 10, L"#ff0000"}, {L"b", 100, L"#00ff00"}, {L"c", 200, L"#ff0000"}};
        for (const auto& shape : shapes) {
            CSVGElementShape* added = editorfx::addShape(*doc, L"rect", QRectF(shape.x, 10, 50, 40), shape.id);
            added->setAttribute(L"fill", shape.fill, false);
            added->setAttribute(L"ctype", L"_ct_jc", false);
        }
        doc->UpdatePropertyInfo(true);
        return true;
    }
};

}  // namespace

class tst_layer_design_window : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { settleThumbnails(); }

    void theRightDockHoldsThePanelBuiltFromTheDocument()
    {
        Window w;
        QVERIFY(w.panel);
        QCOMPARE(w.window.rightDock()->widget(), w.panel);
        QVERIFY(w.load());
        QTRY_COMPARE(pageIds(*w.panel, 0), (QStringList{"c", "b", "a"}));
        QCOMPARE(pageIds(*w.panel, 1), (QStringList{"#FF0000", "c", "a", "#00FF00", "b"}));
        QVERIFY(w.panel->isVisible());
    }

    // A new canvas leaves no rows of the old design in the panel.
    void newCanvasEmptiesThePanel()
    {
        Window w;
        QVERIFY(w.load());
        QTRY_COMPARE(pageIds(*w.panel, 0).size(), 3);
        w.window.newCanvas();
        QVERIFY(w.window.getCanvasELementData().isEmpty());
        QTRY_COMPARE(pageIds(*w.panel, 0), QStringList());
        QCOMPARE(pageIds(*w.panel, 1), QStringList());
    }

    void rowsDriveTheCanvas()
    {
        Window w;
        QVERIFY(w.load());
        QTRY_VERIFY(w.panel->layerRow(QStringLiteral("b")));

        // A click selects the element on the canvas.
        LayerCtrlFrameItem* b = w.panel->layerRow(QStringLiteral("b"));
        QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(w.doc->GetSelectElements().size(), 1);
        QCOMPARE(QString::fromStdWString(w.doc->GetSelectElements().first()->getAttribute(L"id")), QStringLiteral("b"));

        // The eye hides it.
        w.panel->layerRow(QStringLiteral("a"))->slot_visibleClicked();
        QCOMPARE(attrOf(w.doc, L"a", L"visibility"), QStringLiteral("hidden"));

        // A finished rename names it.
        LayerCtrlFrameItem* c = w.panel->layerRow(QStringLiteral("c"));
        c->restName();
        c->nameLabel()->nameEdit()->setText(QStringLiteral("Cherry"));
        emit c->nameLabel()->nameEdit()->editingFinished();
        QCOMPARE(attrOf(w.doc, L"c", L"name"), QStringLiteral("Cherry"));

        // A drop of a above c moves it to the top of the design; the panel follows.
        w.panel->slot_OnDragItem(w.panel->layerLayout()->indexOf(w.panel->layerRow(QStringLiteral("a"))),
                                 w.panel->layerLayout()->indexOf(w.panel->layerRow(QStringLiteral("c"))), true, 0);
        QTRY_COMPARE(pageIds(*w.panel, 0).first(), QStringLiteral("a"));

        // A colour-page drop recolours the element.
        const QList<LayerCtrlFrameItem*> colours = w.panel->pageRows(1);
        int green = -1;
        int redMember = -1;
        for (int i = 0; i < colours.size(); ++i) {
            if (colours.at(i)->getItemID() == QLatin1String("b"))
                green = i;
            if (colours.at(i)->getItemID() == QLatin1String("c"))
                redMember = i;
        }
        QVERIFY(green >= 0 && redMember >= 0);
        w.panel->slot_OnDragItem(redMember, green, false, 1);
        QCOMPARE(attrOf(w.doc, L"c", L"fill").toUpper(), QStringLiteral("#00FF00"));
    }
};

DORVIK_TEST_MAIN(tst_layer_design_window)
#include "tst_layer_design_window.moc"
