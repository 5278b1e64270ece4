#include "cprojectuploadwidget.h"

CProjectUploadWidget::CProjectUploadWidget(QWidget* parent)
    : CNameSaveDialog(QT_TRANSLATE_NOOP("CNameSaveDialog", "cut_UploadProject"),
                      QT_TRANSLATE_NOOP("CNameSaveDialog", "cut_PleaseInputProjectName"), parent)
{}
