#pragma once
// The project document format: the node records a design is saved to and
// loaded from (Node_JSON and its kinds Shape, Text, Image and Group), the
// project header ProjectJsonInfo, the writers that turn records into JSON
// objects, and the readers that turn JSON back into records.
//
// A project is one compact UTF-8 JSON object {"name", "viewStartX",
// "viewStartY", "canvasScale", "contents": [node, ...]}; a phrase is a JSON
// array of nodes. The outline of shapes and images ("path") is the plain
// path text in memory ("M1,2;L3,4;C..;") and enciphered inside the JSON
// (see ProjectCipher.h).
//
// Records are plain: no virtual operations. Every node is created on the heap
// and held by QSharedPointer<Node_JSON>, created from the pointer of its own
// kind (makeNode below) so the holder frees the right type; its kind is told
// by its `type` field. Writers and readers touch only the record they are
// given and read-only tables, so they run on any thread.

#include "SVGCommon.h"
#include "SVGElement/SVGElementData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QSharedPointer>
#include <QString>
#include <QTransform>
#include <QVector>

// The kind of a library resource: 0 image, 1 phrase, 2 font, 3 shape, 5 SVG
// uploaded by the user, 6 picture made by the AI chat; any other value (4
// among them) a project.
enum MaterialType : int {
    MaterialType_Image = 0,
    MaterialType_Phrase = 1,
    MaterialType_Font = 2,
    MaterialType_Shape = 3,
    MaterialType_Project = 4,
    MaterialType_UserSvg = 5,
    MaterialType_AiPicture = 6,
};
Q_DECLARE_METATYPE(MaterialType)

// What an open request opens: 0 content that is none of the user's projects
// (library content, phrases), 1 a cloud project, 2 a local project. Other
// values come from the web page and are carried through unchanged.
enum ProjectType : qint32 {
    ProjectType_Content = 0,
    ProjectType_Cloud = 1,
    ProjectType_Local = 2,
};
Q_DECLARE_METATYPE(ProjectType)

// Pen data of a node: used by Pen nodes and by PrintThenCut nodes whose
// previous cut type is Pen.
struct PenInfo_JSON {
    QString groupId;
    QString penId;
    QString color;
    double stroke = 1.0;
};

// Foil data of a node: used by the three foil cut types. `type` is "FB",
// "FN" or "FM" once set.
struct FoilTransferInfo_JSON {
    QString groupId;
    QString foilTransferId;
    QString color;
    double stroke = 1.0;
    QString type;
    QString name;
};

// One command of a node's path text: M and L carry one point, Q two, C three.
struct NodePathCommand {
    NodePathType type = NodePathType::InvalidPath;
    QVector<QPointF> points;
};

// The part every node kind begins with.
struct Node_JSON {
    NodeType type = NodeType::InvalidNode;
    QString name;
    bool visable = true;
    NodeCutType cutType = NodeCutType::EmptyCut;
    NodeCutType preCutType = NodeCutType::EmptyCut;
    PenInfo_JSON penInfo;
    FoilTransferInfo_JSON foilTransferInfo;
    qint32 distortType = 0;
    qint32 distortValue = 0;
    QString materialColor;
};

struct ShapeNode_JSON : Node_JSON {
    ShapeNode_JSON() { type = NodeType::Shape; }

    double centerX = 0;
    double centerY = 0;
    QString path;
    double angle = 0;
    QString id;
    QVector<GoodsInfo> goodsInfo;
    QString aiStyleInfo;
    QVector<ParentInfo> parentInfo;
    QVector<QString> topicInfo;
    QVector<NodePathCommand> pathCommands;
    // "fillPaint", written only when set: the gradients and patterns the
    // shape fills and strokes with, as SVG markup in the shape's own
    // coordinates (STRUCT_ELEMENT_DATA::paint). "materialColor" stays the
    // colour of the fill's brush beside it.
    QString fillPaint;

