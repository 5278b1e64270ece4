#pragma once
// The common base type of the QML editor's canvas view models. A view model
// that keeps a text it shows (a failure's message) keeps the text's source
// and translates it as it is read; languageChanged() tells it that the
// program's catalogues changed (a language chosen in place), so that it
// tells the page to read the text again.

#include <QObject>

class Z5LanguageWatch;

class Z5CanvasViewModel : public QObject {
    Q_OBJECT
public:
    explicit Z5CanvasViewModel(QObject* parent = nullptr);
    ~Z5CanvasViewModel() override;

protected:
    // The application's catalogues changed; texts shown are read again.
    virtual void languageChanged() {}

private:
    friend class Z5LanguageWatch;
};
