#pragma once
// The job progress widget: a round progress display (PieProgressBar, painted
// as a ring, a pie or an outline) above a row of job buttons (Completed,
// Unload, Stop / Start). It reports the user's choices through its signals
// and leaves the job to its owner.
//
// Where the range is empty (minimum equals maximum) the display shows no
// sweep and "0%".

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

class PieProgressBar : public QWidget {
    Q_OBJECT
public:
    enum BarStyle { Ring = 0, Pie = 1, Outline = 2 };

    explicit PieProgressBar(QWidget* parent = nullptr, BarStyle style = Ring);

    void setStartAngle(double angle);
    void setOutlinePenWidth(double width);
    void setDataPenWidth(double width);
    void setDecimals(int decimals);
    void setBarStyle(BarStyle style);
    void setRange(int minimum, int maximum);
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setValue(int value);

    int getValue() const { return m_value; }
    int getMaxValue() const { return m_maximum; }
    int getMinValue() const { return m_minimum; }
    int decimals() const { return m_decimals; }
    double startAngle() const { return m_startAngle; }
    double outlinePenWidth() const { return m_outlinePenWidth; }
    double dataPenWidth() const { return m_dataPenWidth; }
    BarStyle barStyle() const { return m_barStyle; }
    // The text in the middle ("25%", "25.00%" with two decimals).
    QString percentText() const;
    // The sweep in degrees, clockwise from the start angle.
    double sweepDegrees() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void clampValue();
    void drawBase(class QPainter& painter, const QRectF& outer, const QRectF& inner);
    void drawValue(class QPainter& painter, const QRectF& outer, const QRectF& inner);

    int m_minimum = 0;
    int m_maximum = 100;
    int m_value = 0;
    BarStyle m_barStyle = Ring;
    int m_decimals = 0;
    double m_startAngle = 90.0;
    double m_outlinePenWidth = 0.0;
    double m_dataPenWidth = 0.0;
};

class MakePieProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit MakePieProgressBar(QWidget* parent = nullptr, PieProgressBar::BarStyle style = PieProgressBar::Ring);

    // Forwarders to the bar (nothing, or 0, without a bar).
    void setStartAngle(double angle);
    void setOutlinePenWidth(double width);
    void setDataPenWidth(double width);
    void setDecimals(int decimals);
    void setBarStyle(PieProgressBar::BarStyle style);
    void setRange(int minimum, int maximum);
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setValue(int value);
    int getValue() const;
    int getMaxValue() const;

    void setTipContent(const QString& text);
    // finished: Completed shows; otherwise Stop / Start and Unload show.
    void setCutState(bool finished);
    void resetWin();

    PieProgressBar* bar() const { return m_bar; }
    QPushButton* completedButton() const { return m_completedButton; }
    QPushButton* stopButton() const { return m_stopButton; }
    QPushButton* unloadButton() const { return m_unloadButton; }
    bool isRunning() const { return m_running; }

signals:
    void sig_okClicked();
    void sig_stop(bool state);
    void sig_unload();

private:
    void initWin();
    void toggleRunning();

    PieProgressBar::BarStyle m_barStyle;
    PieProgressBar* m_bar = nullptr;
    QLabel* m_tipLabel = nullptr;
    QPushButton* m_completedButton = nullptr;
    QPushButton* m_stopButton = nullptr;
    QPushButton* m_unloadButton = nullptr;
    bool m_running = true;
};
