#pragma once
// Reading the AI service's replies: the preset style catalogue, a picture
// generation request's answer and a feedback's answer. Pure functions of
// the reply's bytes, so that every reply can be tried without the panel.

#include "AIChatStyleItem.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct AIChatStyleGroup {
    qint64 type = 0;
    QList<AIChatStyleItem> styleList;
};

namespace aichatreplies {

// The catalogue's groups ("data": groups with a "type" and a "styleList"),
// each group's styles by their "sort", the groups cut first, then print then
// cut, then pen, then the others; groups without styles left out. The
// preview addresses are as the reply gives them. False when the reply is
// no JSON object.
bool readStyleGroups(const QByteArray& body, QList<AIChatStyleGroup>* groups);

struct GenerateReply {
    enum Outcome {
        Unreadable,  // no JSON object
        Refused,     // "ok" false or a "code" other than 0
        Invalid,     // no task or no picture
        Accepted
    };
    Outcome outcome = Unreadable;
    int code = -1;  // "code" when it is a number, else -1
    QString msg;
    qint64 taskId = 0;
    // One entry per picture object of "imageList" (empty texts where the
    // reply has none): as many addresses as ids.
    QStringList urls;
    QStringList ids;
};
GenerateReply readGenerateReply(const QByteArray& body);

struct FeedbackReply {
    bool readable = false;  // a JSON object
    bool accepted = false;  // "ok" true, or no "ok" and a "code" of 0
    int code = -1;
    QString msg;  // trimmed
};
FeedbackReply readFeedbackReply(const QByteArray& body);

}  // namespace aichatreplies
