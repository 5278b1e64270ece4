#pragma once
// Small checkable chip for a font style; long names are elided at 65 px and
// shown in full as the tool tip.

#include "JxButton.h"

namespace Jxen {

class UIPARTS_EXPORT JxFontStyleTagButton : public JxButton {
    Q_OBJECT
public:
    explicit JxFontStyleTagButton(QWidget* parent = nullptr);
    void setText(const QString& text);
};

}  // namespace Jxen
