#pragma once
// The name field of a layer row: the layer name on one line, shortened with
// an ellipsis when it does not fit (the full name is then the tool tip), and
// renamed in place: a double-click on the name (or restName) turns it into a
// line edit, and finishing the edit reports the new name. Rows of the
// colour-sync page (kind 1) use the same widget but never rename.
//
// The label applies no rule of its own to names: the edit takes at most 250
// characters, and an unchanged or emptied name is reported as the empty
// string; the row decides what a name change means.

#include <QFrame>
#include <QString>

class JxPushButton;
class QLayout;
class QLineEdit;

class ItemLabel : public QFrame {
    Q_OBJECT
public:
    // kind 0: layers page (renamable), 1: colour-sync page.
    ItemLabel(const QString& text, int kind, QWidget* parent = nullptr);

    void setText(const QString& name);
    QString text() const { return m_fullName; }
    // Starts renaming from outside (only when editing is enabled; refused on
    // a colour-sync label, whose edit would never close).
    void restName();
    void setEditEnable(bool enable) { m_editEnabled = enable; }
    bool editEnable() const { return m_editEnabled; }
    void setVisibleState(bool visible) { m_visibleState = visible; }
    bool visibleState() const { return m_visibleState; }
    // Whether the line edit is showing (renaming).
    bool isRenaming() const;

    // The shown text: the elided name with line breaks as spaces.
    QString displayText() const;
    JxPushButton* nameButton() const { return m_nameButton; }
    // The line edit of renaming, made when first needed.
    QLineEdit* nameEdit();

signals:
    // A rename ended; the empty string when nothing changed or the name was emptied.
    void sig_nameChange(QString name);
    // The name was pressed or a rename started (flags: modifiers exactly Ctrl / Shift).
    void sig_selectItem(bool bCtrl, bool bShift);
    void sig_nameHover();
    void sig_nameleave();

public slots:
    void slot_editingFinished();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void refreshDisplay();
    void beginRename();
    QLayout* m_layout = nullptr;
    void emitSelect();

    JxPushButton* m_nameButton = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QString m_fullName;
    int m_labelKind = 0;
    bool m_editEnabled = true;
    bool m_visibleState = true;
    bool m_shown = false;
};