    // The node object; the flag has no effect on shapes.
    QJsonObject toJsonObj(bool inGroup) const;
};

struct TextNode_JSON : Node_JSON {
    TextNode_JSON() { type = NodeType::Text; }

    QString text;
    double fontSize = 0;
    QString fontId;
    QString fontName;
    TextNodeAligment textAligment = TextNodeAligment::Center;
    TextNodeStyle style = TextNodeStyle::Regular;
    QString updateTime;
    double leading = 0;
    double kerning = 0;
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
    QVector<GoodsInfo> goodsInfo;
    QVector<ParentInfo> parentInfo;
    QVector<QString> topicInfo;
    qint32 curveValue = 0;

    // The node object; "textInfo" carries "parentInfo" only when the flag is
    // set (a text inside a group).
    QJsonObject toJsonObj(bool inGroup) const;
};

struct ImageNode_JSON : Node_JSON {
    ImageNode_JSON() { type = NodeType::Image; }

    double centerX = 0;
    double centerY = 0;
    QString path;
    double angle = 0;
    QString srcImage;
    float srcWidth = 0;
    float srcHeight = 0;
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
    QVector<GoodsInfo> goodsInfo;
    QVector<ParentInfo> parentInfo;
    QVector<QString> topicInfo;
    QString aiStyleInfo;
    QVector<NodePathCommand> pathCommands;

    // The node object; "imageInfo" carries "parentInfo" only when the flag
    // is set (an image inside a group).
    QJsonObject toJsonObj(bool inGroup) const;
};

struct GroupNode_JSON : Node_JSON {
    GroupNode_JSON() { type = NodeType::Group; }

    QVector<QSharedPointer<Node_JSON>> contents;
    NodeMergeType mergeType = NodeMergeType::Normal;
    double centerX = 0;
    double centerY = 0;
    double angle = 0;
    // The group holds the runs of one text, one text node a run (a text
    // whose runs one text node cannot hold): "groupInfo"."textRuns", written
    // only when set. The make cuts the runs as one piece.
    bool textRuns = false;

    // The node object with all its descendants; children of a kind other
    // than the four are left out.
    QJsonObject toJsonObj() const;
};

// A new node of kind T held the way every node is held.
template <typename T>
QSharedPointer<Node_JSON> makeNode(T** record = nullptr)
{
    T* node = new T;
    if (record)
        *record = node;
    return QSharedPointer<Node_JSON>(node);
}

// The record of kind T behind a holder, or null when the node is of another
// kind (or null).
template <typename T>
T* nodeAs(const QSharedPointer<Node_JSON>& node)
{
    if (!node || node->type != T().type)
        return nullptr;
    return static_cast<T*>(node.data());
}

// The header of a loaded project, handed with its node list to the canvas,
// the make page and analytics.
struct ProjectJsonInfo {
    ProjectJsonInfo();
    ProjectJsonInfo(const ProjectJsonInfo& other);
    ProjectJsonInfo& operator=(const ProjectJsonInfo& other) = default;

    QString projectName;
    qint32 viewStartX = 0;
    qint32 viewStartY = 0;
    float canvasScale = 1.0f;
    QString entryType;
    QString firstEntry;
    // The library id of the project; also the default parent id of its nodes.
    QString materialId;
    QString entrance;
    // Filled by no loader of this program; carried along.
    QString reserved;
    QString secondPageName;
    QString secondPageTitle;
    QString moduleName;
    // Carried along and copied by the canvas manager.
    bool flag = false;
    // True for a whole project, false for a phrase: the canvas view hands a
    // project and a phrase to the document by different roads.
    bool isProject = false;
};
Q_DECLARE_METATYPE(ProjectJsonInfo)

