#include "Z5CanvasViewModel.h"

#include <QCoreApplication>
#include <QEvent>

// The application hears of every catalogue installed or removed; the view
// model only listens (the event goes on to the application).
Z5CanvasViewModel::Z5CanvasViewModel(QObject* parent) : QObject(parent)
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

bool Z5CanvasViewModel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange)
        languageChanged();
    return QObject::eventFilter(watched, event);
}
