#pragma once
// A picture drawn inside a circle (the ellipse inscribed in the widget minus
// its margins); presses inside the circle emit clicked().

#include "uiparts_global.h"

#include <QMargins>
#include <QWidget>

namespace Jxen {

class UIPARTS_EXPORT JxCircleButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool enableClick READ isClickEnabled WRITE setClickEnabled NOTIFY clickEnabledChanged)
    Q_PROPERTY(bool pointingHandCursor READ isPointingHandCursorEnabled WRITE setPointingHandCursorEnabled NOTIFY
                   pointingHandCursorChanged)
public:
    explicit JxCircleButton(QWidget* parent = nullptr, bool clickEnabled = true, bool pointingHandCursor = true);

    void setPixmap(const QString& path);
    bool isClickEnabled() const;
    void setClickEnabled(bool enabled);
    bool isPointingHandCursorEnabled() const;
    void setPointingHandCursorEnabled(bool enabled);
    void setJxMargins(const QMargins& margins);

signals:
    void clicked();
    void clickEnabledChanged(bool enabled);
    void pointingHandCursorChanged(bool enabled);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect innerRect() const;
    bool insideCircle(const QPoint& pos) const;

    QString m_pixmapPath;
    bool m_clickEnabled = true;
    bool m_pointingHand = true;
    QMargins m_margins;
};

}  // namespace Jxen
