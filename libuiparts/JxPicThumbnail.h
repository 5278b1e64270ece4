#pragma once
// Picture thumbnail with a small close button in its top-right corner; the
// button reports the wish to close with the thumbnail's name text.

#include "uiparts_global.h"

#include <QWidget>

class Ui_JxPicThumbnail;

namespace Jxen {

class UIPARTS_EXPORT JxPicThumbnail : public QWidget {
    Q_OBJECT
public:
    explicit JxPicThumbnail(const QString& picturePath, QWidget* parent = nullptr);
    ~JxPicThumbnail() override;

    // The text closeWidget carries (empty by default).
    void setNameText(const QString& name);
    QString nameText() const { return m_name; }

signals:
    void closeWidget(QString objName);

private slots:
    void on_pushButton_clicked();

private:
    Ui_JxPicThumbnail* ui = nullptr;
    QString m_name;
};

}  // namespace Jxen
