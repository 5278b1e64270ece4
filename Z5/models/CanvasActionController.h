#pragma once
// The 24 editing actions of the canvas for the editor's shortcuts, menus and
// buttons: whether each is available now, running it on the current paper,
// and one notice per event-loop turn that the answers may have changed
// (actionStateChanged, with a revision counter QML bindings read).
//
// While the selected item is edited in place, the keyboard's editing actions
// are unavailable so the keys reach the text (canExecute / execute); the same
// actions from the selection's own menu end the editing first
// (executeFromSelectionUi). The paper is held weakly. GUI thread only.

#include <QObject>
#include <QPointer>
#include <QVariant>

class CanvasPaper;

class CanvasActionController : public QObject {
    Q_OBJECT
    Q_PROPERTY(CanvasPaper* canvas READ canvas WRITE setCanvas NOTIFY canvasChanged)
    Q_PROPERTY(quint64 actionStateRevision READ revision NOTIFY actionStateChanged)
    Q_PROPERTY(quint64 revision READ revision NOTIFY actionStateChanged)

public:
    enum Action {
        ClearSelection = 0,
        DeleteSelection,
        Copy,
        Cut,
        Paste,
        Duplicate,
        SelectAll,
        Undo,
        Redo,
        BringToFront,
        SendToBack,
        BringForward,
        SendBackward,
        Group,
        Ungroup,
        MoveLeft,
        MoveUp,
        MoveRight,
        MoveDown,
        ShiftMoveLeft,
        ShiftMoveUp,
        ShiftMoveRight,
        ShiftMoveDown,
        Cancel,
    };
    Q_ENUM(Action)

    explicit CanvasActionController(QObject* parent = nullptr);

    CanvasPaper* canvas() const { return m_canvas.data(); }
    void setCanvas(CanvasPaper* paper);
    quint64 revision() const { return m_revision; }

    Q_INVOKABLE bool canExecute(int action) const;
    Q_INVOKABLE bool execute(int action, const QVariant& extraData = QVariant());
    Q_INVOKABLE bool canExecuteFromSelectionUi(int action) const;
    Q_INVOKABLE bool executeFromSelectionUi(int action, const QVariant& extraData = QVariant());
    Q_INVOKABLE bool canTrigger(int action) const { return canExecute(action); }
    Q_INVOKABLE void trigger(int action) { execute(action); }

public slots:
    void scheduleActionStateUpdate();

signals:
    void canvasChanged();
    void actionStateChanged();

private:
    bool available(int action, bool editingRule) const;
    Q_INVOKABLE void deliverActionStateUpdate();

    QPointer<CanvasPaper> m_canvas;
    QList<QMetaObject::Connection> m_connections;
    quint64 m_revision = 0;
    bool m_updatePending = false;
};
