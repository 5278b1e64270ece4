#pragma once
// One preset style of the AI image chat, as the chat keeps it and as the
// design document reads it when it takes up a picture the chat made. An
// item whose fields are all zero or empty stands for "no such style".

#include <QString>
#include <QtGlobal>

struct AIChatStyleItem {
    qint64 id = 0;
    qint64 type = 0;  // the type of the style's group (cut, pen, print then cut)
    qint64 sort = 0;
    QString name;
    QString previewUrl;
    double creativeScore = 0.0;
};
