#pragma once
// The AI style records of an element made from an AI-generated picture, as
// its design keeps them: the element's AI style text, a JSON array of
// objects with "resource_id", "resource_type" and "tag_id".

#include <QString>

#include <set>

// The AI style record of an element made from an AI-generated picture.
struct AiStyleInfo {
    qint64 resourceId = -1;
    qint64 tagId = -1;
    QString resourceType = QStringLiteral("AI创作");
    bool operator<(const AiStyleInfo& o) const { return resourceId < o.resourceId; }
};

// Adds the records of one element's AI style text to the set; a record
// whose resource id the set holds already leaves the set as it is. An id
// that is no number, or a number beyond 64 bits, reads as 0; a type that is
// no text as an empty one. A text that is no JSON array adds nothing.
void addAiStyleInfo(std::set<AiStyleInfo>& aiStyles, const QString& text);
