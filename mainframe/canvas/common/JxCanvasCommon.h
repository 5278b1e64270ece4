#pragma once
// The canvas common object of the main window (one per main window, created
// without parent). Here: it completes the mat chooser's list JSON with the
// window fields and asks for the mat window (sig_showPadSetting), carries
// out the chooser's confirmation, and keeps the two material text stores of
// the web page ("customMater" and "recentlyMater", one file per machine
// model and account in the folder "material" of the app data folder).
//
// It knows neither the main window's class nor the canvas manager: the main
// window is a widget whose size is read, its message box is hidden through
// sig_hideMsgBox, and the confirmed mat goes to the handlers of setHandlers.
// GUI thread only.

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>

#include "CSVGParse/ProjectNodes.h"
#include "PlateData.h"
#include "SVGElement/SVGElementData.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QSharedPointer>
#include <QStringList>

class QWidget;

class JxCanvasCommon : public QObject {
    Q_OBJECT
public:
    explicit JxCanvasCommon(QObject* parent = nullptr);

    // The main window whose size the mat window takes.
    void setMainWindow(QWidget* window) { m_mainWindow = window; }
    // Where a confirmed mat goes. owner: the canvas manager (nothing is
    // handed over while it is gone or was never given); make: the hand-over
    // of mat index and mat; recentPad: remembers index + 1 as the series'
    // last mat (empty when there is no user centre).
    void setHandlers(QObject* owner, std::function<void(int, STRUCT_BASE_PLATE_DATA)> make,
                     std::function<void(const QString&, int)> recentPad);

    // ---- mat chooser
    void showMaterialSetView(const QJsonObject& object, int count);
    void updateMaterialSetView(QJsonObject object, const QSize& size, QWidget* widget);
    // "type", "height" and "width" of the window fields for a main window of that height.
    static void addWindowSize(QJsonObject& object, int windowHeight);

    // ---- material text stores
    QString getCustomMaterData();
    void setCustomMaterData(const QString& text);
    QString getRecentlyMaterData();
    void setRecentlyMaterData(const QString& text);

    // Set from the main page's "canvasNeedSave".
    bool m_needSave = false;
    void setNeedSave(bool needSave) { m_needSave = needSave; }

    // TEMPORARY MINIMAL STAND-IN section (with the signals below): the
    // import and upload requests only emit their signals, and deleteProject
    // only records the id in deletedProjects.
    void importSVG() { emit sig_loadSVGFile(); }
    void uploadPhrase() { emit sig_showUploadPhraseWindows(); }
    void uploadProject() { emit sig_showUploadProjectWindows(); }
    void deleteProject(const QString& id) { deletedProjects << id; }
    QStringList deletedProjects;
    // Whether a project or material was announced as about to be added;
    // reading clears it. Announced by the project-loading side.
    bool isAboutAdding()
    {
        const bool announced = m_aboutAdding;
        m_aboutAdding = false;
        return announced;
    }
    void setAboutAdding(bool aboutAdding) { m_aboutAdding = aboutAdding; }

public slots:
    void slot_nextMaterialSet(int index, bool defalult);

signals:
    // The mat list JSON (indented) for the mat window.
    void sig_showPadSetting(const QString& json);
    void sig_hideMsgBox();

    // The project-loading side of the canvas (phrases, pictures, fonts,
    // shapes, projects, upload windows, saving) is not built: these are the
    // signals the main window connects; only the requests above emit some.
    void sigPhraseDatas(QList<QSharedPointer<Node_JSON>> datas);
    void sigImageDatas(const QByteArray& svg, const QString& name, const QString& materialId, MaterialType type);
    void sigFontData(int fontId, QString jsonFontId, QString fontName, QStringList families, QString fontStyle,
                     bool changed);
    void sigSVGFontData(int fontId, QString jsonFontId, QString fontName, const QByteArray& bytes, QString fontStyle,
                        bool changed);
    void sigAddSVGShapeData(const QByteArray& svg, QString name, const QString& materialId, MaterialType type);
    void sigProjectDatas(QList<QSharedPointer<Node_JSON>> datas, ProjectJsonInfo projectInfo, bool editProject);
    void projectNameModified(const QString& name, QString id);
    void sig_loadSVGFile();
    void sig_showUploadPhraseWindows();
    void sig_showUploadProjectWindows();
    void sig_showLoading();
    void sig_hideLoading();
    void sig_materialNodeData(QSharedPointer<Node_JSON> node);
    void sig_saveCurrCanvasProject(QPoint pos, float scale, const QList<STRUCT_ELEMENT_DATA>& elements);

private:
    QString _getMaterData(const QString& kind);
    void _setMaterData(const QString& text, const QString& kind);
    QString _getMaterFile(const QString& kind);

    QPointer<QWidget> m_mainWindow;
    QPointer<QObject> m_canvasMgr;
    std::function<void(int, STRUCT_BASE_PLATE_DATA)> m_make;
    std::function<void(const QString&, int)> m_recentPad;
    bool m_aboutAdding = false;
};
