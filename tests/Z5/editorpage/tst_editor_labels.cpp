// The labels of the QML editor's canvas page in each of its eleven
// languages: the editor started as the launcher starts it, a text, a shape
// and a picture added through the page and selected in turn, the project
// entry opened. In every language each field of the property panel shows its
// whole value (the size 34, a long font name), no label is elided or wider
// than the room it is given, a label keeps its distance from its field (on
// the field's right in Arabic), and a wrapped Chinese or Japanese label
// leaves no character alone on a line and breaks no katakana word
// (テンプ / レート).

#include "EditorStart.h"
#include "FakeHttpServer.h"
#include "TestSupport.h"

#include "CanvasItem.h"
#include "CanvasPaper.h"
#include "JxConfigManager.h"
#include "Z5EditorEngine.h"
#include "Z5LanguageHelper.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTextLayout>

#include <memory>


namespace {

// The binding loops QML reports while it lives (the messages pass on to the
// test's own handler).
class BindingLoops {
public:
    BindingLoops()
    {
        s_reported.clear();
        s_previous = qInstallMessageHandler(&BindingLoops::handle);
    }
    ~BindingLoops() { qInstallMessageHandler(s_previous); }
    QStringList reported() const { return s_reported; }
    BindingLoops(const BindingLoops&) = delete;
    BindingLoops& operator=(const BindingLoops&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (message.contains(QLatin1String("Binding loop detected")))
            s_reported.append(message);
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_reported;
};

const QString kLongFontName = QStringLiteral("Noto Sans CJK JP Medium Condensed");

bool isText(const QQuickItem* item)
{
    return item->inherits("QQuickText");
}
bool isTextInput(const QQuickItem* item)
{
    return item->inherits("QQuickTextInput");
}

// Whether an item and every item above it up to the root shows.
bool showsUnder(const QQuickItem* item, const QQuickItem* root)
{
    for (const QQuickItem* it = item; it; it = it->parentItem()) {
        if (!it->isVisible() || it->opacity() <= 0)
            return false;
        if (it == root)
            return true;
    }
    return true;
}

void collectShown(QQuickItem* item, QQuickItem* root, QList<QQuickItem*>* out)
{
    if (!item || !item->isVisible())
        return;
    if ((isText(item) || isTextInput(item)) && showsUnder(item, root) && !item->property("text").toString().isEmpty())
        out->append(item);
    for (QQuickItem* child : item->childItems())
        collectShown(child, root, out);
}

// The part of a label item its text is drawn in, in scene coordinates.
QRectF inkRect(QQuickItem* label)
{
    const qreal content = label->property("contentWidth").toReal();
    const int align = label->property("effectiveHorizontalAlignment").toInt();
    qreal left = 0;
    if (align == Qt::AlignRight)
        left = label->width() - content;
    else if (align == Qt::AlignHCenter)
        left = (label->width() - content) / 2;
    return QRectF(label->mapToScene(QPointF(left, 0)), QSizeF(content, label->height()));
}

QRectF sceneRect(QQuickItem* item)
{
    return QRectF(item->mapToScene(QPointF(0, 0)), QSizeF(item->width(), item->height()));
}

bool isCjk(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x3040 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF))
            return true;
    }
    return false;
}

// A letter of a katakana word (the prolonged sound mark included).
bool isKatakanaLetter(QChar c)
{
    return (c.unicode() >= 0x30A1 && c.unicode() <= 0x30FA) || c.unicode() == 0x30FC;
}

// The lines the label's text breaks into at its width, laid out as the
// label lays it out (same font, word wrapping, design metrics as the
// labels render with Qt's own text rendering).
QStringList wrappedLines(QQuickItem* label)
{
    const QString text = label->property("text").toString();
    QTextLayout layout(text, label->property("font").value<QFont>());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setUseDesignMetrics(label->property("renderType").toInt() == 0);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->width());
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

}  // namespace

