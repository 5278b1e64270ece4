// The editing core on text elements: moves and scales keep the glyph
// caches and the matrix, the value and transform commands restore them, the
// text tool and the end of text editing.

#include "TestSupport.h"
#include "edit_fixtures.h"

#include "SVGElementText.h"

#include <QFontDatabase>
#include <QSignalSpy>
#include <QtTest>

using namespace editfx;

namespace {

QString family()
{
    return testFontFamily();
}

CSVGElementText* text(CSVGDocument& doc, CSVGElement* parent, const std::wstring& value)
{
    auto* t = static_cast<CSVGElementText*>(doc.createElement(L"text"));
    parent->addChild(t, true, false);
    t->setAttribute(L"font-family", family().toStdWString(), false);
    t->setAttribute(L"font-size", L"20", false);
    t->setAttribute(L"id", L"t", false);
    t->setNodeValue(value, false);
    t->resetPath(true);
    t->resetMatrix(true);
    doc.updateParentElementRect(t, true);
    return t;
}

QRectF unitedGlyphs(const QMap<int, QPainterPath>& glyphs)
{
    QRectF r;
    for (const QPainterPath& p : glyphs)
        r = r.united(p.boundingRect());
    return r;
}

// What a text draws and the attributes its fields show.
struct TextState {
    QRectF drawn;
    QString size;
    QString spacing;
    QString leading;
    QString value;
};

TextState stateOf(CSVGElement* e)
{
    auto* t = sh(e);
    return {t->GetPainterPath().boundingRect(), qs(e->getAttribute(L"font-size")),
            qs(e->getAttribute(L"letter-spacing")), qs(e->getAttribute(L"leading")), qs(e->getNodeValue())};
}

QString describe(const TextState& s)
{
    return QStringLiteral("%1 %2 %3 %4 at %5,%6 %7x%8")
        .arg(s.value, s.size, s.spacing, s.leading)
        .arg(s.drawn.x())
        .arg(s.drawn.y())
        .arg(s.drawn.width())
        .arg(s.drawn.height());
}

// Whether the text draws what its attributes lay it out to (laying it out
// again changes nothing) and, when `expected` is given, what it drew when
// that step was first made.
bool drawnAsItSays(CSVGElement* e, const TextState* expected, QString& why)
{
    const TextState shown = stateOf(e);
    auto* text = static_cast<CSVGElementText*>(e);
    text->resetPath(true);
    text->resetMatrix(true);
    const QRectF laidOut = sh(e)->GetPainterPath().boundingRect();
    if (!sameRect(shown.drawn, laidOut, 0.01)) {
        why = QStringLiteral("draws %1, its attributes lay it out to %2x%3")
                  .arg(describe(shown))
                  .arg(laidOut.width())
                  .arg(laidOut.height());
        return false;
    }
    if (expected
        && (!sameRect(shown.drawn, expected->drawn, 0.01) || shown.size != expected->size
            || shown.spacing != expected->spacing || shown.leading != expected->leading
            || shown.value != expected->value)) {
        why = QStringLiteral("is %1, was %2").arg(describe(shown), describe(*expected));
        return false;
    }
    return true;
}

}  // namespace

