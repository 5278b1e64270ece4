// Whether what the program shows fits where it shows it: the texts of its
// visible widgets, QML items and web pages measured against the room they
// are given (RoadApp.h).

#include "RoadApp.h"

#include "multilinelabel.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStyleOption>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QWebEngineView>

#include <algorithm>
#include <cmath>

namespace road {

namespace {

// Rounding of font metrics and layouts: a pixel either way is no cut.
constexpr int kSlack = 1;

// The widest line of the text in the font.
int textWidth(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The width a label's text needs on one line: rich text as its document
// lays it out without wrapping.
int labelTextWidth(const QLabel* label)
{
    const QString text = label->text();
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        return int(std::ceil(document.idealWidth()));
    }
    // A label with a buddy shows its mnemonic underlined, without its "&".
    if (label->buddy()) {
        QString shown = text;
        shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
        return textWidth(label->fontMetrics(), shown.replace(QLatin1Char('\x01'), QLatin1Char('&')));
    }
    return textWidth(label->fontMetrics(), text);
}

bool shows(const QWidget* widget)
{
    return widget && widget->isVisible() && widget->width() > 0 && widget->height() > 0;
}

// The part of the widget its parents let show: a child is clipped by each
// parent up to its window, except where a scroll area's viewport scrolls it.
QRect visiblePart(const QWidget* widget)
{
    QRect part = widget->rect();
    const QWidget* child = widget;
    QPoint offset;
    for (const QWidget* up = widget->parentWidget(); up && !child->isWindow(); up = up->parentWidget()) {
        offset += child->pos();
        if (qobject_cast<const QAbstractScrollArea*>(up)
            && child == static_cast<const QAbstractScrollArea*>(up)->viewport())
            break;
        const bool scrolled = up->parentWidget() && qobject_cast<const QAbstractScrollArea*>(up->parentWidget())
                              && static_cast<const QAbstractScrollArea*>(up->parentWidget())->viewport() == up;
        if (!scrolled)
            part &= up->rect().translated(-offset);
        child = up;
    }
    return part;
}

QString describe(const QWidget* widget, const QString& text, const QString& how)
{
    QString where = QLatin1String(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        where += QLatin1Char(' ') + widget->objectName();
    // The nearest named parent says where it is.
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (!up->objectName().isEmpty() && !up->objectName().startsWith(QLatin1String("qt_"))) {
            where += QStringLiteral(" in ") + QLatin1String(up->metaObject()->className()) + QLatin1Char(' ')
                     + up->objectName();
            break;
        }
    }
    return QStringLiteral("widget %1 \"%2\": %3").arg(where, text.simplified(), how);
}

// The text of a widget that does not fit it, with why; empty when it fits.
QString widgetCut(const QWidget* widget)
{
    QString text;
    int needed = 0;
    int room = widget->width();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        text = plainText(label->text());
        if (text.trimmed().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
            return QString();
        // The make page's label of a few lines draws its text itself, elided
        // on its last line where the lines do not fit.
        if (const auto* lines = qobject_cast<const MultiLineLabel*>(widget))
            return lines->calculateElidedText() != lines->text()
                       ? describe(widget, text, QStringLiteral("is elided to \"%1\"").arg(lines->calculateElidedText()))
                       : QString();
        const int margins = 2 * label->margin() + std::max(0, label->indent());
        room = label->contentsRect().width() - margins;
        if (label->wordWrap()) {
            const int height = label->heightForWidth(label->width());
            if (height > label->height() + kSlack)
                return describe(widget, text,
                                QStringLiteral("needs %1 px of height, has %2").arg(height).arg(label->height()));
            // A piece the line cannot break (a word; Chinese and Japanese
            // break between most characters, a soft hyphen adds a hyphen)
            // that is longer than the line still overflows it.
            const QFontMetrics metrics = label->fontMetrics();
            int longest = 0;
            QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
            int from = 0;
            for (int at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
                QString piece = text.mid(from, at - from).trimmed();
                if (piece.endsWith(QChar(0x00AD)))
                    piece.replace(piece.size() - 1, 1, QLatin1Char('-'));
                longest = std::max(longest, metrics.horizontalAdvance(piece));
                from = at;
            }
            needed = longest;
        } else {
            needed = labelTextWidth(label);
        }
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text = QString(button->text()).remove(QLatin1Char('&'));
        if (text.trimmed().isEmpty())
            return QString();
        needed = textWidth(button->fontMetrics(), text);
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
        // A push button's text has the room inside its style's padding.
        if (const auto* push = qobject_cast<const QPushButton*>(button)) {
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            option.icon = push->icon();
            option.iconSize = push->iconSize();
            room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
        }
    } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        text = combo->currentText();
        if (text.trimmed().isEmpty() || combo->isEditable())
            return QString();
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = false;
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        room = field.width();
        needed = textWidth(combo->fontMetrics(), text);
        if (!combo->itemIcon(combo->currentIndex()).isNull())
            needed += combo->iconSize().width() + 4;
    } else {
        return QString();
    }
    if (needed > room + kSlack)
        return describe(widget, text, QStringLiteral("needs %1 px, has %2").arg(needed).arg(room));
    const QRect part = visiblePart(widget);
    if (part.width() + kSlack < widget->width() || part.height() + kSlack < widget->height())
        return describe(widget, text,
                        QStringLiteral("shows %1 x %2 px of its %3 x %4")
                            .arg(part.width())
                            .arg(part.height())
                            .arg(widget->width())
                            .arg(widget->height()));
    return QString();
}

// ---- QML ----

QString describe(const QQuickItem* item, const QString& text, const QString& how)
{
    QString where = QLatin1String(item->metaObject()->className());
    if (!item->objectName().isEmpty())
        where += QLatin1Char(' ') + item->objectName();
    return QStringLiteral("QML %1 \"%2\": %3").arg(where, text.simplified(), how);
}

// A QML text item (it has "contentWidth" and "truncated") whose text runs
// past its own box, is elided, or runs out of the window or of an ancestor
// that clips.
QString quickCut(QQuickItem* item, const QRectF& scene)
{
    const QVariant truncated = item->property("truncated");
    const QVariant contentWidth = item->property("contentWidth");
    if (!truncated.isValid() || !contentWidth.isValid())
        return QString();
    const QString text = plainText(item->property("text").toString());
    if (text.trimmed().isEmpty())
        return QString();
    if (truncated.toBool())
        return describe(item, text, QStringLiteral("is elided or cut to its lines"));
    const double width = contentWidth.toDouble();
    const double height = item->property("contentHeight").toDouble();
    if (width > item->width() + kSlack)
        return describe(item, text, QStringLiteral("needs %1 px, has %2").arg(width).arg(item->width()));
    if (height > item->height() + kSlack && item->property("wrapMode").toInt() != 0)
        return describe(item, text, QStringLiteral("needs %1 px of height, has %2").arg(height).arg(item->height()));
    // Where the text is drawn: its box, with the lines placed by its
    // alignment.
    QRectF drawn = item->mapRectToScene(QRectF(0, 0, std::min(width, item->width()), std::min(height, item->height())));
    const int alignment = item->property("horizontalAlignment").toInt();
    if (alignment & Qt::AlignRight)
        drawn.moveRight(item->mapRectToScene(QRectF(0, 0, item->width(), 1)).right());
    else if (alignment & Qt::AlignHCenter)
        drawn.moveCenter(
            QPointF(item->mapRectToScene(QRectF(0, 0, item->width(), 1)).center().x(), drawn.center().y()));
    // A text over a filled box of its own (a button's pill) stays inside it.
    if (QQuickItem* box = item->parentItem();
        box && box->inherits("QQuickRectangle") && box->property("color").value<QColor>().alpha() > 0) {
        const QRectF own = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        if (drawn.left() < own.left() - kSlack || drawn.right() > own.right() + kSlack)
            return describe(item, text,
                            QStringLiteral("is %1 px wide on a box of %2 px").arg(drawn.width()).arg(own.width()));
    }
    // Inside a list or another flickable the text may be scrolled out of
    // sight (not cut): its room there is the flickable's width only.
    QRectF room = scene;
    bool scrolled = false;
    for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        // An item's own box (the bounding rectangle of a text input is its
        // text's).
        const QRectF box = up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
        if (up->inherits("QQuickFlickable")) {
            room = QRectF(box.left(), -1e9, box.width(), 2e9);
            scrolled = true;
            break;
        }
        if (up->clip())
            room &= box;
    }
    // Wholly outside a flickable: a page slid away, not shown.
    if (scrolled && !drawn.intersects(room))
        return QString();
    if (drawn.left() < room.left() - kSlack || drawn.right() > room.right() + kSlack
        || drawn.top() < room.top() - kSlack || drawn.bottom() > room.bottom() + kSlack)
        return describe(item, text,
                        QStringLiteral("is drawn at %1,%2 %3 x %4, outside the %5 x %6 it may show in")
                            .arg(drawn.left())
                            .arg(drawn.top())
                            .arg(drawn.width())
                            .arg(drawn.height())
                            .arg(room.width())
                            .arg(room.height()));
    return QString();
}

