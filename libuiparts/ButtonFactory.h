#pragma once
// Push buttons made from a small configuration record; the style sheets find
// them by object name.

#include "uiparts_global.h"

#include <QString>
#include <Qt>

class QPushButton;
class QWidget;

namespace Jxen {

struct BtnConfig {
    int height = 0;
    int minWidth = 0;
    Qt::CursorShape cursorShape = Qt::ArrowCursor;
    QString objectName;
};

class UIPARTS_EXPORT ButtonFactory {
public:
    // A button owned by the parent, with the configuration's object name,
    // fixed height, minimum width and cursor.
    static QPushButton* createButton(const QString& text, QWidget* parent, const BtnConfig& config);
    // 36 px high, at least 100 px wide, pointing-hand cursor, with 16 px
    // beside its text, so that a long text keeps clear of the rounded
    // edges the button styles give it.
    static QPushButton* createCalibrateBtn(const QString& text, QWidget* parent, const QString& objectName);
};

}  // namespace Jxen
