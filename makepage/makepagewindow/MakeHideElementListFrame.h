#pragma once
// The floating list of the hidden elements of the current mat: one 140 x 140
// checkable thumbnail per hidden element, newest first, and an Unhide button
// that reports the checked elements' indexes in the order they were hidden.
// The panel hides itself on Escape, on its close button and when the
// keyboard focus moves outside it; hidden, it unchecks every thumbnail.

#include "ElementInfo.h"

#include <QFrame>
#include <QHash>
#include <QList>

class QPushButton;
namespace Jxen {
class JxFlowLayout;
}

class MakeHideElementListFrame : public QFrame {
    Q_OBJECT
public:
    explicit MakeHideElementListFrame(QWidget* parent = nullptr);

    void setElementInfoList(QList<ELEMENT_INFO> list);
    void clearElementList();
    // Records the element under its index and adds its thumbnail; a
    // thumbnail of the same index is replaced.
    void addElementInfo(ELEMENT_INFO e);
    void removeElementInfo(ELEMENT_INFO e);
    QHash<int, ELEMENT_INFO> getHideElementInfo() const { return m_hideElementInfos; }
    void updateSize();
    bool isSelfAncestor(QWidget* w) const;
    // Places the panel on top of the button rectangle, inside a page of the given width.
    void showAbove(const QRect& button, int pageWidth);
    static QPoint placement(const QRect& button, const QSize& panel, int pageWidth);

    // The thumbnail picture of an element (140 x 140, transparent).
    static QPixmap thumbnail(const ELEMENT_INFO& e);

    QPushButton* unhideButton() const { return m_unhideButton; }
    QList<QPushButton*> itemButtons() const { return m_itemButtons; }

signals:
    void sig_updateSize(bool any);
    void sig_showElement(QList<int> indexes);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void takeButton(QPushButton* button);
    void updateUnhideState();

    Jxen::JxFlowLayout* m_flowLayout = nullptr;
    QPushButton* m_unhideButton = nullptr;
    QList<QPushButton*> m_itemButtons;
    QHash<int, ELEMENT_INFO> m_hideElementInfos;
};
