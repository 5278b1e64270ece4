#include "JxStyles.h"

namespace Jxen {

const QString STYLES_COMMON = QStringLiteral(R"(
/* First-level buttons: dark pills with white text. Hover, pressed and
   disabled take the dark colour at alpha 0xCC (80%), 0x7F (50%) and
   0x4C (30%). */
QPushButton#FIRST_BTN {
    width: 180px;
    height: 40px;
    color: #FFFFFFFF;
    background-color: #FF171717;
    border-radius: 20px;
    font-size: 16px;
}
QPushButton#FIRST_BTN:hover {
    color: #CCFFFFFF;
    background-color: #CC171717;
}
QPushButton#FIRST_BTN:pressed {
    color: #7FFFFFFF;
    background-color: #7F171717;
}
QPushButton#FIRST_BTN:disabled {
    color: #4CFFFFFF;
    background-color: #4C171717;
}
QPushButton#FIRST_BTN:focus {
    outline: none;
}

/* Small first-level button: 80 x 32. */
QPushButton#FIRST_BTN_SMALL {
    width: 80px;
    height: 32px;
    color: #FFFFFFFF;
    background-color: #FF171717;
    border-radius: 16px;
    font-size: 16px;
}
QPushButton#FIRST_BTN_SMALL:hover {
    color: #CCFFFFFF;
    background-color: #CC171717;
}
QPushButton#FIRST_BTN_SMALL:pressed {
    color: #7FFFFFFF;
    background-color: #7F171717;
}
QPushButton#FIRST_BTN_SMALL:disabled {
    color: #4CFFFFFF;
    background-color: #4C171717;
}
QPushButton#FIRST_BTN_SMALL:focus {
    outline: none;
}

/* Second-level buttons: white with a 2px dark border; the 176 x 36 content
   makes 180 x 40 with the border. */
QPushButton#SECOND_BTN {
    width: 176px;
    height: 36px;
    color: #FF171717;
    background-color: #FFFFFFFF;
    border-radius: 20px;
    border: 2px solid #FF171717;
    font-size: 16px;
}
QPushButton#SECOND_BTN:hover {
    color: #CC171717;
    background-color: #CCE7E7E7;
    border: 2px solid #FF171717;
}
QPushButton#SECOND_BTN:pressed {
    color: #FFFFFFFF;
    background-color: #FF171717;
    border: 2px solid #FF171717;
}
QPushButton#SECOND_BTN:disabled {
    color: #4C171717;
    background-color: #FFFFFFFF;
    border: 2px solid #4C171717;
}
QPushButton#SECOND_BTN:focus {
    outline: none;
}

/* Small second-level button: 76 x 28 content, 80 x 32 with the border. */
QPushButton#SECOND_BTN_SMALL {
    width: 76px;
    height: 28px;
    color: #FF171717;
    background-color: #FFFFFFFF;
    border-radius: 16px;
    border: 2px solid #FF171717;
    font-size: 16px;
}
QPushButton#SECOND_BTN_SMALL:hover {
    color: #CC171717;
    background-color: #CCE7E7E7;
    border: 2px solid #FF171717;
}
QPushButton#SECOND_BTN_SMALL:pressed {
    color: #FFFFFFFF;
    background-color: #FF171717;
    border: 2px solid #FF171717;
}
QPushButton#SECOND_BTN_SMALL:disabled {
    color: #4C171717;
    background-color: #FFFFFFFF;
    border: 2px solid #4C171717;
}
QPushButton#SECOND_BTN_SMALL:focus {
    outline: none;
}

/* Second-level button without border: 180 x 40. */
QPushButton#SECOND_BTN_NO_BORDER {
    width: 180px;
    height: 40px;
    color: #FF171717;
    background-color: #FFFFFFFF;
    border-radius: 20px;
    font-size: 16px;
}
QPushButton#SECOND_BTN_NO_BORDER:hover {
    color: #CC171717;
    background-color: #CCE7E7E7;
}
QPushButton#SECOND_BTN_NO_BORDER:pressed {
    color: #FFFFFFFF;
    background-color: #FF171717;
}
QPushButton#SECOND_BTN_NO_BORDER:disabled {
    color: #4C171717;
    background-color: #FFFFFFFF;
}
QPushButton#SECOND_BTN_NO_BORDER:focus {
    outline: none;
}

/* Line edit with an embedded clear button. */
QLineEdit#WITH_CLEAR_BUTTON {
    font-size:14px;
    color:#3D3D3D;
    border:none;
    background: #F1F1F1;
    border-radius: 4px;
    padding-left:10px;
}
)");

}  // namespace Jxen
