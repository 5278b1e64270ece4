// Font attributes on texts: the text selected alone and the SVG-font switch
// of its cut type, texts matched by their project font id (list and map
// forms), the texts of the selection, the fonts of a loaded project, the
// undo step and what is announced.

#include "TestSupport.h"
#include "edit_fixtures.h"

#include "Common.h"

#include <QSignalSpy>
#include <QtTest>

using namespace editfx;

namespace {

QString attr(CSVGElement* e, const wchar_t* name)
{
    return qs(e->getAttribute(name));
}

// The ids of the elements announced by the last sig_updateElement.
QStringList announced(const QSignalSpy& spy)
{
    QStringList ids;
    if (spy.isEmpty())
        return ids;
    for (const STRUCT_ELEMENT_DATA& r : spy.last().first().value<QVector<STRUCT_ELEMENT_DATA>>())
        ids << r.attrs.value(QStringLiteral("id"));
    return ids;
}

CSVGElementText* fontText(CanvasDoc& d, const std::wstring& id, const std::wstring& fontId,
                          CSVGElement* parent = nullptr)
{
    CSVGElementText* t = text(d, L"AB", id, parent);
    t->setAttribute(L"json-font-id", fontId, false);
    t->setAttribute(L"font-id", L"old-" + fontId, false);
    t->setAttribute(L"ctype", L"_ct_jc", false);
    t->setAttribute(L"stroke", L"#ff0000", false);
    return t;
}

}  // namespace

