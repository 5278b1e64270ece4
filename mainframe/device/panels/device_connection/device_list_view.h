#pragma once
// The list of cutters a device search found, inside the connection dialog:
// one row per machine with its name and a small icon for its connection
// state. A click on a row checks it and asks for a connection to that
// machine. While the beginner guide runs, the rows carry a light pulsing
// highlight that stops once a machine is connected.
//
// - deviceListKey gives each machine its row: name, decimal USB product id,
//   decimal USB vendor id and address, without separators.
// - Rows keep the order in which the search reported the machines.
// - A machine without a name, a plain USB machine without a model code and a
//   Bluetooth machine whose address holds no ":" are not listed.
// - The highlight is painted by GradientDelegate from its property
//   gradientPos; the list repaints on every change of it.
// GUI thread only.

#include <QHash>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QWidget>

#include "JxDeviceData.h"

class QListWidgetItem;
class QMovie;
class QPropertyAnimation;

namespace Ui {
class DeviceListView;
class DeviceListItemView;
}  // namespace Ui

enum CONNECTION_STATUS : qint32 { CONNECTION_NONE = 0, CONNECTION_DOING = 1, CONNECTION_SUCCESS = 2 };

QString deviceListKey(const Jxen::_Jx_DEVICE_DATA& data);

// Paints a horizontal highlight under every row: from a pale yellow whose
// opacity is gradientPos to transparent, in a rounded rectangle.
class GradientDelegate : public QStyledItemDelegate {
    Q_OBJECT
    Q_PROPERTY(double gradientPos READ gradientPos WRITE setGradientPos NOTIFY gradientPosChanged)
public:
    explicit GradientDelegate(QObject* parent = nullptr);

    double gradientPos() const { return m_gradientPos; }
    // Stores the value and tells of it when it differs (a NaN always does).
    void setGradientPos(double position);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

signals:
    void gradientPosChanged();

private:
    double m_gradientPos = 0.0;
};

// One row: the machine's name and its connection icon (not connected,
// connecting with a loading movie, connected).
class DeviceListItemView : public QWidget {
    Q_OBJECT
public:
    explicit DeviceListItemView(QWidget* parent = nullptr);
    ~DeviceListItemView() override;

    void setDeviceData(const Jxen::_Jx_DEVICE_DATA& data);
    Jxen::_Jx_DEVICE_DATA deviceData() const { return m_data; }
    // Checks or unchecks the row; checking with connect asks for a
    // connection (connecting state, doDeviceConnection). No change, no signal.
    void setChecked(bool checked, bool connect);
    bool isChecked() const { return m_checked; }
    // Shows exactly one icon for the state (any unknown value as not connected).
    void setConnectionStatus(const CONNECTION_STATUS& status);
    CONNECTION_STATUS connectionStatus() const { return m_status; }
    void doConnection();

    Ui::DeviceListItemView* form() const { return ui; }
    QMovie* loadingMovie() const { return m_movie; }

signals:
    void doDeviceConnection(const Jxen::_Jx_DEVICE_DATA& data);

private:
    void showIcons(CONNECTION_STATUS status);

    Ui::DeviceListItemView* ui;
    Jxen::_Jx_DEVICE_DATA m_data;
    bool m_checked = true;
    CONNECTION_STATUS m_status = CONNECTION_NONE;
    QMovie* m_movie = nullptr;
};

class DeviceListView : public QWidget {
    Q_OBJECT
public:
    explicit DeviceListView(QWidget* parent = nullptr);
    ~DeviceListView() override;

    // Adds a row for a machine the search found (see the rules above).
    void updateDeviceData(Jxen::_Jx_DEVICE_DATA data);
    // Every row shows not connected, then the machine's row (if any) shows
    // the state; connected also checks the row and makes it current.
    void setItemConnectionStatus(Jxen::_Jx_DEVICE_DATA data, CONNECTION_STATUS status);
    // Unchecks the current row and clears the current item.
    void clearSelectedState();
    // Empties the list (the highlight stays as it is).
    void resetDeviceData();
    bool deviceListIsEmpty() const;

    Ui::DeviceListView* form() const { return ui; }
    GradientDelegate* delegate() const { return m_delegate; }
    QPropertyAnimation* highlightAnimation() const { return m_animation; }
    // The row widget of a machine key, or null.
    DeviceListItemView* rowWidget(const QString& key) const { return m_rowWidgets.value(key); }

signals:
    void doDeviceConnection(Jxen::_Jx_DEVICE_DATA data);

private:
    void initUI();
    void onItemClicked(QListWidgetItem* item);
    void updateHighlight();

    Ui::DeviceListView* ui;
    QHash<QString, DeviceListItemView*> m_rowWidgets;
    QHash<QString, QListWidgetItem*> m_items;
    QPropertyAnimation* m_animation = nullptr;
    GradientDelegate* m_delegate = nullptr;
};