// ---- web pages ----

// Elements of the page that hold text of their own and whose text needs
// more room than their box gives where they clip it (overflow other than
// visible, an ellipsis), or that run out of the page's view.
const QString kPageCutScript =
    QStringLiteral(
        "(function () {"
        "  var out = [];"
        "  if (!document.body) return JSON.stringify(out);")
    + QLatin1String(kShownElementFunction)
    + QStringLiteral(
        "  function ownText(e) {"
        "    var t = '';"
        "    for (var n = e.firstChild; n; n = n.nextSibling) if (n.nodeType === 3) t += n.nodeValue;"
        "    return t.replace(/\\s+/g, ' ').trim();"
        "  }"
        "  var all = document.body.querySelectorAll('*');"
        "  for (var i = 0; i < all.length; ++i) {"
        "    var e = all[i], text = ownText(e);"
        "    if (text === '' || !shown(e)) continue;"
        "    var s = getComputedStyle(e), r = e.getBoundingClientRect();"
        "    var clips = s.overflowX !== 'visible' || s.textOverflow === 'ellipsis';"
        "    if (clips && e.scrollWidth > e.clientWidth + 1)"
        "      out.push(text + ': needs ' + e.scrollWidth + ' px, has ' + e.clientWidth);"
        "    else if (s.overflowY !== 'visible' && s.overflowY !== 'auto' && s.overflowY !== 'scroll'"
        "             && e.scrollHeight > e.clientHeight + 1)"
        "      out.push(text + ': needs ' + e.scrollHeight + ' px of height, has ' + e.clientHeight);"
        "    else if (r.right > window.innerWidth + 1 || r.left < -1)"
        "      out.push(text + ': runs out of the page at ' + Math.round(r.left) + '..' + Math.round(r.right)"
        "               + ' of ' + window.innerWidth);"
        "  }"
        "  return JSON.stringify(out);"
        "})()");

}  // namespace

