#pragma once
// The material-colour pop-up of the canvas tool bar: a title, a wrapping row
// of swatches of the selection's fill colours and a colour set widget below.
// Whatever the user picks leaves through sig_colorChanged(colour, alpha);
// after any choice the row shows only the chosen colour, checked, until the
// next setColorList. The pop-up hides when the keyboard focus moves to a
// widget outside it.
//
// colorFromStr reads colour texts: Qt's colour names, and "rgb(r,g,b)",
// "rgba(r,g,b,a)" (a above 1 as 0..255, else as a fraction) and
// "hsv(h,s,v)"; anything else gives the invalid colour.

#include <QColor>
#include <QList>
#include <QWidget>

class ColorSetWidget;
class CutPushButton;
class QAbstractButton;
class QButtonGroup;
class QLayout;
namespace Jxen {
class JxFlowLayout;
}

class ColorWorkbench : public QWidget {
    Q_OBJECT
public:
    explicit ColorWorkbench(QWidget* parent = nullptr);

    void setColor(QColor color, float alpha);
    void setColorList(QList<QColor> colors);
    static QColor colorFromStr(const QString& text);
    bool isSelfAncestor(QWidget* widget) const;
    // Takes every item out of the layout and deletes its widget.
    void clearLayout(QLayout* layout);

    ColorSetWidget* colorSetWidget() const { return m_colorSet; }
    QList<CutPushButton*> swatches() const { return m_swatches; }
    QList<QColor> colorList() const { return m_colors; }

signals:
    void sig_colorChanged(QColor color, float alpha = 1.0);
    void sig_menuShow();

public slots:
    void slot_colorChanged(QColor color, float alpha = 1.0);
    void slot_activeButtonClicked(QAbstractButton* pb);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    CutPushButton* newSwatch(const QColor& color, const QString& name);
    void onFocusChanged(QWidget* now);

    ColorSetWidget* m_colorSet = nullptr;
    Jxen::JxFlowLayout* m_swatchRow = nullptr;
    QList<QColor> m_colors;
    QList<CutPushButton*> m_swatches;
    QButtonGroup* m_group = nullptr;
};
