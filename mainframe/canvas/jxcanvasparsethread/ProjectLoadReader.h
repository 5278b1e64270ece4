#pragma once
// The document readers of project loading, shared by the parse worker (on
// its thread, for downloaded projects and phrases) and the loading front (on
// the GUI thread, for project files on disk). Both read with the project
// format's node readers (ProjectJson, ProjectNodes.h); what they fill in
// beyond the document is told by the options made here:
//   worker: with ProjectType 0 every node takes the header's project name,
//           an empty "topicInfo" gets the current topic id of Common;
//   front:  every node keeps its own "name", no topic id is added.
// Both give an empty "parentInfo" the reference of the opened document
// ({material id, 4} for projects, {material id, 1} for phrases), read every
// image as PrintThenCut, give a node without "aiStyleInfoList" the text "[]"
// and turn a font id that is no decimal number into "-1".
//
// Pure functions of their arguments (the worker options copy the topic id
// under Common's lock): any thread.

#include "CSVGParse/ProjectNodes.h"

#include <QByteArray>
#include <QList>
#include <QSharedPointer>
#include <QString>

namespace ProjectLoad {

// The parent kinds of loaded nodes (MaterialType values).
constexpr int kProjectParent = MaterialType_Project;
constexpr int kPhraseParent = MaterialType_Phrase;

ProjectJson::ReadOptions workerOptions(const QString& headerName, ProjectType type, const QString& parentId,
                                       int parentType);
ProjectJson::ReadOptions frontOptions(const QString& parentId, int parentType);

// The six entry texts of the header from the report-info JSON text: each a
// string of the object, empty when missing, of another type, or when the
// text is no JSON object ("entryType", "first_entry", "entrance",
// "second_page_name", "second_page_title", "module_name").
void readReportInfo(const QString& reportInfo, ProjectJsonInfo& header);

// Reads a project document into `header` (project name, view start, zoom,
// the six entry texts and the material id are set; other fields keep what
// they hold) and `nodes`. False, with the format's warning, when the bytes
// are no JSON object.
bool readProject(const QByteArray& bytes, const QString& materialId, const QString& projectName,
                 const QString& reportInfo, const ProjectJson::ReadOptions& options, ProjectJsonInfo& header,
                 QList<QSharedPointer<Node_JSON>>& nodes);

// Reads a phrase document (a JSON array of nodes). False, with the format's
// warning, when the bytes are no JSON array.
bool readPhrase(const QByteArray& bytes, const ProjectJson::ReadOptions& options,
                QList<QSharedPointer<Node_JSON>>& nodes);

}  // namespace ProjectLoad
