// The layer row and its name field: states down the row tree (eye buttons,
// collapse, selection marks), name edits, key input, mouse selection and the
// drag handlers fed with constructed drag events.

#include "TestSupport.h"

#include "LayerFixtures.h"

#include "ItemLabel.h"
#include "JxConfigManager.h"
#include "JxPushButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QApplication>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace layerfixtures;

namespace {

// A layers-page row tree under one page widget: g(a, inner(b)).
struct Tree {
    QWidget page;
    LayerCtrlFrameItem* g = nullptr;
    LayerCtrlFrameItem* a = nullptr;
    LayerCtrlFrameItem* inner = nullptr;
    LayerCtrlFrameItem* b = nullptr;

    LayerCtrlFrameItem* row(const STRUCT_ELEMENT_DATA& record, LayerCtrlFrameItem* parent, int level)
    {
        auto* r = new LayerCtrlFrameItem(&page, parent, 0);
        r->setItemID(record.attrs.value(QStringLiteral("id")));
        r->setSVGElementData(record);
        r->setItemType(record.nodeType);
        r->setItemLevel(level);
        r->setItemName(record.attrs.value(QStringLiteral("name")));
        if (parent)
            parent->addChildItem(r);
        return r;
    }

    Tree()
    {
        const STRUCT_ELEMENT_DATA ra = rectRecord("a", QRectF(0, 0, 10, 10));
        const STRUCT_ELEMENT_DATA rb = rectRecord("b", QRectF(0, 0, 10, 10));
        const STRUCT_ELEMENT_DATA ri = groupRecord("inner", {rb});
        g = row(groupRecord("g", {ra, ri}), nullptr, 0);
        a = row(ra, g, 1);
        inner = row(ri, g, 1);
        b = row(rb, inner, 2);
    }
};

QString eyeTip(LayerCtrlFrameItem* row)
{
    return row->visibleButton()->isHidden() ? QStringLiteral("-") : row->visibleButton()->toolTip();
}

QMimeData* layerMime(int index, int startX)
{
    auto* data = new QMimeData;
    data->setData(QStringLiteral("application/layer-item"), QByteArray("application/layer-item"));
    data->setData(QStringLiteral("start-x"), QByteArray::number(startX));
    data->setText(QString::number(index));
    return data;
}

}  // namespace

