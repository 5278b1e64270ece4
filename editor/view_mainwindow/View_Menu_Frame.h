#pragma once
// The design window's left menu of content sources: New, Project, Shape,
// Image, Phrase, Text and Upload. Seven image and text buttons in one
// exclusive highlight group: a click highlights its button, clears the others
// and reports the button's number through sig_toolClicked. The space bar
// never clicks a menu button.
//
// Choices of this implementation:
// - The form is built in code with the object names of the designer form
//   ("gridLayout", "vLay") so style sheets and lookups by name keep working.
// - Shape (2) and Text (5) survive the general reset; only their own reset
//   functions clear their highlight.

#include <QFrame>

class CPushButtonEx;
class QButtonGroup;
class QGridLayout;
class QVBoxLayout;

class View_Menu_Frame : public QFrame {
    Q_OBJECT
public:
    // Button numbers: the id in the group and the position in its list.
    enum Item { New = 0, Project = 1, Shape = 2, Image = 3, Phrase = 4, Text = 5, Upload = 6, ItemCount = 7 };

    explicit View_Menu_Frame(QWidget* parent = nullptr);

    // Clears every highlight and forgets the current item, unless Shape or
    // Text is the current item (then nothing changes).
    void resetMenuItemState();
    // Clear the highlight of Shape, respectively Text; the current item stays.
    void resetShapeMenuItemState();
    void resetTextMenuItemState();

    int currentItem() const { return m_currentItem; }
    QButtonGroup* buttonGroup() const { return m_group; }
    CPushButtonEx* button(int id) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void sig_toolClicked(int id);
    void clientSizeChangeByDrag(bool bPress);

public slots:
    void onToolItemClicked(int id);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void setupForm();
    void addButton(int id, const QString& text, const QSize& size, const QString& images);
    static void showHighlight(CPushButtonEx* button, bool on);

    QGridLayout* m_gridLayout = nullptr;
    QVBoxLayout* m_vLay = nullptr;
    QButtonGroup* m_group = nullptr;
    int m_currentItem = -1;
};
