#pragma once
// The page error pop-up: a 400 x 200 white card with a message, a close
// button "×" and a reload button. Both buttons run the reload callback (when
// one is set) and then hide the pop-up.

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class JxErrorPopup : public QWidget {
    Q_OBJECT
public:
    explicit JxErrorPopup(QWidget* parent = nullptr);

    void setMessage(const QString& message);
    QString message() const;
    void setReloadCallback(std::function<void()> callback);

    QPushButton* closeButton() const { return m_closeButton; }
    QPushButton* reloadButton() const { return m_reloadButton; }

private:
    void runCallbackAndHide();

    QLabel* m_message = nullptr;
    QPushButton* m_closeButton = nullptr;
    QPushButton* m_reloadButton = nullptr;
    std::function<void()> m_reload;
};
