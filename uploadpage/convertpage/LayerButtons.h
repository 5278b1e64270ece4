#pragma once
// The small widgets of the layer page: LayerButton (a 51 × 51 strip button
// showing one layer), LayerListButton (a conversion choice: its number and
// one colour swatch per colour), LayerItem (a 240 × 240 distribute-view item:
// one layer fitted on a checkerboard with a number badge) and TabButtons (the
// page's tab bar). Layers are written as a small SVG document to the work
// file buttonLayer.svg (as before) and rendered from the same bytes in
// memory, so a file that cannot be written never shows an older layer.
//
// splitLayers turns one conversion into one record per colour layer (the
// layer page runs it in the global thread pool).

#include "ImageData.h"

#include <QFrame>
#include <QHash>
#include <QList>
#include <QPushButton>
#include <QStringList>
#include <QTransform>

class QHBoxLayout;
class QLabel;

// The document of one layer (declaration, svg tag of the layer preview's
// size, the layer's text, closing tag; each followed by "\n").
QByteArray layerSvgDocument(const IMAGE_DATA& layer);
// Writes layerSvgDocument to <work folder>/buttonLayer.svg; returns the
// path, empty when it could not be written (the previews are drawn from
// memory, never from that file).
QString saveLayerSvgFile(const IMAGE_DATA& layer);
// One record per colour text: head line + "\n" + path line i + "\n" + tail
// line (head and tail only with three or more lines). Colours without a
// path line get no layer (logged).
QList<IMAGE_DATA> splitLayers(const IMAGE_DATA& conversion, const QStringList& colours);

class LayerButton : public QPushButton {
    Q_OBJECT
public:
    explicit LayerButton(QWidget* parent = nullptr);

    void setPixmap(const QPixmap& pixmap);
    void setLayerData(IMAGE_DATA layer);
    void setLayerDatas(QList<IMAGE_DATA> layers) { m_layers = layers; }
    static QString saveSvgFile(IMAGE_DATA layer) { return saveLayerSvgFile(layer); }
    QList<IMAGE_DATA> getLayerDatas() const { return m_layers; }
    IMAGE_DATA getImageData() const { return m_data; }
    QLabel* pictureLabel() const { return m_label; }

signals:
    void sig_colorData(IMAGE_DATA imageData);

private:
    void initWin();

    QLabel* m_label = nullptr;
    IMAGE_DATA m_data;
    QList<IMAGE_DATA> m_layers;
};

class LayerListButton : public QPushButton {
    Q_OBJECT
public:
    explicit LayerListButton(QWidget* parent = nullptr);

    void setImageData(IMAGE_DATA data);
    void setIndex(int index);
    int getIndex() const { return m_index; }
    IMAGE_DATA getImageData() const { return m_data; }
    void setLayerData(QList<IMAGE_DATA> layers);
    QLabel* numberLabel() const { return m_number; }
    QList<QLabel*> swatches() const { return m_swatches; }

signals:
    void sig_colorData(IMAGE_DATA imageData);

private:
    void initWin();
    void addSwatch(const QString& colour);

    QLabel* m_number = nullptr;
    QHBoxLayout* m_swatchRow = nullptr;
    QList<QLabel*> m_swatches;
    IMAGE_DATA m_data;
    int m_index = 9;
    QList<IMAGE_DATA> m_layers;
};

class LayerItem : public QPushButton {
    Q_OBJECT
public:
    explicit LayerItem(QWidget* parent = nullptr);

    void setIndex(int index);
    void setImageData(IMAGE_DATA layer);
    static QString saveSvgFile(IMAGE_DATA layer) { return saveLayerSvgFile(layer); }
    QTransform fitTransform() const { return m_fit; }
    QLabel* badge() const { return m_badge; }
    IMAGE_DATA layerData() const { return m_data; }

signals:
    void sig_colorData(IMAGE_DATA imageData);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_badge = nullptr;
    IMAGE_DATA m_data;
    QTransform m_fit;
    int m_index = 1;
};

class TabButtons : public QWidget {
    Q_OBJECT
public:
    TabButtons(QWidget* parent, const QStringList& tabs);

    void setCurrentIndex(int index);
    QList<QPushButton*> tabButtons() const { return m_tabs; }
    QFrame* tabFrame(int index) const { return m_frames.value(m_tabs.value(index)); }

signals:
    void clicked(int index);

private:
    void onClicked();
    void select(QPushButton* selected);

    QList<QPushButton*> m_tabs;
    QHash<QPushButton*, QFrame*> m_frames;
};