class TestEditorLabels : public editortest::EditorSession {
    Q_OBJECT
private:
    void settle() { QVERIFY(editortest::settle(m_window)); }

    // What is wrong with the shown labels and fields below the root, one
    // line per fault; empty when all is well.
    QStringList faults(QQuickItem* root, bool rightToLeft)
    {
        QStringList out;
        QList<QQuickItem*> shown;
        collectShown(root, root, &shown);
        for (QQuickItem* item : shown) {
            const QString text = item->property("text").toString();
            const QString where = item->parentItem() && !item->parentItem()->objectName().isEmpty()
                                      ? item->parentItem()->objectName()
                                      : item->objectName();
            if (isTextInput(item)) {
                // A field: its whole value inside its paddings.
                const qreal room =
                    item->width() - item->property("leftPadding").toReal() - item->property("rightPadding").toReal();
                if (item->property("contentWidth").toReal() > room + 0.5)
                    out << QStringLiteral("field %1 cuts \"%2\" (%3 > %4)")
                               .arg(where, text)
                               .arg(item->property("contentWidth").toReal())
                               .arg(room);
                continue;
            }
            if (item->property("truncated").toBool() || text.contains(QChar(0x2026)))
                out << QStringLiteral("label \"%1\" in %2 is elided").arg(text, where);
            if (item->width() > 0 && item->property("contentWidth").toReal() > item->width() + 0.5)
                out << QStringLiteral("label \"%1\" in %2 is wider than its room (%3 > %4)")
                           .arg(text, where)
                           .arg(item->property("contentWidth").toReal())
                           .arg(item->width());
            if (isCjk(text) && text.size() > 1) {
                const QStringList lines = wrappedLines(item);
                for (int i = 0; i + 1 < lines.size(); ++i) {
                    if (!lines.at(i).isEmpty() && !lines.at(i + 1).isEmpty() && isKatakanaLetter(lines.at(i).back())
                        && isKatakanaLetter(lines.at(i + 1).front()))
                        out << QStringLiteral("label \"%1\" in %2 breaks a katakana word (\"%3\" / \"%4\")")
                                   .arg(text, where, lines.at(i), lines.at(i + 1));
                }
                for (const QString& line : lines) {
                    if (line.size() == 1)
                        out << QStringLiteral("label \"%1\" in %2 leaves \"%3\" alone (%4 lines at %5 px)")
                                   .arg(text, where, line)
                                   .arg(item->property("lineCount").toInt())
                                   .arg(item->width());
                }
            }
        }
        // The property fields: the label beside its field, with room between.
        QList<QQuickItem*> fields;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->isVisible() && item->findChild<QQuickItem*>(QStringLiteral("input"), Qt::FindDirectChildrenOnly)
                && item->findChild<QQuickItem*>(QStringLiteral("fieldLabel"), Qt::FindDirectChildrenOnly))
                fields.append(item);
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(root);
        for (QQuickItem* field : fields) {
            auto* label = field->findChild<QQuickItem*>(QStringLiteral("fieldLabel"), Qt::FindDirectChildrenOnly);
            auto* input = field->findChild<QQuickItem*>(QStringLiteral("input"), Qt::FindDirectChildrenOnly);
            const QRectF ink = inkRect(label);
            const QRectF box = sceneRect(input);
            const qreal gap = rightToLeft ? ink.left() - box.right() : box.left() - ink.right();
            if (gap < 4)
                out << QStringLiteral("label \"%1\" of %2 is %3 px from its field%4")
                           .arg(label->property("text").toString(), field->objectName())
                           .arg(gap)
                           .arg(rightToLeft ? QStringLiteral(" (right to left)") : QString());
        }
        return out;
    }

    void checkPage(QQuickItem* root, const QString& code, const char* what)
    {
        QVERIFY2(root, what);
        settle();
        const QStringList found = faults(root, code == QLatin1String("ar"));
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 %2:\n  ").arg(code, QLatin1String(what))
                                             + found.join(QStringLiteral("\n  "))));
    }

