#pragma once
// Banner carousel 240 px high: shows its images one after the other, changing
// every 2000 ms with a 1000 ms cross-fade (the widget's dynamic property
// "ImageOpacity"), with a row of indicator buttons (one per image) and two
// arrow buttons that appear while the pointer is over the banner. In pixmap
// mode a click opens the current image's link; only http and https links are
// opened.
//
// Order of use: setImageLoadType, the images (setImageList / addImage, or
// addPixmap with addImageLinkUrl), optionally setTagBtnSize, then startPlay.
// To refill: resetBannerInfo, the lists again, startPlay.
//
// The arrow, indicator and fallback pictures are the host program's, under
// ":/images/mainpage/".

#include "uiparts_global.h"

#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QLayout;
class QPropertyAnimation;
class QPushButton;

namespace Jxen {

class UIPARTS_EXPORT JxCarouselImageWindow : public QWidget {
    Q_OBJECT
public:
    enum ImageLoadType {
        LoadFromPath = 0,
        LoadFromPixmap = 1,
    };
    Q_ENUM(ImageLoadType)

    explicit JxCarouselImageWindow(QWidget* parent = nullptr);
    ~JxCarouselImageWindow() override;

    void initUI();
    void initChangeImageButton();
    // Takes every item out of the layout (child layouts recursively); with
    // `deleteItems` the widgets are deleted later and the items at once.
    void clearLayout(QLayout* layout, bool deleteItems);

    void resetBannerInfo();
    void setImageList(const QStringList& paths);
    void addImage(const QString& path);
    void addPixmap(const QPixmap& pixmap);
    void addImageLinkUrl(const QString& url);
    void setTagBtnSize(const QSize& size);
    void setImageLoadType(ImageLoadType type);
    void startPlay();

    // Period of the change timer (2000 ms); tests shorten it.
    void setChangeInterval(int ms);
    int changeInterval() const { return m_changeInterval; }
    int currentIndex() const { return m_currentIndex; }
    bool isPlaying() const { return m_changeTimer.isActive(); }
    int imageCount() const;
    QList<QPushButton*> indicatorButtons() const { return m_indicatorButtons; }
    QButtonGroup* indicatorGroup() const { return m_indicatorGroup; }
    QPushButton* leftArrow() const { return m_leftArrow; }
    QPushButton* rightArrow() const { return m_rightArrow; }
    QPropertyAnimation* fadeAnimation() const { return m_fade; }
    QPixmap outgoingImage() const { return m_outgoing; }
    QPixmap incomingImage() const { return m_incoming; }

public slots:
    void onImageChangeTimeout();
    void onImageSwitchButtonClicked(int buttonId);
    void onImageTurnDirectionButtonClicked(int id);
    void setTurnDirectionBtnState();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap imageAt(int index) const;
    void checkIndicator(int index);

    QStringList m_paths;
    QList<QPixmap> m_pixmaps;
    QStringList m_links;
    QTimer m_changeTimer;
    QSize m_indicatorSize = QSize(10, 10);
    int m_currentIndex = 0;
    QPixmap m_outgoing;
    QPixmap m_incoming;
    QPropertyAnimation* m_fade = nullptr;
    QList<QPushButton*> m_indicatorButtons;
    QButtonGroup* m_indicatorGroup = nullptr;
    QPushButton* m_leftArrow = nullptr;
    QPushButton* m_rightArrow = nullptr;
    bool m_hovered = false;
    QHBoxLayout* m_indicatorRow = nullptr;
    ImageLoadType m_loadType = LoadFromPath;
    int m_changeInterval = 2000;
};

}  // namespace Jxen
