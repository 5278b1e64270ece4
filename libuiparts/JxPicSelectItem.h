#pragma once
// Selectable picture tile: grey rounded background, the picture over it and,
// when checked, a blue rounded frame with a check icon in the middle. A click
// on an unchecked tile checks it and reports it; only the owner unchecks it.

#include "uiparts_global.h"

#include <QWidget>

namespace Jxen {

class UIPARTS_EXPORT JxPicSelectItem : public QWidget {
    Q_OBJECT
public:
    explicit JxPicSelectItem(QWidget* parent = nullptr);

    // Sets the checked state without emitting.
    void setItemChecked(bool checked);
    bool isItemChecked() const { return m_checked; }
    void setPicturePath(const QString& path);
    QString picturePath() const { return m_picturePath; }

signals:
    void changeItemCheckStatus(Jxen::JxPicSelectItem* item, bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_checkIconPath;
    bool m_checked = false;
    QString m_picturePath;
};

}  // namespace Jxen

Q_DECLARE_METATYPE(Jxen::JxPicSelectItem*)
