#pragma once
// What the AI chat controller asks of the windows above it. The main window
// that creates the controller fills this right after construction (the
// chat lives in a library below it); tests fill what they observe. A hook
// that is not set stands for a part the program does not have: the call is
// skipped (queries answer null or false).
//
// GUI thread only.

#include <QJsonObject>
#include <QString>
#include <QVariantList>

#include <functional>

class QQuickWidget;
class QWidget;

struct AIChatPreviewWindow {
    QWidget* frame = nullptr;      // the window itself; deletes itself when closed
    QQuickWidget* view = nullptr;  // the QML view inside it
};

struct AIChatHost {
    // The main window: parent of the chat's toasts and of its preview.
    std::function<QWidget*()> mainWindow;
    // Whether the widget editor is set up (the frame has its canvas manager).
    std::function<bool()> hasCanvasManager;
    // Analytics: the event with its page and element properties.
    std::function<void(const QString& event, const QJsonObject& page, const QJsonObject& element)> reportEvent;
    // The user centre's feedback dialog with the function and its reason
    // options (maps of "id" and "label" or "labelKey").
    std::function<void(int function, const QVariantList& tagOptions)> showFeedBackView;
    // A closable QML window over parent (a press beside its page or Escape
    // closes it, and it deletes itself then), on the dim loading-mask
    // background without a frame around the page.
    std::function<AIChatPreviewWindow(QWidget* parent)> createPreviewWindow;
};
