#pragma once
// Small helpers of the canvas tool bar tests. Texts are compared by their
// translation keys (no translation is installed here).

#include "TestSupport.h"

#include "Common.h"
#include "FakeHttpServer.h"
#include "JxConfigManager.h"
#include "CutPushButton.h"
#include "JxDeviceData.h"
#include "JxPushButton.h"
#include "JxToolMenu.h"
#include "LineEdit.h"
#include "ToolBarItem.h"
#include "ToolBarItemShared.h"

#include <QSignalSpy>
#include <QtTest>

#include <string>
#include <vector>

namespace toolbartest {

// Makes the machine of this model code the current one ("M720" is a K7,
// "M74" a K8, "M760" a K9, "Z5" of no family).
inline void useMachine(const QString& model)
{
    Jxen::_Jx_DEVICE_DATA device;
    device.type = model;
    Common::Instance()->setCurrentDeviceData(device);
}

// The first control shown in a group that does not lie whole inside it
// (its class, text and extent), empty when every one does.
inline QString controlOutside(QWidget* group)
{
    group->layout()->activate();
    const QList<QWidget*> children = group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->isWindow() || !child->isVisibleTo(group))
            continue;
        const QRect place(child->mapTo(group, QPoint(0, 0)), child->size());
        if (place.left() < 0 || place.right() >= group->width()) {
            const auto* button = qobject_cast<const JxPushButton*>(child);
            return QStringLiteral("%1 \"%2\" at %3..%4 of %5")
                .arg(QLatin1String(child->metaObject()->className()), button ? button->getText() : QString())
                .arg(place.left())
                .arg(place.right())
                .arg(group->width());
        }
    }
    return QString();
}

// The button rows of a menu, as the tool bar walks them.
inline QList<JxPushButton*> rowsOf(const Jxen::JxToolMenu* menu)
{
    return toolbaritem::menuRows(menu);
}

inline JxPushButton* rowOfKey(Jxen::JxToolMenu* menu, const QString& key)
{
    for (JxPushButton* row : rowsOf(menu)) {
        if (row->property("key").toString() == key)
            return row;
    }
    return nullptr;
}

inline QStringList keysOf(Jxen::JxToolMenu* menu)
{
    QStringList keys;
    for (JxPushButton* row : rowsOf(menu))
        keys << row->property("key").toString();
    return keys;
}

// The user types text into a numeric field and finishes the edit.
inline void typeInto(JxPushButton* field, const QString& text)
{
    field->lineEdit()->setText(text);
    emit field->lineEdit()->editingFinished();
}

// Records the attribute requests of an item as "name=value" lists.
class AttributeRecorder : public QObject {
public:
    explicit AttributeRecorder(ToolBarItem* item)
    {
        connect(item, &ToolBarItem::sig_attributesChanged, this,
                [this](const std::vector<std::wstring>& names, const std::vector<std::wstring>& values) {
                    QStringList pairs;
                    for (size_t i = 0; i < names.size(); ++i)
                        pairs << QString::fromStdWString(names[i]) + QLatin1Char('=')
                                     + QString::fromStdWString(values.at(i));
                    requests << pairs;
                });
    }
    QList<QStringList> requests;
};

// The application server of the colour lists: the pen list answers
// `penReply`, the foil list `foilReply` (both may be replaced per test).
class BrushServer {
public:
    BrushServer() { answerLists(); }
    // (Re)installs the answers of both lists.
    void answerLists()
    {
        server.route("POST", QStringLiteral("/paintingBrush/queryList"),
                     [this](const testsupport::RecordedRequest& request) {
                         const bool foil =
                             request.query.queryItemValue(QStringLiteral("brushType")) == QLatin1String("FoilTransfer");
                         return testsupport::FakeResponse::json(foil ? foilReply : penReply);
                     });
    }
    bool start()
    {
        if (!server.listen())
            return false;
        Jxen::JxConfigManager::instance()->setValue(QStringLiteral("server/host"), server.baseUrl());
        return true;
    }
    QList<testsupport::RecordedRequest> requests(bool foil) const
    {
        QList<testsupport::RecordedRequest> found;
        for (const testsupport::RecordedRequest& request : server.requests()) {
            if (request.query.hasQueryItem(QStringLiteral("brushType")) == foil)
                found << request;
        }
        return found;
    }

    testsupport::FakeHttpServer server;
    QByteArray penReply = R"({"ok":true,"data":[
        {"brushCode":"P05","brushId":3,"brushLocalName":"Fine","thickness":0.5,"colorList":[
            {"color":"#FF0000","colorId":12,"colorLocalName":"Red"},
            {"color":"#000000","colorId":13,"colorLocalName":"Black"}]},
        {"brushCode":"P10","brushId":4,"brushLocalName":"Bold","thickness":1,"colorList":[
            {"color":"#ff0000","colorId":14,"colorLocalName":"Light red"},
            {"color":"#FF0000","colorId":15,"colorLocalName":"Signal red"}]}]})";
    QByteArray foilReply = R"({"ok":true,"data":[
        {"brushCode":"FB","brushId":7,"colorList":[
            {"color":"#D4AF37","colorId":71,"colorLocalName":"Gold"},
            {"color":"#C0C0C0","colorId":72,"colorLocalName":"Silver"}]},
        {"brushCode":"FM","brushId":8,"colorList":[]}]})";
};

// Asks for both lists and waits until the item holds them.
inline bool loadLists(ToolBarItem* item)
{
    item->getPainterBrush();
    item->getBzyMaterialColor();
    return testsupport::waitUntil(
        [item] { return !item->penBrushList().isEmpty() && !item->foilBrushHash().isEmpty(); });
}

}  // namespace toolbartest
