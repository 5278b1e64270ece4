#pragma once
// The design window's readers of project JSON: one JSON object of a project
// document into one node record, the enciphered outline of shape and image
// nodes into its plain path text and command list, and the document and
// phrase levels that turn JSON text into a node list.
//
// They are the project format's node readers (ProjectJson, ProjectNodes.h)
// with the design window's options: nothing is filled in (no default topic,
// no parent reference), an image reads its "cutType", "aiStyleInfoList" is
// never read, a font id that is no decimal number becomes "-1" and outlines
// are split by parsePathText. Every key a kind knows is read whether or not
// it is present and stores the conversion's default when absent or of
// another JSON type (see ProjectJsonFields.h): an absent "visable" makes the
// node invisible, an absent "transform" gives an all-zero matrix.
//
// Pure functions on their arguments, the constant enum tables and the project
// key: any thread. Nothing here logs the key or a whole plain text.

#include "CSVGParse/ProjectNodes.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVector>

namespace DesignProjectJson {

// The options the functions below read with.
ProjectJson::ReadOptions readOptions();

// The readers fill the record they are given; they cannot fail and always
// answer true.
bool readShape(const QJsonObject& node, ShapeNode_JSON* record);
bool readText(const QJsonObject& node, TextNode_JSON* record);
bool readImage(const QJsonObject& node, ImageNode_JSON* record);
bool readGroup(const QJsonObject& node, GroupNode_JSON* record);

// A new record of the kind named by "type" (exact names "Shape", "Text",
// "Image", "Group"), filled by its reader; null for any other type.
QSharedPointer<Node_JSON> readNodeByType(const QJsonObject& node);

// The commands of a plain path text: parts split at every ";", each read as
// a text stream: the command letter (M, L, Q or C, exact case), then per
// point a number, one dropped character and a number, one dropped character
// between points. A number that cannot be read is 0. Other letters and empty
// parts add nothing.
QVector<NodePathCommand> parsePathText(const QString& plain);

// Document level: `json` must be a JSON object (else a warning with a short
// prefix of the text, and false). Fills `info` (name, view start, canvas
// scale, and isProject set) and `contents` with the compact text of the
// "contents" array (an empty array when absent); `identity`, when given,
// with the saved project the document names (an auto-save's).
bool readProjectDocument(const QByteArray& json, const QString& name, ProjectJsonInfo& info, QByteArray& contents,
                         CanvasProjectIdentity* identity = nullptr);

// Phrase level: `json` must be a JSON array (else a warning and false); its
// objects of a known "type" become records in `nodes`, others are skipped.
bool readPhraseNodes(const QByteArray& json, QList<QSharedPointer<Node_JSON>>& nodes);

// The nodes of an auto-saved canvas (the "contents" of its document): read
// as the phrase level reads, and with the AI styles of its shapes and
// pictures, so that the canvas comes back as a project saved and opened
// again gives it back.
bool readRestoredNodes(const QByteArray& json, QList<QSharedPointer<Node_JSON>>& nodes);

}  // namespace DesignProjectJson