private slots:
    void initTestCase() { QVERIFY(start()); }

    void cleanupTestCase() { m_engine.reset(); }

    void labelsFitInEveryLanguage_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : m_engine->languageHelper()->availableLocales())
            QTest::newRow(qPrintable(code)) << code;
    }

    void labelsFitInEveryLanguage()
    {
        QFETCH(QString, code);
        // No part of the page lays itself out in a loop (the property
        // panel's width once did in Spanish, French and Italian).
        BindingLoops loops;
        auto noLoops =
            qScopeGuard([&loops] { QVERIFY2(loops.reported().isEmpty(), qPrintable(loops.reported().join('\n'))); });
        // A fresh tab in the new language.
        QVERIFY(freshTab(code, QStringLiteral("labels")));

        // The project list: the navigation bar and the project panel.
        QVERIFY(click(find(QStringLiteral("navEntry_project"))));
        QCOMPARE(page()->property("leftNavIndex").toInt(), 7);
        checkPage(find(QStringLiteral("leftNavBar")), code, "navigation bar");
        checkPage(find(QStringLiteral("sidePanel")), code, "project panel");

        // A text, as the navigation's text entry adds it, with its size 34
        // and a long font name.
        QVERIFY(click(find(QStringLiteral("navEntry_text"))));
        CanvasItem* text = paper()->items().last();
        QCOMPARE(text->itemType(), QStringLiteral("CanvasText"));
        paper()->selectItem(text);
        paper()->applyFontToSelection(QStringLiteral("DejaVu Sans"), kLongFontName);
        QCOMPARE(text->property("fontSize").toInt(), 34);
        QQuickItem* panel = find(QStringLiteral("propertyPanel"));
        QVERIFY(panel && panel->isVisible());
        QVERIFY(find(QStringLiteral("textPropertyPanel"))->isVisible());
        QQuickItem* size = find(QStringLiteral("textFontSize"))->findChild<QQuickItem*>(QStringLiteral("input"));
        // (in Arabic-Indic digits in Arabic)
        QCOMPARE(size->property("text").toString(),
                 code == QLatin1String("ar") ? QStringLiteral("\u0663\u0664") : QStringLiteral("34"));
        QQuickItem* fontButton = find(QStringLiteral("fontButton"));
        QCOMPARE(fontButton->property("text").toString(), kLongFontName);
        checkPage(panel, code, "text properties");
        // At the workspace's right edge in every language, Arabic included.
        QQuickItem* workspace = find(QStringLiteral("canvasWorkspace"));
        QCOMPARE(sceneRect(panel).right(), sceneRect(workspace).right() - 12);
        // The panel grows only as far as its widest word needs, never to
        // the one-line width of its texts.
        QVERIFY2(panel->width() >= 236 && panel->width() <= 260, qPrintable(QString::number(panel->width())));
        // Arabic: the label on the right of its field.
        QQuickItem* sizeLabel =
            find(QStringLiteral("textFontSize"))->findChild<QQuickItem*>(QStringLiteral("fieldLabel"));
        QVERIFY(sizeLabel);
        QCOMPARE(sceneRect(sizeLabel).center().x() > sceneRect(size).center().x(), code == QLatin1String("ar"));

        // A shape.
        CanvasItem* shape = paper()->createShape(0, 40, 40);
        QVERIFY(shape);
        paper()->selectItem(shape);
        QVERIFY(find(QStringLiteral("layoutPropertyPanel"))->isVisible());
        QVERIFY(!find(QStringLiteral("textPropertyPanel"))->isVisible());
        checkPage(panel, code, "shape properties");

        // A picture.
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        CanvasItem* image = paper()->createImageFromData(bytes, 60, 60);
        QVERIFY(image);
        paper()->selectItem(image);
        QCOMPARE(paper()->property("selectionKind").toInt(), 1);
        checkPage(panel, code, "picture properties");
    }
};

DORVIK_TEST_MAIN(TestEditorLabels)
#include "tst_editor_labels.moc"