QStringList textsCutOff(FitParts parts)
{
    QStringList cut;
    QList<QPointer<QWebEngineView>> pages;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!shows(top))
            continue;
        QList<QWidget*> widgets{top};
        widgets += top->findChildren<QWidget*>();
        for (QWidget* widget : qAsConst(widgets)) {
            if (!shows(widget) || widget->visibleRegion().isEmpty())
                continue;
            const QString why = parts.testFlag(FitPart::Widgets) ? widgetCut(widget) : QString();
            if (!why.isEmpty())
                cut << why;
            if (auto* web = qobject_cast<QWebEngineView*>(widget); web && parts.testFlag(FitPart::Pages))
                pages << web;
        }
    }
    // The scenes of the QML views and windows on screen.
    QList<QPair<QQuickItem*, QRectF>> scenes;
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* view = qobject_cast<QQuickWidget*>(widget);
        if (shows(view) && view->quickWindow() && view->quickWindow()->contentItem())
            scenes << qMakePair(view->quickWindow()->contentItem(), QRectF(QPointF(0, 0), QSizeF(view->size())));
    }
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (quick && quick->isVisible() && quick->isExposed() && !quick->geometry().isEmpty() && quick->contentItem())
            scenes << qMakePair(quick->contentItem(), QRectF(QPointF(0, 0), QSizeF(quick->size())));
    }
    if (!parts.testFlag(FitPart::Quick))
        scenes.clear();
    for (const auto& scene : qAsConst(scenes)) {
        QList<QQuickItem*> items;
        collectItems(scene.first, &items);
        for (QQuickItem* item : qAsConst(items)) {
            const QString why = quickCut(item, scene.second);
            if (!why.isEmpty())
                cut << why;
        }
    }
    for (const QPointer<QWebEngineView>& web : qAsConst(pages)) {
        if (!web)
            continue;
        const QJsonArray found =
            QJsonDocument::fromJson(RoadApp::evalIn(web, kPageCutScript).toString().toUtf8()).array();
        for (const QJsonValue& line : found)
            cut << QStringLiteral("page %1: %2").arg(web->url().fileName(), line.toString());
    }
    cut.removeDuplicates();
    return cut;
}

}  // namespace road
