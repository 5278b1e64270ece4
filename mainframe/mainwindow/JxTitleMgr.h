#pragma once
// The tool tip of the web main page's title items: the page sends a JSON
// description whose "text" is the tip ("showTitle"), and "hideTitle" hides
// it. The tip is the widget library's process-wide tool tip, anchored at the
// main window, shown after its own delay.
//
// The main window is asked for through setMainWindow(): without one (or
// while it answers null) nothing is shown. GUI thread only.

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

class JxTitleMgr : public QObject {
    Q_OBJECT
public:
    explicit JxTitleMgr(QObject* parent = nullptr);

    // Where the main window is found when a tip is shown.
    void setMainWindow(std::function<QWidget*()> mainWindow) { m_mainWindow = std::move(mainWindow); }

    void show(const QString& description);
    void hide();
    QString description() const { return m_description; }

private:
    QString m_description;
    std::function<QWidget*()> m_mainWindow;
};
