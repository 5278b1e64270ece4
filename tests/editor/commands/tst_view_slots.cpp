// The design window's editing, drawing-tool and style slots acting on a real
// design: the attributes the style setters give the selection, the dash
// patterns, the drawing tools they choose and the text tool's focus.

#include "TestSupport.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElement.h"
#include "SVGGlobal.h"
#include "editorview.h"
#include "view_mainwindow.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

namespace {

const char* const kDesign =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\">"
    "<rect x=\"10\" y=\"10\" width=\"50\" height=\"40\" fill=\"#FF0000\" stroke=\"#0000FF\"/></svg>";

QString attribute(CSVGDocument* doc, const wchar_t* name)
{
    const QVector<CSVGElement*> selected = doc->GetSelectElements();
    if (selected.size() != 1)
        return QStringLiteral("<%1 selected>").arg(selected.size());
    return QString::fromStdWString(selected.first()->getAttribute(name));
}

}  // namespace

class TestViewSlots : public QObject {
    Q_OBJECT

    std::unique_ptr<View_MainWindow> m_window;
    CSVGDocument* m_doc = nullptr;

private slots:
    void init()
    {
        m_window = std::make_unique<View_MainWindow>(nullptr, nullptr);
        m_window->resize(800, 600);
        m_doc = m_window->document();
        QVERIFY(m_doc->LoadFromBuff(QString::fromLatin1(kDesign).toStdWString(), QString()));
        m_doc->SelectAll();
    }

    void cleanup() { m_window.reset(); }

    void transparentStrokeOnlyHidesTheStroke()
    {
        const QString stroke = attribute(m_doc, L"stroke");
        m_window->OnStrokeColor(QColor(0, 255, 0, 0));
        QCOMPARE(attribute(m_doc, L"stroke-opacity"), QStringLiteral("0"));
        QCOMPARE(attribute(m_doc, L"stroke"), stroke);

        const QColor half(0, 255, 0, 128);
        m_window->OnStrokeColor(half);
        QCOMPARE(attribute(m_doc, L"stroke-opacity"), QStringLiteral("1"));
        QCOMPARE(attribute(m_doc, L"stroke"), QString::fromStdWString(global.QColorToStr(half)));
    }

    void transparentFillOnlyHidesTheFill()
    {
        const QString fill = attribute(m_doc, L"fill");
        m_window->OnFillColor(QColor(Qt::transparent));
        QCOMPARE(attribute(m_doc, L"fill-opacity"), QStringLiteral("0"));
        QCOMPARE(attribute(m_doc, L"fill"), fill);
        m_window->OnFillColor(QColor(Qt::yellow));
        QCOMPARE(attribute(m_doc, L"fill-opacity"), QStringLiteral("1"));
        QCOMPARE(attribute(m_doc, L"fill"), QString::fromStdWString(global.QColorToStr(QColor(Qt::yellow))));
    }

    void dashPatternsAndStrokeWidth()
    {
        m_window->OnStrokeDashType(4);
        QCOMPARE(attribute(m_doc, L"stroke-dasharray"), QStringLiteral("12 5 5 5 5 5 8 8"));
        m_window->OnStrokeDashType(15);
        QCOMPARE(attribute(m_doc, L"stroke-dasharray"), QString());
        m_window->OnStrokeDashType(14);
        QCOMPARE(attribute(m_doc, L"stroke-dasharray"), QStringLiteral("1 2"));
        m_window->OnStrokeDashType(-1);
        QCOMPARE(attribute(m_doc, L"stroke-dasharray"), QString());
        m_window->OnStrokeWidth(3);
        QCOMPARE(attribute(m_doc, L"stroke-width"), QStringLiteral("3"));
    }

    void keyedButtonSetsItsAttribute()
    {
        QPushButton button;
        button.setProperty("key", QStringLiteral("letter-spacing"));
        button.setProperty("value", QStringLiteral("2.5"));
        m_window->slot_text_align(&button);
        QCOMPARE(attribute(m_doc, L"letter-spacing"), QStringLiteral("2.5"));
    }

    void drawingToolsAreChosen_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("tool");
        QTest::newRow("arrow") << "arrow" << 0;
        QTest::newRow("line") << "drawline" << 1;
        QTest::newRow("polygon") << "drawpolygon" << 7;
        QTest::newRow("zoom move") << "zoommove" << 16;
    }

    void drawingToolsAreChosen()
    {
        QFETCH(QString, slot);
        QFETCH(int, tool);
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), qPrintable(slot)));
        QCOMPARE(int(m_doc->GetDrawTool()), tool);
    }

    void pathAndTextToolsAddTheirElementAtOnce()
    {
        const int before = m_doc->getCanvasELementData().size();
        m_window->drawpath();
        QCOMPARE(m_doc->getCanvasELementData().size(), before + 1);
        m_window->drawtextAAA(false);
        QCOMPARE(m_doc->getCanvasELementData().size(), before + 2);
        QCOMPARE(m_doc->GetSelectElements().size(), 1);
        QCOMPARE(int(m_doc->GetSelectElements().first()->getNodeType()), 85);  // text
    }

    void customToolKeepsTheClipboardWithoutText()
    {
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        m_window->drawcustom(QString());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
        QCOMPARE(int(m_doc->GetDrawTool()), 17);
        m_window->drawcustom(QStringLiteral("M0 0 L10 10"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("M0 0 L10 10"));
    }

    void textToolTakesTheFocusOnlyWhenAsked()
    {
        QWidget other;
        other.show();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // A field of the window has the keys.
        auto* field = new QLineEdit(m_window.get());
        field->show();
        field->setFocus();
        QVERIFY(field->hasFocus());
        m_window->drawtextAAA(false);
        QVERIFY(!m_window->editorView()->hasFocus());
        m_window->drawtextAAA(true);
        QVERIFY(!m_window->editorView()->hasFocus());  // not at once
        QTRY_VERIFY(m_window->editorView()->hasFocus());
    }
};

DORVIK_TEST_MAIN(TestViewSlots)
#include "tst_view_slots.moc"
