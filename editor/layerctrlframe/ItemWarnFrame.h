#pragma once
// The card of the layer panel's warning pop-up: a title, an explanation and,
// for size warnings, an auto-adjust button that hands the element id, its
// rectangle and the allowed size back (sig_autoSize). The card sits in a
// frameless dialog shell that is a child of the panel; dragging the card
// moves that dialog and keeps it inside the panel.

#include "SVGDocument/SVGDocument.h"

#include <QFrame>
#include <QPoint>
#include <QRectF>
#include <QString>

#include <string>

class QLabel;
class QPushButton;

class ItemWarnFrame : public QFrame {
    Q_OBJECT
public:
    ItemWarnFrame(const QString& title, const QString& content, QWidget* parent = nullptr);

    void setData(std::wstring id, QRectF rect, CUTSIZE size);
    // 0 hides auto-adjust, 1 and 2 show it, other values leave it.
    void setType(int type);
    void setTitle(const QString& title);
    void setContent(const QString& content);

    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* contentLabel() const { return m_contentLabel; }
    QPushButton* closeButton() const { return m_closeButton; }
    QPushButton* changePageButton() const { return m_changePageButton; }
    QPushButton* autoAdjustButton() const { return m_autoAdjustButton; }

signals:
    void sig_autoSize(std::wstring id, QRectF rect, CUTSIZE size);
    void sig_changePage();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* m_titleLabel = nullptr;
    QLabel* m_contentLabel = nullptr;
    QPushButton* m_closeButton = nullptr;
    QPushButton* m_changePageButton = nullptr;
    QPushButton* m_autoAdjustButton = nullptr;
    std::wstring m_id;
    QRectF m_rect;
    CUTSIZE m_size;
    QPoint m_pressPoint;
};
