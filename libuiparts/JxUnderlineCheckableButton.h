#pragma once
// Checkable tab title: a label over a 4 px bar that turns into a coloured
// underline while the tab is checked.

#include "JxButton.h"

#include <QPointer>

class QLabel;

namespace Jxen {

class UIPARTS_EXPORT JxUnderlineCheckableButton : public JxButton {
    Q_OBJECT
public:
    explicit JxUnderlineCheckableButton(QWidget* parent = nullptr);
    void setText(const QString& text);

private:
    void onToggled(bool checked);
    void fitWidthToText();

    QPointer<QLabel> m_label;
    QPointer<QWidget> m_bar;
};

}  // namespace Jxen
