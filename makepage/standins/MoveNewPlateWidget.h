#pragma once
// TEMPORARY MINIMAL STAND-IN for the new-mat colour chooser of the make
// page. Placeholder: it stores the colours it is given, draws nothing of its
// own, deletes itself when closed and emits sig_colorChanged / sig_cancel
// only when something else emits them on it.

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class MoveNewPlateWidget : public QWidget {
    Q_OBJECT
public:
    explicit MoveNewPlateWidget(QWidget* parent = nullptr) : QWidget(parent) { setAttribute(Qt::WA_DeleteOnClose); }
    void setColorList(const QList<QColor>& colors, const QColor& current)
    {
        m_colors = colors;
        m_current = current;
    }
    QList<QColor> colorList() const { return m_colors; }
    QColor currentColor() const { return m_current; }

signals:
    void sig_colorChanged(QString color, float alpha);
    void sig_cancel();

private:
    QList<QColor> m_colors;
    QColor m_current;
};
