#pragma once
// The bridge object between the program and one embedded web page (or QML,
// for the process-wide bridge). Published to page scripts through
// QWebChannel under the name "webCommon"; creatable from QML.
//
// Page protocol (this layer's choice):
// - program -> page: sendToJs(method, payload) emits qtToJs(method, payload),
//   which the page script connects to; the notices below go the same way
//   with their own method names ("setGuide", "setcali", "changeUpperBarIndex",
//   "changeSelectPadIndex", "setTitleText") and a JSON payload.
// - page -> program: the page calls jsToQt(name, data), which emits
//   recvFromJs(name, data); page requests with their own signal are invoked
//   through the matching method (addToCanvas -> sigAddToCanvas ...).
// - values: device, language, project name, needs-save and guide flags are
//   properties with change signals; the program may set the public fields
//   directly and emit the signal itself, or use the setters, which do both.
//   "language" is the language tag the HTTP client sends ("zh-CN", "de-DE",
//   "en-US" ...), "textLanguage" the interface locale the page's texts are
//   shown in ("zh_CN", "de", "ar" ...; empty when the program gives none);
//   both change with i18nNameChange.
// - QML users (the upper bar) read the guide flag also as "guideOverlay",
//   the upper bar's row as "upperBarIndex" (changeUpperBarIndex) and its
//   title as "titleText" (setTitleText); every sendToJs is also announced to
//   them as recvFromQt(method, payload), and their sendMsg(name, data) reaches
//   the program like a page message (recvFromJs).
//
// GUI thread only.

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class JxWebCommon : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString device MEMBER m_device NOTIFY deviceChange)
    Q_PROPERTY(QString language MEMBER m_language NOTIFY i18nNameChange)
    Q_PROPERTY(QString textLanguage MEMBER m_textLanguage NOTIFY i18nNameChange)
    Q_PROPERTY(QString projectName MEMBER m_projectName NOTIFY projectNameChange)
    Q_PROPERTY(bool canvasNeedSave MEMBER m_canvasNeedSave NOTIFY canvasNeedSaveChange)
    Q_PROPERTY(bool guide MEMBER m_guide NOTIFY guideOverlayChange)
    Q_PROPERTY(bool guideOverlay MEMBER m_guide NOTIFY guideOverlayChange)
    Q_PROPERTY(int upperBarIndex MEMBER m_upperBarIndex NOTIFY upperBarIndexChange)
    // The mat length of the alignment pages (changeSelectPadIndex): 1 short,
    // 2 long, -1 other; 0 before any mat was chosen.
    Q_PROPERTY(int selectPadIndex MEMBER m_selectPadIndex NOTIFY selectPadIndexChange)
    Q_PROPERTY(QString titleText MEMBER m_titleText NOTIFY titleTextChange)
    // The program's version text (QCoreApplication::applicationVersion).
    Q_PROPERTY(QString appVersion READ appVersion CONSTANT)
public:
    explicit JxWebCommon(QObject* parent = nullptr);

    // Values shown to the page.
    QString m_device;
    QString m_language;
    QString m_textLanguage;
    QString m_projectName;
    bool m_canvasNeedSave = false;
    bool m_guide = false;
    int m_upperBarIndex = 0;
    int m_selectPadIndex = 0;
    QString m_titleText;

    void setDevice(const QString& deviceJson);
    void setLanguage(const QString& language);
    void setProjectName(const QString& name);
    void setCanvasNeedSave(bool needSave);
    void setGuideOverlay(bool on);

    // Where sendMsgToWeb delivers a message for a named page (installed by
    // the web engine).
    using PageRouter = std::function<void(const QString& page, const QString& method, const QString& payload)>;
    static void setPageRouter(PageRouter router);

    static QString appVersion();

    // The canvas's unsaved state as the program holds it now. The page's
    // copy of the property comes in the channel's batches of property
    // changes, after messages sent since: a page deciding on a message (the
    // close request) asks for this instead.
    Q_INVOKABLE bool currentCanvasNeedSave() const { return m_canvasNeedSave; }

    // Properties set by the page or QML through dispatch().
    QVariantMap dispatchedValues() const { return m_dispatched; }

public slots:
    // Program -> page.
    void sendToJs(const QString& method, const QString& payload);
    // Notices.
    void setGuide(bool on, bool extra = false);
    void setcali(bool on);
    void changeUpperBarIndex(int index);
    void changeSelectPadIndex(int index);
    void setTitleText(const QString& text);
    // Sends a message to the page with that name through the web engine.
    void sendMsgToWeb(const QString& page, const QString& method, const QString& payload = QString());
    void setStyleData(const QVariantMap& style);

    // Page -> program.
    void jsToQt(const QString& name, const QString& data);
    // QML -> program: the same as a page message.
    void sendMsg(const QString& name, const QString& data);
    // A library item: its id, MaterialType, storage key and display name.
    void addToCanvas(const QString& materialId, int type, const QString& url, const QString& name);
    void openSetDialog(const QString& json, int type);
    void setPageProperty(const QString& name, const QVariant& value);
    void showTargetPage(int index, const QString& text);
    void subGuide(const QString& json);
    void makeStep(int step);
    void topic(const QString& text);
    void getPhotoList(const QString& logo, int operateTypeId, int type);
    void openSubject(const QString& a, const QString& b);
    void reportEvent(const QString& name, const QJsonObject& common, const QJsonObject& properties);
    void pageReady();
    void pageResized(int height);
    // Stores a named value and announces it with propertyDispatched.
    void dispatch(const QString& name, const QVariant& value);

signals:
    void qtToJs(const QString& method, const QString& payload);
    void recvFromQt(const QString& id, const QVariant& data);
    void recvFromJs(const QString& name, const QString& data);

    void deviceChange();
    void i18nNameChange();
    void projectNameChange(const QString& name);
    void canvasNeedSaveChange(bool needSave);
    void guideOverlayChange(bool on);
    void upperBarIndexChange(int index);
    void selectPadIndexChange(int index);
    void titleTextChange(const QString& text);

    void sigMachineChange(const QString& a, const QString& b);
    void sigCanvasDataIsEmpty(bool empty);
    void sigQueryLocalDbLocalProject(const QString& json);
    void sigSendMsgToWeb(const QString& page, const QString& method, const QString& payload);
    void styleDataChange(const QVariantMap& style);

    void sigAddToCanvas(const QString& materialId, int type, const QString& url, const QString& name);
    void sig_openSetDialog(const QString& json, const int& type);
    void sig_setProperty(const QString& name, const QVariant& value);
    void sit_showTargetPage(int index, const QString& text);
    void sigSubGuide(const QString& json);
    void updateMakeStep(int step);
    void updateTopic(const QString& text);
    void sigGetPhotoList(const QString& logo, int operateTypeId, int type);
    void sigOpenSubject(const QString& a, const QString& b);
    void sig_reportEvent(const QString& name, const QJsonObject& common, const QJsonObject& properties);
    void jsInit();
    void jsResize(int height);
    void propertyDispatched(const QString& name, const QVariant& value);

private:
    QVariantMap m_dispatched;
};
