#include "cphrasesavewidget.h"

CPhraseSaveWidget::CPhraseSaveWidget(QWidget* parent)
    : CNameSaveDialog(QT_TRANSLATE_NOOP("CNameSaveDialog", "cut_UploadPhrase"),
                      QT_TRANSLATE_NOOP("CNameSaveDialog", "cut_PleaseInputPhraseName"), parent)
{}
