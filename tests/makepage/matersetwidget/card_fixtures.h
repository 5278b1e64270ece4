#pragma once
// Machine families, the L series' mats and papers, small elements and a
// card built the way the make page builds one, shared by the mat card tests.

#include "TestSupport.h"

#include "Common.h"
#include "CutTypes.h"
#include "matersetwidget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

namespace cards {

constexpr double U = 28.35;

// M72: K7, M74: K8, M760: K9; the device has no series, so the L tables apply.
inline void useFamily(const QString& model, bool inch = false)
{
    Jxen::_Jx_DEVICE_DATA device;
    device.type = model;
    Common::Instance()->setCurrentDeviceData(device);
    Common::Instance()->setMetric(inch);
}

// The L table's mats: 0 None, 1 General short, 2 General long, 3 Card, 4 Multiple.
inline STRUCT_BASE_PLATE_DATA lMat(int row)
{
    return Common::Instance()->getLBasePlateData().at(row);
}

inline STRUCT_PAPER_DATA lPaper(const QString& name)
{
    for (const STRUCT_PAPER_DATA& p : Common::Instance()->getLocalPaperDataOfSeries(QStringLiteral("Velta Lumo")))
        if (p.name == name)
            return p;
    return STRUCT_PAPER_DATA();
}

inline STRUCT_ADAPTER_SIZES_DATA size(double w, double h, const QString& tag = QString())
{
    STRUCT_ADAPTER_SIZES_DATA s;
    s.width = w;
    s.height = h;
    s.tag = tag;
    return s;
}

inline PATH_INFO part(const QPainterPath& path, const QString& ctype, const QColor& fill = Qt::white)
{
    PATH_INFO p;
    p.path = path;
    p.ctype = ctype;
    p.pen = QPen(Qt::black, 1);
    p.brush = QBrush(fill);
    p.elementData.path = path;
    p.elementData.pen = QPen(Qt::black, 1);
    p.elementData.attrs.insert(QStringLiteral("ctype"), ctype);
    return p;
}

// One element with one part per code, all sharing the rectangle.
inline ELEMENT_INFO element(const QRectF& rect, int key, const QStringList& codes = {CutType::Base},
                            const QColor& fill = Qt::white)
{
    QPainterPath path;
    path.addRect(rect);
    ELEMENT_INFO e;
    e.index = key;
    e.id = QStringLiteral("e%1").arg(key);
    e.path = path;
    for (const QString& code : codes)
        e.pathInfos << part(path, code, fill);
    e.center = rect.center();
    e.elementData.path = path;
    return e;
}

inline QMap<int, ELEMENT_INFO> mapOf(const QList<ELEMENT_INFO>& list)
{
    QMap<int, ELEMENT_INFO> map;
    for (const ELEMENT_INFO& e : list)
        map.insert(e.index, e);
    return map;
}

// A card as the make page builds it.
inline MaterSetWidget* makeCard(const STRUCT_BASE_PLATE_DATA& plate, const STRUCT_ADAPTER_SIZES_DATA& size,
                                bool printThenCut = false, QWidget* parent = nullptr)
{
    auto* card = new MaterSetWidget(parent);
    card->setPlateEnable(true, true, true);
    card->setType(QStringLiteral("general"));
    card->setPlateData(plate);
    card->setCutPadAfterPrinting(printThenCut);
    card->initWin();
    card->setAdapterSizeData(size);
    card->setIndex(3);
    card->setSortIndex(3);
    card->setCheckState(false);
    return card;
}

template <typename T>
T find(QWidget* card, const char* name = nullptr)
{
    const auto all = card->findChildren<T>();
    if (!name)
        return all.isEmpty() ? nullptr : all.first();
    for (T w : all)
        if (w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

// The card's two combo boxes: the mat type list first, then the size list.
inline QComboBox* typeCombo(QWidget* card)
{
    return card->findChildren<QComboBox*>().value(0);
}
inline QComboBox* sizeCombo(QWidget* card)
{
    return card->findChildren<QComboBox*>().value(1);
}

inline QStringList texts(const QComboBox* combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

inline bool itemEnabled(const QComboBox* combo, int i)
{
    const QVariant flags = combo->itemData(i, Qt::UserRole - 1);
    return !flags.isValid() || flags.toInt() != 0;
}

}  // namespace cards