// The saved project a canvas belongs to, kept in the auto-save beside the
// canvas so that a restore brings back the project and not only its
// content: its name, its rows in the account's project database ("local")
// and on the server ("cloud"), the kind it was opened as (ProjectType),
// where its next save goes, and the signed-in account the local row
// belongs to (empty when nobody was signed in). A canvas never saved has no
// ids; it may still have a name (a library project opened for editing).
struct CanvasProjectIdentity {
    QString projectName;
    QString localProjectId;
    QString cloudProjectId;
    qint32 projectType = 0;
    bool saveToCloud = false;
    QString account;
    // False for a document written before identities were kept (nothing
    // of the above was in it).
    bool known = false;

    // The keys above, added to a project document object.
    void writeTo(QJsonObject& project) const;
    // The identity a project document holds; `known` false without one.
    static CanvasProjectIdentity readFrom(const QJsonObject& project);
};
Q_DECLARE_METATYPE(CanvasProjectIdentity)
Q_DECLARE_METATYPE(QList<QSharedPointer<Node_JSON>>)

namespace ProjectJson {

// The texts of the entry fields of a new header.
QString defaultEntryText();

// ---- Font ids of texts ------------------------------------------------------------
// A text's "fontId" names a font of the font library by its number ("-1" the
// built-in default font), or a font installed on the computer by "system:"
// followed by its family: a document opened again finds that font on the
// computer by its name.
QString systemFontId(const QString& family);
bool isSystemFontId(const QString& fontId);
// The family of a system font id, empty for any other id.
QString systemFontFamily(const QString& fontId);

// ---- The view of a header --------------------------------------------------------
// What the canvas can show: the document's zoom range, and view starts
// within the canvas area (14175 units) at the largest zoom.
constexpr double kMinCanvasScale = 0.02;
constexpr double kMaxCanvasScale = 10.0;
constexpr qint32 kMaxViewStart = 141750;
bool isShownScale(double scale);
bool isShownViewStart(double start);
// Reads a header's view start to 0 and its scale to 1.0 (the format's
// defaults) where they lie outside what the canvas can show, with a warning.
void keepViewShown(ProjectJsonInfo& info);

// The rotation by `angle` degrees about `centre`: a node's outline is kept
// turned back by its angle about its centre, and turned again when built.
QTransform rotationAbout(const QPointF& centre, double angle);

// ---- Writing ----------------------------------------------------------------

// The node object of any kind (top-level form: the flag false); an empty
// object for a node of no known kind.
QJsonObject nodeToJson(const Node_JSON& node, bool inGroup = false);
// The project document as compact UTF-8 JSON text.
QByteArray writeProject(const QString& name, qint32 viewStartX, qint32 viewStartY, float canvasScale,
                        const QList<QSharedPointer<Node_JSON>>& nodes);
// The phrase document (an array of top-level nodes) as compact UTF-8 JSON.
QByteArray writePhrase(const QList<QSharedPointer<Node_JSON>>& nodes);

// ---- Reading ----------------------------------------------------------------
//
// One set of node readers serves every reader of project JSON in the
// program: the generic reader of this format, the design window's restore of
// the auto-saved canvas and the loaders of projects, phrases and library
// content. What differs between them is told by ReadOptions; everything else
// (the keys, their conversions and defaults, see ProjectJsonFields.h) is the
// same for all. Readers never fail: a missing key or a value of another JSON
// type reads as its default.

// The plain path texts of a node outline, split into commands.
using PathCommandParser = QVector<NodePathCommand> (*)(const QString& plain);

struct ReadOptions {
    // Every node (at any depth) takes `nodeName` instead of its own "name".
    bool nameFromHeader = false;
    QString nodeName;
    // A shape, text or image whose "topicInfo" array is empty gets
    // `defaultTopic` as its one topic id.
    bool fillTopic = false;
    QString defaultTopic;
    // A shape, text or image whose "parentInfo" array is empty gets the one
    // reference {parentId, parentType}; groups pass it to their children and
    // carry none themselves.
    bool fillParent = false;
    QString parentId;
    int parentType = 0;
    // An image takes its cut type from "cutType" (true) or is always
    // PrintThenCut (false).
    bool imageCutTypeFromJson = true;
    // Shapes and images keep "aiStyleInfoList" as compact JSON text, or
    // `missingAiStyle` when the node has no such array; false: never read.
    bool readAiStyle = true;
    QString missingAiStyle;
    // A text's font id must be an optionally signed decimal number that
    // fits 64 bits or a system font id, else it becomes "-1" (false: kept
    // as written).
    bool checkFontId = false;
    // Splits the deciphered outline into commands (null: no commands).
    PathCommandParser pathCommands = nullptr;
    // Groups nested deeper than this many levels below the node handed to
    // the reader keep no children (one warning per node handed in).
    int maxGroupDepth = 64;
};

// The options of the generic reader of this format: images read "cutType",
// a node without AI styles keeps an empty text, font ids are kept, nothing is
// filled in, outlines are split by parsePathCommands.
ReadOptions formatReadOptions();

// The readers of one node kind: fill the record (made by the caller with its
// constructor) from the node object; always true.
bool readShape(const QJsonObject& object, ShapeNode_JSON& node, const ReadOptions& options);
bool readText(const QJsonObject& object, TextNode_JSON& node, const ReadOptions& options);
bool readImage(const QJsonObject& object, ImageNode_JSON& node, const ReadOptions& options);
bool readGroup(const QJsonObject& object, GroupNode_JSON& node, const ReadOptions& options);

// The record of one node object, created for the kind named by "type"
// (exactly "Shape", "Text", "Image" or "Group"); null for any other value.
QSharedPointer<Node_JSON> readNode(const QJsonObject& object, const ReadOptions& options);
QSharedPointer<Node_JSON> readNode(const QJsonObject& object);

// The nodes of a "contents" array (or a phrase document) in order; entries
// that are not objects or of no known kind are skipped.
QList<QSharedPointer<Node_JSON>> readNodes(const QJsonArray& array, const ReadOptions& options);

// Parses a document whose top level must be a JSON object (or, with
// wantArray, an array). Otherwise the warning `what`, the length and the
// first bytes of the text (logPrefix) and "Error is:" with the parser's text
// are logged, and the result is a null document.
QJsonDocument parseTopLevel(const QByteArray& json, bool wantArray, const char* what);
// A short, loggable description of raw document bytes: their length and at
// most their first 200 bytes.
QString logPrefix(const QByteArray& bytes);

// Reads a project document: false (logged) when the text is not a JSON
// object. "viewStartX"/"viewStartY" must be whole numbers the canvas can
// show (else 0); "canvasScale" defaults to 1.0, also for a scale outside the
// zoom range; "name" is left to the caller. Entries of "contents" that are
// not objects or of no known kind are skipped.
bool readProject(const QByteArray& json, ProjectJsonInfo& info, QList<QSharedPointer<Node_JSON>>& nodes,
                 const ReadOptions& options);
bool readProject(const QByteArray& json, ProjectJsonInfo& info, QList<QSharedPointer<Node_JSON>>& nodes);
// Reads a phrase document: false (logged) when the text is not a JSON array.
bool readPhrase(const QByteArray& json, QList<QSharedPointer<Node_JSON>>& nodes, const ReadOptions& options);
bool readPhrase(const QByteArray& json, QList<QSharedPointer<Node_JSON>>& nodes);

// The plain text of an enciphered "path" value: Base64, AES-128-CBC under
// the project key with PKCS7 padding (checked), UTF-8 up to the first zero
// byte. Text that does not decipher (not Base64, not whole blocks, bad
// padding) gives an empty text.
QString decipherPath(const QString& enciphered);

// The commands of a plain path text: pieces between ";" (empty ones
// dropped), each a command letter (M, L, Q, C) and its points "x,y"
// separated by blanks; a piece of another letter ("Z" among them), or with
// too few readable points, adds nothing.
QVector<NodePathCommand> parsePathCommands(const QString& text);

}  // namespace ProjectJson