class tst_layer_rows : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        LayerCtrlFrameItem::setDragSourceResolver({});
        Jxen::JxConfigManager::instance()->setDesignToolModel(false);
        settleThumbnails();
    }

    // ---- ItemLabel ------------------------------------------------------------------------

    void label_elidesWithToolTipOnlyWhenShortened()
    {
        ItemLabel label(QString(), 0);
        label.show();
        label.resize(60, 25);
        label.setText(QStringLiteral("A rather long layer name that cannot fit"));
        QVERIFY(label.displayText().endsWith(QChar(0x2026)));
        QCOMPARE(label.nameButton()->tipContent(), QStringLiteral("A rather long layer name that cannot fit"));
        label.resize(2000, 25);
        QCOMPARE(label.displayText(), label.text());
        QVERIFY(label.nameButton()->tipContent().isEmpty());

        label.setText(QStringLiteral("two\nlines"));
        QCOMPARE(label.displayText(), QStringLiteral("two lines"));
        QCOMPARE(label.text(), QStringLiteral("two\nlines"));
    }

    void label_renameRows_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("kept");
        QTest::newRow("unchanged") << "Heart"
                                   << ""
                                   << "Heart";
        QTest::newRow("renamed") << "Star"
                                 << "Star"
                                 << "Star";
        QTest::newRow("emptied") << ""
                                 << ""
                                 << "";
    }

    void label_renameRows()
    {
        QFETCH(QString, typed);
        QFETCH(QString, reported);
        QFETCH(QString, kept);
        ItemLabel label(QStringLiteral("Heart"), 0);
        label.resize(200, 25);
        QSignalSpy select(&label, &ItemLabel::sig_selectItem);
        QSignalSpy change(&label, &ItemLabel::sig_nameChange);
        QTest::mouseDClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        QVERIFY(label.isRenaming());
        QCOMPARE(select.count(), 1);
        label.nameEdit()->setText(typed);
        emit label.nameEdit()->editingFinished();
        QVERIFY(!label.isRenaming());
        QCOMPARE(change.count(), 1);
        QCOMPARE(change.first().first().toString(), reported);
        QCOMPARE(label.text(), kept);
    }

    void label_refusesRenameWhereItCannotEnd()
    {
        ItemLabel colour(QStringLiteral("#FF0000"), 1);
        colour.resize(200, 25);
        colour.restName();
        QVERIFY(!colour.isRenaming());
        QTest::mouseDClick(&colour, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        QVERIFY(!colour.isRenaming());

        ItemLabel locked(QStringLiteral("x"), 0);
        locked.setEditEnable(false);
        locked.restName();
        QTest::mouseDClick(&locked, Qt::LeftButton, Qt::NoModifier, QPoint(5, 10));
        QVERIFY(!locked.isRenaming());

        ItemLabel open(QStringLiteral("x"), 0);
        QCOMPARE(open.nameEdit()->maxLength(), 250);
        open.restName();
        QVERIFY(open.isRenaming());
        open.nameEdit()->clear();
        QTest::keyClicks(open.nameEdit(), QString(260, QLatin1Char('n')));
        QCOMPARE(open.nameEdit()->text().size(), 250);
    }

    // ---- Row model ------------------------------------------------------------------------

    void row_startsOpenShownUnselected()
    {
        QWidget page;
        LayerCtrlFrameItem row(&page, nullptr, 0);
        QVERIFY(row.getOpenState());
        QVERIFY(row.IsVisible());
        QCOMPARE(row.checked(), QStringLiteral("false"));
        QVERIFY(!row.openButton()->isEnabled());
        QCOMPARE(row.height(), 62);
    }

    void row_expandableKinds_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("nodeType");
        QTest::addColumn<int>("mergeType");
        QTest::addColumn<bool>("expandable");
        QTest::newRow("layer group") << 0 << int(SVGNode::G) << -1 << true;
        QTest::newRow("layer distortion") << 0 << int(SVGNode::Distort) << -1 << true;
        QTest::newRow("layer unify") << 0 << int(SVGNode::Merge) << 2 << true;
        QTest::newRow("layer weld") << 0 << int(SVGNode::Merge) << 1 << false;
        QTest::newRow("layer merge 8") << 0 << int(SVGNode::Merge) << 8 << false;
        QTest::newRow("layer path") << 0 << int(SVGNode::Path) << -1 << false;
        QTest::newRow("colour group") << 1 << int(SVGNode::G) << -1 << true;
        QTest::newRow("colour merge") << 1 << int(SVGNode::Merge) << 2 << false;
    }

    void row_expandableKinds()
    {
        QFETCH(int, page);
        QFETCH(int, nodeType);
        QFETCH(int, mergeType);
        QFETCH(bool, expandable);
        QWidget parent;
        LayerCtrlFrameItem row(&parent, nullptr, page);
        STRUCT_ELEMENT_DATA record = groupRecord("m", {}, nodeType, mergeType);
        row.setSVGElementData(record);
        row.setItemType(nodeType);
        QCOMPARE(row.openButton()->isEnabled(), expandable);
        QCOMPARE(row.openButton()->testAttribute(Qt::WA_TransparentForMouseEvents), !expandable);
    }

    // A row without an expand arrow keeps the arrow's place: its picture and
    // name stand where those of a group row stand, also once a rebuild
    // turns it into a group and it gets its arrow.
    void row_arrowPlaceKept_data()
    {
        QTest::addColumn<bool>("styled");
        QTest::newRow("no style sheet") << false;
        QTest::newRow("the program's style sheet") << true;
    }

    void row_arrowPlaceKept()
    {
        QFETCH(bool, styled);
        const ProgramStyle style(styled);
        QCOMPARE(style.applied(), styled);
        const STRUCT_ELEMENT_DATA member = rectRecord("c1", QRectF(0, 0, 20, 10));
        const STRUCT_ELEMENT_DATA other = rectRecord("c2", QRectF(0, 0, 20, 10));
        LayerCtrlFrame panel;
        panel.resize(300, 400);
        panel.addSvgRootElement({groupRecord("g", {member}), rectRecord("x", QRectF(0, 0, 20, 10))}, L"root", {});
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTRY_VERIFY(!panel.isBuilding());
        LayerCtrlFrameItem* group = panel.layerRow(QStringLiteral("g"));
        LayerCtrlFrameItem* path = panel.layerRow(QStringLiteral("x"));
        QVERIFY(group && path);
        QTRY_COMPARE(path->thumbnailLabel()->x(), group->thumbnailLabel()->x());
        QCOMPARE(path->nameLabel()->x(), group->nameLabel()->x());
        QVERIFY(group->openButton()->isEnabled());
        QVERIFY(!group->openButton()->icon().isNull());

        panel.addSvgRootElement({groupRecord("g", {member}), groupRecord("x", {other})}, L"root", {});
        QTRY_VERIFY(!panel.isBuilding());
        QCOMPARE(panel.layerRow(QStringLiteral("x")), path);
        QVERIFY(path->openButton()->isEnabled());
        QVERIFY(!path->openButton()->isHidden());
        QVERIFY(!path->openButton()->icon().isNull());
        QTRY_COMPARE(path->openButton()->geometry(), group->openButton()->geometry());
        QCOMPARE(path->thumbnailLabel()->x(), group->thumbnailLabel()->x());
        QCOMPARE(path->nameLabel()->x(), group->nameLabel()->x());
    }

    // The picture, the name and the buttons of a row lie side by side in
    // either direction of the interface, the name after the picture in
    // reading order, the buttons at the row's far end, with a short name and
    // with one that has to be shortened, selected (its buttons in sight) or
    // not.
    void row_partsApartInEitherDirection_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("selected");
        QTest::newRow("left to right, short") << Qt::LeftToRight << QStringLiteral("Text") << false;
        QTest::newRow("left to right, long, selected")
            << Qt::LeftToRight << QStringLiteral("A rather long layer name that cannot fit in the row") << true;
        QTest::newRow("right to left, short") << Qt::RightToLeft << QStringLiteral("نص") << false;
        QTest::newRow("right to left, selected") << Qt::RightToLeft << QStringLiteral("مرحبا بكم") << true;
        QTest::newRow("right to left, long, selected")
            << Qt::RightToLeft << QStringLiteral("مرحبا بكم في برنامج التصميم والقص للجميع") << true;
    }
    void row_partsApartInEitherDirection()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QString, name);
        QFETCH(bool, selected);
        LayerCtrlFrame panel;
        panel.setLayoutDirection(direction);
        panel.resize(300, 400);
        // The row comes to a panel in sight, as a text added on the canvas.
        const STRUCT_ELEMENT_DATA before = rectRecord(QStringLiteral("r"), QRectF(0, 0, 20, 10));
        panel.addSvgRootElement({before}, L"root", {});
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTRY_VERIFY(!panel.isBuilding());
        STRUCT_ELEMENT_DATA record = textRecord(QStringLiteral("t"), name);
        record.attrs.insert(QStringLiteral("name"), name);
        panel.addSvgRootElement({before, record}, L"root", {});
        QTRY_VERIFY(!panel.isBuilding());
        LayerCtrlFrameItem* row = panel.layerRow(QStringLiteral("t"));
        QVERIFY(row);
        if (selected)
            row->setChecked(QStringLiteral("true"));
        QVERIFY(row->buttonFrame());
        // The layouts' requests and the row's placement after them.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        const QRect picture = row->thumbnailLabel()->geometry();
        const QRect label = row->nameLabel()->geometry();
        const QRect buttons = row->buttonFrame()->geometry();
        const QString where = QStringLiteral("picture %1..%2, name %3..%4, buttons %5..%6 of %7")
                                  .arg(picture.left())
                                  .arg(picture.right())
                                  .arg(label.left())
                                  .arg(label.right())
                                  .arg(buttons.left())
                                  .arg(buttons.right())
                                  .arg(row->width());
        QVERIFY2(row->thumbnailLabel()->isVisible() && row->nameLabel()->isVisible(), qPrintable(where));
        QVERIFY2(!picture.intersects(label), qPrintable(where));
        QVERIFY2(direction == Qt::LeftToRight ? label.left() > picture.right() : label.right() < picture.left(),
                 qPrintable(where));
        if (row->buttonFrame()->isVisible()) {
            QVERIFY2(!buttons.intersects(label) && !buttons.intersects(picture), qPrintable(where));
            QVERIFY2(direction == Qt::LeftToRight ? buttons.left() > label.right() : buttons.right() < label.left(),
                     qPrintable(where));
        }
        QVERIFY2(row->rect().contains(picture) && row->rect().contains(label), qPrintable(where));
    }

    // A right-to-left row pointed at as it first shows, wider than its page
    // before the page's layout gave it its width, keeps its name in sight
    // once it has its width and the pointer left.
    void row_mirroredNameShownWhenPointedAtFirst()
    {
        QWidget page;
        page.setLayoutDirection(Qt::RightToLeft);
        page.resize(300, 60);
        auto* row = new LayerCtrlFrameItem(&page, nullptr, 0);
        const STRUCT_ELEMENT_DATA record = textRecord(QStringLiteral("t"), QStringLiteral("نص"));
        row->setItemID(QStringLiteral("t"));
        row->setSVGElementData(record);
        row->setItemType(record.nodeType);
        row->setItemLevel(0);
        row->setItemName(QStringLiteral("نص"));
        row->setGeometry(0, 0, 640, row->height());
        page.show();
        QEvent enter(QEvent::Enter);
        QVERIFY(deliver(row, &enter));
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        row->setGeometry(0, 0, 300, row->height());
        QEvent leave(QEvent::Leave);
        QVERIFY(deliver(row, &leave));
        QCoreApplication::sendPostedEvents();
        QVERIFY(row->nameLabel()->isVisible());
        QVERIFY(row->nameLabel()->width() > 0);
        QVERIFY(row->nameLabel()->geometry().right() < row->thumbnailLabel()->geometry().left());
    }

    void row_hidingShowsEyesDownTheTree()
    {
        Tree t;
        t.g->setItemVisible(false);
        for (LayerCtrlFrameItem* row : {t.g, t.a, t.inner, t.b}) {
            QVERIFY2(!row->IsVisible(), qPrintable(row->getItemID()));
            QCOMPARE(eyeTip(row), QStringLiteral("cut_Unhide"));
        }
        t.g->setItemVisible(true);
        // Shown again: the rows neither hovered nor selected hide their eye.
        for (LayerCtrlFrameItem* row : {t.a, t.inner, t.b})
            QCOMPARE(eyeTip(row), QStringLiteral("-"));
        t.inner->setChecked(QStringLiteral("true"));
        t.inner->setHideButtonVisible(true);
        QCOMPARE(eyeTip(t.inner), QStringLiteral("cut_Hide"));
    }

    void row_eyeButtonReportsTheNewState()
    {
        Tree t;
        QSignalSpy visible(t.inner, &LayerCtrlFrameItem::sig_itemVisible);
        t.inner->slot_visibleClicked();
        QCOMPARE(visible.count(), 1);
        QCOMPARE(visible.first().at(0).toString(), QStringLiteral("inner"));
        QCOMPARE(visible.first().at(1).toBool(), false);
        QVERIFY(!t.b->IsVisible());
        QVERIFY(t.a->IsVisible());
        QCOMPARE(t.inner->property("hover").toString(), QStringLiteral("true"));
    }

    void row_collapseHidesAllDescendants()
    {
        Tree t;
        t.page.show();
        QSignalSpy open(t.g, &LayerCtrlFrameItem::sig_openChange);
        QSignalSpy clicked(t.g, &LayerCtrlFrameItem::signalOnClickedItem);
        t.inner->slot_openClicked();  // a collapsed child ...
        t.g->slot_openClicked();      // ... under a collapsed parent
        QVERIFY(t.a->isHidden() && t.inner->isHidden() && t.b->isHidden());
        QCOMPARE(open.count(), 1);
        QCOMPARE(open.first().at(1).toBool(), false);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(t.g->checked(), QStringLiteral("true"));
        QCOMPARE(t.b->checked(), QStringLiteral("child_true"));
        t.g->slot_openClicked();
        QVERIFY(!t.a->isHidden() && !t.inner->isHidden() && !t.b->isHidden());
        QCOMPARE(clicked.count(), 1);  // already selected: no second report
    }

    void row_nameEdits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("designer");
        QTest::addColumn<int>("mergeType");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("updates");
        QTest::addColumn<int>("designerReports");
        QTest::newRow("empty restores") << "" << false << -1 << "Old" << 0 << 0;
        QTest::newRow("renamed") << "New" << false << -1 << "New" << 1 << 0;
        QTest::newRow("designer dash") << "a-b" << true << -1 << "a-b" << 1 << 1;
        QTest::newRow("designer no dash") << "ab" << true << -1 << "ab" << 1 << 0;
        QTest::newRow("designer merge") << "a-b" << true << 2 << "a-b" << 1 << 0;
        QTest::newRow("dash outside designer mode") << "a-b" << false << -1 << "a-b" << 1 << 0;
    }

    void row_nameEdits()
    {
        QFETCH(QString, typed);
        QFETCH(bool, designer);
        QFETCH(int, mergeType);
        QFETCH(QString, shown);
        QFETCH(int, updates);
        QFETCH(int, designerReports);
        Jxen::JxConfigManager::instance()->setDesignToolModel(designer);
        QWidget page;
        LayerCtrlFrameItem row(&page, nullptr, 0);
        STRUCT_ELEMENT_DATA record = rectRecord("e", QRectF(0, 0, 5, 5));
        record.mergeType = mergeType;
        row.setItemID(QStringLiteral("e"));
        row.setSVGElementData(record);
        row.setItemName(QStringLiteral("Old"));
        QSignalSpy layer(&row, &LayerCtrlFrameItem::sig_updateLayer);
        QSignalSpy renamed(&row, &LayerCtrlFrameItem::sig_updateLayerName);
        QSignalSpy designerSpy(&row, &LayerCtrlFrameItem::sig_changeLayerName);
        row.nameLabel()->restName();
        row.nameLabel()->nameEdit()->setText(typed);
        emit row.nameLabel()->nameEdit()->editingFinished();
        QCOMPARE(row.nameLabel()->text(), shown);
        QCOMPARE(layer.count(), updates);
        QCOMPARE(renamed.count(), updates);
        QCOMPARE(designerSpy.count(), designerReports);
        if (updates) {
            QCOMPARE(layer.first().at(1).value<std::wstring>(), std::wstring(L"name"));
            QCOMPARE(QString::fromStdWString(layer.first().at(2).value<std::wstring>()), typed);
            QCOMPARE(row.getSVGElementData().attrs.value(QStringLiteral("name")), typed);
        }
    }

    void row_resetNamesAndCompanion()
    {
        QWidget page;
        LayerCtrlFrameItem text(&page, nullptr, 0);
        STRUCT_ELEMENT_DATA record = textRecord("t", QStringLiteral("Hello"));
        record.attrs.remove(QStringLiteral("name"));
        text.setSVGElementData(record);
        text.setItemType(SVGNode::Text);
        text.setItemName(QStringLiteral("Hello"));
        text.resetLayerItem();
        QCOMPARE(text.getItemName(), QStringLiteral("H"));

        STRUCT_ELEMENT_DATA flat = mergeRecord("f", MERGE_FLATTEN, {rectRecord("x", QRectF(0, 0, 5, 5))});
        LayerCtrlFrameItem companion(&page, nullptr, 0);
        companion.setItemID(QStringLiteral("f_child"));
        companion.setSVGElementData(flat);
        companion.setItemType(SVGNode::Path);
        companion.setItemName(QStringLiteral("whatever"));
        companion.resetLayerItem();
        QCOMPARE(companion.nameLabel()->text(), QStringLiteral("cut_PrintThenCut"));
        QVERIFY(!companion.nameLabel()->editEnable());
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&companion, &enter);
        QVERIFY(companion.visibleButton()->isHidden());
        companion.setItemVisible(false);
        QVERIFY(companion.visibleButton()->isHidden());
    }

    void row_warnSizeAndBadArguments()
    {
        Tree t;
        t.a->setWarnSize(QRectF(1.23456, 2.34567, 3.14159, 2.71828));
        QCOMPARE(t.a->warnSize(), QRectF(1.23456, 2.34567, 3.14, 2.72));
        QVERIFY(!t.g->getChild(-1));
        QVERIFY(!t.g->getChild(2));
        QCOMPARE(t.g->getChild(1), t.inner);
        t.g->moveItem(t.b, t.a);  // b is not a child of g: nothing moves
        QCOMPARE(t.g->getChildNodes(), (QList<LayerCtrlFrameItem*>{t.a, t.inner}));
        t.g->moveItem(t.inner, t.a);
        QCOMPARE(t.g->getChildNodes(), (QList<LayerCtrlFrameItem*>{t.inner, t.a}));
        QVERIFY(t.g->IsContainsChild(t.b));
        QVERIFY(!t.b->IsContainsChild(t.g));
        QVERIFY(!t.g->IsContainsChild(nullptr));
        QCOMPARE(t.g->getAllChildId(), (QStringList{"inner", "b", "a"}));

        QPointer<LayerCtrlFrameItem> b(t.b);
        t.g->deleteChildItem();
        QCOMPARE(t.g->getChildNodeCount(), 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!b);
    }

    // A row's seven shortcuts, there once it has had the focus, fire on
    // their keys while it has it.
    void row_shortcutWords()
    {
        QWidget page;
        LayerCtrlFrameItem row(&page, nullptr, 0);
        QVERIFY(row.findChildren<QShortcut*>().isEmpty());
        page.show();
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        row.setFocus();
        QTRY_VERIFY(row.hasFocus());
        QSignalSpy words(&row, &LayerCtrlFrameItem::sig_mergeType);
        QMap<QString, QString> byKeys;
        for (QShortcut* shortcut : row.findChildren<QShortcut*>()) {
            QCOMPARE(shortcut->context(), Qt::WidgetShortcut);
            words.clear();
            emit shortcut->activated();
            QCOMPARE(words.count(), 1);
            byKeys.insert(shortcut->key().toString(QKeySequence::PortableText), words.first().first().toString());
        }
        const QMap<QString, QString> expected{{"Ctrl++", "zoom_plus"},      {"Ctrl+-", "zoom_minus"},
                                              {"Ctrl+Shift+]", "layerTop"}, {"Ctrl+Shift+[", "layerBottom"},
                                              {"Ctrl+Shift+Z", "redo"},     {"Ctrl+Shift+G", "ungroup"},
                                              {"Ctrl+0", "zoom_1"}};
        QCOMPARE(byKeys, expected);
        words.clear();
        QTest::keyClick(&row, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(words.count(), 1);
        QCOMPARE(words.first().first().toString(), QStringLiteral("zoom_1"));
    }

    // ---- Keys and mouse -------------------------------------------------------------------

    void row_keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("value");
        const int ctrl = int(Qt::ControlModifier);
        QTest::newRow("space") << int(Qt::Key_Space) << 0 << " "
                               << "inputText"
                               << " ";
        QTest::newRow("space without text") << int(Qt::Key_Space) << 0 << ""
                                            << ""
                                            << "";
        QTest::newRow("ctrl d") << int(Qt::Key_D) << ctrl << ""
                                << "copyPaste"
                                << "";
        QTest::newRow("ctrl g") << int(Qt::Key_G) << ctrl << ""
                                << "group"
                                << "";
        QTest::newRow("g") << int(Qt::Key_G) << 0 << "g"
                           << "inputText"
                           << "g";
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << ""
                                   << "backspace"
                                   << "";
        QTest::newRow("delete") << int(Qt::Key_Delete) << 0 << ""
                                << "delete"
                                << "";
        QTest::newRow("undo") << int(Qt::Key_Z) << ctrl << ""
                              << "undo"
                              << "";
        QTest::newRow("select all") << int(Qt::Key_A) << ctrl << ""
                                    << "selectAll"
                                    << "";
        QTest::newRow("copy") << int(Qt::Key_C) << ctrl << ""
                              << "copy"
                              << "";
        QTest::newRow("paste") << int(Qt::Key_V) << ctrl << ""
                               << "paste"
                               << "";
        QTest::newRow("cut") << int(Qt::Key_X) << ctrl << ""
                             << "cut"
                             << "";
        QTest::newRow("ctrl ]") << int(Qt::Key_BracketRight) << ctrl << ""
                                << "layerUp"
                                << "";
        QTest::newRow("ctrl [") << int(Qt::Key_BracketLeft) << ctrl << ""
                                << "layerDown"
                                << "";
        QTest::newRow("ctrl alt ] types")
            << int(Qt::Key_BracketRight) << int(Qt::ControlModifier | Qt::AltModifier) << "]"
            << "inputText"
            << "]";
        QTest::newRow("right") << int(Qt::Key_Right) << 0 << ""
                               << "right"
                               << "";
        QTest::newRow("left") << int(Qt::Key_Left) << 0 << ""
                              << "left"
                              << "";
        QTest::newRow("digit") << int(Qt::Key_7) << 0 << "7"
                               << "inputText"
                               << "7";
        QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << "\t"
                             << "inputText"
                             << "\t";
        QTest::newRow("function key") << int(Qt::Key_F2) << 0 << ""
                                      << ""
                                      << "";
    }

    void row_keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFETCH(QString, value);
        QWidget page;
        LayerCtrlFrameItem row(&page, nullptr, 0);
        QSignalSpy words(&row, &LayerCtrlFrameItem::sig_mergeType);
        QTest::sendKeyEvent(QTest::Press, &row, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        QTest::sendKeyEvent(QTest::Release, &row, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
        if (word.isEmpty()) {
            QCOMPARE(words.count(), 0);
            return;
        }
        QCOMPARE(words.count(), 1);
        QCOMPARE(words.first().at(0).toString(), word);
        QCOMPARE(words.first().at(1).toString(), value);
    }

    void row_inputMethodCommits()
    {
        QWidget page;
        LayerCtrlFrameItem row(&page, nullptr, 0);
        QSignalSpy words(&row, &LayerCtrlFrameItem::sig_mergeType);
        QInputMethodEvent preedit(QStringLiteral("ni"), {});
        QApplication::sendEvent(&row, &preedit);
        QCOMPARE(words.count(), 0);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("你"));
        QApplication::sendEvent(&row, &commit);
        QCOMPARE(words.count(), 1);
        QCOMPARE(words.first().at(1).toString(), QStringLiteral("你"));
    }

    void row_pressSelects_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("child");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<bool>("shift");
        QTest::newRow("plain") << 0 << "false" << 0 << "true"
                               << "child_true" << false << false;
        QTest::newRow("ctrl on unselected") << 0 << "false" << int(Qt::ControlModifier) << "true"
                                            << "child_true" << true << false;
        QTest::newRow("ctrl on selected") << 0 << "true" << int(Qt::ControlModifier) << "false"
                                          << "child_false" << true << false;
        QTest::newRow("shift") << 0 << "false" << int(Qt::ShiftModifier) << "true"
                               << "child_true" << false << true;
        QTest::newRow("colour ctrl on selected") << 1 << "true" << int(Qt::ControlModifier) << "true"
                                                 << "child_true" << true << false;
    }

    void row_pressSelects()
    {
        QFETCH(int, page);
        QFETCH(QString, before);
        QFETCH(int, modifiers);
        QFETCH(QString, after);
        QFETCH(QString, child);
        QFETCH(bool, ctrl);
        QFETCH(bool, shift);
        QWidget parent;
        LayerCtrlFrameItem row(&parent, nullptr, page);
        LayerCtrlFrameItem kid(&parent, &row, page);
        row.addChildItem(&kid);
        row.setItemID(QStringLiteral("r"));
        row.setChecked(before);
        QSignalSpy clicked(&row, &LayerCtrlFrameItem::signalOnClickedItem);
        QTest::mousePress(&row, Qt::LeftButton, Qt::KeyboardModifiers(modifiers), QPoint(3, 3));
        QCOMPARE(row.checked(), after);
        QCOMPARE(kid.checked(), child);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.first().at(1).toString(), QStringLiteral("r"));
        QCOMPARE(clicked.first().at(2).toString(), after);
        QCOMPARE(clicked.first().at(4).toBool(), ctrl);
        QCOMPARE(clicked.first().at(5).toBool(), shift);
        QTest::mouseRelease(&row, Qt::LeftButton, Qt::KeyboardModifiers(modifiers), QPoint(3, 3));
        QTest::mousePress(&row, Qt::MiddleButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(clicked.count(), 1);
        QTest::mouseRelease(&row, Qt::MiddleButton, Qt::NoModifier, QPoint(3, 3));
    }

    void row_companionReportsItsFlattenedParent()
    {
        QWidget page;
        LayerCtrlFrameItem flat(&page, nullptr, 0);
        flat.setItemID(QStringLiteral("f"));
        flat.setSVGElementData(mergeRecord("f", MERGE_FLATTEN, {}));
        LayerCtrlFrameItem companion(&page, &flat, 0);
        companion.setItemID(QStringLiteral("f_child"));
        QSignalSpy clicked(&companion, &LayerCtrlFrameItem::signalOnClickedItem);
        QTest::mousePress(&companion, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(clicked.first().at(1).toString(), QStringLiteral("f"));
        QTest::mouseRelease(&companion, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    }

    void row_dragOfferAndPicture()
    {
        QWidget page;
        auto* layout = new QVBoxLayout(&page);
        auto* row = new LayerCtrlFrameItem(&page, nullptr, 0);
        layout->addWidget(row);
        row->setProperty("INDEX", 4);
        row->setFixedWidth(300);
        QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, QPoint(290, 5));
        std::unique_ptr<QMimeData> data(row->createDragData());
        QCOMPARE(data->data(QStringLiteral("application/layer-item")), QByteArray("application/layer-item"));
        QCOMPARE(data->data(QStringLiteral("start-x")), QByteArray::number(row->rect().center().x()));
        QCOMPARE(data->text(), QStringLiteral("4"));
        QTest::mouseRelease(row, Qt::LeftButton, Qt::NoModifier, QPoint(290, 5));

        row->setStyleSheet(QStringLiteral("background: #DEF1FE;"));
        const QImage grab = row->dragImage();
        QCOMPARE(grab.format(), QImage::Format_ARGB32_Premultiplied);
        const QColor pixel = grab.pixelColor(150, 58);
        QCOMPARE(pixel.alpha(), 0xE6);
        QCOMPARE(qAbs(pixel.red() - 0xB9) <= 1 && qAbs(pixel.green() - 0xD7) <= 1 && qAbs(pixel.blue() - 0xEC) <= 1,
                 true);
    }

    void row_dragOverAndDrop_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("previousX");
        QTest::addColumn<int>("startX");
        QTest::addColumn<bool>("top");
        QTest::addColumn<int>("moveLevel");
        QTest::addColumn<int>("dropTarget");
        // The last visible row (level 2) under its top-level row: b.
        QTest::newRow("upper half") << 10 << 100 << 100 << true << 2 << 3;
        QTest::newRow("half is lower") << 31 << 100 << 100 << false << 2 << 3;
        QTest::newRow("49 left outdents two") << 50 << 51 << 100 << false << 0 << 0;
        QTest::newRow("48 left outdents one") << 50 << 52 << 100 << false << 1 << 2;
        QTest::newRow("far left stops at 0") << 50 << 0 << 400 << false << 0 << 0;
        QTest::newRow("right never nests") << 50 << 300 << 100 << false << 2 << 3;
    }

    void row_dragOverAndDrop()
    {
        QFETCH(int, y);
        QFETCH(int, previousX);
        QFETCH(int, startX);
        QFETCH(bool, top);
        QFETCH(int, moveLevel);
        QFETCH(int, dropTarget);
        Tree t;
        t.page.show();
        int index = 0;
        for (LayerCtrlFrameItem* row : {t.g, t.a, t.inner, t.b})
            row->setProperty("INDEX", index++);
        LayerCtrlFrameItem::setDragSourceResolver([&t](const QDropEvent*) { return t.a; });
        QSignalSpy over(t.b, &LayerCtrlFrameItem::sig_onDragPosItem);
        QSignalSpy dropped(t.b, &LayerCtrlFrameItem::signalOnDragItem);
        std::unique_ptr<QMimeData> data(layerMime(1, startX));
        // The level rule reads the cursor x of the previous move.
        QDragMoveEvent first(QPoint(previousX, 10), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        deliver(t.b, &first);
        QDragMoveEvent move(QPoint(previousX, y), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        deliver(t.b, &move);
        QVERIFY(move.isAccepted());
        QCOMPARE(over.count(), 2);
        QCOMPARE(over.last().at(0).toInt(), 1);
        QCOMPARE(over.last().at(1).toInt(), 3);
        QCOMPARE(over.last().at(2).toBool(), top);
        QCOMPARE(t.b->getMoveItemLevel(), moveLevel);
        QDropEvent drop(QPoint(previousX, y), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        deliver(t.b, &drop);
        QCOMPARE(dropped.count(), 1);
        QCOMPARE(dropped.first().at(1).toInt(), dropTarget);
    }

    void row_dropMarkIsIndentedByTheMoveLevel()
    {
        QWidget page;
        LayerCtrlFrameItem row(&page, nullptr, 0);
        row.setItemLevel(1);
        row.setFixedWidth(300);
        row.setDrawDragPos(true, Qt::red);
        const QImage marked = row.grab().toImage();
        // x0 = 1 x 38 + the arrow's 18 + 16 = 72; below the row's middle the
        // mark sits on its bottom edge.
        const auto redAt = [&marked](int x, int y) {
            const QColor c = marked.pixelColor(x, y);
            return c.red() > 150 && c.green() < 100 && c.blue() < 100;
        };
        QVERIFY(redAt(72, 60) || redAt(73, 60));
        QVERIFY(!redAt(68, 60));
        QVERIFY(!redAt(74, 2));
        row.setDrawDragPos(false, Qt::red);
        const QColor cleared = row.grab().toImage().pixelColor(72, 60);
        QVERIFY(!(cleared.red() > 150 && cleared.green() < 100));
    }

    void row_foreignDragsAreRefused()
    {
        Tree t;
        QWidget otherPage;
        LayerCtrlFrameItem stranger(&otherPage, nullptr, 1);
        LayerCtrlFrameItem::setDragSourceResolver([&stranger](const QDropEvent*) { return &stranger; });
        QSignalSpy over(t.a, &LayerCtrlFrameItem::sig_onDragPosItem);
        QSignalSpy dropped(t.a, &LayerCtrlFrameItem::signalOnDragItem);
        std::unique_ptr<QMimeData> data(layerMime(0, 10));
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        deliver(t.a, &enter);
        QVERIFY(!enter.isAccepted());
        QDragMoveEvent move(QPoint(5, 5), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        deliver(t.a, &move);
        QVERIFY(!move.isAccepted());
        QDropEvent drop(QPoint(5, 5), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        deliver(t.a, &drop);
        QCOMPARE(over.count() + dropped.count(), 0);

        // Another format is not taken either, even from a sibling.
        LayerCtrlFrameItem::setDragSourceResolver([&t](const QDropEvent*) { return t.b; });
        QMimeData plain;
        plain.setText(QStringLiteral("1"));
        QDragEnterEvent other(QPoint(5, 5), Qt::MoveAction, &plain, Qt::LeftButton, Qt::NoModifier);
        deliver(t.a, &other);
        QVERIFY(!other.isAccepted());
    }

    void row_wheelScrollsOnlyWhilePressed()
    {
        QWidget page;
        LayerCtrlFrameItem row(&page, nullptr, 0);
        QSignalSpy scroll(&row, &LayerCtrlFrameItem::sig_scrollBarValueChange);
        QSignalSpy over(&row, &LayerCtrlFrameItem::sig_moveOver);
        QWheelEvent idle(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(&row, &idle);
        QCOMPARE(scroll.count(), 0);
        QTest::mousePress(&row, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QWheelEvent down(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::LeftButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(&row, &down);
        QCOMPARE(scroll.count(), 1);
        QCOMPARE(scroll.first().first().toBool(), false);
        QTest::mouseRelease(&row, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QCOMPARE(over.count(), 1);
    }
};

DORVIK_TEST_MAIN(tst_layer_rows)
#include "tst_layer_rows.moc"
