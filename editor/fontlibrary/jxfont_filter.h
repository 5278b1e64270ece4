#pragma once
// The drop-down filter of the font panel: the catalogue's filter groups as
// collapsible blocks of check boxes (type, language, style), each with an
// "All" box. OK hands the chosen option ids back as three sets (type,
// language, style); closing any other way hands back nothing. The popup keeps
// nothing between openings: the panel restores the last confirmed selection
// into each new popup.
//
// Block rules: checking an option unchecks All, unchecking the last option
// checks All, checking All unchecks the options, and All cannot be cleared by
// clicking it. A style group with a single option has no All box.

#include "jxfont_model.h"

#include <QPointer>
#include <QSet>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

class JxFontFilterWidget : public QWidget {
    Q_OBJECT
public:
    explicit JxFontFilterWidget(QWidget* parent = nullptr);

    void restoreFilterData(QSet<int> classificationIds, QSet<int> languageIds, QSet<int> styleIds);
    void setFilterData(QVector<JxFontModel::FontGroupInfo> groups);
    void setOnlyExpandStyles();

    // The interface language number (0 follow the system, 1 English, 7
    // simplified Chinese ...) used for the language default; read once per
    // fill and per reset.
    static std::function<int()>& interfaceLanguage();

    // Read access for the panel and tests.
    const QVector<QCheckBox*>& classificationBoxes() const { return m_classificationBoxes; }
    const QVector<QCheckBox*>& languageBoxes() const { return m_languageBoxes; }
    const QVector<QCheckBox*>& styleBoxes() const { return m_styleBoxes; }
    QPushButton* classificationTitle() const { return m_classificationTitle; }
    QPushButton* languageTitle() const { return m_languageTitle; }
    QPushButton* styleTitle() const { return m_styleTitle; }
    QPushButton* resetButton() const { return m_btnReset; }
    QPushButton* okButton() const { return m_btnOk; }
    // The All box of the block holding this option box (null when none).
    QCheckBox* allBoxOf(QCheckBox* option) const;
    // The order of the built blocks, by group type.
    QStringList blockOrder() const { return m_blockOrder; }

    static constexpr int kOptionTextWidth = 95;

signals:
    void startFilterData(QSet<int> classificationIds, QSet<int> languageIds, QSet<int> styleIds);
    void closeWindow(bool okBtn = false);

public slots:
    void on_btnReset_clicked();
    void on_btnOk_clicked();

protected:
    bool event(QEvent* e) override;

private:
    struct Block {
        QPointer<QCheckBox> all;
        QVector<QCheckBox*> options;
        QPointer<QPushButton> arrow;
    };
    void buildBlock(const JxFontModel::FontGroupInfo& group, const QString& title, QVector<QCheckBox*>& boxes,
                    const QSet<int>& ids, QPointer<QPushButton>& titleMember, bool language, bool style);

    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_contents = nullptr;
    QPushButton* m_btnReset = nullptr;
    QPushButton* m_btnOk = nullptr;
    QVector<QCheckBox*> m_classificationBoxes;
    QVector<QCheckBox*> m_languageBoxes;
    QVector<QCheckBox*> m_styleBoxes;
    QSet<int> m_classificationIds;
    QSet<int> m_languageIds;
    QSet<int> m_styleIds;
    QPointer<QPushButton> m_classificationTitle;
    QPointer<QPushButton> m_languageTitle;
    QPointer<QPushButton> m_styleTitle;
    bool m_bClosedByOk = false;
    QVector<std::shared_ptr<Block>> m_blocks;
    QStringList m_blockOrder;
};
