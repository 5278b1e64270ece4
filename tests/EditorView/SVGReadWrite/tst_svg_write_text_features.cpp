// Texts written and read back: what the program writes for a text with
// runs, anchors, a set length, decorations or a writing mode reads back to
// the same document, so a second save writes the same file (a fixed point
// after one save), and the reopened texts draw where they were.

#include "TestSupport.h"

#include "SVGDocument/SVGDocument.h"
#include "SVGElement/SVGElementShape.h"
#include "SVGElementText.h"

#include <QXmlStreamReader>

#include <vector>

namespace {

// The written file as its elements, attributes and characters, one line per
// item; the ids the program gives anew on every load are left out.
QStringList canonical(const std::wstring& written)
{
    QStringList lines;
    QXmlStreamReader xml(QString::fromStdWString(written));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            QStringList attributes;
            for (const QXmlStreamAttribute& a : xml.attributes()) {
                const QString name = a.qualifiedName().toString();
                if (name != QLatin1String("id") && name != QLatin1String("layer-id"))
                    attributes << name + QLatin1Char('=') + a.value().toString();
            }
            attributes.sort();
            lines << QLatin1Char('<') + xml.name().toString() + QLatin1Char(' ') + attributes.join(QLatin1Char(' '));
        } else if (xml.isCharacters() && !xml.isWhitespace()) {
            lines << QStringLiteral("\"") + xml.text().toString() + QLatin1Char('"');
        } else if (xml.isEndElement()) {
            lines << QStringLiteral("</") + xml.name().toString();
        }
    }
    if (xml.hasError())
        lines << QStringLiteral("error: ") + xml.errorString();
    return lines;
}

std::wstring saved(const std::wstring& text)
{
    CSVGDocument doc;
    doc.LoadFromBuff(text, QString());
    return doc.ToFileXml();
}

void collectTexts(CSVGElement* e, std::vector<CSVGElementText*>& out)
{
    for (CSVGElement* child : e->childList()) {
        if (!child)
            continue;
        if (auto* text = dynamic_cast<CSVGElementText*>(child))
            out.push_back(text);
        else
            collectTexts(child, out);
    }
}

QList<QRectF> textBoxes(const std::wstring& text)
{
    CSVGDocument doc;
    doc.LoadFromBuff(text, QString());
    std::vector<CSVGElementText*> texts;
    collectTexts(doc.GetRootSVGElement(), texts);
    QList<QRectF> boxes;
    for (CSVGElementText* t : texts)
        boxes << t->GetPainterPath().boundingRect();
    return boxes;
}

QString page(const QString& content)
{
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\" "
                          "font-family=\"Source Han Sans\" font-size=\"20\">"
                          "<rect x=\"0\" y=\"0\" width=\"200\" height=\"200\" fill=\"none\" stroke=\"black\"/>") +
           content + QStringLiteral("</svg>");
}

}  // namespace

class TestSvgWriteTextFeatures : public QObject
{
    Q_OBJECT

private slots:
    void secondSaveWritesTheSameFile_data()
    {
        QTest::addColumn<QString>("content");
        QTest::newRow("runs around a tspan") << "<text x=\"10\" y=\"30\">One <tspan font-weight=\"bold\">two</tspan> three</text>";
        QTest::newRow("tspan lines") << "<text x=\"10\" y=\"60\"><tspan x=\"10\" y=\"60\">First</tspan>"
                                        "<tspan x=\"10\" y=\"85\">Second</tspan></text>";
        QTest::newRow("tspan shifts") << "<text x=\"100\" y=\"100\">A<tspan dx=\"5\" dy=\"-4\">b</tspan>c</text>";
        QTest::newRow("anchor middle") << "<text x=\"100\" y=\"50\" text-anchor=\"middle\">Mid</text>";
        QTest::newRow("anchor end in style") << "<text x=\"190\" y=\"50\" style=\"text-anchor:end\">End</text>";
        QTest::newRow("anchor with tspans") << "<text x=\"100\" y=\"50\" text-anchor=\"end\"><tspan>ab</tspan>"
                                               "<tspan x=\"100\" y=\"80\">cd</tspan></text>";
        QTest::newRow("textLength") << "<text x=\"10\" y=\"40\" textLength=\"150\">Stretched</text>";
        QTest::newRow("textLength spacing and glyphs")
            << "<text x=\"10\" y=\"40\" textLength=\"150\" lengthAdjust=\"spacingAndGlyphs\">Wide</text>";
        QTest::newRow("underline") << "<text x=\"10\" y=\"40\" text-decoration=\"underline\">Under</text>";
        QTest::newRow("line-through in style") << "<text x=\"10\" y=\"40\" style=\"text-decoration:line-through\">Struck</text>";
        QTest::newRow("writing-mode tb") << "<text x=\"100\" y=\"20\" writing-mode=\"tb\">Down</text>";
        QTest::newRow("writing-mode vertical-rl") << "<text x=\"100\" y=\"20\" writing-mode=\"vertical-rl\">Down</text>";
    }

    void secondSaveWritesTheSameFile()
    {
        QFETCH(QString, content);
        const std::wstring first = saved(page(content).toStdWString());
        const std::wstring second = saved(first);
        const QStringList a = canonical(first);
        const QStringList b = canonical(second);
        if (a != b) {
            qInfo().noquote() << "first save:\n" << QString::fromStdWString(first);
            qInfo().noquote() << "second save:\n" << QString::fromStdWString(second);
        }
        QCOMPARE(b, a);
        // The reopened texts draw where the first load put them.
        const QList<QRectF> before = textBoxes(page(content).toStdWString());
        const QList<QRectF> after = textBoxes(first);
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i)
            QVERIFY2(qAbs(after[i].x() - before[i].x()) < 0.05 && qAbs(after[i].y() - before[i].y()) < 0.05 &&
                         qAbs(after[i].width() - before[i].width()) < 0.05 &&
                         qAbs(after[i].height() - before[i].height()) < 0.05,
                     qPrintable(QStringLiteral("text %1: %2,%3 %4x%5 became %6,%7 %8x%9")
                                    .arg(i).arg(before[i].x()).arg(before[i].y()).arg(before[i].width())
                                    .arg(before[i].height()).arg(after[i].x()).arg(after[i].y())
                                    .arg(after[i].width()).arg(after[i].height())));
    }
};

DORVIK_TEST_MAIN(TestSvgWriteTextFeatures)
#include "tst_svg_write_text_features.moc"