class TestSvgEditTextAttributes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(!testFontFamily().isEmpty()); }

    void svgFontSwitchMakesAPenCutAndSwitchingBackRestoresTheCutType()
    {
        CanvasDoc d;
        CSVGElementText* t = fontText(d, L"t", L"7");
        d.select(t);
        const int steps = d.steps();
        bool undo = true;
        d.doc.SetTextAttribute({L"font-id", L"json-font-id"}, {L"svg-1", L"9"}, undo, true);
        QCOMPARE(attr(t, L"pre-text-ctype"), QStringLiteral("_ct_jc"));
        QCOMPARE(attr(t, L"ctype"), QStringLiteral("_ct_hb"));
        QCOMPARE(attr(t, L"stroke"), QStringLiteral("#000000"));
        QCOMPARE(attr(t, L"font-id"), QStringLiteral("svg-1"));
        QCOMPARE(d.steps(), steps + 1);

        // One undo brings everything back but the kept cut type.
        d.doc.undoManager()->undo();
        QCOMPARE(attr(t, L"ctype"), QStringLiteral("_ct_jc"));
        QCOMPARE(attr(t, L"stroke"), QStringLiteral("#ff0000"));
        QCOMPARE(attr(t, L"font-id"), QStringLiteral("old-7"));
        QCOMPARE(attr(t, L"json-font-id"), QStringLiteral("7"));
        QCOMPARE(attr(t, L"pre-text-ctype"), QStringLiteral("_ct_jc"));
        d.doc.undoManager()->redo();
        QCOMPARE(attr(t, L"ctype"), QStringLiteral("_ct_hb"));
        QCOMPARE(attr(t, L"font-id"), QStringLiteral("svg-1"));

        // An ordinary font without undo: the kept cut type returns, nothing
        // is recorded.
        undo = false;
        d.doc.SetTextAttribute({L"font-id"}, {L"plain"}, undo, false);
        QCOMPARE(attr(t, L"ctype"), QStringLiteral("_ct_jc"));
        QCOMPARE(attr(t, L"pre-text-ctype"), QString());
        QCOMPARE(attr(t, L"font-id"), QStringLiteral("plain"));
        QCOMPARE(d.steps(), steps + 1);
    }

    void svgFontWithoutUndoKeepsTheCutType()
    {
        CanvasDoc d;
        CSVGElementText* t = fontText(d, L"t", L"7");
        d.select(t);
        const int steps = d.steps();
        bool undo = false;
        d.doc.SetTextAttribute({L"font-id"}, {L"svg-1"}, undo, true);
        QCOMPARE(attr(t, L"ctype"), QStringLiteral("_ct_jc"));
        QCOMPARE(attr(t, L"pre-text-ctype"), QStringLiteral("_ct_jc"));
        QCOMPARE(d.steps(), steps);
    }

    void textAlreadyInAnSvgFontKeepsItsCutType()
    {
        // The application's table of SVG fonts knows the text's font.
        const SVGFontFamilyTable saved = Common::Instance()->getSVGFontFamilyData();
        SVGFontFamilyTable table = saved;
        table.insert(QStringLiteral("svg-7"), SVGFontElements());
        Common::Instance()->setSVGFontFamilyData(table);
        CanvasDoc d;
        CSVGElementText* t = fontText(d, L"t", L"svg-7");
        d.select(t);
        bool undo = true;
        d.doc.SetTextAttribute({L"font-id"}, {L"svg-8"}, undo, true);
        Common::Instance()->setSVGFontFamilyData(saved);
        QCOMPARE(attr(t, L"ctype"), QStringLiteral("_ct_jc"));
        QCOMPARE(attr(t, L"stroke"), QStringLiteral("#ff0000"));
        QCOMPARE(attr(t, L"font-id"), QStringLiteral("svg-8"));
    }

    void listFormReachesOnlyTextsOfTheGivenFontWhenNoTextIsSelectedAlone()
    {
        CanvasDoc d;
        CSVGElementText* a = fontText(d, L"a", L"1");
        CSVGElementShape* g = d.add(group(d.doc, L"g"));
        CSVGElementText* b = fontText(d, L"b", L"2", g);
        d.doc.updateParentElementRect(b, true);
        d.doc.AddToSelect(a);
        d.doc.AddToSelect(g);
        QSignalSpy updated(&d.doc, &CSVGDocument::sig_updateElement);
        bool undo = true;
        d.doc.SetTextAttribute({L"json-font-id", L"font-id"}, {L"2", L"new"}, undo, false);
        QCOMPARE(attr(a, L"font-id"), QStringLiteral("old-1"));
        QCOMPARE(attr(b, L"font-id"), QStringLiteral("new"));
        QCOMPARE(announced(updated), (QStringList{"b", "g"}));
        d.doc.undoManager()->undo();
        QCOMPARE(attr(b, L"font-id"), QStringLiteral("old-2"));

        // Lists of different lengths change nothing and announce nothing.
        updated.clear();
        d.doc.SetTextAttribute({L"json-font-id", L"font-id"}, {L"2"}, undo, false);
        QCOMPARE(updated.count(), 0);
        QCOMPARE(attr(b, L"font-id"), QStringLiteral("old-2"));
    }

    void mapFormWithoutSelectionTakesTheValuesAtTheTextsFontPosition()
    {
        CanvasDoc d;
        CSVGElementText* second = fontText(d, L"second", L"id2");
        CSVGElementText* other = fontText(d, L"other", L"zzz");
        QSignalSpy updated(&d.doc, &CSVGDocument::sig_updateElement);
        const int steps = d.steps();
        bool undo = true;
        const QMap<QString, QStringList> fonts{{"json-font-id", {"id1", "id2", "id3"}},
                                               {"font-id", {"f1", "f2", "f3"}},
                                               {"font-name", {"n1", "n2"}},
                                               {"font-style", {"s1"}}};
        d.doc.SetTextAttribute(fonts, undo);
        QCOMPARE(attr(second, L"font-id"), QStringLiteral("f2"));
        QCOMPARE(attr(second, L"font-name"), QStringLiteral("n2"));
        // A list too short for the position is skipped.
        QCOMPARE(attr(second, L"font-style"), QString());
        QCOMPARE(attr(second, L"json-font-id"), QStringLiteral("id2"));
        QCOMPARE(attr(other, L"font-id"), QStringLiteral("old-zzz"));
        QCOMPARE(announced(updated), QStringList{"second"});
        QCOMPARE(d.steps(), steps + 1);
        d.doc.undoManager()->undo();
        QCOMPARE(attr(second, L"font-id"), QStringLiteral("old-id2"));
        QCOMPARE(attr(second, L"font-name"), QString());
    }

    void mapFormOnTheSelectionReachesTextsInGroupsAndRestoresTheCutType()
    {
        CanvasDoc d;
        CSVGElementShape* g = d.add(group(d.doc, L"g"));
        CSVGElementText* t = fontText(d, L"t", L"1", g);
        d.doc.updateParentElementRect(t, true);
        t->setAttribute(L"ctype", L"_ct_hb", false);
        t->setAttribute(L"pre-text-ctype", L"_ct_jc", false);
        CSVGElementText* outside = fontText(d, L"outside", L"1");
        d.select(g);
        bool undo = true;
        const QMap<QString, QStringList> fonts{{"json-font-id", {"1", "2"}}, {"font-id", {"a", "b"}}};
        d.doc.SetTextAttribute(fonts, undo);
        // Every value is written in turn: the last one stays.
        QCOMPARE(attr(t, L"font-id"), QStringLiteral("b"));
        QCOMPARE(attr(t, L"json-font-id"), QStringLiteral("2"));
        QCOMPARE(attr(t, L"ctype"), QStringLiteral("_ct_jc"));
        QCOMPARE(attr(t, L"pre-text-ctype"), QString());
        QCOMPARE(attr(outside, L"font-id"), QStringLiteral("old-1"));
        // One undo returns the font attributes written several times.
        d.doc.undoManager()->undo();
        QCOMPARE(attr(t, L"font-id"), QStringLiteral("old-1"));
        QCOMPARE(attr(t, L"json-font-id"), QStringLiteral("1"));
    }

    void projectFontsAnnounceEveryTextWhenIdsAreGiven()
    {
        CanvasDoc d;
        CSVGElementShape* g = d.add(group(d.doc, L"g"));
        CSVGElementText* inGroup = fontText(d, L"in", L"1", g);
        d.doc.updateParentElementRect(inGroup, true);
        CSVGElementText* other = fontText(d, L"other", L"9");
        QSignalSpy updated(&d.doc, &CSVGDocument::sig_updateElement);
        const int steps = d.steps();
        bool undo = false;
        d.doc.SetProjectTextAttribute({{"json-font-id", {"1"}}, {"font-family", {"Fam"}}}, undo);
        QCOMPARE(attr(inGroup, L"font-family"), QStringLiteral("Fam"));
        QCOMPARE(attr(other, L"font-family"), testFontFamily());
        QCOMPARE(announced(updated), (QStringList{"in", "g", "other"}));
        QCOMPARE(d.steps(), steps);

        d.doc.SetProjectTextAttribute({{"font-family", {"Fam"}}}, undo);
        QCOMPARE(updated.count(), 2);
        QVERIFY(announced(updated).isEmpty());
    }
};

DORVIK_TEST_MAIN(TestSvgEditTextAttributes)
#include "tst_svg_edit_textattributes.moc"
