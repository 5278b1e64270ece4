#include "Z5CanvasViewModel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QVector>


// One listener for every view model: a filter on the application sees every
// event of the GUI thread, so one is installed (with the first view model)
// and tells the view models there are of each change of catalogues. It only
// listens: the event goes on to the application.
class Z5LanguageWatch final : public QObject {
public:
    static Z5LanguageWatch* of(QCoreApplication* application)
    {
        static QPointer<Z5LanguageWatch> watch;
        if (!watch && application)
            watch = new Z5LanguageWatch(application);
        return watch;
    }

    void add(Z5CanvasViewModel* model) { m_models.push_back(model); }
    void remove(Z5CanvasViewModel* model) { m_models.removeAll(model); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::LanguageChange) {
            // A copy: a view model told may make or delete others.
            const QVector<Z5CanvasViewModel*> models = m_models;
            for (Z5CanvasViewModel* model : models)
                if (m_models.contains(model))
                    model->languageChanged();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    explicit Z5LanguageWatch(QCoreApplication* application) : QObject(application)
    {
        application->installEventFilter(this);
    }

    QVector<Z5CanvasViewModel*> m_models;
};

Z5CanvasViewModel::Z5CanvasViewModel(QObject* parent) : QObject(parent)
{
    if (Z5LanguageWatch* watch = Z5LanguageWatch::of(QCoreApplication::instance()))
        watch->add(this);
}

Z5CanvasViewModel::~Z5CanvasViewModel()
{
    if (Z5LanguageWatch* watch = Z5LanguageWatch::of(nullptr))
        watch->remove(this);
}
