#pragma once
// One tile of the font library panel: a rounded card with a pastel gradient,
// the font's sample picture, its name, a "Default" mark and a collect
// (bookmark) button. A press on the card toggles the selection (cyan frame);
// the collect button toggles the bookmark. Setters called by the owner emit
// nothing; only the user's press and click do.

#include "uiparts_global.h"

#include <QPixmap>
#include <QStringList>
#include <QWidget>

class Ui_JxFontCard;

namespace Jxen {

class UIPARTS_EXPORT JxFontCard : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool fontCollected READ isFontCollected WRITE setFontCollected NOTIFY fontCollectedChanged)
    Q_PROPERTY(bool fontSelected READ isFontSelected WRITE setFontSelected NOTIFY fontSelectedChanged)
public:
    explicit JxFontCard(QWidget* parent = nullptr);
    ~JxFontCard() override;

    // Width in pixels beyond which the name is elided.
    static constexpr int kNameWidth = 170;

    void setFontName(const QString& name);
    void setFontThumbnail(const QPixmap& picture);
    void setFontThumbnail(const QString& path);

    void setFontSelected(bool selected);
    bool isFontSelected() const;
    // A second selection flag the owner keeps on the card; no visual effect.
    void setFontSelectedReal(bool selected);
    bool isFontSelectedReal() const;

    void setFontCollected(bool collected);
    bool isFontCollected() const;

    // The default font shows the "Default" mark instead of the collect button.
    void setAsDefaultFont(bool isDefault);

    // The ten gradient backgrounds a card picks from at construction.
    static QStringList backgroundStyles();

signals:
    void fontCollectedChanged(bool collected);
    void fontSelectedChanged(bool selected);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private slots:
    void on_btnChangeCollect_clicked();

private:
    Ui_JxFontCard* ui = nullptr;
    bool m_collected = false;
    bool m_selected = false;
    bool m_selectedReal = false;
    QStringList m_backgrounds;
};

}  // namespace Jxen
