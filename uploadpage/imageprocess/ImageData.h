#pragma once
// IMAGE_DATA: the value record of one uploaded picture as it travels through
// the upload pages (file page → edit page → conversion page → layer page →
// upload) and to and from the ImageProcess worker. Plain value: pages keep
// their own copies; queued signals carry copies between threads (register the
// meta-types with registerImageDataMetaTypes() before connecting a worker).
//
// UploadWorkDir names the upload work folder under the application data
// folder and its fixed files; every writer calls ensure() before writing.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QTransform>

struct IMAGE_DATA {
    // Complete base name of the picture's file; the name it is uploaded under.
    QString name;
    // The picture edits start from (as loaded or as cropped); null in layers.
    QImage baseImage;
    // The current edited picture; in a converted layer the layer's preview.
    QImage curImage;
    // Files holding baseImage / curImage (baseImage.png, curImage.png, or
    // cropImage.png after a crop). curImagePath is what a conversion reads.
    QString baseImagePath;
    QString curImagePath;
    // SVG document bytes (the uploaded SVG file or one converted layer).
    QByteArray svgData;
    // The user's own .svg, or the work file curSvg.svg for a conversion.
    QString svgPath;
    // Layer colour(s) "#rrggbb", several joined by ";".
    QString colors = QStringLiteral("#FFFFFF");
    bool isSvg = false;           // an SVG upload: no raster editing
    bool isEdited = false;        // changed since loaded
    bool aiRemoveBg = false;      // went on with the remote background removal on
    bool isLayered = false;       // set by the layer page's record getter
    bool selectRemoveBg = false;  // click cut-out applied
    bool eraseRemoveBg = false;   // eraser used
    QString fileType;             // suffix of the user's file as written
    QString cropType;             // "free", "original", "1x1", "2x3", "3x2", "3x4", "4x3"
    QString convertType;          // "printThenCut", "singleLayer", "multipleLayer"
    int layers = 9;               // colour count of the conversion
    // Colours the picture plainly holds, as a colour conversion counts them
    // (0: not counted, or no plain colours).
    int heldColours = 0;
    QString sourcePath = QStringLiteral("file");
    QTransform viewTransform;  // edit-canvas zoom and pan kept with the record
    float viewScale = 1.0f;
};

Q_DECLARE_METATYPE(IMAGE_DATA)
Q_DECLARE_METATYPE(QList<IMAGE_DATA>)

// Registers "IMAGE_DATA" and "QList<IMAGE_DATA>" for queued connections.
// Cheap and idempotent; call before connecting a worker's signals.
void registerImageDataMetaTypes();

// An SVG document rendered at its default size on a transparent ARGB32
// picture (null when it does not render).
QImage renderSvgImage(const QByteArray& svg);

// The upload work folder (<appdata>/upload) and its fixed file names.
namespace UploadWorkDir {
// The folder path, without creating it.
QString path();
// Creates the folder when missing; returns its path.
QString ensure();
// <folder>/<name>, the folder not created.
QString file(const QString& name);
// Whether the existing file at path lies inside the folder (links followed).
bool holds(const QString& path);
// The file the upload may write for a target: a bare name is the file of
// that name in the folder; a path is itself when it lies inside the folder,
// links followed (an existing file by where it leads, a new one by its own
// folder). Empty for anything else (a file of the user's elsewhere, a link
// leading out of the folder, a folder of that name): nothing is written
// there.
QString writable(const QString& target);
// Writes the bytes to the file at path (FileUtil::writeToFile: the file is
// replaced only once all of them are written, the user's alone). False,
// logged with the file's name, when it could not be written: the file is
// then as it was.
bool writeFile(const QString& path, const QByteArray& bytes);

inline const char* const BaseImage = "baseImage.png";
inline const char* const CurImage = "curImage.png";
inline const char* const SubImage = "subImage.png";
inline const char* const CropImage = "cropImage.png";
inline const char* const CurSvg = "curSvg.svg";
inline const char* const LayerSvg = "layer.svg";
inline const char* const ButtonLayerSvg = "buttonLayer.svg";
inline const char* const BaseImageJpg = "baseImage.jpg";
inline const char* const CurImageJpg = "curImage.jpg";
inline const char* const SvgCache = "svg_cache";
}  // namespace UploadWorkDir