class TestSvgEditText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<QMap<int, QString>>("QMap<int,QString>");
        QVERIFY(!family().isEmpty());
    }

    void movingATextAccumulatesItsMatrix()
    {
        CSVGDocument doc;
        CSVGElementText* t = text(doc, doc.GetRootSVGElement(), L"AB");
        const QRectF outline = t->GetOriginalPath().boundingRect();
        const QRectF glyphs = unitedGlyphs(t->GetTextPaths());
        QVERIFY(!outline.isEmpty());
        const QTransform before = t->getTotalQTransform();
        doc.TranslateG(QTransform::fromTranslate(10, 5), t, false);
        QVERIFY(sameRect(t->GetOriginalPath().boundingRect(), outline.translated(10, 5)));
        QVERIFY(sameRect(unitedGlyphs(t->GetTextPaths()), glyphs.translated(10, 5)));
        QCOMPARE(t->getTotalQTransform(), before * QTransform::fromTranslate(10, 5));
        QCOMPARE(qs(t->getAttribute(L"transform")), qs(t->getTotalMatrix().getText()));

        // A text being edited is never moved.
        t->setEditState(true);
        doc.TranslateG(QTransform::fromTranslate(10, 5), t, false);
        QVERIFY(sameRect(t->GetOriginalPath().boundingRect(), outline.translated(10, 5)));
    }

    void scaledTextChildGetsItsTurnFromItsMatrix()
    {
        CSVGDocument doc;
        CSVGElementShape* g = group(doc, L"g");
        doc.GetRootSVGElement()->addChild(g, true, false);
        CSVGElementText* t = text(doc, g, L"AB");
        const QPointF c = t->getCenter();
        QTransform turn;
        turn.translate(c.x(), c.y());
        turn.rotate(200);
        turn.translate(-c.x(), -c.y());
        doc.ScaleG(turn, g, g, false);
        QVERIFY(qAbs(t->getRotate() - 200.0f) < 1e-3f);
        QCOMPARE(qs(t->getAttribute(L"transform")),
                 qs(global.QTransformToSVGMatrix(t->getTotalQTransform()).getText()));

        // A text in edit state ends the scaling at once.
        t->setEditState(true);
        doc.setTextEditIndex(1);
        const QRectF outline = t->GetOriginalPath().boundingRect();
        doc.ScaleG(QTransform::fromScale(2, 2), g, g, false);
        QCOMPARE(doc.getTextEditIndex(), -1);
        QVERIFY(sameRect(t->GetOriginalPath().boundingRect(), outline));
    }

    void valueCommandRestoresTextAndCaches()
    {
        CSVGDocument doc;
        CSVGElementText* t = text(doc, doc.GetRootSVGElement(), L"AB");
        const QRectF oldOutline = t->GetOriginalPath().boundingRect();
        doc.setTextEditIndex(2);
        auto* cmd = new UndoCommandValue(&doc, t, L"", 2);
        t->setNodeValue(L"ABCD", true);
        t->resetPath(true);
        t->resetMatrix(true);
        doc.setTextEditIndex(4);
        cmd->EndValue();
        doc.undoManager()->addCommand(cmd);
        const QRectF newOutline = t->GetOriginalPath().boundingRect();
        QVERIFY(newOutline.width() > oldOutline.width());
        doc.Undo();
        QCOMPARE(qs(t->getNodeValue()), QStringLiteral("AB"));
        QCOMPARE(t->GetTextPaths().size(), 2);
        QVERIFY(sameRect(t->GetOriginalPath().boundingRect(), oldOutline));
        QCOMPARE(doc.getTextEditIndex(), 2);
        doc.Redo();
        QCOMPARE(qs(t->getNodeValue()), QStringLiteral("ABCD"));
        QCOMPARE(t->GetTextPaths().size(), 4);
        QVERIFY(sameRect(t->GetOriginalPath().boundingRect(), newOutline));
        QCOMPARE(doc.getTextEditIndex(), 4);
    }

    void transformCommandRestoresTextMatrix()
    {
        CSVGDocument doc;
        CSVGElementText* t = text(doc, doc.GetRootSVGElement(), L"AB");
        const QTransform total = t->getTotalQTransform();
        const std::wstring transformText = t->getAttribute(L"transform");
        const QRectF glyphs = unitedGlyphs(t->GetTextPaths());
        doc.BeginElementTransformAction();
        doc.transformComposite()->PushBack(new UndoCommandTransform(&doc, t));
        doc.TranslateG(QTransform::fromTranslate(30, 0), t, false);
        doc.EndElementAttrAction();
        doc.Undo();
        QCOMPARE(t->getTotalQTransform(), total);
        QCOMPARE(qs(t->getAttribute(L"transform")), qs(transformText));
        QVERIFY(sameRect(unitedGlyphs(t->GetTextPaths()), glyphs));
        doc.Redo();
        QVERIFY(sameRect(unitedGlyphs(t->GetTextPaths()), glyphs.translated(30, 0)));
    }

    void curvatureAttributeCommandBendsAndStraightens()
    {
        CSVGDocument doc;
        CSVGElementText* t = text(doc, doc.GetRootSVGElement(), L"ABCD");
        const QRectF straight = t->GetPainterPath().boundingRect();
        doc.undoManager()->addCommand(new UndoCommandAttr(&doc, t, L"text-curvature", L"50", true));
        QCOMPARE(t->getCurvature(), 50.0f);
        QVERIFY(hasTextCurvature(t));
        doc.Undo();
        QCOMPARE(t->getCurvature(), 0.0f);
        QVERIFY(!hasTextCurvature(t));
        QVERIFY(sameRect(t->GetPainterPath().boundingRect(), straight, 0.05));
    }

    void textTool_data()
    {
        QTest::addColumn<bool>("pairs");
        QTest::addColumn<QString>("ctype");
        QTest::addColumn<QString>("family");
        QTest::newRow("defaults") << false << "_ct_jc"
                                  << "Source Han Sans";
        QTest::newRow("given pairs") << true << "_ct_hb"
                                     << "Given";
    }

    void textTool()
    {
        QFETCH(bool, pairs);
        QFETCH(QString, ctype);
        QFETCH(QString, family);
        CSVGDocument doc;
        doc.setPlacePoint(QPoint(300, 200));
        QSignalSpy toolbar(&doc, &CSVGDocument::sig_textToolbarChange);
        QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
        QSignalSpy selected(&doc, &CSVGDocument::sig_addSelectElement);
        doc.SetDrawTool(12, {L"font-family", L"font-id"}, {L"Given", L"7"}, false, pairs);
        CSVGElement* root = doc.GetRootSVGElement();
        QCOMPARE(root->getChildCount(), 1u);
        auto* t = static_cast<CSVGElementText*>(root->getChild(0));
        QCOMPARE(t->getNodeType(), static_cast<unsigned short>(SVGNode::Text));
        QCOMPARE(qs(t->getNodeValue()), QStringLiteral("cut_Text"));
        QCOMPARE(qs(t->getAttribute(L"ctype")), ctype);
        QCOMPARE(qs(t->getAttribute(L"font-family")), family);
        const QList<QPair<QString, QString>> fixed{{"fill", "#4D4D4D"},       {"font-size", "72pt"},
                                                   {"text-anchor", "middle"}, {"color-name", "黑色"},
                                                   {"stroke", "#000000"},     {"letter-spacing", "0"}};
        for (const auto& attr : fixed)
            QCOMPARE(qs(t->getAttribute(attr.first.toStdWString())), attr.second);
        QCOMPARE(t->getAttribute(L"layer-id"), t->getAttribute(L"id"));
        QCOMPARE(qs(t->getAttribute(L"font-id")), pairs ? QStringLiteral("7") : QStringLiteral("-1"));
        QCOMPARE(doc.getPlacePoint(), QPoint(320, 220));
        QCOMPARE(selectionIds(doc), qs(t->getAttribute(L"id")));
        QCOMPARE(doc.getTextEditIndex(), -1);
        QCOMPARE(doc.GetDrawTool(), 0);
        QCOMPARE(doc.undoManager()->count(), 1);
        QCOMPARE(added.count(), 1);
        QCOMPARE(toolbar.count(), 1);
        const auto flags = toolbar.at(0).at(0).value<QMap<int, QString>>();
        QCOMPARE(flags.value(-101), QStringLiteral("1"));
        QCOMPARE(flags.value(-102), QStringLiteral("1"));
        QCOMPARE(flags.value(-103), QStringLiteral("0"));
        QVERIFY(testsupport::waitForSignal(selected));
        QCOMPARE(selected.last().at(1).toBool(), true);
        doc.Undo();
        QCOMPARE(root->getChildCount(), 0u);
    }

    void undoAndRedoKeepATextDrawnAsItsFieldsSay_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<double>("heightFirst");
        QTest::newRow("size, then spacing") << QStringList{"font-size=36.5pt", "letter-spacing=1.5"} << 1.0;
        QTest::newRow("size of a text stretched to twice its height") << QStringList{"font-size=36.5pt"} << 2.0;
        QTest::newRow("a size below the smallest text, then leading")
            << QStringList{"font-size=1pt", "leading=2"} << 1.0;
    }

    // A new text typed over, its size and spacing set from the tool bar,
    // then every step undone and redone, one at a time and twenty times
    // over: at each step the text draws what its attributes (the tool bar's
    // fields, the cut) say, and what it drew when the step was made.
    void undoAndRedoKeepATextDrawnAsItsFieldsSay()
    {
        QFETCH(QStringList, edits);
        QFETCH(double, heightFirst);
        CanvasDoc d;
        d.doc.setPlacePoint(QPoint(300, 200));
        d.doc.SetDrawTool(12, {L"font-family"}, {family().toStdWString()}, true, true);
        CSVGElement* t = d.root()->getChild(0);
        QVERIFY(testsupport::waitUntil([&] { return t->getEditState(); }));
        d.doc.InputText(L"Lea");
        d.doc.resetTextFocus(false);
        d.select(t);
        if (heightFirst != 1.0)
            d.doc.UpdateSize(1.0f, static_cast<float>(heightFirst));
        QMap<int, TextState> made;
        made.insert(d.steps(), stateOf(t));
        for (const QString& edit : edits) {
            const QStringList pair = edit.split(QLatin1Char('='));
            d.doc.SetAttributes({pair.at(0).toStdWString()}, {pair.at(1).toStdWString()}, true);
            made.insert(d.steps(), stateOf(t));
        }
        const int top = d.steps();
        const int typed = made.firstKey();
        QVERIFY(made.last().drawn != made.first().drawn);
        QString why;
        for (int at = top - 1; at >= typed; --at) {
            d.doc.Undo();
            QVERIFY2(drawnAsItSays(t, made.contains(at) ? &made[at] : nullptr, why),
                     qPrintable(QStringLiteral("undone to step %1: ").arg(at) + why));
        }
        for (int at = typed + 1; at <= top; ++at) {
            d.doc.Redo();
            QVERIFY2(drawnAsItSays(t, made.contains(at) ? &made[at] : nullptr, why),
                     qPrintable(QStringLiteral("redone to step %1: ").arg(at) + why));
        }
        for (int i = 0; i < 20; ++i)
            d.doc.Undo();
        QCOMPARE(d.root()->getChildCount(), 0u);
        for (int i = 0; i < 20; ++i)
            d.doc.Redo();
        QCOMPARE(d.root()->getChildCount(), 1u);
        QVERIFY2(drawnAsItSays(d.root()->getChild(0), &made.last(), why), qPrintable("redone twenty times: " + why));
    }

    // New texts land at the place point, 20 units on from one to the next;
    // where another text begins there already (the place point set back by
    // a move of the view, say) they land beside the texts there, on none of
    // them, inside the view.
    void newTextsLandBesideTheTextsThere_data()
    {
        QTest::addColumn<QString>("between");
        QTest::addColumn<QPoint>("firstPlace");
        QTest::newRow("one after the other") << "" << QPoint(300, 200);
        // The place point of the view as it was at the start.
        QTest::newRow("the view scrolled away and back between them") << "scroll" << QPoint();
        QTest::newRow("at the view's edge, the place point set back") << "place again" << QPoint(420, 570);
    }

    void newTextsLandBesideTheTextsThere()
    {
        QFETCH(QString, between);
        QFETCH(QPoint, firstPlace);
        CanvasDoc d;
        if (firstPlace.isNull())
            firstPlace = d.doc.viewPlacePoint();
        d.doc.setPlacePoint(firstPlace);
        const QRectF view(20, 20, 780, 580);
        QList<QRectF> boxes;
        for (int i = 0; i < 3; ++i) {
            if (i > 0 && between == QLatin1String("scroll")) {
                d.doc.OnMouseWheel(QPoint(400, 300), false, false, -120, 0);
                d.doc.OnMouseWheel(QPoint(400, 300), false, false, 120, 0);
            } else if (i > 0 && between == QLatin1String("place again")) {
                d.doc.setPlacePoint(firstPlace);
            }
            d.doc.SetDrawTool(12, {}, {}, false, false);
            boxes << sh(d.root()->getChild(i))->GetPainterPath().boundingRect();
        }
        for (int i = 0; i < boxes.size(); ++i) {
            QVERIFY2(view.contains(boxes.at(i)), qPrintable(QStringLiteral("text %1 is out of the view").arg(i)));
            for (int j = 0; j < i; ++j) {
                // Where the place point says, each 20 units on from the
                // last; beside the others where it was taken.
                QVERIFY2(between.isEmpty() ? boxes.at(i).topLeft() - boxes.at(j).topLeft() == QPointF(20, 20) * (i - j)
                                           : !boxes.at(i).intersects(boxes.at(j)),
                         qPrintable(QStringLiteral("text %1 on text %2").arg(i).arg(j)));
            }
        }
        QCOMPARE(d.doc.getPlacePoint(),
                 (boxes.last().topLeft() - boxes.first().topLeft() + QPointF(firstPlace + QPoint(20, 20))).toPoint());
    }

    void textToolWithEditFlagStartsEditingLater()
    {
        CSVGDocument doc;
        doc.SetDrawTool(12, {}, {}, true, false);
        auto* t = static_cast<CSVGElementText*>(doc.GetRootSVGElement()->getChild(0));
        QCOMPARE(doc.getTextEditIndex(), QStringLiteral("cut_Text").length());
        QVERIFY(!t->getEditState());
        QVERIFY(testsupport::waitUntil([&] { return t->getEditState(); }));
    }

    void blankTextIsDeletedWhenEditingEnds()
    {
        CSVGDocument doc;
        CSVGElementText* t = text(doc, doc.GetRootSVGElement(), L"AB");
        t->setBaseValue(L"AB");
        doc.AddToSelect(t);
        t->setEditState(true);
        doc.setTextEditIndex(0);
        t->setNodeValue(L"  ", true);
        doc.resetTextFocus(false);
        QCOMPARE(doc.GetRootSVGElement()->getChildCount(), 0u);
        doc.Undo();
        QCOMPARE(doc.GetRootSVGElement()->getChildCount(), 1u);
        QCOMPARE(qs(t->getNodeValue()), QStringLiteral("AB"));
    }

    // A text on a path is not edited as a text of runs (its characters are
    // its textPath's): neither the text tool's edit nor a double click opens
    // it, and typing changes nothing of it.
    void aTextOnAPathIsNotEditedAsRuns()
    {
        CanvasDoc d;
        d.doc.LoadFromBuff(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                          "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"200\" height=\"200\">"
                                          "<path id=\"p\" d=\"M 20 150 L 180 150\" fill=\"none\" stroke=\"black\"/>"
                                          "<text font-family=\"%1\" font-size=\"20\"><textPath xlink:href=\"#p\">AB"
                                          "</textPath></text></svg>")
                               .arg(family())
                               .toStdWString(),
                           QString());
        CSVGElementText* t = nullptr;
        std::vector<CSVGElement*> all;
        d.root()->GetAllElementFlat(all, false);
        for (CSVGElement* e : all)
            if (e && e->getNodeType() == SVGNode::Text)
                t = static_cast<CSVGElementText*>(e);
        QVERIFY(t && t->textPathChild());
        const QRectF before = t->GetPainterPath().boundingRect();
        QVERIFY(!before.isEmpty());
        d.select(t);
        d.doc.EditText();
        QVERIFY(!t->getEditState());
        d.doc.OnMouseLDBClick(QPoint(100, 140));
        QVERIFY(!t->getEditState());
        d.doc.InputText(L"CD");
        d.doc.resetTextFocus(false);
        QCOMPARE(qs(t->textPathChild()->getNodeValue()), QStringLiteral("AB"));
        QCOMPARE(t->GetPainterPath().boundingRect(), before);
    }
};

DORVIK_TEST_MAIN(TestSvgEditText)
#include "tst_svg_edit_text.moc"
